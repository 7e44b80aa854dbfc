// The start: the logo, the title with its sign-in, the touch to start.
#include "app/autopilot.h"
#include "battle/game_main.h"
#include "data/data_manager.h"
#include "steps.h"
#include "web_server/web_server.h"

namespace playthrough {

namespace {
constexpr const char* kTitleTouch = "UIRoot/Title/TouchArea";
}

void LogoStep(Trip& trip) {
  Player& p = trip.player;
  p.Frames(2);
  p.Check(Player::Active("UIRoot/Logo") || Player::Active("UIRoot/Title"), "the logo shows first");
  p.Check(p.RunUntil([] { return Player::Active("UIRoot/Title"); }, 60 * 10), "the title follows the logo");
}

void TitleStep(Trip& trip) {
  Player& p = trip.player;
  p.Check(p.RunUntil([] { return Player::Active(kTitleTouch); }, 60 * 15), "the touch to start appears");
  trip.web.WaitForRequests(1, 3.0);
  bool signedIn = false;
  for (const auto& r : trip.web.Requests()) signedIn |= r.strPath == "sign/sign";
  p.Check(signedIn, "the sign-in reached the web server");
  const DataManager* dm = DataManager::instance();
  p.Check(dm && dm->bSignFlag, "signed in");
}

void TouchToStartStep(Trip& trip) {
  Player& p = trip.player;
  if (!StartFromTitle(trip)) return;
  p.Check(!Player::Active(kTitleTouch), "the title is gone");
  p.Frames(30);
}

void WelcomeStep(Trip& trip) {
  Player& p = trip.player;
  // A fresh game opens with the welcome story and the tutorial's first bubbles and forced
  // touches: read through and tapped where the hand shows, until neither has been up for a
  // second.
  constexpr const char* kStory = "UIRoot/PopupParent/StoryPopup(Clone)";
  p.Check(p.RunUntil([] { return Player::Active(kStory); }, 60 * 5), "the welcome story opens");
  int quiet = 0;
  const long end = p.eng().time().frameCount + 60 * 120;
  while (quiet < 60 && p.eng().time().frameCount < end && !p.eng().quitRequested()) {
    const bool busy = Player::Active(kStory) || app::ForcedTouchPoint().has_value();
    quiet = busy ? 0 : quiet + 1;
    if (busy) PlayOneBeat(p);
    else p.Frames(1);
  }
  p.Check(quiet >= 60, "the welcome story and the tutorial's first touches are through");
}

}  // namespace playthrough
