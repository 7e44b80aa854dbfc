#pragma once
// The two held buttons of the battle screen. The interface calls OnPress(true) when the
// finger goes down on the button and OnPress(false) when it is lifted. The attack button
// also throws the attacker fairy's bonus missiles at each press. While a button is held and
// in force, the battle controller runs one attack or heal tick per frame.
//
// The first button pressed wins while both are held; releasing the one that is not in
// force also ends the held action.
#include "data/define_enum.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/pointer_handler.h"

namespace battle {

class GameMain;

// The touch state after a press (true) or release of the attack button.
DefineEnum::GameTouchState AfterAttackButton(DefineEnum::GameTouchState now, bool pressed, bool healHeld);
// The same for the heal button.
DefineEnum::GameTouchState AfterHealButton(DefineEnum::GameTouchState now, bool pressed, bool attackHeld);

class AttackButtonScript : public engine::Component, public engine::ui::PointerHandler {
  QB_COMPONENT(AttackButtonScript)

 public:
  void OnPress(bool pressed) override;

  engine::Handle<GameMain> gm;
};

class HealButtonScript : public engine::Component, public engine::ui::PointerHandler {
  QB_COMPONENT(HealButtonScript)

 public:
  void OnPress(bool pressed) override;

  engine::Handle<GameMain> gm;
};

}  // namespace battle
