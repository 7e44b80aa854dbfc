#pragma once
// The reward popups from the game's own templates over a headless engine: the game-state
// object with a hand-set network clock, recording advertising, the built texts in English,
// what the last save wrote, and clicks by object path.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "data/ports/network_clock.h"
#include "data/ports/platform_services.h"
#include "recording_ads.h"
#include "data/save/save_cipher.h"
#include "data/save/save_codec.h"
#include "data/save/save_files.h"
#include "engine/ui/ui_test_driver.h"
#include "framework/framework_fixture.h"
#include "framework/popup/popup_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/text_manager.h"

namespace poptest {

// A network-clock time of a calendar day.
inline OrvModel::DateTime At(int y, unsigned m, unsigned d, int hour = 0, int minute = 0, int second = 0) {
  using namespace std::chrono;
  const auto days = sys_days{year{y} / month{m} / day{d}}.time_since_epoch().count();
  const int64_t seconds = int64_t{days} * 86400 + hour * 3600 + minute * 60 + second;
  return OrvModel::DateTime{OrvModel::kUnixEpochTicks + seconds * OrvModel::kTicksPerSecond};
}

// The network clock, set by hand: unsynchronised (year 1) until `loaded`.
class ManualClock : public data::INetworkClock {
 public:
  void Synchronise() override {}
  bool IsLoaded() const override { return loaded; }
  OrvModel::DateTime CurrentTime() const override { return loaded ? now : OrvModel::DateTime{}; }
  void AddSeconds(double s) { now.Ticks += static_cast<int64_t>(s * OrvModel::kTicksPerSecond); }
  bool loaded = true;
  OrvModel::DateTime now{};
};


class RewardPopupTest : public fwtest::FrameworkTest {
 public:
  void SetUp() override {
    FrameworkTest::SetUp();
    clock->now = At(2026, 12, 29, 10);
    DataManager::SetNetworkClock(clock);
    pm = PopupScene();
    dm = DataManager::instance();
    dm->m_eCountryCode = DefineEnum::OrvCountryCode::US;
    dm->LoadDataFileCompleteFlag = true;  // saves are written
    dm->PlatformPorts.ads = ads;
    auto* texts = OrvTextLanguage::TextManager::instance();
    texts->LanguageStartUp();
    texts->TextInitialize();
    OrvSound::SoundManager::instance()->Initialize();
  }
  void TearDown() override {
    DataManager::SetNetworkClock(nullptr);
    FrameworkTest::TearDown();
  }
  template <class T>
  T* Open(DefineEnum::PopupType type) {
    engine::GameObject* g = pm->CreatePopup(type, DefineEnum::PopupAddType::Overlap);
    Frames(30);
    return g ? g->GetComponent<T>() : nullptr;
  }
  // Clicks an object under the popup parent ("PlayRewardPopup(Clone)/Window/CloseButton").
  bool Click(const std::string& path, int framesAfter = 1) {
    engine::ui::UiTestDriver ui(*eng);
    std::string why;
    const bool clicked = ui.Click("UIRoot/PopupParent/" + path, &why);
    EXPECT_TRUE(clicked) << path << ": " << why;
    Frames(framesAfter);
    return clicked;
  }
  bool Shown(const std::string& path) {
    engine::ui::UiTestDriver ui(*eng);
    const engine::GameObject* g = ui.Find("UIRoot/PopupParent/" + path);
    return g && g->activeInHierarchy();
  }
  // How often a clip started playing ("sound/reward_get"), with SoundManager initialised.
  int Played(const std::string& clip) const {
    int n = 0;
    for (const auto& c : recorder->calls())
      if (c.kind == engine::AudioCall::Kind::Play && c.settings.clip == clip) ++n;
    return n;
  }
  // What the last save wrote, or nothing when no save was written.
  std::optional<data::SaveRecord> Saved() const {
    std::ifstream in(data::SavePath(data::kSuperSaveDataFile), std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    const auto plain = data::DecryptFile(bytes);
    return plain ? data::Deserialize(*plain) : std::nullopt;
  }

  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  std::shared_ptr<RecordingAds> ads = std::make_shared<RecordingAds>();
  OrvPopup::PopupManager* pm = nullptr;
  DataManager* dm = nullptr;
};

}  // namespace poptest
