#pragma once
// The upgrade button of a companion-stat row: repeats every 0.1 s of fixed-step time
// after half a second, at any wave.
#include "framework/buttons/hold_upgrade_button.h"

class PetStatupButtonAnim : public HoldUpgradeButton<IUpgradeButtonRow, &IUpgradeButtonRow::UpgradeButtonClick> {
  QB_COMPONENT(PetStatupButtonAnim)
 public:
  PetStatupButtonAnim() : HoldUpgradeButton({0.1f, HoldClock::FixedStepPerFrame, false}) {}
};
