// Util's design space on a 9:16 screen and on wider ones: the conversions between design,
// world and interface coordinates, scaling, and the on-screen test.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/ui_root.h"
#include "framework/util/util.h"
#include "game_state_fixture.h"

namespace {

using engine::Vec3;

struct Screen {
  const char* name;
  float w, h;
  float fixedRatio;  // (w / h) / 0.5625
};

class UtilDesignSpaceTest : public qbtest::EngineTest, public ::testing::WithParamInterface<Screen> {
 public:
  void SetUp() override {
    qbtest::EngineTest::SetUp();
    backend->SetScreenSize({GetParam().w, GetParam().h});
    util = Util::instance();
    ASSERT_NE(util, nullptr);
  }
  // World x of a design x, written out from the formula.
  float WorldX(float designX) const { return (designX / 640.0f - 0.5625f) * GetParam().fixedRatio; }

  Util* util = nullptr;
};

void ExpectNear(Vec3 got, Vec3 want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
  EXPECT_EQ(got.z, want.z) << what;
}

TEST_P(UtilDesignSpaceTest, DesignWorldAndInterfaceConversions) {
  const float r = GetParam().fixedRatio;
  EXPECT_NEAR(util->FixedRatio, r, 1e-6f);
  EXPECT_EQ(util->m_fResolutionRatio, 0.5625f);

  const Vec3 points[] = {{0, 0, 5}, {360, 640, -2}, {720, 1280, 0}, {100, 900, 1}, {-50, 1400, 3}};
  for (const Vec3& design : points) {
    const std::string at = "design (" + std::to_string(design.x) + ", " + std::to_string(design.y) + ")";
    const Vec3 world = Util::UserToWorldPosition(design);
    ExpectNear(world, {WorldX(design.x), design.y / 640.0f - 1.0f, design.z}, at + " to world");
    EXPECT_EQ(world.x, util->getResolutionX(design.x)) << at;
    EXPECT_EQ(world.y, util->getResolutionY(design.y)) << at;
    ExpectNear(Util::WorldToUserPosition(world), design, at + " back from world");

    const Vec3 widget = Util::UserToWidgetPosition(design);
    ExpectNear(widget, {design.x - 360, design.y - 640, design.z}, at + " to interface");
    const engine::Vec2 root = engine::ui::DesignToRoot(design.xy());
    EXPECT_EQ(widget.x, root.x) << at;
    EXPECT_EQ(widget.y, root.y) << at;
    EXPECT_EQ(Util::WidgetToUserPosition(widget), design) << at;

    engine::GameObject* obj = engine::GameObject::Create("placed");
    util->setPosition(obj, design);
    EXPECT_EQ(obj->localPosition(), world) << at;
  }

  // The edges of the design space.
  EXPECT_NEAR(util->getResolutionX(0), -0.5625f * r, 1e-6f);
  EXPECT_EQ(util->getResolutionX(360), 0.0f);
  EXPECT_NEAR(util->getResolutionX(720), 0.5625f * r, 1e-6f);
  EXPECT_EQ(util->getResolutionY(0), -1.0f);
  EXPECT_EQ(util->getResolutionY(640), 0.0f);
  EXPECT_EQ(util->getResolutionY(1280), 1.0f);
  ExpectNear(Util::WorldToUserPosition({0, 0, 7}), {360, 640, 7}, "world origin");

  // World to interface units is the scale alone, whatever the screen.
  EXPECT_EQ(Util::UbpToUsp({0.5625f, 1, 4}), Vec3(360, 640, 4));
  EXPECT_EQ(Util::UbpToUsp({0, 0, 0}), Vec3(0, 0, 0));

  engine::GameObject* scaled = engine::GameObject::Create("scaled");
  util->setScale(scaled, {1, 2, 0.5f});
  ExpectNear(scaled->localScale(), {r, 2 * r, 0.5f * r}, "scale");
}

TEST_P(UtilDesignSpaceTest, OnScreenTestUsesTheFixedScreenRectangle) {
  EXPECT_EQ(util->ScreenRect.x, -0.5625f);
  EXPECT_EQ(util->ScreenRect.y, -1.0f);
  EXPECT_EQ(util->ScreenRect.z, 0.5625f);
  EXPECT_EQ(util->ScreenRect.w, 1.0f);

  struct Case {
    Vec3 position;
    engine::Vec2 size;
    bool inScreen;
  };
  // The x bounds stay +-0.5625 on any screen shape.
  const Case cases[] = {
      {{0, 0, 0}, {0.2f, 0.2f}, true},
      {{-0.6625f, 0, 0}, {0.2f, 0.2f}, true},  // max x exactly -0.5625: touching counts
      {{-0.6626f, 0, 0}, {0.2f, 0.2f}, false},
      {{0.6625f, 0, 0}, {0.2f, 0.2f}, true},  // min x exactly 0.5625
      {{0.7f, 0, 0}, {0.2f, 0.2f}, false},
      {{0, 1.1f, 0}, {0.2f, 0.2f}, true},    // min y exactly 1
      {{0, 1.2f, 0}, {0.2f, 0.2f}, false},   // min y above 1
      {{0, -1.2f, 0}, {0.2f, 0.2f}, false},  // max y below -1
      {{0, -1.1f, 0}, {0.2f, 0.4f}, true},
  };
  for (const Case& c : cases) {
    engine::GameObject* obj = engine::GameObject::Create("box");
    obj->SetLocalPosition(c.position);
    auto* box = obj->AddComponent<engine::BoxCollider2D>();
    box->SetSize(c.size);
    EXPECT_EQ(util->isObjectInScreen(obj), c.inScreen) << c.position.x << ", " << c.position.y;
    EXPECT_EQ(util->isObjectInScreen(obj, box), c.inScreen) << c.position.x << ", " << c.position.y;
  }
  // The collider's size is taken in world units, the object's scale included.
  engine::GameObject* big = engine::GameObject::Create("big");
  big->SetLocalPosition({0.7f, 0, 0});
  big->SetLocalScale({2, 2, 1});
  big->AddComponent<engine::BoxCollider2D>()->SetSize({0.2f, 0.2f});
  EXPECT_TRUE(util->isObjectInScreen(big));
  // Without a collider nothing is on screen.
  EXPECT_FALSE(util->isObjectInScreen(engine::GameObject::Create("bare")));
  EXPECT_FALSE(util->isObjectInScreen(nullptr));
}

INSTANTIATE_TEST_SUITE_P(Screens, UtilDesignSpaceTest,
                         ::testing::Values(Screen{"Portrait720x1280", 720, 1280, 1.0f},
                                           Screen{"Wider1080x1440", 1080, 1440, 0.75f / 0.5625f},
                                           Screen{"Landscape1280x720", 1280, 720, (1280.0f / 720.0f) / 0.5625f}),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

using UtilTest = qbtest::EngineTest;

TEST_F(UtilTest, OnANineBySixteenScreenTheRatioIsExactlyOne) {
  Util* util = Util::instance();
  EXPECT_EQ(util->FixedRatio, 1.0f);
  EXPECT_EQ(Util::UserToWorldPosition({0, 0, 9}), Vec3(-0.5625f, -1, 9));
  EXPECT_EQ(Util::WorldToUserPosition({-0.5625f, -1, 9}), Vec3(0, 0, 9));
}

TEST_F(UtilTest, TheRatioIsFixedWhenMadeWhileWorldToDesignReadsTheScreenAtEachCall) {
  Util* util = Util::instance();
  backend->SetScreenSize({1080, 1440});
  EXPECT_EQ(Util::instance(), util);
  EXPECT_EQ(util->FixedRatio, 1.0f);
  EXPECT_NEAR(Util::WorldToUserPosition({0.75f, 0, 0}).x, 720.0f, 1e-3f);
}

TEST_F(UtilTest, AScreenWithoutASizeCountsAsNineBySixteen) {
  backend->SetScreenSize({0, 0});
  Util* util = Util::instance();
  EXPECT_EQ(util->FixedRatio, 1.0f);
  EXPECT_EQ(Util::WorldToUserPosition({0.5625f, 1, 0}), Vec3(720, 1280, 0));
}

TEST_F(UtilTest, RectangleOverlapInBothForms) {
  using R = Util::Vector4;
  struct Case {
    R a, b;
    bool overlap;
  };
  const Case minMax[] = {
      {{0, 0, 1, 1}, {1, 1, 2, 2}, true},  // corners touch
      {{0, 0, 1, 1}, {1.5f, 0, 2, 1}, false}, {{0, 0, 1, 1}, {-2, 0, -0.5f, 1}, false},
      {{0, 0, 1, 1}, {0, 1.5f, 1, 2}, false}, {{0, 0, 1, 1}, {0, -2, 1, -0.5f}, false},
      {{0, 0, 4, 4}, {1, 1, 2, 2}, true},
  };
  for (const Case& c : minMax)
    EXPECT_EQ(Util::getRectCollisionCheckForWorld(c.a, c.b), c.overlap) << c.b.x << "," << c.b.y;

  const Case positionSize[] = {
      {{0, 0, 10, 10}, {10, 0, 10, 10}, false},  // covers x 0..9 and 10..19
      {{0, 0, 10, 10}, {9, 9, 10, 10}, true},   {{10, 0, 10, 10}, {0, 0, 10, 10}, false},
      {{0, 10, 10, 10}, {0, 0, 10, 10}, false}, {{0, 0, 10, 10}, {0, 10, 10, 10}, false},
  };
  for (const Case& c : positionSize)
    EXPECT_EQ(Util::getRectCollisionCheck(c.a, c.b), c.overlap) << c.b.x << "," << c.b.y;
}

TEST_F(UtilTest, SineBobFollowsRealTime) {
  backend->SetFramePeriod(0.25);
  Frames(2);
  const float start = static_cast<float>(engine::Time::realtimeSinceStartup());
  EXPECT_EQ(Util::GetSin(90, start, 2, 1), 0.0);
  // Real time keeps running while the game is paused.
  engine::Time::SetTimeScale(0);
  Frames(4);
  ASSERT_FLOAT_EQ(static_cast<float>(engine::Time::realtimeSinceStartup()), start + 1.0f);
  EXPECT_NEAR(Util::GetSin(90, start, 2, 1), 2.0, 1e-9);
  Frames(2);
  EXPECT_NEAR(Util::GetSin(90, start, 2, 1), std::sqrt(2.0), 1e-6);  // 135 degrees
}

TEST_F(UtilTest, EasingFactorCompoundsToTheGapOverTheTime) {
  for (const auto& [gap, seconds] : std::vector<std::pair<float, float>>{{0.5f, 1}, {2, 0.25f}, {0.01f, 3}}) {
    const float rate = Util::getAccelRate(gap, seconds);
    EXPECT_NEAR(std::pow(rate, 60 * seconds), gap, gap * 1e-4f) << gap << " in " << seconds;
  }
  EXPECT_EQ(Util::getAccelRate(1, 0.7f), 1.0f);
}

}  // namespace
