#pragma once
// The battle scene of a fresh save on the headless backend, seed 24, the automatic player
// on, run until wave 1 is being played: the start of the battle benchmarks.
#include <memory>
#include <optional>

#include "app/autopilot.h"
#include "app/installation_settings.h"
#include "app/run_state.h"
#include "app/scenes.h"
#include "engine/audio/audio_recorder.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/core/config.h"
#include "engine/core/engine.h"
#include "engine/render/renderer.h"
#include "fresh_data_folder.h"

namespace benchsupport {

class SeededBattle {
 public:
  explicit SeededBattle(const char* folderName)
      : m_folder(Prepare(folderName)), m_engine(std::make_unique<engine::HeadlessBackend>(), Options()) {
    engine::RenderModule::Install();
    engine::RecordingAudioDevice::Install(false);
    app::RegisterScenes();
    if (!m_engine.scenes().LoadNow(app::FirstScene())) return;
    m_autopilot.emplace(m_engine);
    for (int i = 0; i < 600 && !app::WaveReached(1); ++i) m_engine.RunFrame();
  }

  // Null when the scene did not load or wave 1 did not start.
  const char* failure() const {
    if (!m_autopilot) return "the battle scene does not load";
    return app::WaveReached(1) ? nullptr : "wave 1 does not start";
  }
  engine::Engine& engine() { return m_engine; }

 private:
  static const char* Prepare(const char* folderName) {
    engine::Config::Set("ntp.servers", "127.0.0.1");
    engine::Config::Set("ntp.deadline_seconds", "0.2");
    app::ApplyInstallationSettings();
    return folderName;
  }
  static engine::EngineOptions Options() {
    engine::EngineOptions options;
    options.seed = 24;
    options.seeded = true;
    return options;
  }

  FreshDataFolder m_folder;
  engine::Engine m_engine;
  std::optional<app::Autopilot> m_autopilot;
};

}  // namespace benchsupport
