#include "app/offer_wall.h"

#include "engine/core/engine.h"
#include "services/offerwall/local_offerwall_panel.h"
#include "services/offerwall/local_offerwall_service.h"
#include "services/offerwall/orv_offerwall.h"

namespace app {

namespace {

// In the window the player closes the wall; headless runs keep the scripted dismissal. Set
// once, before the wall first connects.
void UseWindowPanel() {
  static bool set = false;
  engine::Engine* eng = engine::Engine::Current();
  if (set || !eng || eng->backend().headless()) return;
  auto service = std::make_shared<Model::LocalOfferwallService>();
  service->panel = std::make_shared<Model::LocalOfferwallPanel>();
  Model::OrvOfferwall::SetService(std::move(service));
  set = true;
}

class BattleOfferwall : public battle::IOfferwall {
 public:
  void Init() override { Model::OrvOfferwall::Init(); }
};

class HubOfferwallWindow : public data::IOfferwallWindow {
 public:
  void ShowOfferwall() override { Model::OrvOfferwall::ShowOfferwall(); }
};

}  // namespace

std::shared_ptr<battle::IOfferwall> MakeBattleOfferwall() {
  UseWindowPanel();
  return std::make_shared<BattleOfferwall>();
}

std::shared_ptr<data::IOfferwallWindow> OfferwallWindow() {
  UseWindowPanel();
  static const auto window = std::make_shared<HubOfferwallWindow>();
  return window;
}

}  // namespace app
