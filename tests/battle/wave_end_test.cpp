// The end of a wave: which wave comes next after a win or a loss, the revival window and
// its countdown.
#include "battle_fixture.h"

namespace battletest {
namespace {

using DefineEnum::GameState;

struct NextWaveCase {
  int32_t wave;
  int32_t highest;
  bool perfect;
  int32_t next;
};

class NextWaveTest : public BattleTest, public ::testing::WithParamInterface<NextWaveCase> {};

TEST_P(NextWaveTest, AWonWaveGoesOnByTheRule) {
  const NextWaveCase c = GetParam();
  StartScene();
  LevelUpHintsSeen();
  StartAtWave(c.wave, c.highest);
  ASSERT_TRUE(RunUntil(
      [&] {
        dm->PerfectClearFlag = c.perfect;
        KillAllMonsters();
        return State() != GameState::PLAY;
      },
      60 * 30));
  ASSERT_TRUE(RunUntilPlay());
  EXPECT_EQ(dm->m_nNowWave, c.next);
  EXPECT_EQ(dm->m_nLastPlayWave, std::max(c.highest, c.next));
  EXPECT_EQ(battle::GameMain::NextWaveStep(c.wave, c.highest, c.perfect), c.next - c.wave);
}

INSTANTIATE_TEST_SUITE_P(Rule, NextWaveTest,
                         ::testing::Values(NextWaveCase{20, 20, true, 21},   // highest not yet past 20
                                           NextWaveCase{21, 21, true, 23},   // a perfect clear skips one
                                           NextWaveCase{21, 21, false, 22},  // damage taken: one on
                                           NextWaveCase{29, 29, true, 30},   // never past a group's end
                                           NextWaveCase{25, 40, true, 27},   // replaying below the highest
                                           NextWaveCase{1, 1, true, 2}));

// The hero falls: the revival window of 9 s, then the 3 s countdown, then the previous wave.
TEST_F(BattleTest, ALossAtTwentyOffersRevivalForNineSecondsThenCountsDownToNineteen) {
  StartScene();
  StartAtWave(20, 20);
  Frames(30);
  KillHero();
  // The hero's death plays for 2 s before the wave counts as lost.
  ASSERT_TRUE(RunUntil([&] { return State() == GameState::WAIT; }, 60 * 3));
  const double lost = Now();
  // Past the first half second the window opens: the lost wave is already moved back.
  Frames(40);
  EXPECT_EQ(dm->m_nNowWave, 19);
  EXPECT_TRUE(Active(gm->refs.RevivalToAdButton));
  EXPECT_TRUE(Active(gm->refs.PrevWaveButton));
  EXPECT_TRUE(Active(gm->refs.FreeRevivalButton)) << "the free revival is offered once";
  EXPECT_FALSE(Active(gm->refs.RevivalToMagicStoneButton));
  EXPECT_EQ(LabelText(gm->refs.PreWaveTimeLabel), "9");
  EXPECT_TRUE(dm->GameLoseTreasureBoxFlag);

  double windowEnded = 0, restarted = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        if (windowEnded == 0 && !Active(gm->refs.RevivalToAdButton)) windowEnded = Now();
        if (restarted == 0 && State() != GameState::WAIT) restarted = Now();
        return State() == GameState::PLAY;
      },
      60 * 20));
  EXPECT_NEAR(windowEnded - lost, 0.5 + 9.0, 0.1);
  EXPECT_NEAR(restarted - windowEnded, 3.0, 0.1);
  EXPECT_EQ(dm->m_nNowWave, 19);
  EXPECT_EQ(dm->vGameWaveData.front().nWave, 19);
  EXPECT_EQ(dm->m_nLastPlayWave, 20);
  ASSERT_TRUE(RunUntil(
      [&] {
        KillAllMonsters();
        return dm->m_nMonsterCreatedIndex >= 3;
      },
      60 * 20));
  EXPECT_TRUE(gm->TreasureBackupObject) << "after a loss the third monster brings a chest";
}

TEST_F(BattleTest, ALossAtTheStartOfATenWaveGroupReplaysThatWave) {
  StartScene();
  StartAtWave(21, 21);
  Frames(30);
  KillHero();
  // The hero's death plays for 2 s before the wave counts as lost.
  ASSERT_TRUE(RunUntil([&] { return State() == GameState::WAIT; }, 60 * 3));
  ASSERT_TRUE(RunUntilPlay(60 * 20));
  EXPECT_EQ(dm->m_nNowWave, 21);
  EXPECT_EQ(battle::GameMain::WaveAfterLoss(11), 11);
  EXPECT_EQ(battle::GameMain::WaveAfterLoss(1), 1);
  EXPECT_EQ(battle::GameMain::WaveAfterLoss(20), 19);
}

// Without the automatic next wave a won wave waits for the button, however long.
TEST_F(BattleTest, WithoutAutomaticNextWaveAWonWaveWaitsForTheButton) {
  StartScene();
  StartAtWave(3, 3);
  gm->NextWaveButtonProcess();
  ASSERT_FALSE(gm->AutoNextFlag);
  ASSERT_TRUE(WinRunningWave());
  ASSERT_TRUE(RunUntil([&] { return State() == GameState::WAIT; }, 60 * 5));
  Frames(60 * 20);
  EXPECT_EQ(State(), GameState::WAIT);
  EXPECT_EQ(dm->m_nNowWave, 4) << "the wave advance is done at once";
  EXPECT_TRUE(Active(gm->refs.AutoButton2));
  PressStart();
  ASSERT_TRUE(RunUntilPlay(60));
  EXPECT_EQ(dm->m_nNowWave, 4);
}

}  // namespace
}  // namespace battletest

namespace battletest {
namespace {

using DefineEnum::GameState;

// A won wave from `wave`, killing as the monsters come; back in PLAY on the next wave.
void WinFrom(BattleTest& t, int32_t wave, int32_t highest) {
  t.StartAtWave(wave, highest);
  t.log->calls.clear();  // what the start button's own wave set-up asked
  ASSERT_TRUE(t.WinRunningWave());
  ASSERT_TRUE(t.RunUntilPlay());
}

TEST_F(BattleTest, AWinPastTheHighestWaveReportsItAndTheReviewPromptComesOnce) {
  StartScene();
  WinFrom(*this, 20, 20);
  EXPECT_EQ(log->Count("SetLeaderBoardScore"), 2) << "the kill score, then the new highest wave";
  EXPECT_TRUE(log->Has("SetLeaderBoardScore  21")) << "the wave leaderboard's id is an empty setting here";
  EXPECT_EQ(log->Count("CreatePopup ReviewPopup"), 1);
  EXPECT_TRUE(dm->bReviewPopupCompleteFlag);

  ASSERT_TRUE(WinRunningWave());
  ASSERT_TRUE(RunUntilPlay());
  EXPECT_EQ(log->Count("CreatePopup ReviewPopup"), 1) << "once per save";
}

TEST_F(BattleTest, ReplayingBelowTheHighestWaveReportsNoNewHighest) {
  StartScene();
  WinFrom(*this, 12, 30);
  EXPECT_EQ(dm->m_nNowWave, 14);
  EXPECT_EQ(log->Count("SetLeaderBoardScore"), 1) << "only the kill score";
}

TEST_F(BattleTest, EnteringANewWorldPlaysItsStory) {
  StartScene();
  dm->m_nLastPlayWave = 100;
  dm->Storyinitialize();
  WinFrom(*this, 100, 100);
  EXPECT_EQ(log->Count("PlayStory 1"), 1) << "the story of world 2";
  EXPECT_FALSE(dm->m_bGamePause) << "no story popup opened, so nothing was paused";
}

}  // namespace
}  // namespace battletest
