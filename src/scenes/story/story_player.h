#pragma once
// The story player as the battle reaches it (battle::IStoryPlayer): opens the story popup
// over the battle scene and starts the scenario in it.
#include <memory>

#include "battle/ports/controller_services.h"

namespace scenes {

std::shared_ptr<battle::IStoryPlayer> MakeStoryPlayer();

}  // namespace scenes
