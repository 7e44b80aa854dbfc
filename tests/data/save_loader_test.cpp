// Loading the save: the chain of fallbacks, copies set aside, and cloud snapshots.
#include <gtest/gtest.h>

#include <map>

#include "data/save/old_save_cipher.h"
#include "data/save/save_loader.h"
#include "data/save/save_writer.h"
#include "save_test_support.h"

namespace {

using data::SaveSource;
using engine::Files;
using qbtest::Bytes;
using qbtest::SampleSave;

Bytes Damaged(int64_t n) {
  Bytes bytes = SampleSave(n);
  bytes[bytes.size() / 2] ^= 0x10;
  return bytes;
}

Bytes OlderSave(int64_t n, data::OlderSaveExtent extent = data::OlderSaveExtent::File) {
  data::OlderSaveRecord older;
  older.record = savetool::SampleRecord(n);
  older.vCouponUseData = {"CODE" + std::to_string(n)};
  return data::EncryptOldSave(data::SerializeOlder(older, extent).value()).value();
}

class SaveLoader : public qbtest::SaveFolderTest {
 protected:
  std::string Path(const std::string& key) const {
    if (key == "External") return engine::JoinPath(Files::ExternalPath(), data::kSuperSaveDataFile);
    static const std::map<std::string, const char*> names = {{"Data", data::kSuperSaveDataFile},
                                                             {"Data_Back", data::kSuperSaveDataBackFile},
                                                             {"Back", data::kSuperSaveBackupFile},
                                                             {"Real", data::kRealSaveDataFile}};
    return P(names.at(key));
  }
  data::StartupLoadReport Load(bool backupStart = false) {
    b = {.m_bBackupFileLoadFlag = backupStart};
    return data::ReadDataFile(b, Files::ExternalPath(), state);
  }
  data::SaveBookkeeping b;
  qbtest::FakeSaveState state;
};

TEST_F(SaveLoader, FallsBackThroughEveryCopyAndSetsBadOnesAside) {
  struct Case {
    const char* name;
    bool backupStart;
    std::map<std::string, Bytes> files;
    SaveSource source;
    int64_t restored;  // the sample number applied; -1 for a new game
    std::vector<std::string> setAside;
  };
  const std::vector<Case> cases = {
      {"nothing stored: a new game", false, {}, SaveSource::NewGame, -1, {}},
      {"the current save", false, {{"Data", SampleSave(1)}, {"Data_Back", SampleSave(2)}}, SaveSource::Current, 1, {}},
      {"damaged current: the previous copy",
       false,
       {{"Data", Damaged(1)}, {"Data_Back", SampleSave(2)}, {"Back", SampleSave(3)}},
       SaveSource::KeptPrevious,
       2,
       {"Data"}},
      {"both damaged: the periodic backup",
       false,
       {{"Data", Damaged(1)}, {"Data_Back", Damaged(2)}, {"Back", SampleSave(3)}, {"External", SampleSave(4)}},
       SaveSource::PeriodicBackup,
       3,
       {"Data", "Data_Back"}},
      {"backup start with a current save",
       true,
       {{"Data", SampleSave(1)}, {"Back", SampleSave(3)}},
       SaveSource::PeriodicBackup,
       3,
       {}},
      {"backup start with only the backup", true, {{"Back", SampleSave(3)}}, SaveSource::PeriodicBackup, 3, {}},
      {"backup start, damaged backup",
       true,
       {{"Data", SampleSave(1)}, {"Back", Damaged(3)}},
       SaveSource::Current,
       1,
       {"Back"}},
      {"only the external copy", false, {{"External", SampleSave(4)}}, SaveSource::External, 4, {}},
      {"damaged external copy", false, {{"External", Damaged(4)}}, SaveSource::NewGame, -1, {}},
      {"only the older format", false, {{"Real", OlderSave(5)}}, SaveSource::Older, 5, {}},
      {"damaged current and the older format",
       false,
       {{"Data", Damaged(1)}, {"Real", OlderSave(5)}},
       SaveSource::Older,
       5,
       {"Data"}},
      {"damaged older format", false, {{"Real", Damaged(5)}}, SaveSource::NewGame, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(root);
    Files::SetDataRoot(root.string());
    for (const auto& [key, bytes] : c.files) Write(Path(key), bytes);
    state = {};
    logged.clear();

    const data::StartupLoadReport report = Load(c.backupStart);
    EXPECT_TRUE(b.LoadDataFileCompleteFlag);
    EXPECT_FALSE(b.m_bBackupFileLoadFlag);
    EXPECT_EQ(report.eSource, c.source);
    if (c.restored < 0) {
      EXPECT_TRUE(state.Untouched());
    } else if (c.source == SaveSource::Older) {
      ASSERT_EQ(state.appliedOlder.size(), 1u);
      EXPECT_TRUE(state.applied.empty());
      EXPECT_EQ(state.appliedOlder[0].first.record.m_nGold, c.restored);
      EXPECT_EQ(state.appliedOlder[0].second, data::SaveApplyMode::StartUp);
    } else {
      ASSERT_EQ(state.applied.size(), 1u);
      EXPECT_EQ(state.applied[0].first, savetool::SampleRecord(c.restored));
      EXPECT_EQ(state.applied[0].second, data::SaveApplyMode::StartUp);
    }
    // Each copy that failed is kept, byte for byte, under a name no save writes.
    std::vector<std::string> expectedAside;
    for (const std::string& key : c.setAside) {
      expectedAside.push_back(Path(key) + ".bad-1");
      EXPECT_EQ(Read(Path(key) + ".bad-1"), c.files.at(key)) << key;
      EXPECT_FALSE(Files::Exists(Path(key))) << key;
    }
    EXPECT_EQ(report.vSetAside, expectedAside);
    // The external folder and the older file are never written.
    for (const char* key : {"External", "Real"}) {
      if (c.files.count(key)) {
        EXPECT_EQ(Read(Path(key)), c.files.at(key)) << key;
      }
    }
    if (c.source == SaveSource::External) {
      EXPECT_EQ(Read(Path("Data")), c.files.at("External"));  // imported into the data folder
    }
    // A failed current-format copy is logged in the game's words; a failed older file so.
    const bool currentFailed = !c.setAside.empty() || (c.files.count("External") && c.source != SaveSource::External);
    EXPECT_EQ(logged.find("razedevaVovav ") == 0 && logged.find(" : Create file was fail") != std::string::npos,
              currentFailed)
        << logged;
    if (c.source == SaveSource::NewGame && c.files.count("Real")) {
      EXPECT_NE(logged.find(" : End"), std::string::npos);
    }
    if (c.files.empty()) {
      EXPECT_EQ(logged, "");
    }
  }
}

// The start-up load tells which copy it restored and which it set aside: in the log at info
// level, and on stderr once whenever a copy was set aside, even when the log shows only errors.
TEST_F(SaveLoader, StartUpLoadTellsWhatItRestoredAndWhatItSetAside) {
  struct Case {
    const char* name;
    std::map<std::string, Bytes> files;
    std::string told;  // the report line with the data folder written as "<data>/"
  };
  const std::vector<Case> cases = {
      {"current good", {{"Data", SampleSave(1)}}, "start-up load: restored the current save <data>/SuperSaveData.Data"},
      {"current bad",
       {{"Data", Damaged(1)}, {"Data_Back", SampleSave(2)}},
       "start-up load: restored the kept previous save <data>/SuperSaveData.Data_Back; set aside "
       "<data>/SuperSaveData.Data.bad-1"},
      {"both bad",
       {{"Data", Damaged(1)}, {"Data_Back", Damaged(2)}, {"Back", SampleSave(3)}},
       "start-up load: restored the periodic backup <data>/SuperSaveData.Back; set aside "
       "<data>/SuperSaveData.Data.bad-1, <data>/SuperSaveData.Data_Back.bad-1"},
      {"all bad",
       {{"Data", Damaged(1)}, {"Data_Back", Damaged(2)}, {"Back", Damaged(3)}},
       "start-up load: every copy failed (<data>/SuperSaveData.Data, <data>/SuperSaveData.Data_Back, "
       "<data>/SuperSaveData.Back), a new game; set aside <data>/SuperSaveData.Data.bad-1, "
       "<data>/SuperSaveData.Data_Back.bad-1, <data>/SuperSaveData.Back.bad-1"},
      {"nothing stored: a first start says nothing", {}, ""},
  };
  const engine::log::Level before = engine::log::GetLevel();
  for (const engine::log::Level level : {engine::log::Level::Error, engine::log::Level::Info})
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name + std::string(level == engine::log::Level::Info ? ", log at info" : ", quiet log"));
      engine::log::SetLevel(level);
      std::filesystem::remove_all(root);
      Files::SetDataRoot(root.string());
      for (const auto& [key, bytes] : c.files) Write(Path(key), bytes);
      state = {};
      logged.clear();
      std::string told = c.told;
      for (size_t at; (at = told.find("<data>/")) != std::string::npos;)
        told.replace(at, 7, engine::JoinPath(data::SaveFolder(), ""));

      testing::internal::CaptureStderr();
      const data::StartupLoadReport report = Load();
      const std::string err = testing::internal::GetCapturedStderr();
      EXPECT_EQ(data::DescribeStartupLoad(report), told);
      if (told.empty()) {
        EXPECT_EQ(logged, "");
      } else {
        EXPECT_NE(logged.find(told + "\n"), std::string::npos) << logged;
      }
      // stderr gets the line once, and only when something was set aside.
      const size_t first = err.find(told);
      if (report.vSetAside.empty() || told.empty()) {
        if (level == engine::log::Level::Error) {
          EXPECT_EQ(err, "");
        }
      } else {
        ASSERT_NE(first, std::string::npos) << err;
        EXPECT_EQ(err.find(told, first + 1), std::string::npos) << err;
      }
    }
  engine::log::SetLevel(before);
}

TEST_F(SaveLoader, ARecordThatDoesNotFitTheStateIsRefusedWhole) {
  struct Case {
    const char* name;
    void (*spoil)(data::SaveRecord&);
    const char* reason;
  };
  for (const Case& c :
       {Case{"more fairies than the game has", [](data::SaveRecord& r) { r.vHealerFairyInfo.assign(6, 0); },
             "vHealerFairyInfo"},
        Case{"an unknown fairy state", [](data::SaveRecord& r) { r.vAttackerFairyInfo[0] = 3; }, "vAttackerFairyInfo"},
        Case{"an unknown skill state", [](data::SaveRecord& r) { r.vSkillUsedInfo[9].eNowUsedState = -1; },
             "vSkillUsedInfo"}}) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(root);
    data::SaveRecord spoiled = savetool::SampleRecord(1);
    c.spoil(spoiled);
    Write(Path("Data"), qbtest::Enciphered(spoiled));
    Write(Path("Data_Back"), SampleSave(2));
    state = {};
    state.limits = {
        .vAttackerFairyInfo = 10, .vHealerFairyInfo = 5, .vHudleRewardData = 100, .vOnlineAchievementInfo = 100};
    logged.clear();
    const data::StartupLoadReport report = Load();
    EXPECT_EQ(report.eSource, SaveSource::KeptPrevious);
    ASSERT_EQ(state.applied.size(), 1u);
    EXPECT_EQ(state.applied[0].first.m_nGold, 2);
    EXPECT_NE(logged.find(c.reason), std::string::npos) << logged;
  }
}

// After a load that had to fall back, saving goes on without writing over any good copy.
TEST_F(SaveLoader, SavingAfterAFallbackKeepsTheGoodCopiesAndTheBadOne) {
  Write(Path("Data"), Damaged(1));
  Write(Path("Data") + ".bad-1", Bytes{1, 2, 3});  // set aside by an earlier run
  Write(Path("Data_Back"), SampleSave(2));
  Load();
  EXPECT_EQ(Read(Path("Data") + ".bad-2"), Damaged(1));
  EXPECT_EQ(Read(Path("Data") + ".bad-1"), (Bytes{1, 2, 3}));
  ASSERT_EQ(data::SaveDataFile(b, [] { return savetool::SampleRecord(10); }), data::SaveOutcome::Saved);
  EXPECT_EQ(Holds(Path("Data")), 10);
  EXPECT_EQ(Holds(Path("Data_Back")), 2);
  EXPECT_EQ(Read(Path("Data") + ".bad-2"), Damaged(1));
}

TEST_F(SaveLoader, CloudSnapshotsAreCheckedWholeBeforeAnythingChanges) {
  struct Case {
    const char* name;
    DefineEnum::CloudDataType type;
    Bytes body;
    bool applied;
    const char* logTail;
  };
  const auto other = static_cast<DefineEnum::CloudDataType>(7);
  for (const Case& c :
       {Case{"current format", DefineEnum::CloudDataType::CSD, SampleSave(3), true, ""},
        Case{"damaged current format", DefineEnum::CloudDataType::CSD, Damaged(3), false, " : Cloud Load Failed"},
        Case{"older format", DefineEnum::CloudDataType::SaveData, OlderSave(4, data::OlderSaveExtent::CloudSnapshot),
             true, ""},
        Case{"damaged older format", DefineEnum::CloudDataType::SaveData, Damaged(4), false, " : Create file was fail"},
        Case{"another type", other, SampleSave(3), false, ""}}) {
    SCOPED_TRACE(c.name);
    state = {};
    logged.clear();
    b = {};
    EXPECT_EQ(data::ReadCloudSaveDataFile(c.type, c.body, b, state), c.applied);
    EXPECT_EQ(state.Untouched(), !c.applied);
    if (!state.applied.empty()) {
      EXPECT_EQ(state.applied[0].second, data::SaveApplyMode::Cloud);
    }
    if (!state.appliedOlder.empty()) {
      EXPECT_EQ(state.appliedOlder[0].second, data::SaveApplyMode::Cloud);
      EXPECT_FALSE(state.appliedOlder[0].first.bHasLateFields);
    }
    EXPECT_EQ(logged.empty(), std::string(c.logTail).empty()) << logged;
    if (!logged.empty()) {
      EXPECT_EQ(logged.substr(logged.size() - std::string(c.logTail).size() - 1), std::string(c.logTail) + "\n");
    }
    if (c.type == DefineEnum::CloudDataType::CSD && !c.applied) {
      EXPECT_EQ(logged.rfind("razedevaVovav ", 0), 0u);
    }
    EXPECT_EQ(b.LoadDataFileCompleteFlag, c.type != other);
  }
}

}  // namespace
