// Writing the save: guards, the sequence of files, and a failure at any step.
#include <gtest/gtest.h>

#include "data/save/save_loader.h"
#include "data/save/save_writer.h"
#include "save_test_support.h"

namespace {

using data::SaveOutcome;
using engine::Files;
using qbtest::SampleSave;

class SaveWriter : public qbtest::SaveFolderTest {
 protected:
  SaveOutcome Save(int64_t n) {
    return data::SaveDataFile(b, [n] { return savetool::SampleRecord(n); });
  }
  data::SaveBookkeeping b{.LoadDataFileCompleteFlag = true};
};

TEST_F(SaveWriter, GuardsDropTheRequestWithoutEffect) {
  struct Case {
    const char* name;
    data::SaveBookkeeping flags;
  };
  for (const Case& c : {Case{"another save runs", {.m_bNowSavingFlag = true, .LoadDataFileCompleteFlag = true}},
                        Case{"start-up load not finished", {.LoadDataFileCompleteFlag = false}},
                        Case{"saving switched off", {.LoadDataFileCompleteFlag = true, .NotSaveFlag = true}}}) {
    data::SaveBookkeeping flags = c.flags;
    flags.SaveBackupDataCount = 3;
    bool captured = false;
    EXPECT_EQ(data::SaveDataFile(flags,
                                 [&] {
                                   captured = true;
                                   return data::SaveRecord{};
                                 }),
              SaveOutcome::Skipped)
        << c.name;
    EXPECT_FALSE(captured) << c.name;
    EXPECT_EQ(flags.SaveBackupDataCount, 3) << c.name;
    EXPECT_FALSE(Files::Exists(P(data::kSuperSaveDataFile))) << c.name;
    EXPECT_FALSE(Files::Exists(P(data::kSaveDataFile))) << c.name;
  }
}

TEST_F(SaveWriter, ThirteenSavesKeepThePreviousAndRenewTheBackupOnThe7thAnd13th) {
  for (int64_t n = 1; n <= 13; ++n) {
    SCOPED_TRACE(n);
    ASSERT_EQ(Save(n), SaveOutcome::Saved);
    EXPECT_EQ(Read(P(data::kSuperSaveDataFile)), SampleSave(n));
    EXPECT_FALSE(Files::Exists(P(data::kSaveDataFile)));
    if (n == 1) {
      EXPECT_FALSE(Files::Exists(P(data::kSuperSaveDataBackFile)));
    } else {
      EXPECT_EQ(Read(P(data::kSuperSaveDataBackFile)), SampleSave(n - 1));
    }
    const int64_t backup = n < 7 ? -1 : (n < 13 ? 7 : 13);
    EXPECT_EQ(Holds(P(data::kSuperSaveBackupFile)), backup);
    EXPECT_EQ(b.SaveBackupDataCount, n < 7 ? n : (n - 7) % 6 + 1);
    EXPECT_FALSE(b.m_bNowSavingFlag);
  }
}

// Fails each file operation of a save in turn (the 7th, which also renews the backup): the
// previous save stays readable, and a failed save is not counted.
TEST_F(SaveWriter, AFailureAtAnyStepKeepsThePreviousSaveAndIsNotCounted) {
  for (int64_t n = 1; n <= 6; ++n) ASSERT_EQ(Save(n), SaveOutcome::Saved);
  const std::filesystem::path folder = data::SaveFolder();
  const std::filesystem::path kept = root / "kept";
  std::filesystem::copy(folder, kept);
  std::vector<Files::Step> steps;
  Files::SetFaultInjector([&](Files::Step s) {
    steps.push_back(s);
    return false;
  });
  ASSERT_EQ(Save(7), SaveOutcome::Saved);
  Files::SetFaultInjector(nullptr);
  ASSERT_GE(steps.size(), 6u);  // staging write and flush, keep, move, folder flush, backup

  for (size_t failing = 0; failing < steps.size(); ++failing) {
    SCOPED_TRACE("failing step " + std::to_string(failing));
    std::filesystem::remove_all(folder);
    std::filesystem::copy(kept, folder);
    b = {.LoadDataFileCompleteFlag = true, .SaveBackupDataCount = 6};
    size_t call = 0;
    Files::SetFaultInjector([&](Files::Step) { return call++ == failing; });
    const SaveOutcome outcome = Save(7);
    Files::SetFaultInjector(nullptr);

    EXPECT_NE(outcome, SaveOutcome::Saved);
    EXPECT_EQ(b.SaveBackupDataCount, 6);
    EXPECT_FALSE(b.m_bNowSavingFlag);
    EXPECT_FALSE(Files::Exists(P(data::kSaveDataFile)));
    // There was no backup before: none now, or (its folder flush failed) a whole one.
    EXPECT_TRUE(!Files::Exists(P(data::kSuperSaveBackupFile)) || Holds(P(data::kSuperSaveBackupFile)) == 7);
    const int64_t current = Holds(P(data::kSuperSaveDataFile));
    if (outcome == SaveOutcome::Failed) {
      // The previous save is current, or (the folder flush after the move failed) kept beside it.
      EXPECT_TRUE(current == 6 || (current == 7 && Holds(P(data::kSuperSaveDataBackFile)) == 6)) << current;
    } else {
      EXPECT_EQ(outcome, SaveOutcome::SavedWithoutBackup);
      EXPECT_EQ(current, 7);
    }
    // The loader finds a whole save, and the next save works and makes the backup.
    qbtest::FakeSaveState state;
    data::SaveBookkeeping load;
    data::ReadDataFile(load, "", state);
    ASSERT_EQ(state.applied.size(), 1u);
    EXPECT_TRUE(state.applied[0].first.m_nGold == 6 || state.applied[0].first.m_nGold == 7);
    EXPECT_EQ(Save(8), SaveOutcome::Saved);
    EXPECT_EQ(Holds(P(data::kSuperSaveBackupFile)), 8);
    EXPECT_EQ(b.SaveBackupDataCount, 1);
  }
}

TEST_F(SaveWriter, ARecordTheReaderWouldRefuseIsNotWritten) {
  ASSERT_EQ(Save(1), SaveOutcome::Saved);
  data::SaveRecord bad = savetool::SampleRecord(2);
  bad.UniqueID.assign(data::kMaxSavedTextBytes + 1, 'x');
  EXPECT_EQ(data::SaveDataFile(b, [&] { return bad; }), SaveOutcome::Failed);
  EXPECT_EQ(Holds(P(data::kSuperSaveDataFile)), 1);
  EXPECT_EQ(b.SaveBackupDataCount, 1);
  EXPECT_NE(logged.find("Save failed"), std::string::npos);
  EXPECT_EQ(Save(3), SaveOutcome::Saved);
}

}  // namespace
