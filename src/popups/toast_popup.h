#pragma once
// ToastPopup: the short notice of "Prefab/Popup/ToastPopup". Not on the popup stack: it
// fades in, stands for a second of its clock, rises and fades out, then destroys itself.
// Its clock gains the engine's fixed step once per rendered frame, so it runs on while
// the game is paused. The background sprite (BackgroudnSprite) carries the fade; the
// text follows its alpha.
#include <initializer_list>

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

  // One frame of a toast's rise and fade on the fixed step: the clock and the position
  // move on, the followers take the background's alpha (scaled to full), and once faded
  // the toast destroys itself. The mission reward toast keeps the same timing.
  static void RiseAndFade(OrvPopup::PopupBase& toast, float& deleteTime, engine::ui::Widget* background,
                          std::initializer_list<engine::ui::Widget*> followers);

  void InitializePopup() override;
  void UpdatePopup() override;
  void RemapReferences(const engine::CloneMap& map) override;
  bool SetMessage(const std::string& text) override;
};
