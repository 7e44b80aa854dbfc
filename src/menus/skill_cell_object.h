#pragma once
// SkillCellObject: one skill's row of the skill tab ("Prefab/Cell/SkillCellObject"): the
// name, level, description and ability now and after the next level, and, by the row's
// state, the unlock condition under a cover (locked), the gold upgrade button (unlocked) or
// the completed mark (last level reached; final).
#include <memory>
#include <string>

#include "data/define_struct.h"
#include "data/tables/table_records.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/format.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/buttons/upgrade_rows.h"
#include "menus/menu_cell.h"

class DataManager;

namespace menus {
// The ability as a row shows it: a fraction for the freezing skill, else truncated to a
// whole number.
engine::ui::FormatArg ShownSkillAbility(int32_t skill, float ability);
}  // namespace menus

class SkillCellObject : public menus::MenuCell, public ISkillUpgradeRow {
  QB_COMPONENT(SkillCellObject)
 public:
  // The creation step: the captions and the fonts.
  void Awake() override;

  void SetSkillCellInfo(std::shared_ptr<DefineStruct::HeroSkillData> data, DefineStruct::HeroSkillInfo info);
  void UnlockCheck();
  void GoldCheckUpdate();
  void SkillUpgrade() override;

  std::weak_ptr<DefineStruct::HeroSkillData> m_SkilLiveData;
  DefineStruct::HeroSkillInfo m_SkillInfo;
  bool m_bUpgradeComplete = false;
  bool m_bUnlockFlag = false;

  engine::Handle<engine::ui::Label> LevelLabel, TextLabel, SkillNameLabel, AbilityNowLabel, AbilityPlusLabel,
      UpgradeButtonLabel, UnlockLabel, GoldLabel, LevelUpCompleteLabel;
  engine::Handle<engine::ui::Sprite> SkillSprite, UpgradeButtonSprite;
  engine::Handle<engine::ui::Button> UpgradeButton;
  engine::Handle<engine::GameObject> UnlockSprite, LevelUpCompleteSprite;

 protected:
  void FullRedraw() override { UnlockCheck(); }
  void AffordabilityCheck() override { GoldCheckUpdate(); }

 private:
  // Level, description and cost from the live state.
  void DrawLevelAndCost(const DefineStruct::HeroSkillData& data);
  std::string AbilityText(const DefineStruct::HeroSkillData& data, int32_t levelsAhead) const;
  void ShowCompleted();
  void ShowUpgradeButton(bool shown);

  engine::Handle<DataManager> DM;
};
