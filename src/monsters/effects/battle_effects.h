#pragma once
// The battle controller's effect service over the battle scene's effect manager, for app
// to hand to the battle scene. The manager is a component of the scene, made when the
// controller asks for the effects' set-up, which also fills the fighters' effect port; from
// then on the battle's and the fighters' requests both reach it, and they do nothing once
// the scene (and the manager with it) is gone.
#include <memory>

#include "battle/ports/controller_services.h"

namespace effects {

std::shared_ptr<battle::IEffects> MakeBattleEffects();

}  // namespace effects
