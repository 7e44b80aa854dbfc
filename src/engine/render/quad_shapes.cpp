#include "engine/render/quad_shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

float Radians(float deg) { return deg * kPi / 180.0f; }

// Where a ray from the pivot (inside or on the unit square) leaves the square.
Vec2 RimPoint(Vec2 pivot, float deg) {
  const float dx = std::cos(Radians(deg)), dy = std::sin(Radians(deg));
  constexpr float eps = 1e-6f, inf = std::numeric_limits<float>::infinity();
  const float tx = dx > eps ? (1 - pivot.x) / dx : dx < -eps ? -pivot.x / dx : inf;
  const float ty = dy > eps ? (1 - pivot.y) / dy : dy < -eps ? -pivot.y / dy : inf;
  const float t = std::max(0.0f, std::min(tx, ty));
  return {std::clamp(pivot.x + dx * t, 0.0f, 1.0f), std::clamp(pivot.y + dy * t, 0.0f, 1.0f)};
}

UvFan RadialFan(Vec2 pivot, float startDeg, float sweepDeg) {
  // Sample the sweep at its ends and at every square corner inside it: between two
  // samples the rim is then one straight edge, so the fan is exact.
  std::vector<float> angles{0.0f, sweepDeg};
  const float dir = sweepDeg < 0 ? -1.0f : 1.0f, span = std::fabs(sweepDeg);
  for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
    const Vec2 d = corner - pivot;
    if (d.Length() < 1e-6f) continue;
    const float deg = std::atan2(d.y, d.x) * 180.0f / kPi;
    // Offset from the start along the sweep's direction, in [0, 360).
    float off = std::fmod((deg - startDeg) * dir, 360.0f);
    if (off < 0) off += 360.0f;
    if (off > 0 && off < span) angles.push_back(off * dir);
  }
  std::sort(angles.begin(), angles.end(), [dir](float a, float b) { return a * dir < b * dir; });
  UvFan fan{pivot};
  for (float a : angles) fan.push_back(RimPoint(pivot, startDeg + a));
  return fan;
}

UvFan Rect(float u0, float v0, float u1, float v1) { return {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}}; }
}  // namespace

UvFan FillFan(FillDirection fill, float amount, bool invert) {
  if (std::isnan(amount) || amount <= 0) return {};
  if (fill == FillDirection::None || amount >= 1) return Rect(0, 0, 1, 1);
  switch (fill) {
    case FillDirection::Horizontal: return invert ? Rect(1 - amount, 0, 1, 1) : Rect(0, 0, amount, 1);
    case FillDirection::Vertical: return invert ? Rect(0, 1 - amount, 1, 1) : Rect(0, 0, 1, amount);
    case FillDirection::Radial90:
      return invert ? RadialFan({0, 0}, 0, 90 * amount) : RadialFan({0, 0}, 90, -90 * amount);
    case FillDirection::Radial180:
      return invert ? RadialFan({0.5f, 0}, 0, 180 * amount) : RadialFan({0.5f, 0}, 180, -180 * amount);
    case FillDirection::Radial360: return RadialFan({0.5f, 0.5f}, 90, invert ? 360 * amount : -360 * amount);
    case FillDirection::None: break;
  }
  return Rect(0, 0, 1, 1);
}

UvFan RoundedRectFan(float ru, float rv, int segmentsPerCorner) {
  ru = std::clamp(ru, 0.0f, 0.5f);
  rv = std::clamp(rv, 0.0f, 0.5f);
  segmentsPerCorner = std::max(1, segmentsPerCorner);
  UvFan fan{{0.5f, 0.5f}};
  // Corner centres counter-clockwise from the bottom-right, each arc a quarter turn.
  const Vec2 centres[4] = {{1 - ru, rv}, {1 - ru, 1 - rv}, {ru, 1 - rv}, {ru, rv}};
  for (int c = 0; c < 4; ++c)
    for (int s = 0; s <= segmentsPerCorner; ++s) {
      const float a = Radians(-90.0f + 90.0f * static_cast<float>(c) +
                              90.0f * static_cast<float>(s) / static_cast<float>(segmentsPerCorner));
      fan.push_back({centres[c].x + ru * std::cos(a), centres[c].y + rv * std::sin(a)});
    }
  fan.push_back(fan[1]);
  return fan;
}

UvFan EllipseFan(int segments) {
  segments = std::max(3, segments);
  UvFan fan{{0.5f, 0.5f}};
  for (int s = 0; s <= segments; ++s) {
    const float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
    fan.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  return fan;
}

Vec2 QuadPoint(const Vec2 (&c)[4], Vec2 uv) {
  const Vec2 bottom = c[0] + (c[3] - c[0]) * uv.x, top = c[1] + (c[2] - c[1]) * uv.x;
  return bottom + (top - bottom) * uv.y;
}

float FanArea(const UvFan& fan) {
  float area = 0;
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    const Vec2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
    area += std::fabs(a.x * b.y - a.y * b.x) * 0.5f;
  }
  return area;
}

}  // namespace engine
