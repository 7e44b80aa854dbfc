// The popups that belong to no tab, each opened from the button a player uses and closed.
#include <functional>

#include "data/data_manager.h"
#include "framework/popup/popup_manager.h"
#include "services/ads/local_ad_screen.h"
#include "steps.h"

namespace playthrough {

namespace {

constexpr const char* kPopups = "UIRoot/PopupParent/";

DataManager* DM() { return DataManager::instance(); }

int OpenPopups() {
  auto* pm = OrvPopup::PopupManager::instance();
  return pm ? pm->PopupOpenCount() : 0;
}

// Opens the popup `window` by the HUD button `button`; false when it did not come.
bool Open(Player& p, const std::string& button, const std::string& window) {
  if (!p.Press(button)) return false;
  const std::string path = kPopups + window;
  if (!p.Check(p.RunUntil([&] { return Player::Active(path); }, 60 * 3), window + " opens")) return false;
  p.Frames(20);  // its opening animation
  return true;
}

// Presses `button` until `done` holds: a window still opening lets a tap pass, as it does
// for a player, who taps again.
bool PressUntil(Player& p, const std::string& button, const std::function<bool()>& done) {
  for (int tap = 0; tap < 4; ++tap) {
    if (!Player::Active(button)) break;
    p.Press(button, 60);
    if (p.RunUntil(done, 60)) return true;
  }
  return done();
}

// Closes by `button` and checks that nothing stays up or paused.
void Close(Player& p, const std::string& button) {
  p.Check(PressUntil(p, kPopups + button, [] { return OpenPopups() == 0; }), "every popup closed after " + button);
  // Back from an advertisement the game waits for the continue button.
  constexpr const char* kContinue = "UIRoot/Hud/ContinueButton";
  if (p.RunUntil([] { return Player::Active(kContinue); }, 10)) p.Press(kContinue);
  p.Check(!DM()->m_bGamePause, "the game is not left paused after " + button);
}

// The stand-in advertisement, watched to its end when it shows.
void WatchAd(Player& p) {
  const std::string watch = std::string(OrvAds::LocalAdScreen::kRootName) + "/FullScreen/WatchToEnd";
  if (p.RunUntil([&] { return Player::Active(watch); }, 60 * 3)) p.Press(watch);
}

}  // namespace

void PlayRewardStep(Trip& trip) {
  Player& p = trip.player;
  if (!Open(p, "UIRoot/Hud/PlayRewardButton", "PlayRewardPopup(Clone)/Window")) return;
  WatchAd(p);  // an interstitial comes with it for a player who never bought
  p.Shot();
  p.Check(!Player::Text("UIRoot/PopupParent/PlayRewardPopup(Clone)/Window/TitleLabel").empty() ||
              Player::Active("UIRoot/PopupParent/PlayRewardPopup(Clone)/Window/CloseButton"),
          "the reward list shows");
  Close(p, "PlayRewardPopup(Clone)/Window/CloseButton");
}

void FreeMagicStoneStep(Trip& trip) {
  Player& p = trip.player;
  if (!Open(p, "UIRoot/Hud/FreeMagicStoneButton", "FreeMagicStonePopup(Clone)/Window")) return;
  const std::string factory = std::string(kPopups) + "FreeMagicStonePopup2(Clone)/Window/";
  if (!p.Check(PressUntil(p, std::string(kPopups) + "FreeMagicStonePopup(Clone)/Window/FactoryButton",
                          [&] { return Player::Active(factory + "ClaimButton"); }),
               "the factory opens"))
    return;
  p.Frames(20);
  p.Shot();
  p.Check(PressUntil(p, factory + "CloseButton", [] { return OpenPopups() == 1; }), "the factory closes");
  p.Frames(30);
  Close(p, "FreeMagicStonePopup(Clone)/Window/CloseButton");
}

void BuffAdStep(Trip& trip) {
  Player& p = trip.player;
  if (!Open(p, "UIRoot/Hud/BuffButtons/BuffButton3", "BuffAdPopup(Clone)/Window")) return;
  p.Frames(20);
  p.Press(std::string(kPopups) + "BuffAdPopup(Clone)/Window/WatchButton");
  WatchAd(p);
  p.Frames(30);
  p.Shot();
  if (OpenPopups() > 0 && Player::Active(std::string(kPopups) + "BuffAdPopup(Clone)/Window/CloseButton"))
    Close(p, "BuffAdPopup(Clone)/Window/CloseButton");
  constexpr const char* kContinue = "UIRoot/Hud/ContinueButton";
  if (p.RunUntil([] { return Player::Active(kContinue); }, 10)) p.Press(kContinue);
  p.Check(OpenPopups() == 0 && !DM()->m_bGamePause, "the buff's window gone, the game playing");
}

void SettingsStep(Trip& trip) {
  Player& p = trip.player;
  if (!Open(p, "UIRoot/Hud/PreferencesButton", "PreferencesPopup2(Clone)/Window")) return;
  p.Shot();
  Close(p, "PreferencesPopup2(Clone)/Window/CloseButton");
}

void QuitConfirmationStep(Trip& trip) {
  Player& p = trip.player;
  p.Back();
  const std::string window = std::string(kPopups) + "ExitPopup(Clone)/Window";
  if (!p.Check(p.RunUntil([&] { return Player::Active(window); }, 60 * 3), "the back key asks before quitting")) return;
  p.Frames(20);
  p.Shot();
  Close(p, "ExitPopup(Clone)/Window/CancelButton");
}

}  // namespace playthrough
