// The start: the logo, the title with its sign-in, the touch to start.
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

}  // namespace playthrough
