#include "app/autopilot.h"

#include <optional>

#include "battle/game_main.h"
#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/input.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_test_driver.h"

using namespace DefineEnum;

namespace app {

namespace {

constexpr const char* kStartButton = "UIRoot/Hud/NextWavePanel/AutoButton2";
constexpr const char* kNextButton = "UIRoot/Hud/NextWavePanel/AutoButton";
// The title's touch to start, shown once the sign-in is answered.
constexpr const char* kTitleTouch = "UIRoot/Title/TouchArea";
// Shown after the game comes back from a pause (an advertisement, the background): the game
// waits for it.
constexpr const char* kContinueButton = "UIRoot/Hud/ContinueButton";

// The button a player would press now, or "".
std::string ButtonToPress() {
  if (engine::ui::UiTestDriver::IsActive(kTitleTouch)) return kTitleTouch;
  const battle::GameMain* gm = battle::GameMain::Current();
  if (!gm || !gm->DM || gm->startFailure) return {};
  if (engine::ui::UiTestDriver::IsActive(kContinueButton)) return kContinueButton;
  const GameState state = gm->DM->m_eGameState;
  const bool waiting = state == GameState::NONE || (state == GameState::WAIT && !gm->AutoNextFlag);
  if (!waiting) return {};
  for (const char* path : {kStartButton, kNextButton})
    if (engine::ui::UiTestDriver::IsActive(path)) return path;
  return {};
}

// A touch at the centre of the button; false when the button is missing.
bool Touch(engine::Engine& engine, const std::string& path, engine::PointerPhase phase) {
  const std::optional<engine::Vec2> at = engine::ui::UiTestDriver::CenterOf(path);
  if (!at) return false;
  engine.input().Pointer({phase, engine::ui::RootToScreen(engine::ui::DesignToRoot(*at))});
  return true;
}

}  // namespace

Autopilot::Autopilot(engine::Engine& engine) : m_engine(engine) {
  m_engine.AddModule(this);
  CommonHeader::GetInstance().AiSystemFlag = true;
}

Autopilot::~Autopilot() {
  CommonHeader::GetInstance().AiSystemFlag = false;
  m_engine.RemoveModule(this);
}

void Autopilot::BeforeFrame() {
  if (!m_releasePath.empty()) {
    Touch(m_engine, m_releasePath, engine::PointerPhase::Up);
    m_releasePath.clear();
    return;
  }
  const std::string path = ButtonToPress();
  if (!path.empty() && Touch(m_engine, path, engine::PointerPhase::Down)) {
    m_releasePath = path;
    ++m_presses;
  }
}

}  // namespace app
