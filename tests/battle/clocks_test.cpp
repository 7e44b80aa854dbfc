// The game clocks run on game time and stand still while paused; the autosave and the
// wave-end countdowns run on real time.
#include <filesystem>

#include "battle_fixture.h"
#include "data/save/save_files.h"

namespace battletest {
namespace {

using DefineEnum::GameState;

TEST_F(BattleTest, ClocksRunByTheGameSpeed) {
  StartScene();
  PressStart();
  const float before = dm->LocalTime;
  Frames(60);  // one second of frames: 50 fixed steps of 0.02 s
  EXPECT_NEAR(dm->LocalTime - before, 1.0f * 1.2f, 0.03f);
  EXPECT_NEAR(gm->TickTime, 0.02f * 1.2f, 1e-6f);
}

TEST_F(BattleTest, PausedClocksStandStillWhileTheAutosaveStillFires) {
  StartScene();
  PressStart();
  Frames(30);
  const std::string saved = data::SavePath(data::kSuperSaveDataFile);
  ASSERT_TRUE(std::filesystem::exists(saved)) << "the wave start saves";
  std::filesystem::remove(saved);
  const int autosaves = gm->m_nAutoSaveCount;

  dm->GamePause(true);
  const float local = dm->LocalTime, total = dm->TotalPlayTime, reward = dm->PlayRewardTime;
  const float wave = dm->m_fWaveStartTime, touch = gm->TouchAttackTime;
  const int32_t spawned = dm->m_nMonsterCreatedIndex;
  const double pausedAt = Now();
  ASSERT_TRUE(RunUntil([&] { return gm->m_nAutoSaveCount > autosaves; }, 60 * 12));

  EXPECT_GT(Now() - pausedAt, 9.0) << "ten real seconds after the scene's creation";
  EXPECT_TRUE(std::filesystem::exists(saved));
  EXPECT_EQ(dm->LocalTime, local);
  EXPECT_EQ(dm->TotalPlayTime, total);
  EXPECT_EQ(dm->PlayRewardTime, reward);
  EXPECT_EQ(dm->m_fWaveStartTime, wave);
  EXPECT_EQ(gm->TouchAttackTime, touch);
  EXPECT_EQ(dm->m_nMonsterCreatedIndex, spawned) << "nothing spawns while the wave clock stands";
  EXPECT_EQ(State(), GameState::PLAY);

  dm->GamePause(false);
  Frames(10);
  EXPECT_GT(dm->m_fWaveStartTime, wave);
}

// The countdown after a win is real time: a pause does not hold it.
TEST_F(BattleTest, TheNextWaveCountdownRunsWhilePaused) {
  StartScene();
  LevelUpHintsSeen();
  StartAtWave(3, 3);
  ASSERT_TRUE(WinRunningWave());
  ASSERT_TRUE(RunUntil([&] { return State() == GameState::WAIT; }, 60 * 5));
  Frames(40);  // past the first half second, which is engine time
  dm->GamePause(true);
  ASSERT_TRUE(RunUntil([&] { return State() != GameState::WAIT; }, 60 * 4));
  EXPECT_EQ(dm->m_nNowWave, 4);
}

}  // namespace
}  // namespace battletest
