// Play-time rewards, hurdle rewards, the gold scale of the furthest wave and the
// advertisement waits.
#include <limits>

#include "data/save/save_loader.h"
#include "data/save/save_writer.h"
#include "engine/core/time.h"
#include "progress_fakes.h"
#include "save_game_fixture.h"

namespace {

using namespace DefineEnum;

using RewardTest = dmtest::ProgressTest;

TEST_F(RewardTest, PlayTimeRewardsAreTakenOnceEachInTableOrder) {
  // Rows: 60 s for 1,000 gold, 300 s for 5 stones, 900 s for 600 s of automatic skills.
  dm->PlayRewardInitialize();
  ASSERT_FALSE(dm->PlayRewardAllCompleteFlag);
  EXPECT_EQ(dm->NowPlayRewardIndex, 0);

  dm->PlayRewardTime = 160.f;  // 100 s beyond the need: not carried over
  dm->GetPlayReward();
  EXPECT_EQ(dm->m_nGold, 1000);
  EXPECT_EQ(dm->PlayRewardTime, 0.f);
  EXPECT_EQ(dm->NowPlayRewardIndex, 1);
  EXPECT_EQ(dm->NowPlayRewardData(0).nPlayTime, 300);
  EXPECT_TRUE(dm->NextPlayRewardBeFlag(1));
  EXPECT_FALSE(dm->NextPlayRewardBeFlag(2));
  EXPECT_EQ(hud->playRewardNext, 1);

  dm->GetPlayReward();
  EXPECT_EQ(dm->m_nMagicStone, 5);
  dm->GetPlayReward();
  EXPECT_TRUE(dm->m_vStoreBuffData[ToInt(StoreBuffType::AutoSkill)]->bUseFlag);
  EXPECT_FLOAT_EQ(dm->m_vStoreBuffData[ToInt(StoreBuffType::AutoSkill)]->fTime, 600.f - engine::Time::deltaTime());

  // All taken: the index stays past the last row, and nothing more is handed out.
  EXPECT_TRUE(dm->PlayRewardAllCompleteFlag);
  EXPECT_EQ(dm->NowPlayRewardIndex, 3);
  EXPECT_FALSE(dm->NextPlayRewardBeFlag(0));
  EXPECT_EQ(dm->NowPlayRewardData(0).nPlayTime, 0);  // an empty record, not a read past the list
  dm->GetPlayReward();
  dm->GetPlayRewardGold();
  EXPECT_EQ(dm->m_nGold, 1000);
  EXPECT_EQ(dm->m_nMagicStone, 5);
  EXPECT_EQ(hud->playRewardNext, 3);
}

TEST_F(RewardTest, TheFirstRewardNotTakenIsCurrent) {
  dm->m_vPlayRewardData[0]->bRewardCompleteFlag = true;
  dm->m_vPlayRewardData[1]->bRewardCompleteFlag = true;
  dm->PlayRewardInitialize();
  EXPECT_EQ(dm->NowPlayRewardIndex, 2);
  EXPECT_FALSE(dm->PlayRewardAllCompleteFlag);
}

TEST_F(RewardTest, AMaterialRewardGoesStraightOntoItsCountAndTheGoldRowMovesOnWithoutAGrant) {
  LoadWithRows("PlayReward", "0,10,3,7\n1,10,0,500\n");
  dm->PlayRewardInitialize();
  const int32_t armor = dm->GetDroptItemCount(1);
  dm->GetPlayReward();
  EXPECT_EQ(dm->GetDroptItemCount(1), armor + 7);
  EXPECT_EQ(dm->m_nGetItemCount, 0);  // no counter of its own

  dm->GetPlayRewardGold();  // the popup streams this row's gold itself
  EXPECT_EQ(dm->m_nGold, 0);
  EXPECT_TRUE(dm->m_vPlayRewardData[1]->bRewardCompleteFlag);
  EXPECT_TRUE(dm->PlayRewardAllCompleteFlag);
}

TEST_F(RewardTest, TheHurdleOfWaveHundredIsHandedOutOnceWhenReached) {
  dm->m_nLastPlayWave = 99;
  EXPECT_FALSE(dm->HudleReward());
  EXPECT_TRUE(popups->hurdlePopups.empty());

  dm->m_nLastPlayWave = 140;
  const int32_t weapon = dm->GetDroptItemCount(0);
  EXPECT_TRUE(dm->HudleReward());
  ASSERT_EQ(popups->hurdlePopups.size(), 1u);
  EXPECT_EQ(popups->hurdlePopups[0].size(), 6u);
  EXPECT_EQ(dm->m_nGold, 2'000'000);
  EXPECT_EQ(dm->GetDroptItemCount(0), weapon + 30);
  EXPECT_EQ(dm->m_nMagicStone, 10);
  EXPECT_TRUE(dm->vHudleRewardData[0]->bCompleteFlag);

  EXPECT_FALSE(dm->HudleReward());
  EXPECT_EQ(popups->hurdlePopups.size(), 1u);
  EXPECT_EQ(dm->m_nGold, 2'000'000);
}

TEST_F(RewardTest, ARefusedHurdlePopupHandsOutNothingAndLeavesTheHurdleDue) {
  dm->m_nLastPlayWave = 100;
  popups->refuse = true;
  EXPECT_FALSE(dm->HudleReward());
  EXPECT_FALSE(dm->vHudleRewardData[0]->bCompleteFlag);
  EXPECT_EQ(dm->m_nGold, 0);

  dm->ProgressPorts.popups.reset();  // no popup manager at all
  EXPECT_FALSE(dm->HudleReward());
  EXPECT_FALSE(dm->vHudleRewardData[0]->bCompleteFlag);

  dm->ProgressPorts.popups = popups;
  popups->refuse = false;
  EXPECT_TRUE(dm->HudleReward());
  EXPECT_EQ(dm->m_nGold, 2'000'000);
}

using RewardSaveTest = dmtest::ProgressFixture<qbtest::SaveGameTest>;

TEST_F(RewardSaveTest, AHurdleClaimIsSavedWithItsGrant) {
  dm->LoadDataFileCompleteFlag = true;
  dm->m_nLastPlayWave = 100;
  ASSERT_TRUE(dm->HudleReward());

  FreshGame();
  dm->ReadDataFile();
  EXPECT_TRUE(dm->vHudleRewardData[0]->bCompleteFlag);
  EXPECT_EQ(dm->m_nGold, 2'000'000);
  EXPECT_EQ(dm->m_nMagicStone, 10);
  EXPECT_FALSE(dm->HudleReward());
}

TEST_F(RewardTest, TheLastWavesGoldSumsItsMonstersOfTheTierInForce) {
  // Wave 1 spawns rows 0, 1 and 2 (most gold 20, 21, 22) at the first row's factor 1.5.
  dm->m_nLastPlayWave = 1;
  EXPECT_EQ(dm->GetLastWaveTotalGold(), 30 + 31 + 33);

  // Wave 1001 plays table wave 1 with the rows of tier 2, which exist once the table has
  // grown for that tier; before that they add nothing instead of reading past the table.
  dm->m_nLastPlayWave = 1001;
  dm->m_nTotalLevel = 2;
  EXPECT_EQ(dm->GetLastWaveTotalGold(), 0);
  dm->NextLevelMonsterStatDataSetting();
  ASSERT_GE(dm->vMonsterStat.size(), 173u);
  int32_t expected = 0;
  for (size_t row = 170; row < 173; ++row)
    expected += static_cast<int32_t>(1.5f * static_cast<float>(dm->vMonsterStat[row].nGoldMax));
  EXPECT_EQ(dm->GetLastWaveTotalGold(), expected);
  EXPECT_GT(expected, 94);
}

class AdWaitTest : public RewardTest {
 public:
  void SetUp() override {
    RewardTest::SetUp();
    engine::Time::SetWallClock(clock);
  }
  void TearDown() override {
    engine::Time::SetWallClock(nullptr);
    RewardTest::TearDown();
  }
  // 2026-03-01 12:00 UTC, nine hours ahead locally.
  std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>(1'772'366'400'000, 540);
};

TEST_F(AdWaitTest, TheWaitIsFiveMinutesFromTheLastViewInDeviceLocalTime) {
  dm->setAdLimitTime(2);
  const int64_t localMillis = 1'772'366'400'000 + 540 * 60'000;
  EXPECT_EQ(dm->getAdLimitTime(2).Ticks, OrvModel::kUnixEpochTicks + localMillis * OrvModel::kTicksPerMillisecond);

  clock->Advance(100'000);
  EXPECT_DOUBLE_EQ(dm->getAdWaitMinTime(2), 200.0);
  dm->m_eNowBuffType = StoreBuffType::AutoHeal;
  EXPECT_DOUBLE_EQ(dm->getAdWaitMinTime(), 200.0);
  clock->Advance(300'000);
  EXPECT_DOUBLE_EQ(dm->getAdWaitMinTime(2), -100.0);
  EXPECT_LT(dm->getAdWaitMinTime(0), -1e9);  // never used: the earliest date
  EXPECT_TRUE(dm->getAdViewPossibleFlag());
  EXPECT_TRUE(dm->getAdViewPossibleFlag(2));
}

TEST_F(AdWaitTest, AClockSetBackKeepsTheLaterStampAndSlotsOutOfRangeAreNeutral) {
  dm->setAdLimitTime(1);
  const OrvModel::DateTime stamp = dm->getAdLimitTime(1);
  clock->Advance(-3'600'000);
  dm->setAdLimitTime(1);
  EXPECT_EQ(dm->getAdLimitTime(1), stamp);

  const auto stored = dm->AdLimitTimeDate;
  for (const int32_t slot : {-1, 5, std::numeric_limits<int32_t>::max()}) {
    dm->setAdLimitTime(slot);
    EXPECT_EQ(dm->getAdWaitMinTime(slot), 0.0) << slot;
    EXPECT_EQ(dm->getAdLimitTime(slot).Ticks,
              OrvModel::kUnixEpochTicks + engine::Time::LocalNowMillis() * OrvModel::kTicksPerMillisecond);
  }
  EXPECT_EQ(dm->AdLimitTimeDate, stored);
}

}  // namespace
