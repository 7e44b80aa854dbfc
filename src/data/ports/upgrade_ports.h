#pragma once
// The battle-scene and menu services the upgrade rules call, set when those come up. Every
// call through them is skipped while the service is absent.
#include <memory>

#include "data/ports/equipment_pictures.h"
#include "data/ports/fairy_stage.h"
#include "data/ports/skill_buttons.h"

namespace data {

struct UpgradePorts {
  std::weak_ptr<ISkillButtons> skillButtons;
  std::weak_ptr<IEquipmentPictures> equipmentPictures;
  std::weak_ptr<IFairyStage> fairyStage;
};

}  // namespace data
