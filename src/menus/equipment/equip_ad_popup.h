#pragma once
// EquipAdPopup: material of one equipment slot for a rewarded video
// ("Prefab/Popup/EquipAdPopup"), opened by an equipment row's advertisement button. A
// completed view adds 5 of the slot's material, counts the video (and an equipment upgrade)
// for the achievements, redraws the equipment tab and leaves only the OK button. A view that
// ends after the popup was closed still grants the material.
#include "data/define_enum.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/popup/popup_base.h"

class EquipCellScript;

class EquipAdPopup : public OrvPopup::PopupBase {
  QB_COMPONENT(EquipAdPopup)
 public:
  engine::Handle<EquipCellScript> EquipCell;
  engine::Handle<engine::GameObject> CloseButton, AdButton, OkButton;
  engine::Handle<engine::ui::Sprite> MaterialSprite;
  engine::Handle<engine::ui::Label> TextLabel, OkButtonLabel, CloseButtonLabel;

  void InitializePopup() override;
  void MaterialSetting(EquipCellScript* Cell);
  void AdPlayClick();
  void OnAdsShowResultCallBack(bool finished);
  // What a completed view grants, whether or not the popup still exists.
  static void GrantViewReward(DefineEnum::EquipmentType slot);

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  // The slot of the row that opened the popup, kept for a row that is gone by the view's end.
  DefineEnum::EquipmentType m_slot = DefineEnum::EquipmentType::MAX;
};
