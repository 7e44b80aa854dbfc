#pragma once
// Brings up the online game service's manager over its local stand-in, and the ports the
// game-state object and the battle report through.
#include <memory>

#include "battle/ports/controller_services.h"

namespace app {

// Starts the SocialManager when it is not there yet and hands the game-state object its
// achievement port.
void StartOnlineService();
// The battle's leaderboard port over the SocialManager.
std::shared_ptr<battle::ISocial> MakeBattleSocial();

}  // namespace app
