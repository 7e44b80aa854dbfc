#pragma once
// The battle's services as the game has them now: the interface framework's popup
// manager, texts, sounds, busy indicator and template cache, with recording stand-ins for
// the services that have not landed (stand_in_services.h).
#include <memory>

#include "battle/ports/controller_services.h"
#include "battle/ports/stand_in_services.h"

namespace battle {

// The framework's five services over the stand-ins; log records the stand-ins' calls. The
// battle refuses to start on a text table with fewer than requiredTextEntries entries.
BattleServices MakeGameServices(const std::shared_ptr<ServiceLog>& log, size_t requiredTextEntries = 0);

}  // namespace battle
