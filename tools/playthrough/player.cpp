#include "player.h"

#include <cstdlib>
#include <iostream>
#include <fstream>

#include "app/scenes.h"
#include "app/touch_by_path.h"
#include "engine/audio/audio_recorder.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/settings.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_test_driver.h"
#ifdef QB_WITH_SDL
#include "engine/backend/sdl/sdl_audio.h"
#include "engine/backend/sdl/sdl_backend.h"
#endif

namespace playthrough {

namespace {
constexpr const char* kPopupParent = "UIRoot/PopupParent";
}

Player::Player(PlayerOptions options) : m_options(std::move(options)) {}

Player::~Player() {
  Close();
}

bool Player::Launch() {
  std::unique_ptr<engine::Backend> backend;
#ifdef QB_WITH_SDL
  if (m_options.window) {
    auto sdl = std::make_unique<engine::SdlBackend>();
    std::string error;
    if (!sdl->Init(&error)) {
      std::cerr << "playthrough: no window: " << error << "\n";
      return false;
    }
    backend = std::move(sdl);
  }
#endif
  if (!backend) {
    if (m_options.window) {
      std::cerr << "playthrough: this build has no window backend\n";
      return false;
    }
    backend = std::make_unique<engine::HeadlessBackend>();
  }
  engine::EngineOptions eo;
  eo.seed = m_options.seed;
  eo.seeded = true;
  m_engine = std::make_unique<engine::Engine>(std::move(backend), eo);
  engine::RenderModule::Install();
#ifdef QB_WITH_SDL
  if (!m_options.window || !engine::InstallSdlAudio()) engine::RecordingAudioDevice::Install(false);
#else
  engine::RecordingAudioDevice::Install(false);
#endif
  m_engine->AddModule(this);
  app::RegisterScenes();
  if (!m_engine->scenes().LoadNow(app::FirstScene())) {
    Close();
    return false;
  }
  return true;
}

void Player::Close() {
  if (!m_engine) return;
  m_engine->world().BroadcastApplicationQuit();
  engine::Settings::Save();
  m_engine->RemoveModule(this);
  m_engine.reset();
  m_queued.clear();
  m_nBackFrames = 0;
}

void Player::BeforeFrame() {
  if (engine::GameObject* parent = engine::ui::UiTestDriver::Find(kPopupParent)) {
    for (size_t i = 0; i < parent->childCount(); ++i) {
      const engine::GameObject* child = parent->GetChild(i);
      if (!child->activeInHierarchy()) continue;
      std::string name = child->name();
      if (const size_t clone = name.find("(Clone)"); clone != std::string::npos) name.resize(clone);
      m_seen.emplace(name, m_strStepId);
    }
  }
  if (!m_queued.empty()) {
    app::TouchAt(*m_engine, m_queued.front().at, m_queued.front().phase);
    m_queued.erase(m_queued.begin());
  }
  if (m_nBackFrames == 2) m_engine->input().KeyDown(engine::KeyCode::Escape);
  if (m_nBackFrames == 1) m_engine->input().KeyUp(engine::KeyCode::Escape);
  if (m_nBackFrames > 0) --m_nBackFrames;
}

void Player::Frames(int n) {
  for (int i = 0; i < n && m_engine && !m_engine->quitRequested(); ++i) m_engine->RunFrame();
}

bool Player::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    if (!m_engine || m_engine->quitRequested()) return false;
    m_engine->RunFrame();
  }
  return done();
}

bool Player::WaitPressable(const std::string& path, int maxWait, engine::Vec2* at) {
  const bool ready = RunUntil(
      [&] {
        return m_queued.empty() && Active(path) && app::InView(path) && app::PointerFree(*m_engine) &&
               app::ScreenPointOf(path).has_value();
      },
      maxWait);
  if (!ready) return false;
  *at = *app::ScreenPointOf(path);
  return true;
}

bool Player::Press(const std::string& path, int maxWait) { return Hold(path, 1, maxWait); }

bool Player::TryPress(const std::string& path, int maxWait) { return Tap(path, 1, maxWait); }

bool Player::Hold(const std::string& path, int frames, int maxWait) {
  return Check(Tap(path, frames, maxWait), "can press " + path);
}

bool Player::Tap(const std::string& path, int frames, int maxWait) {
  engine::Vec2 at;
  if (!WaitPressable(path, maxWait, &at)) return false;
  constexpr std::string_view kTabs = "UIRoot/Hud/Tabs/";
  if (path.rfind(kTabs, 0) == 0 && path.find('/', kTabs.size()) == std::string::npos)
    m_seen.emplace(path.substr(kTabs.size()), m_strStepId);
  m_queued.push_back({engine::PointerPhase::Down, at});
  Frames(frames);
  m_queued.push_back({engine::PointerPhase::Up, at});
  Frames(1);
  return true;
}

void Player::TapAt(engine::Vec2 screen) {
  RunUntil([&] { return m_queued.empty() && app::PointerFree(*m_engine); }, 60);
  m_queued.push_back({engine::PointerPhase::Down, screen});
  m_queued.push_back({engine::PointerPhase::Up, screen});
  Frames(2);
}

void Player::Back() {
  m_nBackFrames = 2;
  Frames(2);
}

void Player::PauseApplication(double seconds) {
  m_engine->SetApplicationPaused(true);
  Frames(1);
  if (auto* headless = dynamic_cast<engine::HeadlessBackend*>(&m_engine->backend())) headless->AdvanceClock(seconds);
  m_engine->SetApplicationPaused(false);
  Frames(1);
}

bool Player::Active(std::string_view path) { return engine::ui::UiTestDriver::IsActive(path); }

std::string Player::Text(std::string_view path) { return engine::ui::UiTestDriver::Text(path); }

std::string Player::PopupPath(std::string_view name) {
  engine::GameObject* parent = engine::ui::UiTestDriver::Find(kPopupParent);
  if (!parent) return {};
  for (size_t i = 0; i < parent->childCount(); ++i) {
    engine::GameObject* child = parent->GetChild(i);
    if (child->activeInHierarchy() && child->name().rfind(name, 0) == 0)
      return std::string(kPopupParent) + "/" + child->name();
  }
  return {};
}

void Player::BeginStep(int number, const std::string& id, const std::string& title) {
  m_nStep = number;
  m_bShotTaken = false;
  m_strStepId = id;
  std::cout << "step " << number << " " << id << ": " << title << std::endl;
}

bool Player::Check(bool ok, const std::string& what) {
  if (!ok) {
    ++m_nFailures;
    m_vFailed.push_back(m_strStepId + ": " + what);
    std::cout << "  FAILED: " << what << std::endl;
  }
  return ok;
}

void Player::Shot() {
#ifdef QB_WITH_SDL
  auto* window = m_engine ? dynamic_cast<engine::SdlBackend*>(&m_engine->backend()) : nullptr;
  if (!window || m_options.shotDir.empty() || m_bShotTaken) return;
  m_bShotTaken = true;
  char number[8];
  std::snprintf(number, sizeof number, "%02d", m_nStep);
  const std::string file = m_options.shotDir + "/" + number + "-" + m_strStepId + ".png";
  window->CaptureFrame(1, file);
  Frames(1);
  Check(window->captured(), "screenshot " + file + " written");
#endif
}

std::vector<std::string> Player::ErrorLines(const std::string& logFile) {
  std::vector<std::string> lines;
  std::ifstream in(logFile);
  for (std::string line; std::getline(in, line);)
    if (line.find("[error]") != std::string::npos) lines.push_back(line);
  return lines;
}

}  // namespace playthrough
