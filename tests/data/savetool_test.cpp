// The save tool, run as a program: dump shows every field by name; pack writes the same bytes back.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "data/save/save_loader.h"
#include "data/save/save_writer.h"
#include "save_game_fixture.h"

namespace {

struct ToolRun {
  int status = -1;
  std::string out;
};

ToolRun Tool(const std::string& arguments) {
  ToolRun run;
  FILE* pipe = ::popen((std::string(QB_SAVETOOL) + " " + arguments + " 2>/dev/null").c_str(), "r");
  if (!pipe) return run;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) run.out.append(buf, n);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

class SaveTool : public qbtest::SaveFolderTest {
 protected:
  std::string File(const char* name) const { return (root / name).string(); }
  void WriteText(const char* name, const std::string& text) const { std::ofstream(File(name)) << text; }
};

using SaveToolFreshGame = qbtest::SaveGameTest;

TEST_F(SaveToolFreshGame, DumpShowsEveryFieldByName) {
  ASSERT_EQ(dm->ReadDataFile().eSource, data::SaveSource::NewGame);
  ASSERT_EQ(dm->SaveDataFile(), data::SaveOutcome::Saved);
  const ToolRun dump = Tool("dump " + SavedFile());
  ASSERT_EQ(dump.status, 0);
  const auto json = nlohmann::ordered_json::parse(dump.out);
  std::vector<std::string> keys;
  for (const auto& item : json.items()) keys.push_back(item.key());
  const std::vector<std::string> expected = {"nVersion",
                                             "m_bFirstPlayFlag",
                                             "m_nGold",
                                             "m_nMagicStone",
                                             "m_nAccMagicStone",
                                             "m_nNowWave",
                                             "m_nAccGold",
                                             "m_nDeathAfterLiveCount",
                                             "m_nTouchHealCount",
                                             "m_nDeathCount",
                                             "m_nSkillUseCount",
                                             "m_nCharacterUpgradeCount",
                                             "m_nSkillUpgradeCount",
                                             "m_nMonsterKillCount",
                                             "m_nGetItemCount",
                                             "m_nTreasureBoxGetCount",
                                             "m_nEquipmentUpgradeCount",
                                             "m_nWatchAdCount",
                                             "m_nMonsterKillScore",
                                             "m_nLastPlayWave",
                                             "m_nHeroAttLevel",
                                             "m_nHeroSwordLevel",
                                             "m_nHeroHpLevel",
                                             "m_nHeroDefLevel",
                                             "m_nHeroCriticalLevel",
                                             "m_nHeroRecoveryLevel",
                                             "TotalPlayTime",
                                             "m_bBGMFlag",
                                             "m_bSoundFlag",
                                             "m_bPushNotificationFlag",
                                             "m_nFreeRevivalCount",
                                             "m_vEquipStorage",
                                             "m_nAchievementCompleteCount",
                                             "m_vAchievementData",
                                             "m_vStoryData",
                                             "m_vMonsterDeathCountData",
                                             "m_vHeroSkillData",
                                             "m_vHeroItemData",
                                             "m_vStoreBuffData",
                                             "vAttackerFairyInfo",
                                             "vHealerFairyInfo",
                                             "m_vPlayRewardData",
                                             "PlayRewardTime",
                                             "nReviewPopupActiveCount",
                                             "bReviewPopupCompleteFlag",
                                             "vStoreBuffAdSteps",
                                             "vSkillUsedInfo",
                                             "m_bTutorialProgress",
                                             "vHudleRewardData",
                                             "vReservedBlock",
                                             "vOnlineAchievementInfo",
                                             "AdLimitTimeDate",
                                             "bReservedByte",
                                             "m_vRuneInfoList",
                                             "UniqueID",
                                             "nNowMissionIndex",
                                             "nNowMissionCompleteValue",
                                             "ServerRealTime",
                                             "vFairyLevelInfo",
                                             "BossTicket",
                                             "CreateTicketTime",
                                             "vWorldBossStageData",
                                             "PurchaseFlag",
                                             "FreeHeartFactoryDate",
                                             "sFreeHeartFactoryTodayCount",
                                             "FreeHeartFactoryWaitDate"};
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(json["nVersion"], 715);
  EXPECT_EQ(json["m_nNowWave"], 1);
  EXPECT_EQ(json["m_vStoreBuffData"].size(), 5u);
  EXPECT_EQ(json["m_vHeroSkillData"].size(), dm->m_vHeroSkillData.size());
  EXPECT_EQ(json["vHealerFairyInfo"].size(), dm->vHealerFairyInfo.size());
  EXPECT_EQ(json["vSkillUsedInfo"][0], (nlohmann::ordered_json{{"eNowUsedState", 0}, {"nWaitTime", 0}}));
  EXPECT_EQ(json["m_bTutorialProgress"].size(), 13u);
  EXPECT_TRUE(json["ServerRealTime"].is_null());
}

TEST_F(SaveTool, PackOfADumpWritesTheSameBytes) {
  for (int64_t n : {3, 10, 44}) {
    SCOPED_TRACE(n);
    Write(File("in.Data"), qbtest::SampleSave(n));
    const ToolRun dump = Tool("dump " + File("in.Data"));
    ASSERT_EQ(dump.status, 0);
    WriteText("save.json", dump.out);
    ASSERT_EQ(Tool("pack " + File("save.json") + " " + File("out.Data")).status, 0);
    EXPECT_EQ(Read(File("out.Data")), qbtest::SampleSave(n));
  }
}

TEST_F(SaveTool, RefusesWhatIsNotAWholeSave) {
  Write(File("in.Data"), qbtest::SampleSave(3));
  auto json = nlohmann::ordered_json::parse(Tool("dump " + File("in.Data")).out);
  auto missing = json;
  missing.erase("BossTicket");
  auto unknown = json;
  unknown["BossTickets"] = 3;
  auto wrongType = json;
  wrongType["m_nGold"] = "lots";
  auto outOfRange = json;
  outOfRange["m_nMagicStone"] = int64_t{1} << 40;
  auto sixBuffs = json;
  sixBuffs["m_vStoreBuffData"].push_back(sixBuffs["m_vStoreBuffData"][0]);
  for (const auto& bad : {missing, unknown, wrongType, outOfRange, sixBuffs}) {
    WriteText("bad.json", bad.dump());
    EXPECT_NE(Tool("pack " + File("bad.json") + " " + File("bad.Data")).status, 0) << bad.dump();
    EXPECT_FALSE(engine::Files::Exists(File("bad.Data")));
  }
  qbtest::Bytes damaged = qbtest::SampleSave(3);
  damaged[40] ^= 1;
  Write(File("damaged.Data"), damaged);
  const ToolRun dump = Tool("dump " + File("damaged.Data"));
  EXPECT_NE(dump.status, 0);
  EXPECT_EQ(dump.out, "");
}

}  // namespace
