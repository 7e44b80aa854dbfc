#pragma once
// AchievementCellObject: one achievement chain's row of the achievement tab
// ("Prefab/Cell/AchievementCellObject"): the current step's name and text, its count
// against its target, and by the step's state its reward still ahead (a greyed button),
// the claim button, or the finished mark. The row-list registry only marks it; it redraws
// after a frame in which it is shown and marked.
#include <cstdint>
#include <string>

#include "data/define_enum.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "framework/lists/cell_base.h"

class DataManager;

class AchievementCellObject : public AchievementCellBase {
  QB_COMPONENT(AchievementCellObject)
 public:
  // The creation step: the captions and the fonts.
  void Awake() override;
  void LateUpdate() override;

  // Draws the chain's current step from the live state.
  void CellRefresh();
  // The claim button: streams the step's gold, pays the rest and moves the chain on.
  void GetAchievementButtonClick();

  engine::Handle<engine::ui::Label> NameLabel, TextLabel, ConditionCountLabel, RewardCountLabel, GoldLabel, GetLabel,
      AchievementPlayingLabel, GetAchievementLabel, ImpossibleLabel;
  engine::Handle<engine::GameObject> GetAchievementButton, ImpossibleButton, AchievementCompleteObject;
  DefineEnum::AchievementConditionType AchieveType = DefineEnum::AchievementConditionType::AchievementClear;
  std::string ConditionCountText;

 private:
  engine::Handle<DataManager> DM;
};

namespace menus {
// "(now/target)" with the parentheses and slash in brown and `now` in red.
std::string AchievementCountText(int64_t now, int64_t target);
}  // namespace menus
