#pragma once
// The shared press and click animation as a component of its own, for any touchable
// object.
#include "engine/core/component.h"
#include "engine/ui/pointer_handler.h"
#include "framework/buttons/button_press_animation.h"

class ButtonAnimationScript : public engine::Component, public engine::ui::PointerHandler, public ButtonPressAnimation {
  QB_COMPONENT(ButtonAnimationScript)
 public:
  void Start() override { CacheButtonTransform(); }
  void OnDisable() override { ResetAnimation(); }

  void OnPress(bool isPressed) override { AnimatePress(isPressed); }
  void OnClick() override { AnimateClick(); }
  void OnDragOut() override { AnimateDragOut(); }
  void OnDragOver() override { AnimateDragOver(); }
};
