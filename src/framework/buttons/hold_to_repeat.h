#pragma once
// Press and hold on an upgrade button: after half a second of holding, the row's upgrade
// runs again and again, one interval apart, until the finger lifts. The repeat does not
// look at the upgrade's result (a row that cannot pay refuses silently and is asked again
// at the next interval). While the finger rests off the button nothing repeats; back on
// it, the half second starts again.
#include <cstdint>

#include "engine/core/routine.h"
#include "framework/buttons/button_press_animation.h"

class HoldToRepeat : public ButtonPressAnimation {
 public:
  // Holding time before the first repeat counts.
  static constexpr float kHoldDelay = 0.5f;

  bool pressUpgradeFlag() const { return PressUpgradeFlag; }

 protected:
  enum class HoldClock : uint8_t {
    FixedStepPerFrame,  // runs on while the game is paused
    ScaledFrameTime,    // stands still while the game is paused
  };
  struct HoldRules {
    float interval = 0.1f;
    HoldClock clock = HoldClock::FixedStepPerFrame;
    // No repeat for a press that begins while the furthest wave is 5 or below.
    bool onlyPastWaveFive = false;
  };

  explicit HoldToRepeat(HoldRules rules) : m_rules(rules) {}
  HoldToRepeat(const HoldToRepeat& o) : ButtonPressAnimation(o), m_rules(o.m_rules) {}

  // The press handler of the hold buttons.
  void HoldPress(bool isPressed);
  void ResetAnimation() override;
  // The row's upgrade operation, once.
  virtual void RunUpgrade() = 0;

 private:
  void OnPressStarted() override;
  engine::Routine PressUpgrade();

  HoldRules m_rules;
  bool PressUpgradeFlag = false;
  engine::RoutineHandle m_hold;
};
