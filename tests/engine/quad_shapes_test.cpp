#include "engine/render/quad_shapes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using engine::FillDirection;
using engine::Vec2;

bool Inside(const engine::UvFan& fan, Vec2 p) {
  for (size_t i = 1; i + 1 < fan.size(); ++i) {
    const Vec2 a = fan[0], b = fan[i], c = fan[i + 1];
    const auto cross = [](Vec2 o, Vec2 u, Vec2 v) { return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x); };
    const float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
    if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
  }
  return false;
}

TEST(FillFan, ShowsTheAmountFromTheRightSide) {
  struct Case {
    FillDirection fill;
    float amount;
    bool invert;
    Vec2 shown, hidden;
  };
  const Case cases[] = {
      {FillDirection::Horizontal, 0.3f, false, {0.1f, 0.5f}, {0.5f, 0.5f}},
      {FillDirection::Horizontal, 0.3f, true, {0.9f, 0.5f}, {0.5f, 0.5f}},
      {FillDirection::Vertical, 0.25f, false, {0.5f, 0.1f}, {0.5f, 0.5f}},
      {FillDirection::Vertical, 0.25f, true, {0.5f, 0.9f}, {0.5f, 0.5f}},
      // Clockwise from the top: a quarter is the top-right corner.
      {FillDirection::Radial360, 0.25f, false, {0.9f, 0.9f}, {0.1f, 0.9f}},
      {FillDirection::Radial360, 0.25f, true, {0.1f, 0.9f}, {0.9f, 0.9f}},
      {FillDirection::Radial360, 0.75f, false, {0.1f, 0.1f}, {0.1f, 0.9f}},
      {FillDirection::Radial180, 0.5f, false, {0.1f, 0.5f}, {0.9f, 0.5f}},
      {FillDirection::Radial180, 0.5f, true, {0.9f, 0.5f}, {0.1f, 0.5f}},
      {FillDirection::Radial90, 0.5f, false, {0.2f, 0.8f}, {0.8f, 0.2f}},
      {FillDirection::Radial90, 0.5f, true, {0.8f, 0.2f}, {0.2f, 0.8f}},
  };
  for (const auto& c : cases) {
    const auto fan = engine::FillFan(c.fill, c.amount, c.invert);
    const std::string what = std::to_string(static_cast<int>(c.fill)) + (c.invert ? " inverted" : "");
    EXPECT_NEAR(engine::FanArea(fan), c.amount, 1e-4f) << what;
    EXPECT_TRUE(Inside(fan, c.shown)) << what;
    EXPECT_FALSE(Inside(fan, c.hidden)) << what;
  }
}

TEST(FillFan, EndsAndOddAmounts) {
  for (FillDirection f :
       {FillDirection::None, FillDirection::Horizontal, FillDirection::Radial90, FillDirection::Radial360}) {
    EXPECT_TRUE(engine::FillFan(f, 0, false).empty());
    EXPECT_TRUE(engine::FillFan(f, -1, false).empty());
    EXPECT_TRUE(engine::FillFan(f, std::nanf(""), false).empty());
    EXPECT_NEAR(engine::FanArea(engine::FillFan(f, 1, false)), 1, 1e-5f);
    EXPECT_NEAR(engine::FanArea(engine::FillFan(f, 7, true)), 1, 1e-5f);
  }
  EXPECT_NEAR(engine::FanArea(engine::FillFan(FillDirection::None, 0.3f, false)), 1, 1e-5f);
  // The rim follows the square's edges exactly; the area grows with the amount and
  // matches it at every eighth of a turn (each a corner or an edge middle).
  float last = 0;
  for (int step = 1; step <= 40; ++step) {
    const float a = static_cast<float>(step) / 40;
    const auto fan = engine::FillFan(FillDirection::Radial360, a, false);
    for (size_t i = 1; i < fan.size(); ++i) {
      const Vec2 p = fan[i];
      const bool onEdge =
          std::fabs(p.x) < 1e-5f || std::fabs(p.x - 1) < 1e-5f || std::fabs(p.y) < 1e-5f || std::fabs(p.y - 1) < 1e-5f;
      EXPECT_TRUE(onEdge) << a << " point " << i;
    }
    const float area = engine::FanArea(fan);
    EXPECT_GT(area, last) << a;
    if (step % 5 == 0) {
      EXPECT_NEAR(area, a, 1e-4f) << a;
    }
    last = area;
  }
}

TEST(QuadShapes, RoundedRectAndEllipse) {
  const float r = 0.1f, area = 1 - (4 - 3.14159265f) * r * r;
  EXPECT_NEAR(engine::FanArea(engine::RoundedRectFan(r, r, 32)), area, 1e-3f);
  EXPECT_FALSE(Inside(engine::RoundedRectFan(r, r), {0.01f, 0.01f}));
  EXPECT_TRUE(Inside(engine::RoundedRectFan(r, r), {0.5f, 0.01f}));
  EXPECT_NEAR(engine::FanArea(engine::EllipseFan(256)), 3.14159265f / 4, 1e-3f);
}

TEST(QuadShapes, QuadPointFollowsRotatedCorners) {
  // A 2 x 1 quad turned a quarter turn counter-clockwise about the origin.
  const Vec2 corners[4] = {{0, 0}, {-1, 0}, {-1, 2}, {0, 2}};
  const Vec2 p = engine::QuadPoint(corners, {0.5f, 0.5f}), q = engine::QuadPoint(corners, {1, 0});
  EXPECT_NEAR(p.x, -0.5f, 1e-6f);
  EXPECT_NEAR(p.y, 1, 1e-6f);
  EXPECT_EQ(q, (Vec2{0, 2}));
}

}  // namespace
