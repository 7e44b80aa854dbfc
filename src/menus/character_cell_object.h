#pragma once
// CharacterCellObject: a hero-stat row of the character tab (Att, Hp, Def, CtPower; template
// "Prefab/Cell/CharacterCellObject"): the level, the value now and after the next level, the
// gold cost on the upgrade button, which a tap (or a hold, past wave 5) pays.
#include <string>

#include "menus/stat_upgrade_cell.h"

class CharacterCellObject : public menus::StatUpgradeCell {
  QB_COMPONENT(CharacterCellObject)
 public:
  // The creation step: the "Gold" caption, the value formats and the fonts.
  void Awake() override;

  void CharacterStatCellDataSet(DefineEnum::HeroStatType stat, CharacerCellUpObject* header) override;
  void UpgradeButtonClick() override;

  std::string attackString, hpString, defString, criString, swordString, healString;
};
