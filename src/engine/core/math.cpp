#include "engine/core/math.h"

#include <numbers>

namespace engine {

namespace {
constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;
Quat Axis(float ax, float ay, float az, float deg) {
  const float h = deg * kDeg * 0.5f;
  const float s = std::sin(h);
  return {std::cos(h), ax * s, ay * s, az * s};
}
}  // namespace

Quat Quat::FromEuler(Vec3 deg) {
  // z first, then x, then y: q = qy * qx * qz
  return Axis(0, 1, 0, deg.y) * Axis(1, 0, 0, deg.x) * Axis(0, 0, 1, deg.z);
}

Quat Quat::operator*(const Quat& o) const {
  return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
          w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
}

Vec3 Quat::Rotate(Vec3 v) const {
  if (x == 0 && y == 0 && z == 0) return v;
  const Quat p{0, v.x, v.y, v.z};
  const Quat r = (*this) * p * Inverse();
  return {r.x, r.y, r.z};
}

Vec3 Quat::ToEuler() const {
  // Inverse of FromEuler for the z-x-y order.
  const float sinx = 2 * (w * x - y * z);
  float ex;
  if (std::fabs(sinx) >= 1) ex = std::copysign(90.0f, sinx);
  else ex = std::asin(sinx) / kDeg;
  const float ey = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y)) / kDeg;
  const float ez = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z)) / kDeg;
  return {ex, ey, ez};
}

}  // namespace engine
