#pragma once
// MissionRewardPopup: the special-mission reward toast ("Prefab/Popup/MissionRewardPopup"),
// made by PopupManager::CreateMissionRewardToast: the reward's icon at 60 % of its frame's
// width, the amount and a title; it rises and fades like the plain toast and destroys
// itself. The claim has granted the reward already.
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/widget.h"
#include "framework/popup/popup_base.h"

class MissionRewardPopup : public OrvPopup::PopupBase {
  QB_COMPONENT(MissionRewardPopup)
 public:
  static constexpr float kIconShare = 0.6f;

  engine::Handle<engine::ui::Label> TextLabel;
  engine::Handle<engine::ui::Label> TitleLabel;
  engine::Handle<engine::ui::Widget> RewardSpriteRectObject;
  engine::Handle<engine::ui::Sprite> RewardSprite;
  float DeleteTime = 0;

  void InitializePopup() override;
  // The mission type and its completion value are not shown.
  bool RewardSetting(int32_t missionType, int32_t completeValue, int32_t rewardType, int32_t rewardValue) override;
  void StartPopup() override { EquipNextSpriteSetting(); }
  void UpdatePopup() override;
  void EquipNextSpriteSetting();

  void RemapReferences(const engine::CloneMap& map) override;
};
