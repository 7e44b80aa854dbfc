#pragma once
// The upgrade button of a skill row: repeats every 0.2 s after half a second, on scaled
// frame time, so a paused game never repeats it.
#include "framework/buttons/hold_upgrade_button.h"

class SkillUpButtonAnim : public HoldUpgradeButton<ISkillUpgradeRow, &ISkillUpgradeRow::SkillUpgrade> {
  QB_COMPONENT(SkillUpButtonAnim)
 public:
  SkillUpButtonAnim() : HoldUpgradeButton({0.2f, HoldClock::ScaledFrameTime, false}) {}
};
