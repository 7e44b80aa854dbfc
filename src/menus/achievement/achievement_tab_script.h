#pragma once
// AchievementTabScript: the achievement tab's list (on the tab's panel): the title row with
// the title earned so far and the collect-all button (under its lock until wave 21), the
// special-mission panel with its progress gauge, reward and claim button, and one row per
// achievement chain. Built once the battle controller has read the tables and the save; the
// rows are registered for the registry's marks (AchievementRefresh, AchievementSolo).
#include <cstdint>
#include <memory>
#include <string>

#include "data/tables/table_records.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "framework/lists/list_manager.h"
#include "menus/menu_row_layout.h"

namespace menus {
inline constexpr const char* kAchievementRowTemplate = "Prefab/Cell/AchievementCellObject";
inline constexpr const char* kAchievementTitleTemplate = "Prefab/Cell/AchievementTitleObject";
inline constexpr const char* kMissionPanelTemplate = "Prefab/Cell/MissionCellObject";
// The gap between the tab's rows, in design units.
inline constexpr float kAchievementRowGap = 7;
}  // namespace menus

class AchievementTabScript : public engine::Component {
  QB_COMPONENT(AchievementTabScript)
 public:
  // The tab on its panel's root: the title row and the mission panel made from their
  // templates under the scroll panel and bound to the script's fields and buttons.
  static AchievementTabScript* Attach(engine::GameObject* root, engine::GameObject* scrollPanel);

  void Start() override;
  void LateUpdate() override;

  void AchievementAutoGetButtonClick();
  void AchievementTitleRefresh();
  // The mission panel from the running mission, and its progress alone.
  void SpecialMissionAllRefresh();
  void SpecialMissionRefresh();
  void ClickSpecialMissionReward();
  void EquipNextSpriteSetting();

  engine::Handle<engine::GameObject> CellPanel;
  engine::Handle<engine::GameObject> AchievementTitleObject, AchievementAutoUpgradeButtonLock, AutoAchievementObject;
  engine::Handle<engine::ui::Label> AchievementTitleLabel, AchievementGetButtonLabel, AchievementLockLabel;
  engine::Handle<engine::GameObject> MissionCellObject, ForegroundGaugeSprite, RewardGauteObject, GetButton;
  engine::Handle<engine::ui::Label> SpecialTitleLabel, SpecialProgreassLabel, SpecialRewardLabel, SpecialMissionLabel,
      SpecialRewardTitle1Label, SpecialRewardTitle2Label, GetButtonLabel;
  engine::Handle<engine::ui::Sprite> RewardSprite;
  engine::Handle<engine::ui::Widget> RewardSpriteRectObject;
  std::string CellObject = menus::kAchievementRowTemplate;

  DefineStruct::SpecialMissionInfo SMInfo;
  std::shared_ptr<menus::RowList> CellObjectList;
  std::shared_ptr<ListManager::AchievementList> AchievementCellList;

 private:
  // Steps shared by both redraws of the panel: the claim button or the gauge, the
  // progress text and the gauge's length.
  void DrawMissionProgress(int32_t target);
  void ShowMissionsDone();
  void BuildRows(float top);
};
