#pragma once
// ToastPopup: the short notice of "Prefab/Popup/ToastPopup". Not on the popup stack: it
// fades in, stands for a second of its clock, rises and fades out, then destroys itself.
// Its clock gains the engine's fixed step once per rendered frame, so it runs on while
// the game is paused. The background sprite (BackgroudnSprite) carries the fade; the
// text follows its alpha.
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "framework/popup/popup_base.h"

class ToastPopup : public OrvPopup::PopupBase {
  QB_COMPONENT(ToastPopup)
 public:
  static constexpr float kBackgroundAlpha = 0.733f;
  static constexpr float kStandTime = 1.0f, kFadeTime = 0.3f, kRiseSpeed = 40.0f;

  engine::Handle<engine::ui::Label> TextLabel;
  float DeleteTime = 0;

  void InitializePopup() override;
  void UpdatePopup() override;
  void RemapReferences(const engine::CloneMap& map) override;
  bool SetMessage(const std::string& text) override;
};
