#include "app/autopilot.h"

#include <optional>
#include <string>

#include "app/touch_by_path.h"
#include "battle/game_main.h"
#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_test_driver.h"
#include "scenes/story/story_popup.h"
#include "scenes/tutorial/tutorial_manager.h"
#include "services/ads/local_ad_screen.h"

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
// The hurdle reward window (its rewards are credited already) waits for its OK at a wave end.
constexpr const char* kHurdleOkButton = "UIRoot/PopupParent/HudleRewardPopup(Clone)/Window/OkButton";
constexpr const char* kStoryPopup = "UIRoot/PopupParent/StoryPopup(Clone)";
// The cross-promotion window pauses the game once per scene start from wave 10 on; a player
// closes it.
constexpr const char* kBannerCloseButton = "UIRoot/PopupParent/BannerPopup(Clone)/Window/CloseButton";
// The review prompt (once per save, after wave 20) holds the battle until it is answered: the
// automatic player declines, and acknowledges the message that follows, as any message.
constexpr const char* kReviewNoButton = "UIRoot/PopupParent/KindReviewPopup(Clone)/Window/NoButton";
constexpr const char* kMessageOkButton = "UIRoot/PopupParent/TextPopup(Clone)/Window/OkButton";
// The window's stand-in advertisement waits for the player: the automatic one watches it.
const std::string kWatchAdButton = std::string(OrvAds::LocalAdScreen::kRootName) + "/FullScreen/WatchToEnd";

}  // namespace

std::optional<engine::Vec2> ForcedTouchPoint() {
  const TutorialManager* tutorial = TutorialManager::Existing();
  const std::optional<engine::Vec2> at = tutorial ? tutorial->ForcedTouchPoint() : std::nullopt;
  return at ? std::optional<engine::Vec2>(engine::ui::RootToScreen(*at)) : std::nullopt;
}

namespace {

// A story's Next or Okay while the story waits for it.
std::string StoryButton() {
  const engine::GameObject* popup = engine::ui::UiTestDriver::Find(kStoryPopup);
  const auto* story = popup ? popup->GetComponent<StoryPopup>() : nullptr;
  if (!story || !(story->NextButtonFlag || story->CompleteFlag)) return {};
  const engine::GameObject* button = story->NextButton.get();
  return button && button->activeInHierarchy() ? button->Path() : std::string();
}

}  // namespace

std::string ButtonToKeepPlaying() {
  if (engine::ui::UiTestDriver::IsActive(kWatchAdButton)) return kWatchAdButton;
  if (engine::ui::UiTestDriver::IsActive(kTitleTouch)) return kTitleTouch;
  const battle::GameMain* gm = battle::GameMain::Current();
  if (!gm || !gm->DM || gm->startFailure) return {};
  // An open story takes every touch until it ends.
  if (engine::ui::UiTestDriver::Find(kStoryPopup)) return StoryButton();
  // A window over the battle screen first: it covers the screen's buttons.
  if (engine::ui::UiTestDriver::IsActive(kBannerCloseButton)) return kBannerCloseButton;
  if (engine::ui::UiTestDriver::IsActive(kReviewNoButton)) return kReviewNoButton;
  if (engine::ui::UiTestDriver::IsActive(kMessageOkButton)) return kMessageOkButton;
  if (engine::ui::UiTestDriver::IsActive(kContinueButton)) return kContinueButton;
  // The tutorial's forced touch lets only its button through.
  if (ForcedTouchPoint()) return kForcedTouch;
  if (engine::ui::UiTestDriver::IsActive(kHurdleOkButton)) return kHurdleOkButton;
  const GameState state = gm->DM->m_eGameState;
  const bool waiting = state == GameState::NONE || (state == GameState::WAIT && !gm->AutoNextFlag);
  if (!waiting) return {};
  for (const char* path : {kStartButton, kNextButton})
    if (engine::ui::UiTestDriver::IsActive(path)) return path;
  return {};
}

Autopilot::Autopilot(engine::Engine& engine) : m_engine(engine) {
  m_engine.AddModule(this);
  CommonHeader::GetInstance().AiSystemFlag = true;
}

Autopilot::~Autopilot() {
  CommonHeader::GetInstance().AiSystemFlag = false;
  m_engine.RemoveModule(this);
}

void Autopilot::BeforeFrame() {
  if (m_release) {
    // Lifted where it went down, even when the button has gone meanwhile.
    TouchAt(m_engine, *m_release, engine::PointerPhase::Up);
    m_release.reset();
    return;
  }
  // A touch of the player's or of a scripted press goes first.
  if (!PointerFree(m_engine)) return;
  const std::string path = ButtonToKeepPlaying();
  if (path.empty()) return;
  if (const std::optional<engine::Vec2> at = path == kForcedTouch ? ForcedTouchPoint() : ScreenPointOf(path)) {
    TouchAt(m_engine, *at, engine::PointerPhase::Down);
    m_release = at;
    ++m_presses;
  }
}

}  // namespace app
