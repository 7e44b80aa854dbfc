#pragma once
// The toolkit's button with the shared press and click animation built in. Each handler
// runs the toolkit button's own handling first (colours, click actions) and animates only
// while this component is enabled.
#include "engine/ui/button.h"
#include "framework/buttons/button_press_animation.h"

namespace OrvViewController {

class OrvButton : public engine::ui::Button, public ButtonPressAnimation {
  QB_COMPONENT(OrvButton)
 public:
  // The toolkit button's initialisation: makes sure the button has a widget (a sprite
  // when none) and a box collider that follows it.
  void Awake() override;
  void OnDisable() override { ResetAnimation(); }

  void OnPress(bool isPressed) override;
  void OnClick() override;
  void OnDragOut() override;
  void OnDragOver() override;
};

}  // namespace OrvViewController
