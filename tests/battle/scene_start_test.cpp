// The battle scene comes up from a fresh save and waits for the start button.
#include "battle_fixture.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics2d.h"

namespace battletest {
namespace {

using DefineEnum::GameResultType;
using DefineEnum::GameState;

TEST_F(BattleTest, AFreshSceneWaitsForTheStartButton) {
  StartScene();
  EXPECT_EQ(State(), GameState::NONE);
  EXPECT_EQ(Result(), GameResultType::WIN);
  EXPECT_EQ(dm->m_nNowWave, 1);
  EXPECT_EQ(dm->m_nGold, 50000) << "the first start grants 50,000 gold";
  ASSERT_NE(Hero(), nullptr);
  Frames(120);
  EXPECT_EQ(State(), GameState::NONE);
  EXPECT_TRUE(dm->MonsterManager.empty());
}

}  // namespace
}  // namespace battletest

namespace battletest {
namespace {

TEST_F(BattleTest, TheSceneSetsItsPhysicsLayersAndLaneGrounds) {
  StartScene();
  const int coin = engine::Layers::NameToLayer("Coin"), monster = engine::Layers::NameToLayer("Monster");
  const int ui = engine::Layers::NameToLayer("UI");
  EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(coin, monster));
  EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(coin, coin));
  EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(ui, ui));
  EXPECT_FALSE(engine::Physics2D::GetIgnoreLayerCollision(monster, monster));
  const auto grounds = gm->GroundCollider2D();
  ASSERT_EQ(grounds.size(), 5u);
  for (size_t lane = 1; lane < grounds.size(); ++lane) {
    ASSERT_NE(grounds[lane], nullptr);
    EXPECT_GT(grounds[lane]->bounds().max.y, grounds[lane - 1]->bounds().max.y) << "lane 1 is the front, lowest row";
  }
  EXPECT_EQ(Hero()->gameObject()->layer(), engine::Layers::NameToLayer("Hero"));
}

TEST_F(BattleTest, WorldAndMusicFollowTheWave) {
  struct Case {
    int32_t wave, world, music;
  };
  for (const Case c : {Case{1, 1, 1}, Case{100, 1, 1}, Case{101, 2, 1}, Case{498, 5, 1}, Case{499, 5, 2},
                       Case{1000, 10, 2}, Case{1001, 1, 2}}) {
    EXPECT_EQ(battle::GameMain::WorldOfWave(c.wave), c.world) << c.wave;
    EXPECT_EQ(battle::GameMain::MusicOfWave(c.wave), c.music) << c.wave;
  }
  StartScene();
  StartAtWave(499, 499);
  EXPECT_EQ(gm->WorldNumber, 5);
  EXPECT_TRUE(log->Has("PlayBGM 2"));
}

}  // namespace
}  // namespace battletest
