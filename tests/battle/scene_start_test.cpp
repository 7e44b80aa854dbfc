// The battle scene comes up from a fresh save and waits for the start button.
#include "battle_fixture.h"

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
