#pragma once
// The real game-state object with the fixture tables, in a data folder of the test's own:
// the battle scene's set-up up to its save load.
#include <memory>

#include "data/data_manager.h"
#include "data_manager_fakes.h"
#include "save_test_support.h"
#include "table_test_util.h"

namespace qbtest {

class SaveGameTest : public dmtest::DataManagerTest {
 public:
  void SetUp() override {
    dmtest::DataManagerTest::SetUp();
    temp = std::make_unique<TempDataRoot>();
    dm = DataManager::instance();
    ASSERT_NE(dm, nullptr);
    FreshGame();
  }
  void TearDown() override {
    temp.reset();
    dmtest::DataManagerTest::TearDown();
  }

  // Full reset, then the tables, as the battle scene does before it reads the save.
  void FreshGame() {
    dm->DataAllReset();
    ASSERT_TRUE(tabletest::OkApartFrom(dm->LocalDataRead(tables.Loader()), refusedTables));
    StandInStoryList(*dm);
  }

  // Ten chapters, as a furthest wave of 100 makes them (builds without the story rules
  // stand in with the first ten rows).
  template <class DM>
  static void StandInStoryList(DM& d) {
    if constexpr (requires { d.Storyinitialize(); }) {
      const int32_t last = d.m_nLastPlayWave;
      d.m_nLastPlayWave = 100;
      d.Storyinitialize();
      d.m_nLastPlayWave = last;
    } else {
      for (std::size_t i = 0; i < 10 && i < d.vStoryInfo.size(); ++i)
        d.m_vStoryData.push_back(std::make_shared<DefineStruct::StoryInfo>(*d.vStoryInfo[i]));
    }
  }

  // The chapters the furthest wave has reached, as every wave set-up makes them.
  template <class DM>
  static void ExtendStoryList(DM& d) {
    if constexpr (requires { d.Storyinitialize(); }) d.Storyinitialize();
  }

  std::string SavedFile() const { return data::SavePath(data::kSuperSaveDataFile); }

  tabletest::TableSet tables = tabletest::TableSet::Fixtures();
  // Tables a test changed into ones the load refuses, to see the rules' own guards.
  std::vector<std::string> refusedTables;
  std::unique_ptr<TempDataRoot> temp;
  DataManager* dm = nullptr;
};

}  // namespace qbtest
