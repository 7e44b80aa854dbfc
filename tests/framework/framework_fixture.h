#pragma once
// A headless engine for the interface framework: the game-state object without network
// time, a private data folder (the language file), the recording audio device, a fixed
// locale, and a UI root with the popup scene objects bound by the popup manager.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "data/data_manager.h"
#include "engine/audio/audio_recorder.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/engine_fixture.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_root.h"
#include "framework/popup/popup_base.h"
#include "framework/popup/popup_manager.h"
#include "framework/popup/popup_scene_objects.h"

namespace fwtest {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (m_old) ::setenv(m_name.c_str(), m_old->c_str(), 1);
    else ::unsetenv(m_name.c_str());
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  std::string m_name;
  std::optional<std::string> m_old;
};

class FrameworkTest : public qbtest::EngineTest {
 public:
  void SetUp() override {
    qbtest::EngineTest::SetUp();
    DataManager::SetNetworkClockSync([] {});
    dataDir =
        std::filesystem::temp_directory_path() / ("qb_framework_" + std::to_string(::getpid()) + "_" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir);
    engine::Files::SetDataRoot(dataDir.string());
    recorder = engine::RecordingAudioDevice::Install();
    engine::log::SetCapture(&logged);
  }
  void TearDown() override {
    engine::log::SetCapture(nullptr);
    qbtest::EngineTest::TearDown();
    engine::Files::SetDataRoot("");
    engine::Files::SetFaultInjector(nullptr);
    DataManager::SetNetworkClockSync(nullptr);
    std::filesystem::remove_all(dataDir);
  }

  // A UI root with the popup scene objects, bound by PopupSetting.
  OrvPopup::PopupManager* PopupScene() {
    engine::GameObject* root = engine::GameObject::Create("UIRoot");
    root->AddComponent<engine::ui::UIRoot>();
    OrvPopup::CreatePopupSceneObjects(root);
    OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance();
    pm->PopupSetting();
    return pm;
  }

  // The texts of the top popup's labels, joined by "|"; empty without a popup.
  static std::string TopPopupText() {
    OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance();
    OrvPopup::PopupBase* top = pm ? pm->TopPopup() : nullptr;
    if (!top) return "";
    std::string text;
    for (auto* label : top->gameObject()->GetComponentsInChildren<engine::ui::Label>(true)) text += label->text() + "|";
    return text;
  }

  // Runs frames until done() holds (checked before each frame); the frames run, or -1
  // when it did not hold within limit frames.
  int RunUntil(const std::function<bool()>& done, int limit = 600) {
    for (int i = 0; i <= limit; ++i) {
      if (done()) return i;
      eng->RunFrame();
    }
    return -1;
  }

  std::filesystem::path dataDir;
  engine::RecordingAudioDevice* recorder = nullptr;
  std::string logged;
  ScopedEnv lcAll{"LC_ALL", nullptr};
  ScopedEnv lcMessages{"LC_MESSAGES", nullptr};
  ScopedEnv lang{"LANG", "en_US.UTF-8"};
};

}  // namespace fwtest
