// The two gambles as template components: the same fields, their own rules.
#include "engine/templates/component_registry.h"
#include "popups/gamble/equipment_material_popup.h"
#include "popups/gamble/rune_buy_popup.h"

QB_REGISTER_COMPONENT(EquipmentMaterialPopup) { popups::GamblePopup::Describe(r); }

QB_REGISTER_COMPONENT(RuneBuyPopup) { popups::GamblePopup::Describe(r); }
