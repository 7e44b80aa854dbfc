#pragma once
// A headless engine with the game-state object over the fixture tables and a fresh game
// already saved once, the popup scene with the built texts, and a SocialManager over a
// scripted local online service.
#include <memory>
#include <string>
#include <vector>

#include "data/save/save_files.h"
#include "data/save/save_loader.h"
#include "data/save/save_writer.h"
#include "data/save_game_fixture.h"
#include "data/table_test_util.h"
#include "engine/core/files.h"
#include "engine/ui/label.h"
#include "framework/framework_fixture.h"
#include "framework/popup/indicator.h"
#include "framework/popup/popup_base.h"
#include "framework/text/text_manager.h"
#include "services/social/local_online_game_service.h"
#include "services/social/social_manager.h"

namespace socialtest {

using Bytes = std::vector<uint8_t>;

class SocialTest : public fwtest::FrameworkTest {
 public:
  void SetUp() override {
    fwtest::FrameworkTest::SetUp();
    dm = DataManager::instance();
    popups = PopupScene();
    OrvTextLanguage::TextManager::instance()->LanguageStartUp();
    dm->DataAllReset();
    ASSERT_TRUE(tabletest::OkApartFrom(dm->LocalDataRead(tables.Loader()), {}));
    qbtest::SaveGameTest::StandInStoryList(*dm);
    dm->ReadDataFile();
    service = std::make_shared<OrvSocial::LocalOnlineGameService>();
    sm = OrvSocial::SocialManager::instance();
    sm->SetService(service);
    sm->m_bLoginFlag = true;
  }

  // Saves the running state with this much gold and answers the save file's bytes.
  Bytes SaveWithGold(int64_t gold) {
    dm->m_nGold = gold;
    EXPECT_EQ(dm->SaveDataFile(), data::SaveOutcome::Saved);
    return LocalSave();
  }
  Bytes LocalSave() const {
    return engine::Files::ReadAll(data::SavePath(data::kSuperSaveDataFile)).value_or(Bytes{});
  }
  // Plants a snapshot in the local cloud folder.
  void Plant(const std::string& name, const std::string& description, const Bytes& body) {
    OrvSocial::LocalSnapshot s;
    s.metadata.Filename = name;
    s.metadata.Description = description;
    s.writtenMillis = ++planted;
    ASSERT_TRUE(OrvSocial::LocalOnlineGameService::Store(s, body));
  }
  // Runs frames until nothing waits for the service any more; false after limit frames.
  bool UntilIdle(int limit = 4000) {
    return RunUntil([&] { return !sm->Busy(); }, limit) >= 0;
  }
  std::string Text(const char* key) { return OrvTextLanguage::TextManager::instance()->GetText(key); }
  bool IndicatorOn() const { return Indicator::instance()->m_bIndicatorFlag; }

  tabletest::TableSet tables = tabletest::TableSet::Fixtures();
  DataManager* dm = nullptr;
  OrvPopup::PopupManager* popups = nullptr;
  std::shared_ptr<OrvSocial::LocalOnlineGameService> service;
  OrvSocial::SocialManager* sm = nullptr;
  int64_t planted = 0;
};

}  // namespace socialtest
