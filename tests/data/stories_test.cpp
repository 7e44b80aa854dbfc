// Story chapters, hunts, completion, the scene after a wave, the story new-mark timer and
// the fairy's tips.
#include "data/common_header.h"
#include "engine/core/random.h"
#include "progress_fakes.h"

namespace {

using namespace DefineEnum;

class StoryTest : public dmtest::ProgressTest {
 public:
  void Reach(int32_t wave) {
    dm->m_nLastPlayWave = wave;
    dm->Storyinitialize();
  }
  DefineStruct::StoryInfo& Chapter(size_t k) { return *dm->m_vStoryData.at(k); }
  // Frames of engine time until the story timer has passed its limit from 0.
  static constexpr int kFramesToLimit = static_cast<int>(CommonHeader::StoryExclamationIconActiveTime / kFrame) + 3;
};

TEST_F(StoryTest, TheChapterListFollowsTheFurthestWaveAndOnlyGrows) {
  const struct {
    int32_t wave;
    size_t chapters;
  } cases[] = {{1, 1}, {10, 1}, {11, 2}, {95, 10}, {5, 10}};
  for (const auto& c : cases) {
    Reach(c.wave);
    EXPECT_EQ(dm->m_vStoryData.size(), c.chapters) << c.wave;
  }
}

TEST_F(StoryTest, ChaptersPastTheTableRepeatItWithTheKillCountsOfTheirTier) {
  Reach(1001);
  ASSERT_EQ(dm->m_vStoryData.size(), 101u);
  EXPECT_EQ(Chapter(100).nIndex, 100);
  EXPECT_EQ(Chapter(100).nWantedMaxCount, 2 * dm->vStoryInfo[0]->nWantedMaxCount);
  EXPECT_EQ(Chapter(100).nWantedIndex, dm->vStoryInfo[0]->nWantedIndex);
  // The chapters are copies: the table row is not touched.
  Chapter(100).nWantedNowCount = 5;
  EXPECT_EQ(dm->vStoryInfo[0]->nWantedNowCount, 0);
}

TEST_F(StoryTest, AChapterKeepsTheTierFactorOfTheMomentItWasMade) {
  Reach(1000);
  Reach(1011);
  EXPECT_EQ(Chapter(99).nWantedMaxCount, dm->vStoryInfo[99]->nWantedMaxCount);
  EXPECT_EQ(Chapter(101).nWantedMaxCount, 2 * dm->vStoryInfo[1]->nWantedMaxCount);
}

TEST_F(StoryTest, AWantedKillCountsForTheChapterOfTheCurrentBlockUpToItsTarget) {
  Reach(20);
  dm->m_nNowWave = 14;  // chapter 1 wants rows 1-5, 21 of them
  dm->FairyTipTime[ToInt(FairyTipType::Story)] = 50.f;
  dm->AddMonsterKill(3);
  EXPECT_EQ(Chapter(1).nWantedNowCount, 1);
  EXPECT_EQ(Chapter(0).nWantedNowCount, 0);
  EXPECT_EQ(dm->GetMonsterKill(3), 1);
  EXPECT_EQ(dm->FairyTipTime[ToInt(FairyTipType::Story)], 0.f);

  dm->AddMonsterKill(9);  // not wanted: only the kill count moves
  EXPECT_EQ(Chapter(1).nWantedNowCount, 1);
  EXPECT_EQ(dm->GetMonsterKill(9), 1);

  Chapter(1).nWantedNowCount = 21;
  dm->AddMonsterKill(3);
  EXPECT_EQ(Chapter(1).nWantedNowCount, 21);
  EXPECT_EQ(dm->GetMonsterKill(3), 2);
  EXPECT_EQ(dm->GetAllMonsterKillCount(), 3);

  // Listed twice, counted twice.
  Chapter(1).nWantedNowCount = 0;
  Chapter(1).nWantedIndex = {7, 7, 1, 2, 3};
  dm->AddMonsterKill(7);
  EXPECT_EQ(Chapter(1).nWantedNowCount, 2);

  dm->eGameMode = GameMode::Boss;
  dm->AddMonsterKill(7);
  EXPECT_EQ(Chapter(1).nWantedNowCount, 2);
  EXPECT_EQ(dm->GetMonsterKill(7), 1);
}

TEST_F(StoryTest, AKillInAHigherTierCountsForItsRowWithinTheTier) {
  Reach(1020);
  dm->m_nNowWave = 1011;
  dm->m_nTotalLevel = 2;
  dm->AddMonsterKill(175);  // base row 5; chapter 101 repeats row 1, which wants 1-5
  EXPECT_EQ(Chapter(101).nWantedNowCount, 1);
  EXPECT_EQ(dm->GetMonsterKill(5), 1);
  EXPECT_EQ(dm->GetMonsterKill(175), 0);
}

TEST_F(StoryTest, ProgressIsRoundedUpAndCompletionAddsTheChaptersBonus) {
  Reach(30);
  Chapter(0).nWantedMaxCount = 20;
  Chapter(0).nWantedNowCount = 7;
  Chapter(1).nWantedMaxCount = 3;
  Chapter(1).nWantedNowCount = 1;
  EXPECT_EQ(dm->GetStoryMissionPercent(0), 35);
  EXPECT_EQ(dm->GetStoryMissionPercent(1), 34);
  EXPECT_EQ(dm->GetStoryMissionPercent(3), 0);
  EXPECT_EQ(dm->GetStoryMissionCount(1), 1);
  EXPECT_EQ(dm->GetStoryMissionCount(-1), 0);

  Chapter(0).nBonusGold = 5;
  Chapter(2).nBonusGold = 10;
  dm->CompeleteStory(0);
  dm->CompeleteStory(2);
  EXPECT_FLOAT_EQ(dm->m_fStoryGoldBonus, 0.15f);
  EXPECT_FLOAT_EQ(dm->StoryGoldBonus(), 15.f);
  dm->CompeleteStory(7);  // past the list: nothing
  EXPECT_FLOAT_EQ(dm->m_fStoryGoldBonus, 0.15f);
}

TEST_F(StoryTest, ACouponCompletesEveryChapterBeforeTheCurrentBlock) {
  Reach(40);
  dm->m_nNowWave = 35;
  dm->CouponStoryComplete();
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(Chapter(k).bCompleteFlag, k < 3) << k;
    EXPECT_EQ(Chapter(k).nWantedNowCount == Chapter(k).nWantedMaxCount, k < 3) << k;
  }
  EXPECT_FLOAT_EQ(dm->m_fStoryGoldBonus, 0.15f);  // three fixture rows of 5
}

TEST_F(StoryTest, TheSceneOfEnteringAChapterIsAnsweredAtTheFirstWaveOfItsBlock) {
  Reach(30);
  Chapter(1).nScenarioIndex = 3;
  dm->PerfectClearFlag = false;
  dm->m_nNowWave = 11;
  EXPECT_EQ(dm->GetShowStoryFlag(), 2);
  EXPECT_TRUE(Chapter(0).bStoryScenePlayFlag);
  // A second arrival answers once more on the chapter's own flag, then never again.
  EXPECT_EQ(dm->GetShowStoryFlag(), 2);
  EXPECT_TRUE(Chapter(1).bStoryScenePlayFlag);
  EXPECT_EQ(dm->GetShowStoryFlag(), -1);

  // A perfect clear of wave 19 moves two waves on, to 21.
  Chapter(2).nScenarioIndex = 5;
  dm->m_nNowWave = 22;
  EXPECT_EQ(dm->GetShowStoryFlag(), -1);
  dm->PerfectClearFlag = true;
  EXPECT_EQ(dm->GetShowStoryFlag(), 4);
  dm->m_nNowWave = 13;
  EXPECT_EQ(dm->GetShowStoryFlag(), -1);
}

TEST_F(StoryTest, TheSecondTierOpensWithItsOwnSceneAndNothingPlaysPastIt) {
  Reach(1020);
  Chapter(100).nScenarioIndex = 1;
  dm->PerfectClearFlag = false;
  dm->m_nNowWave = 1001;
  EXPECT_EQ(dm->GetShowStoryFlag(), 11);
  EXPECT_TRUE(Chapter(99).bStoryScenePlayFlag);

  // Arriving once more (back from wave 999, say): its own story again, never the welcome of
  // a first play that its copy of the first chapter's row would name.
  dm->m_nNowWave = 1001;
  EXPECT_EQ(dm->GetShowStoryFlag(), 11);
  EXPECT_TRUE(Chapter(100).bStoryScenePlayFlag);
  EXPECT_EQ(dm->GetShowStoryFlag(), -1);

  Chapter(101).nScenarioIndex = 2;
  dm->m_nNowWave = 1011;  // block 101
  EXPECT_EQ(dm->GetShowStoryFlag(), -1);
}

TEST_F(StoryTest, AScenesStepsComeInTableOrder) {
  const auto steps = dm->GetStorySetpData(1);
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].strImageName, "Story_1_a");
  EXPECT_EQ(steps[1].nPositionY, 1280);
  EXPECT_TRUE(dm->GetStorySetpData(9).empty());
}

TEST_F(StoryTest, TheNewMarkWaitsForTheTimerAndAnUnfinishedChapterBeforeTheLast) {
  Reach(25);
  EXPECT_FALSE(dm->isStoryPossible());  // the timer has not run out
  Frames(kFramesToLimit);
  EXPECT_EQ(dm->fStoryNewButtonTime, CommonHeader::StoryExclamationIconActiveTime);
  EXPECT_TRUE(dm->isStoryPossible());
  EXPECT_TRUE(Mark(GameNewButtonUIType::STORY));

  Chapter(0).bCompleteFlag = Chapter(1).bCompleteFlag = true;
  EXPECT_FALSE(dm->isStoryPossible());  // only the last chapter is open
}

TEST_F(StoryTest, ARestartedTimerCountsOnce) {
  Frames(2);  // past the first frame, which has no length
  dm->fStoryNewButtonTime = 0.f;
  dm->StartStoryNewButtonTimer();
  dm->StartStoryNewButtonTimer();
  const float started = dm->fStoryNewButtonTime;
  Frames(4);
  EXPECT_FLOAT_EQ(dm->fStoryNewButtonTime, started + 1.f);
}

TEST_F(StoryTest, TheNewMarkComesBackAfterAKillZeroedTheTimerWhileItWasHidden) {
  Reach(5);  // one chapter: the mark cannot show
  dm->m_nNowWave = 5;
  Frames(kFramesToLimit);
  dm->AddMonsterKill(0);
  EXPECT_EQ(Chapter(0).nWantedNowCount, 1);
  EXPECT_LT(dm->fStoryNewButtonTime, 1.f);

  Reach(15);  // a second chapter opens; the first is unfinished
  Frames(kFramesToLimit);
  EXPECT_TRUE(dm->isStoryPossible());
  EXPECT_TRUE(Mark(GameNewButtonUIType::STORY));
}

// ---- Tips ----

TEST_F(StoryTest, TheNextTipFollowsTheCycleAndTheTimersOfItsKinds) {
  dm->m_nFairyTipOrderIndex = ToInt(FairyTipType::Achievement);
  dm->FairyTipTime[ToInt(FairyTipType::Achievement)] = 400.f;
  EXPECT_EQ(dm->GetFairyTipText(), "[FairyTip_4]");
  EXPECT_EQ(dm->m_nFairyTipOrderIndex, 4);

  // After a death tip kind whose timer is short, the next kind is shown and its timer zeroed.
  dm->FairyTipTime[4] = 10.f;
  dm->FairyTipTime[5] = 77.f;
  EXPECT_EQ(dm->GetFairyTipText(), "[FairyTip_5]");
  EXPECT_EQ(dm->FairyTipTime[5], 0.f);

  // Otherwise a general tip from rows 15-29.
  engine::Random::Instance().ScriptInts({22, 29});
  dm->FairyTipTime[5] = 400.f;  // a long-waited death kind gives a general tip
  EXPECT_EQ(dm->GetFairyTipText(), "[FairyTip_22]");
  dm->FairyTipTime[6] = 100.f;  // a recent action gives a general tip too
  EXPECT_EQ(dm->GetFairyTipText(), "[FairyTip_29]");

  dm->m_nFairyTipOrderIndex = 14;
  dm->FairyTipTime[14] = 300.f;
  EXPECT_EQ(dm->GetFairyTipText(), "[FairyTip_0]");
  EXPECT_EQ(dm->m_nFairyTipOrderIndex, 0);
}

TEST_F(StoryTest, AnActionZeroesOnlyItsOwnTipTimer) {
  dm->FairyTipTime.fill(9.f);
  dm->FairyTipTimeReset(FairyTipType::StoreVisit);
  for (int32_t t = 0; t < ToInt(FairyTipType::Max); ++t)
    EXPECT_EQ(dm->FairyTipTime[static_cast<size_t>(t)], t == ToInt(FairyTipType::StoreVisit) ? 0.f : 9.f);
  dm->FairyTipTimeReset(FairyTipType::Max);  // no such kind: nothing
}

}  // namespace
