#include "framework/buttons/hold_to_repeat.h"

#include "data/data_manager.h"
#include "engine/core/time.h"

namespace {
constexpr int32_t kLastWaveWithoutRepeat = 5;

bool RepeatAllowedAtThisWave() {
  const DataManager* dm = DataManager::instance();
  return dm && dm->m_nLastPlayWave > kLastWaveWithoutRepeat;
}
}  // namespace

void HoldToRepeat::HoldPress(bool isPressed) {
  PressUpgradeFlag = isPressed;
  AnimatePress(isPressed);
}

void HoldToRepeat::OnPressStarted() {
  // One repeat per button: the last press's routine may not have taken its closing step yet.
  if (m_hold.running()) owner().StopCoroutine(m_hold);
  m_hold = owner().StartCoroutine(PressUpgrade(), "PressUpgrade");
}

void HoldToRepeat::ResetAnimation() {
  PressUpgradeFlag = false;
  if (m_hold.running()) owner().StopCoroutine(m_hold);
  ButtonPressAnimation::ResetAnimation();
}

engine::Routine HoldToRepeat::PressUpgrade() {
  float pressTime = 0;
  float pressDelayTime = 0;
  // The wave is read once, at the press: a wave reached while holding does not count.
  if (m_rules.onlyPastWaveFive && !RepeatAllowedAtThisWave()) co_return;
  while (PressUpgradeFlag) {
    if (buttonState() != eButtonState::Press) {
      // The finger rests off the button.
      pressTime = 0;
      pressDelayTime = 0;
    } else {
      const float dt =
          m_rules.clock == HoldClock::FixedStepPerFrame ? engine::Time::fixedDeltaTime() : engine::Time::deltaTime();
      pressTime += dt;
      if (pressTime >= kHoldDelay) {
        pressDelayTime += dt;
        if (pressDelayTime >= m_rules.interval) {
          pressDelayTime = 0;
          RunUpgrade();
        }
      }
    }
    co_await engine::NextFrame();
  }
}
