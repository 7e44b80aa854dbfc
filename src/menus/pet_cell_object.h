#pragma once
// PetCellObject: a companion row of the character tab (SwordAtt with the attacker fairy,
// Heal with the healer fairy; template "Prefab/Cell/PetCellObject"): the stat's gold upgrade
// as on a stat row (held, it repeats at any wave), the fairy in use with its picture, name
// and ability, the five ability icons of the fairies that can be owned, and the button to
// the fairy change popup.
#include <array>
#include <string>
#include <vector>

#include "menus/stat_upgrade_cell.h"

namespace menus {

inline constexpr size_t kFairyIconCount = 5;

// The ability a fairy shows: its table value x 0.01, x 100 and rounded up, all in single
// precision (a table value of 15 shows 15).
int32_t ShownFairyAbility(float ability);
// Width and height of a picture of native size `native` fitted to a frame `frameWidth` wide,
// its proportions kept, each truncated.
std::pair<int32_t, int32_t> FitToFrame(int32_t nativeWidth, int32_t nativeHeight, int32_t frameWidth);

}  // namespace menus

class PetCellObject : public menus::StatUpgradeCell {
  QB_COMPONENT(PetCellObject)
 public:
  // The creation step: captions, value formats and fonts.
  void Awake() override;

  void CharacterStatCellDataSet(DefineEnum::HeroStatType stat, CharacerCellUpObject* header) override;
  void UseFairyIconSetting();
  void UpgradeButtonClick() override;
  void FairyChangePopupClick();

  engine::Handle<engine::ui::Sprite> PetSprite;
  engine::Handle<engine::ui::Widget> PetBackgroundRect;
  engine::Handle<engine::ui::Label> PetSkillLabel, StrongLabel, SkinChangeLabel;
  std::vector<engine::Handle<engine::ui::Sprite>> FairySkillSprite;
  std::vector<engine::Handle<engine::ui::Label>> FairySkillLabel;
  std::string swordString, healString;
};
