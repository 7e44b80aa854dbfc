#pragma once
// The battle's offer-wall port: each battle start runs OrvOfferwall::Init over the local
// stand-in of the offer-wall service.
#include <memory>

#include "battle/ports/controller_services.h"
#include "data/ports/platform_services.h"

namespace app {

std::shared_ptr<battle::IOfferwall> MakeBattleOfferwall();
// The offer wall as the free magic-stone hub opens it (OrvOfferwall::ShowOfferwall).
std::shared_ptr<data::IOfferwallWindow> OfferwallWindow();

}  // namespace app
