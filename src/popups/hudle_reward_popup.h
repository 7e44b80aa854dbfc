#pragma once
// HudleRewardPopup: the hurdle reward window ("Prefab/Popup/HudleRewardPopup") with its
// fixed texts. The game-state object opens it at a wave end and, once it opened, credits
// the hurdle's rewards, marks the hurdle claimed and saves, all before the player sees it
// (DataManager::HudleReward); closing it changes nothing.
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "framework/popup/popup_base.h"

class HudleRewardPopup : public OrvPopup::PopupBase {
  QB_COMPONENT(HudleRewardPopup)
 public:
  engine::Handle<engine::ui::Label> TitleLabel;
  engine::Handle<engine::ui::Label> RewardLabel;
  engine::Handle<engine::ui::Label> TextLabel;
  engine::Handle<engine::ui::Label> FairyTitleLabel;

  void InitializePopup() override;

  void RemapReferences(const engine::CloneMap& map) override;
};
