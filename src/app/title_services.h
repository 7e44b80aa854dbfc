#pragma once
// The title scene's platform services: the Android bridge, the web API's sign-in request
// and, until the online game service's adapter exists, a sign-in that is only logged.
#include <memory>

#include "data/ports/title_services.h"

namespace app {

// Also hands the screens' web API port to the game-state object.
std::shared_ptr<data::ITitleServices> MakeTitleServices();

}  // namespace app
