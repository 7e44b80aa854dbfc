#pragma once
// The upgrade button of a hero-stat row: repeats every 0.1 s of fixed-step time after
// half a second, and only for a press that begins once the furthest wave is past 5.
#include "framework/buttons/hold_upgrade_button.h"

class StatUpButtonAnim : public HoldUpgradeButton<IUpgradeButtonRow, &IUpgradeButtonRow::UpgradeButtonClick> {
  QB_COMPONENT(StatUpButtonAnim)
 public:
  StatUpButtonAnim() : HoldUpgradeButton({0.1f, HoldClock::FixedStepPerFrame, true}) {}
};
