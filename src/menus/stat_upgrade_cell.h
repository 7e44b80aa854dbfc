#pragma once
// What the stat rows and the companion rows of the character tab share: the stat, the
// cost of its next level, the header to redraw, the level, value and cost labels, the
// affordability tint and the gold upgrade itself. A full redraw is the row's own fill;
// the affordability check is the tint.
#include <cstdint>
#include <string>

#include "data/define_enum.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/buttons/upgrade_rows.h"
#include "menus/menu_cell.h"
#include "menus/menu_texts.h"

class CharacerCellUpObject;
class DataManager;

namespace menus {

// Button and gold icon of a row the player cannot pay for: 81/255 grey.
inline constexpr float kUnaffordableGrey = 0.3176f;

// The stat's level as the game state holds it; 0 for a stat without a row.
int32_t StatLevel(const DataManager& dm, DefineEnum::HeroStatType stat);

class StatUpgradeCell : public MenuCell, public IUpgradeButtonRow {
 public:
  // Sets the stat and the header and redraws the whole row.
  virtual void CharacterStatCellDataSet(DefineEnum::HeroStatType stat, CharacerCellUpObject* header) = 0;
  void GoldCheckUpdate();

  DefineEnum::HeroStatType StatType = DefineEnum::HeroStatType::Att;
  int32_t UpgradeCost = 0;
  engine::Handle<CharacerCellUpObject> InfoObject;
  engine::Handle<engine::ui::Label> LevelLabel, StatLabel, CommentLabel, UpgradeButtonLabel, GoldTextLabel;
  engine::Handle<engine::ui::Sprite> EquipSprite, ButtonSprite, GoldSprite;
  engine::Handle<engine::ui::Button> UpgradeButton;

 protected:
  void FullRedraw() override { CharacterStatCellDataSet(StatType, InfoObject.get()); }
  void AffordabilityCheck() override { GoldCheckUpdate(); }

  // The creation step both rows share: the "Gold" caption and the fonts of the shared labels.
  void CreateShared();
  // Fill steps both rows share: stat and header, comment, level, value text, icon, cost.
  void FillShared(DefineEnum::HeroStatType stat, CharacerCellUpObject* header, const char* commentKey,
                  const std::string& valueText, const char* iconSprite);
  // The gold upgrade: nothing when the gold is short; else pays and raises the level, redraws
  // the row, counts the achievement, recomputes the hero, redraws the header and the skill
  // unlocks. False when it was refused.
  bool PayAndRaise();

  engine::Handle<DataManager> DM;
};

}  // namespace menus
