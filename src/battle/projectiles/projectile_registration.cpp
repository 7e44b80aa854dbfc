// The hero's projectiles as their templates name them.
#include "battle/projectiles/bonus_missile.h"
#include "battle/projectiles/sword_energy.h"
#include "engine/templates/component_registry.h"

using battle::BonusMissile;
using battle::SwordEnegy;

QB_REGISTER_COMPONENT(BonusMissile) {}
QB_REGISTER_COMPONENT(SwordEnegy) {}
