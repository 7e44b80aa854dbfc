#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/util/pim_util.h"
#include "framework/util/try_safe.h"

namespace {

using engine::Vec2;

TEST(PimUtill, FactorialAndCombination) {
  const struct {
    int32_t n;
    int64_t expected;
  } factorials[] = {{-3, -1}, {0, 1}, {1, 1}, {5, 120}, {20, 2432902008176640000}, {66, 0}, {2147483647, 0}};
  for (const auto& c : factorials) EXPECT_EQ(PimUtill::Factorial(c.n), c.expected) << c.n;
  // 21! wraps like signed 64-bit multiplication.
  EXPECT_EQ(PimUtill::Factorial(21), static_cast<int64_t>(2432902008176640000ull * 21ull));

  const struct {
    int32_t n, i;
    int64_t expected;
  } combinations[] = {{4, 2, 6}, {5, 0, 1}, {5, 5, 1}, {20, 10, 184756}, {3, 1, 3}, {3, 5, 0}, {-1, 0, 1}, {70, 35, 0}};
  for (const auto& c : combinations) EXPECT_EQ(PimUtill::Combination(c.n, c.i), c.expected) << c.n << " " << c.i;
}

TEST(PimUtill, Angles) {
  const struct {
    Vec2 to;
    double degrees;
  } gradients[] = {{{0, 1}, 0}, {{1, 0}, 90}, {{0, -1}, 180}, {{-1, 0}, -90}, {{1, 1}, 45}};
  for (const auto& c : gradients) EXPECT_NEAR(PimUtill::GetGradientP2P({0, 0}, c.to), c.degrees, 1e-12) << c.degrees;
  EXPECT_NEAR(PimUtill::GetGradientP2P({2, 3}, {2, 4}), 0, 1e-12);

  const struct {
    double deg, sin, cos;
  } trig[] = {{0, 0, 1}, {30, 0.5, 0.8660254037844387}, {90, 1, 0}, {180, 0, -1}, {-90, -1, 0}};
  for (const auto& c : trig) {
    EXPECT_NEAR(PimUtill::Trigon_GetSinWithDegree(c.deg), c.sin, 1e-15) << c.deg;
    EXPECT_NEAR(PimUtill::Trigon_GetCosWithDegree(c.deg), c.cos, 1e-15) << c.deg;
  }
}

TEST(PimUtill, CubicBezierPoint) {
  const Vec2 p1{1, 2}, p2{4, 8}, p3{10, -2}, p4{-3, 5};
  EXPECT_EQ(PimUtill::GetBezierPosition(p1, p2, p3, p4, 0), p1);
  EXPECT_EQ(PimUtill::GetBezierPosition(p1, p2, p3, p4, 1), p4);
  // At the middle: (p1 + 3 p2 + 3 p3 + p4) / 8.
  const Vec2 mid = PimUtill::GetBezierPosition(p1, p2, p3, p4, 0.5f);
  EXPECT_FLOAT_EQ(mid.x, (1 + 12 + 30 - 3) / 8.0f);
  EXPECT_FLOAT_EQ(mid.y, (2 + 24 - 6 + 5) / 8.0f);
}

TEST(PimUtill, CurvesByListPosition) {
  PimUtill pim;
  pim.BezierCreate(7);  // list position 0: a line
  pim.BezierPositionAdd({0, 0});
  pim.BezierPositionAdd({10, 0});
  pim.BezierCreate(3);  // list position 1: no points
  pim.BezierCreate(9);  // list position 2: a quadratic
  pim.BezierPositionAdd({0, 0});
  pim.BezierPositionAdd({5, 10});
  pim.BezierPositionAdd({10, 0});
  pim.BezierCreate(4);  // list position 3: counts more points than it has
  pim.BezierPositionAdd({1, 1});
  pim.BezierPointSet(3);

  ASSERT_EQ(pim.bezierDataList().size(), 4u);
  EXPECT_EQ(pim.bezierDataList()[0].Index, 7);
  EXPECT_EQ(pim.bezierDataList()[0].pointCount, 2);

  const struct {
    int32_t index;
    double step;
    Vec2 expected;
  } cases[] = {
      {0, 0.5, {5, 0}}, {0, 0, {0, 0}},  {0, 1, {10, 0}},  {0, 0.25, {2.5f, 0}}, {1, 0.5, {0, 0}},
      {2, 0.5, {5, 5}}, {2, 1, {10, 0}}, {3, 0.5, {0, 0}}, {4, 0.5, {0, 0}},     {-1, 0.5, {0, 0}},
  };
  for (const auto& c : cases) {
    const Vec2 p = pim.BezierPositionGet(c.index, c.step);
    EXPECT_FLOAT_EQ(p.x, c.expected.x) << c.index << " @" << c.step;
    EXPECT_FLOAT_EQ(p.y, c.expected.y) << c.index << " @" << c.step;
  }
  // Fewer counted points than stored: only the counted ones shape the curve.
  pim.BezierPointSet(1);
  EXPECT_EQ(pim.BezierPositionGet(3, 0.5), Vec2(1, 1));
}

TEST(TrySafe, RetriesUpToFiveRuns) {
  const struct {
    int failures;
    bool expected;
    int runs;
  } cases[] = {{0, true, 1}, {2, true, 3}, {4, true, 5}, {5, false, 5}, {100, false, 5}};
  for (const auto& c : cases) {
    int runs = 0;
    const bool ok = OrvModel::TrySafe::Try([&] {
      if (++runs <= c.failures) {
        if (runs % 2) throw std::runtime_error("flaky");
        throw 42;  // not derived from std::exception
      }
    });
    EXPECT_EQ(ok, c.expected) << c.failures;
    EXPECT_EQ(runs, c.runs) << c.failures;
  }
  EXPECT_FALSE(OrvModel::TrySafe::Try(nullptr));
}

}  // namespace
