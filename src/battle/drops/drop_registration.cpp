// The drops as their templates name them; everything they carry is set by their Init.
#include "battle/drops/coin_object.h"
#include "battle/drops/pick_up_objects.h"
#include "engine/templates/component_registry.h"

using battle::CoinObject;
using battle::ItemObject;
using battle::RuneObject;
using battle::TicketObject;

QB_REGISTER_COMPONENT(CoinObject) {}
QB_REGISTER_COMPONENT(ItemObject) {}
QB_REGISTER_COMPONENT(RuneObject) {}
QB_REGISTER_COMPONENT(TicketObject) {}
