// The effect demo scene loads every effect and keeps showing them.
#include "../engine/engine_fixture.h"
#include "data/data_manager.h"
#include "monsters/effects/effect_demo_scene.h"
#include "monsters/effects/effect_manager.h"

namespace {

class EffectDemoTest : public qbtest::EngineTest {
 public:
  void TearDown() override {
    qbtest::EngineTest::TearDown();
    DataManager::SetNetworkClockSync(nullptr);
  }
};

TEST_F(EffectDemoTest, TheDemoShowsEffectsRoundAfterRound) {
  effects::BuildEffectDemoScene();
  EffectManager* manager = EffectManager::instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->MissingResources().empty());
  Frames(30);
  EXPECT_GT(manager->FreshEffectCount(), 5);
  Frames(60 * 5);
  // Each round's effects end by their time: the count stays that of about two rounds.
  EXPECT_GT(manager->FreshEffectCount(), 5);
  EXPECT_LT(manager->FreshEffectCount(), 40);
}

}  // namespace
