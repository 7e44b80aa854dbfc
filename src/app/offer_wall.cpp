#include "app/offer_wall.h"

#include "services/offerwall/orv_offerwall.h"

namespace app {

namespace {

class BattleOfferwall : public battle::IOfferwall {
 public:
  void Init() override { Model::OrvOfferwall::Init(); }
};

class HubOfferwallWindow : public data::IOfferwallWindow {
 public:
  void ShowOfferwall() override { Model::OrvOfferwall::ShowOfferwall(); }
};

}  // namespace

std::shared_ptr<battle::IOfferwall> MakeBattleOfferwall() { return std::make_shared<BattleOfferwall>(); }

std::shared_ptr<data::IOfferwallWindow> OfferwallWindow() {
  static const auto window = std::make_shared<HubOfferwallWindow>();
  return window;
}

}  // namespace app
