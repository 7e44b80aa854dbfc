#include "app/offer_wall.h"

#include "services/offerwall/orv_offerwall.h"

namespace app {

namespace {

class BattleOfferwall : public battle::IOfferwall {
 public:
  void Init() override { Model::OrvOfferwall::Init(); }
};

}  // namespace

std::shared_ptr<battle::IOfferwall> MakeBattleOfferwall() { return std::make_shared<BattleOfferwall>(); }

}  // namespace app
