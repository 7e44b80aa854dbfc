#pragma once
// Brings up the advertising manager once, on its own persistent object, over the local
// stand-ins of the two advertising services (in the window, with their screen).
#include <memory>

#include "data/ports/platform_services.h"

namespace app {

// The advertising port the screens call; starts the manager when it is not there yet.
std::shared_ptr<data::IAdvertising> StartAdvertising();

}  // namespace app
