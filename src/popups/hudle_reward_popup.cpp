/*
 * Binds the popup's parts and puts four fixed texts on their labels; no reward amount is read or
 * changed here.
 */
#include "popups/hudle_reward_popup.h"

#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "popups/popup_labels.h"

void HudleRewardPopup::InitializePopup() {
  BindPopupParts();
  SetAppearAnimationType(DefineEnum::PopupAnimationType::Scale2);
  popups::SetLabelText(TitleLabel, "Popup_HudleTitle");
  popups::SetLabelText(RewardLabel, "Popup_HudleMainText2");
  popups::SetLabelText(TextLabel, "Popup_HudleMainText");
  popups::SetLabelText(FairyTitleLabel, "Popup_HudleLittleTitle");
}

// The base class remaps its own references first, then the four labels are switched to their
// counterparts in the map. A label handle added to the class belongs in this list too.
void HudleRewardPopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  for (auto* label : {&TitleLabel, &RewardLabel, &TextLabel, &FairyTitleLabel}) engine::templates::Remap(*label, map);
}

QB_REGISTER_COMPONENT(HudleRewardPopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("TitleLabel", &HudleRewardPopup::TitleLabel);
  r.Field("RewardLabel", &HudleRewardPopup::RewardLabel);
  r.Field("TextLabel", &HudleRewardPopup::TextLabel);
  r.Field("FairyTitleLabel", &HudleRewardPopup::FairyTitleLabel);
}
