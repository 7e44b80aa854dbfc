/*
 * Shows a reward as a toast: icon, amount and title are filled in first, then the icon is sized,
 * then each update moves and fades the parts. RewardSetting has to come before StartPopup, because
 * the sizing looks up the native size of the sprite named there. The motion itself is borrowed
 * from ToastPopup.
 */
#include "popups/mission_reward_popup.h"

#include <string>

#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "engine/ui/sprite_sizes.h"
#include "popups/popup_texts.h"
#include "popups/reward_icons.h"
#include "popups/toast_popup.h"

void MissionRewardPopup::InitializePopup() {
  BindPopupParts();
  SetAppearAnimationType(DefineEnum::PopupAnimationType::Toast);
  popups::SetFonts({&TextLabel, &TitleLabel});
}

bool MissionRewardPopup::RewardSetting(int32_t /*missionType*/, int32_t /*completeValue*/, int32_t rewardType,
                                       int32_t rewardValue) {
  // A reward type without an icon leaves the sprite as it was, while the texts are still set.
  if (const std::string icon = popups::MissionRewardIcon(rewardType); !icon.empty() && RewardSprite)
    RewardSprite->SetSpriteName(icon);
  popups::SetLabel(TextLabel, std::to_string(rewardValue) + " " + popups::Text("MissionRewardGetText"));
  popups::SetLabel(TitleLabel, popups::Text("SpecialMissionTitle") + " " + popups::Text("SpecialMissionRewardTitle"));
  return true;
}

// Scales the icon to a share of the frame's width and keeps its proportions. With a frame 100 wide
// and a native size of 80 by 40, the factor is 0.75 and the icon becomes 60 by 30. The height is
// not checked against the frame.
void MissionRewardPopup::EquipNextSpriteSetting() {
  engine::ui::Sprite* icon = RewardSprite.get();
  const engine::ui::Widget* frame = RewardSpriteRectObject.get();
  if (!icon || !frame) return;
  const engine::Vec2 native = engine::ui::SpriteSizes::NativeSize(icon->atlas(), icon->spriteName());
  // Guards the division below against a sprite with no known width.
  if (native.x <= 0) return;
  const float f = static_cast<float>(frame->width()) * kIconShare / native.x;
  icon->SetDimensions(static_cast<int>(f * native.x), static_cast<int>(f * native.y));
}

void MissionRewardPopup::UpdatePopup() {
  ToastPopup::RiseAndFade(*this, DeleteTime, BackgroudnSprite.get(), {TextLabel.get(), RewardSprite.get()});
  // The title is not among the parts passed to the fade, so it copies the text's alpha after each
  // step and the two vanish together.
  if (TitleLabel && TextLabel) TitleLabel->SetAlpha(TextLabel->alpha());
}

void MissionRewardPopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  engine::templates::Remap(TextLabel, map);
  engine::templates::Remap(TitleLabel, map);
  engine::templates::Remap(RewardSpriteRectObject, map);
  engine::templates::Remap(RewardSprite, map);
}

QB_REGISTER_COMPONENT(MissionRewardPopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("TextLabel", &MissionRewardPopup::TextLabel);
  r.Field("TitleLabel", &MissionRewardPopup::TitleLabel);
  r.Field("RewardSpriteRectObject", &MissionRewardPopup::RewardSpriteRectObject);
  r.Field("RewardSprite", &MissionRewardPopup::RewardSprite);
  r.Field("DeleteTime", &MissionRewardPopup::DeleteTime);
}
