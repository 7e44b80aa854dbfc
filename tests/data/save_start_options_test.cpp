// The title scene's part in the start-up load: the import folder and the backup start.
#include <gtest/gtest.h>

#include "data/save/save_loader.h"
#include "data/save/save_start_options.h"
#include "data/save/save_state_bridge.h"
#include "data/save/save_writer.h"
#include "engine/core/config.h"
#include "engine/core/scene.h"
#include "save_game_fixture.h"

namespace {

using qbtest::SaveGameTest;

qbtest::Bytes SaveWithGold(const DataManager& dm, int64_t gold) {
  data::SaveRecord r = data::CaptureFrom(dm);
  r.m_nGold = gold;
  return qbtest::Enciphered(r);
}

TEST_F(SaveGameTest, TheImportFolderIsASettingAndItsSaveIsImported) {
  EXPECT_EQ(data::TitleBackupPath(), engine::Files::ExternalPath());
  const std::filesystem::path folder = temp->root / "shared" / "saves";
  std::filesystem::create_directories(folder);
  engine::Config::Set("save.import_folder", folder.string());
  data::SetSaveImportFolder(*dm);
  engine::Config::Set("save.import_folder", "");
  EXPECT_EQ(dm->DataPath, folder.string());

  const qbtest::Bytes imported = SaveWithGold(*dm, 5);
  ASSERT_TRUE(engine::Files::WriteAll((folder / data::kSuperSaveDataFile).string(), imported));
  EXPECT_EQ(dm->ReadDataFile().eSource, data::SaveSource::External);
  EXPECT_EQ(dm->m_nGold, 5);
  EXPECT_EQ(engine::Files::ReadAll(SavedFile()), imported);
}

TEST_F(SaveGameTest, ABackupStartReadsThePeriodicBackupOnce) {
  engine::SceneManager::RegisterScene("Main", [] {});
  ASSERT_TRUE(engine::Files::WriteAll(SavedFile(), SaveWithGold(*dm, 8)));
  ASSERT_TRUE(engine::Files::WriteAll(data::SavePath(data::kSuperSaveBackupFile), SaveWithGold(*dm, 7)));
  data::ChooseBackupStart(*dm);
  EXPECT_TRUE(dm->m_bBackupFileLoadFlag);
  EXPECT_EQ(dm->ReadDataFile().eSource, data::SaveSource::PeriodicBackup);
  EXPECT_EQ(dm->m_nGold, 7);
  // The next save makes the backup's state the current one; a later load reads it.
  ASSERT_EQ(dm->SaveDataFile(), data::SaveOutcome::Saved);
  FreshGame();
  EXPECT_EQ(dm->ReadDataFile().eSource, data::SaveSource::Current);
  EXPECT_EQ(dm->m_nGold, 7);
}

}  // namespace
