// "Logo": the texts in the player's language from the language file, the logo's timing by
// frame time, and the one load of "Title".
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "data/data_manager.h"
#include "engine/core/files.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "framework/text/text_manager.h"
#include "scenes/logo_manager.h"
#include "start_scene_fixture.h"

namespace {

using DefineEnum::OrvCountryCode;
using scenes::LogoManager;

class LogoSceneTest : public scenetest::StartSceneTest {
 public:
  void SetUp() override {
    StartSceneTest::SetUp();
    engine::SceneManager::RegisterScene("Title", [this] { ++titleLoads; });
    DataManager::SetNetworkClockSync([this] { ++clockSyncs; });
  }
  std::string LanguageFile() const { return engine::Files::PersistentDataPath() + "/LanguageSave.Data"; }
  std::string LanguageFileBytes() const {
    std::ifstream in(LanguageFile(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void WriteLanguageFile(std::string bytes) const {
    ASSERT_TRUE(engine::Files::MakeDirs(engine::Files::PersistentDataPath(), nullptr));
    std::ofstream(LanguageFile(), std::ios::binary) << bytes;
  }
  LogoManager* Load() {
    EXPECT_TRUE(eng->scenes().LoadNow("Logo"));
    engine::GameObject* logo = engine::GameObject::Find("UIRoot/Logo");
    return logo ? logo->GetComponent<LogoManager>() : nullptr;
  }
  int titleLoads = 0;
  int clockSyncs = 0;
};

TEST_F(LogoSceneTest, AFirstStartTakesTheDeviceLanguageAndStoresIt) {
  fwtest::ScopedEnv japanese{"LANG", "ja_JP.UTF-8"};
  Load();
  Frames(1);
  EXPECT_EQ(DataManager::instance()->m_eCountryCode, OrvCountryCode::JP);
  EXPECT_EQ(LanguageFileBytes(), std::string("\x05\x00\x00\x00", 4));
  EXPECT_EQ(OrvTextLanguage::TextManager::instance()->GetText("Common_Close"), "閉じる");
}

TEST_F(LogoSceneTest, TheStoredLanguageWinsOverTheDevice) {
  fwtest::ScopedEnv korean{"LANG", "ko_KR.UTF-8"};
  WriteLanguageFile(std::string("\x02\x00\x00\x00", 4));
  Load();
  Frames(1);
  EXPECT_EQ(DataManager::instance()->m_eCountryCode, OrvCountryCode::FR);
  EXPECT_EQ(OrvTextLanguage::TextManager::instance()->GetText("Common_Close"), "Fermer");
  EXPECT_EQ(LanguageFileBytes(), std::string("\x02\x00\x00\x00", 4));
}

TEST_F(LogoSceneTest, AShortLanguageFileStillGivesUsableTexts) {
  WriteLanguageFile("\x02");
  Load();
  Frames(1);
  EXPECT_EQ(OrvTextLanguage::TextManager::instance()->GetText("Common_Close"), "Close");  // the device's English
}

// The logo fades in from 0.5 s to 0.7 s after the first frame, out from 2.0 s to 2.1 s,
// and "Title" starts loading at 2.1 s: all on frame time.
TEST_F(LogoSceneTest, TheLogoPlaysOnFrameTimeAndLoadsTheTitleOnce) {
  const engine::Handle<LogoManager> logo = engine::MakeHandle(Load());
  ASSERT_TRUE(logo && logo->LogoAlpha && logo->LogoScale);
  Frames(1);
  const double first = engine::Time::time();
  double fadedIn = -1, fadedOut = -1, loaded = -1;
  bool wasIn = false;
  for (int i = 0; i < 240 && loaded < 0; ++i) {
    Frames(1);
    const double t = engine::Time::time() - first;
    if (titleLoads > 0) loaded = t;
    if (!logo) break;  // gone with its scene
    const float alpha = logo->LogoAlpha->value();
    if (fadedIn < 0 && alpha >= 1.f) {
      fadedIn = t;
      wasIn = true;
    }
    if (wasIn && fadedOut < 0 && alpha <= 0.f) fadedOut = t;
  }
  const double frame = 1.0 / 30;  // one or two frames of slack
  EXPECT_NEAR(fadedIn, 0.7, frame);
  EXPECT_NEAR(fadedOut, 2.1, frame);
  EXPECT_NEAR(loaded, 2.1, 2 * frame);
  Frames(120);
  EXPECT_EQ(titleLoads, 1);
}

TEST_F(LogoSceneTest, ARestartReadsTheLanguageAgainWithoutASecondClockSync) {
  Load();
  Frames(1);
  EXPECT_EQ(clockSyncs, 1);
  EXPECT_EQ(DataManager::instance()->m_eCountryCode, OrvCountryCode::US);
  WriteLanguageFile(std::string("\x03\x00\x00\x00", 4));  // a language change, then a restart
  Load();
  Frames(1);
  EXPECT_EQ(clockSyncs, 1);
  EXPECT_EQ(DataManager::instance()->m_eCountryCode, OrvCountryCode::ES);
  EXPECT_EQ(OrvTextLanguage::TextManager::instance()->GetText("Common_Close"), "Cerrar");
}

}  // namespace
