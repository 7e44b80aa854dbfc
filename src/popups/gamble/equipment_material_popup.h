#pragma once
// EquipmentMaterialPopup: the store's equipment-material gamble ("Prefab/Popup/
// EquipmentMaterialPopup"): four material icons on the reel.
#include "popups/gamble/gamble_popup.h"

class EquipmentMaterialPopup : public popups::GamblePopup {
  QB_COMPONENT(EquipmentMaterialPopup)
 public:
  EquipmentMaterialPopup() : GamblePopup(popups::MaterialGambleRules()) {}
};
