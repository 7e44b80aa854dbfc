// The game-state object and its save: what a save captures, what each reader restores, and
// that a save read back saves to the same bytes.
#include <gtest/gtest.h>

#include <functional>

#include "data/save/save_loader.h"
#include "data/save/save_state_bridge.h"
#include "data/save/save_writer.h"
#include "save_game_fixture.h"

namespace {

using namespace DefineEnum;
using data::SaveApplyMode;
using data::SaveRecord;
using qbtest::SaveGameTest;

// Every kind of saved state away from its new-game value.
void Progress(DataManager& dm) {
  dm.m_bFirstPlayFlag = false;
  dm.m_nGold = 9'876'543'210;
  dm.m_nMagicStone = 321;
  dm.m_nAccMagicStone = 654;
  dm.m_nNowWave = 1001;
  dm.m_nLastPlayWave = 1003;
  SaveGameTest::ExtendStoryList(dm);
  dm.m_nAccGold = 12'345'678'901;
  dm.m_nDeathCount = 4;
  dm.m_nMonsterKillScore = 77;
  dm.m_nHeroAttLevel = 31;
  dm.m_nHeroRecoveryLevel = 6;
  dm.TotalPlayTime = 59.9f;
  dm.m_bSoundFlag = false;
  dm.m_nFreeRevivalCount = 1;
  dm.m_vEquipStorage[EquipmentType::Shield] = 3;
  dm.m_nAchievementCompleteCount = 2;
  dm.m_vAchievementData.begin()->second->nRewardConditionCount = 1234;
  dm.m_vAchievementData.begin()->second->nOrder = 2;
  dm.m_vStoryData[1]->bCompleteFlag = true;
  dm.m_vStoryData[2]->nWantedNowCount = 9;
  dm.m_vMonsterDeathCountData[5] = 17;
  dm.m_vHeroSkillData[3]->nSkillLevel = 4;
  dm.m_vHeroSkillData[3]->bSkillUnlockStateFlag = true;
  dm.m_vHeroItemData[2]->nItemCount = 44;
  dm.m_vStoreBuffData[1]->fTime = 1.2345f;
  dm.m_vStoreBuffData[1]->bUseFlag = true;
  dm.vHealerFairyInfo[1]->ePurchaseState = FairyState::Use;
  dm.m_vPlayRewardData[0]->bRewardCompleteFlag = true;
  dm.PlayRewardTime = 300.7f;
  dm.nReviewPopupActiveCount = 2;
  dm.m_vStoreBuffAddData[4] = 3;
  dm.m_vStoreBuffActiveFlag[4] = true;
  dm.vSkillUsedInfo[2]->eNowUsedState = SkillUseDataSaveState::CoolTimeWait;
  dm.vSkillUsedInfo[2]->nWaitTime = 40;
  dm.vSkillUsedInfo[3]->nWaitTime = 77;  // NotUse: written as 0
  dm.m_bTutorialProgress[12] = true;
  dm.vHudleRewardData[0]->bCompleteFlag = true;
  dm.vOnlineAchievementInfo[3]->bCompleteFlag = true;
  dm.AdLimitTimeDate[2] = data::DateTime{638'000'000'000'000'000};
  dm.m_vRuneInfoList[RuneType::Escape]->nRuneLevel = 8;
  dm.m_vRuneInfoList[RuneType::Escape]->nRuneValue = 3;
  dm.UniqueID = "player-abc";
  dm.nNowMissionIndex = 2;
  dm.nNowMissionCompleteValue = 15;
  dm.vFairyLevelInfo[0]->nFairyNowLevel = 2;
  dm.BossTicket = 6;
  dm.CreateTicketTime = 120.5f;
  if (!dm.vWorldBossStageData.empty()) dm.vWorldBossStageData.begin()->second->nBestScore = 5555;
  dm.FreeHeartFactoryDate = data::DateTime{637'000'000'000'000'000};
  dm.sFreeHeartFactoryTodayCount = 3;
}

TEST_F(SaveGameTest, SaveLoadSaveGivesIdenticalBytes) {
  Progress(*dm);
  const SaveRecord captured = data::CaptureFrom(*dm);
  EXPECT_EQ(captured.TotalPlayTime, 59);
  EXPECT_EQ(captured.m_vStoreBuffData[1].nTimeMilliseconds, 1234);
  EXPECT_EQ(captured.vSkillUsedInfo[3].nWaitTime, 0);
  EXPECT_EQ(captured.m_vEquipStorage, (std::vector<int32_t>{0, 0, 3, 0}));
  EXPECT_EQ(captured.m_vRuneInfoList.size(), 5u);
  EXPECT_FALSE(captured.ServerRealTime.has_value());  // the network clock has not synchronised

  dm->LoadDataFileCompleteFlag = true;
  ASSERT_EQ(dm->SaveDataFile(), data::SaveOutcome::Saved);
  const auto first = engine::Files::ReadAll(SavedFile());

  FreshGame();
  dm->UniqueID.clear();  // as in a new run, before the sign-in
  const data::StartupLoadReport report = dm->ReadDataFile();
  ASSERT_EQ(report.eSource, data::SaveSource::Current) << temp->logged;
  EXPECT_EQ(dm->m_nGold, 9'876'543'210);
  EXPECT_EQ(dm->m_nTotalLevel, 2);
  EXPECT_FLOAT_EQ(dm->TotalPlayTime, 59.f);
  EXPECT_FLOAT_EQ(dm->m_vStoreBuffData[1]->fTime, 1.234f);
  EXPECT_EQ(dm->vSkillUsedInfo[2]->nWaitTime, 40);
  EXPECT_EQ(dm->UniqueID, "player-abc");
  EXPECT_EQ(engine::Settings::GetString("UUID"), "player-abc");
  EXPECT_EQ(dm->vHealerFairyInfo[1]->ePurchaseState, FairyState::Use);

  ASSERT_EQ(dm->SaveDataFile(), data::SaveOutcome::Saved);
  EXPECT_EQ(engine::Files::ReadAll(SavedFile()), first);
}

TEST_F(SaveGameTest, SavingWaitsForTheStartUpLoad) {
  EXPECT_EQ(dm->SaveDataFile(), data::SaveOutcome::Skipped);  // the full reset cleared the flag
  EXPECT_FALSE(engine::Files::Exists(SavedFile()));
  dm->m_bBackupFileLoadFlag = true;
  EXPECT_EQ(dm->ReadDataFile().eSource, data::SaveSource::NewGame);
  EXPECT_TRUE(dm->LoadDataFileCompleteFlag);
  EXPECT_FALSE(dm->m_bBackupFileLoadFlag);
  EXPECT_EQ(dm->SaveDataFile(), data::SaveOutcome::Saved);
  dm->NotSaveFlag = true;
  EXPECT_EQ(dm->SaveDataFile(), data::SaveOutcome::Skipped);
}

TEST_F(SaveGameTest, EachReaderRestoresByItsRules) {
  struct Case {
    const char* name;
    SaveApplyMode mode;
    std::function<void(DataManager&, SaveRecord&)> arrange;
    std::function<void(const DataManager&)> check;
  };
  const std::vector<Case> cases = {
      {"an achievement index beyond the chains is dropped", SaveApplyMode::StartUp,
       [](DataManager& d, SaveRecord& r) {
         const auto n = static_cast<int32_t>(d.m_vAchievementData.size());
         r.m_vAchievementData = {{n, 9, 9, 9, true}, {0, 5, 6, 7, true}};
       },
       [](const DataManager& d) {
         for (const auto& [key, info] : d.m_vAchievementData) {
           EXPECT_EQ(info->nOrder == 5, info->nIndex == 0);
           EXPECT_NE(info->nOrder, 9);
         }
       }},
      {"twelve stories over a list of ten", SaveApplyMode::StartUp,
       [](DataManager&, SaveRecord& r) {
         r.m_vStoryData.clear();
         for (int32_t i = 0; i < 12; ++i) r.m_vStoryData.push_back({i, 100 + i, false, false});
       },
       [](const DataManager& d) {
         ASSERT_EQ(d.m_vStoryData.size(), 10u);
         EXPECT_EQ(d.m_vStoryData[9]->nWantedNowCount, 109);
       }},
      {"a stored fairy level only raises; an owned fairy is at least level 1", SaveApplyMode::StartUp,
       [](DataManager& d, SaveRecord& r) {
         d.vFairyLevelInfo[1]->nFairyNowLevel = 5;
         const auto& level = *d.vFairyLevelInfo[1];
         r.vFairyLevelInfo = {{ToInt(level.nFiaryType), level.nFiarySkillType, 3}};
         r.vHealerFairyInfo.assign(d.vHealerFairyInfo.size(), ToInt(FairyState::Purchase));
         r.vHealerFairyInfo[1] = ToInt(FairyState::Open);  // healer fairy 1 is level entry 0
       },
       [](const DataManager& d) {
         EXPECT_EQ(d.vFairyLevelInfo[1]->nFairyNowLevel, 5);
         EXPECT_EQ(d.vFairyLevelInfo[0]->nFairyNowLevel, 1);
       }},
      {"a cloud load keeps the stones held and the advertisement waits, takes the purchase flag", SaveApplyMode::Cloud,
       [](DataManager& d, SaveRecord& r) {
         d.m_nMagicStone = 120;
         d.AdLimitTimeDate[0] = data::DateTime{5};
         d.ComebackRewardFlag = true;
         r.m_nMagicStone = 40;
         r.m_nAccMagicStone = 999;
         r.AdLimitTimeDate[0] = data::DateTime{6};
         r.PurchaseFlag = true;
         r.ServerRealTime = data::DateTime{7};
       },
       [](const DataManager& d) {
         EXPECT_EQ(d.m_nMagicStone, 120);
         EXPECT_EQ(d.m_nAccMagicStone, 999);
         EXPECT_EQ(d.AdLimitTimeDate[0].Ticks, 5);
         EXPECT_TRUE(d.PurchaseFlag);
         EXPECT_FALSE(d.ComebackRewardFlag);
         EXPECT_NE(d.ServerRealTime.Ticks, 7);
       }},
      {"the start-up load keeps the purchase flag of the sign-in", SaveApplyMode::StartUp,
       [](DataManager& d, SaveRecord& r) {
         d.PurchaseFlag = false;
         r.PurchaseFlag = true;
         r.ServerRealTime = data::DateTime{7};
       },
       [](const DataManager& d) {
         EXPECT_FALSE(d.PurchaseFlag);
         EXPECT_EQ(d.ServerRealTime.Ticks, 7);
         EXPECT_FALSE(d.ComebackRewardFlag);  // known leave time, but no network time this run
       }},
      {"an empty stored id keeps the current one", SaveApplyMode::StartUp,
       [](DataManager& d, SaveRecord& r) {
         d.UniqueID = "kept";
         r.UniqueID.clear();
       },
       [](const DataManager& d) { EXPECT_EQ(d.UniqueID, "kept"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshGame();
    SaveRecord r = data::CaptureFrom(*dm);
    c.arrange(*dm, r);
    ASSERT_TRUE(data::RecordFits(r, data::FitLimitsOf(*dm), nullptr));
    data::ApplyTo(r, *dm, c.mode);
    c.check(*dm);
  }
}

TEST_F(SaveGameTest, OlderFormatRestoresItsFieldsAndCoupons) {
  for (const bool file : {true, false}) {
    SCOPED_TRACE(file ? "older file" : "older cloud snapshot");
    FreshGame();
    dm->BossTicket = 2;
    data::OlderSaveRecord older;
    older.record = data::CaptureFrom(*dm);
    older.record.m_nGold = 777;
    older.record.BossTicket = 9;
    older.record.AdLimitTimeDate[4] = data::DateTime{42};
    older.m_strCouponDataMD5 = "digest";
    older.vCouponUseData = {"FIRST", "SECOND"};
    older.bHasLateFields = file;
    data::ApplyOlderTo(older, *dm, file ? SaveApplyMode::StartUp : SaveApplyMode::Cloud);
    EXPECT_EQ(dm->m_nGold, 777);
    EXPECT_EQ(dm->BossTicket, file ? 9 : 2);
    EXPECT_EQ(dm->AdLimitTimeDate[4].Ticks, 42);
    EXPECT_EQ(dm->m_strCouponDataMD5, "digest");
    EXPECT_EQ(dm->vCouponUseData, (std::map<int32_t, std::string>{{0, "FIRST"}, {1, "SECOND"}}));
  }
}

TEST_F(SaveGameTest, ACloudSnapshotThatFailsChangesNothing) {
  Progress(*dm);
  data::SaveRecord stored = data::CaptureFrom(*dm);
  stored.vHealerFairyInfo.push_back(0);  // more fairies than the game has
  FreshGame();
  dm->LoadDataFileCompleteFlag = true;
  const SaveRecord before = data::CaptureFrom(*dm);
  EXPECT_FALSE(dm->ReadCloudSaveDataFile(CloudDataType::CSD, qbtest::Enciphered(stored)));
  EXPECT_EQ(data::CaptureFrom(*dm), before);
  EXPECT_NE(temp->logged.find(" : Cloud Load Failed"), std::string::npos);
}

}  // namespace
