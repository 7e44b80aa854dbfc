#pragma once
// The offer wall as the free magic-stone hub opens it. Until the offer-wall service lands
// this is a stand-in that only notes the request in the debug log.
#include <memory>

#include "data/ports/platform_services.h"

namespace app {

std::shared_ptr<data::IOfferwallWindow> OfferwallWindow();

}  // namespace app
