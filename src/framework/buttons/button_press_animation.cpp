#include "framework/buttons/button_press_animation.h"

#include <algorithm>

#include "engine/core/time.h"

engine::Component& ButtonPressAnimation::owner() {
  // Every class that mixes this in is also a component.
  return dynamic_cast<engine::Component&>(*this);
}

void ButtonPressAnimation::CacheButtonTransform() {
  buttonTransform = engine::Handle<engine::GameObject>(owner().gameObject());
}

void ButtonPressAnimation::SetButtonScale(float s) {
  if (!buttonTransform) CacheButtonTransform();
  if (engine::GameObject* g = buttonTransform.get()) g->SetLocalScale({s, s, 0});
}

float ButtonPressAnimation::ButtonScaleX() {
  if (!buttonTransform) CacheButtonTransform();
  const engine::GameObject* g = buttonTransform.get();
  return g ? g->localScale().x : 1.0f;
}

void ButtonPressAnimation::StartButtonProcess() {
  m_process = owner().StartCoroutine(ButtonProcess(), "ButtonProcess");
  if (m_process.running()) ++Count;
}

void ButtonPressAnimation::StopButtonProcess() {
  if (!m_process.running()) return;
  owner().StopCoroutine(m_process);
  --Count;
}

void ButtonPressAnimation::AnimatePress(bool isPressed) {
  if (!isPressed) {
    SetButtonScale(1);
    m_fAnimationTime = 0;
    ButtonProcessFlag = false;
    eState = eButtonState::None;
    eFadeState = eFade::None;
    return;
  }
  // A press during the click animation is ignored.
  if (eState != eButtonState::None) return;
  ButtonProcessFlag = true;
  m_fAnimationTime = 0;
  // The routine of the last press or click may still be alive, waiting to end at its next
  // step; left running beside a new one it would advance the shared clock twice a frame.
  StopButtonProcess();
  StartButtonProcess();
  eState = eButtonState::Press;
  OnPressStarted();
}

void ButtonPressAnimation::AnimateClick() {
  eState = eButtonState::Click;
  eFadeState = eFade::FadeIn;
  m_fAnimationTime = 0;
  m_fBackupButtonSize = ButtonScaleX();
  const bool running = ButtonProcessFlag || Count != 0;
  ButtonProcessFlag = true;
  // The routine of the press that preceded the click takes the click over.
  if (!running) StartButtonProcess();
}

void ButtonPressAnimation::AnimateDragOut() {
  // Only the button the finger went down on: the toolkit also tells buttons the held
  // finger merely passed over, which must not leave them waiting for a drag back.
  if (eState != eButtonState::Press) return;
  m_fAnimationTime = 0;
  eState = eButtonState::DragOut;
  SetButtonScale(1);
}

void ButtonPressAnimation::AnimateDragOver() {
  if (eState != eButtonState::DragOut) return;
  eState = eButtonState::Press;
  m_fAnimationTime = 0;
}

void ButtonPressAnimation::ResetAnimation() {
  if (eState == eButtonState::None && Count == 0 && !ButtonProcessFlag) return;
  StopButtonProcess();
  Count = 0;
  ButtonProcessFlag = false;
  m_fAnimationTime = 0;
  eState = eButtonState::None;
  eFadeState = eFade::None;
  SetButtonScale(1);
}

engine::Routine ButtonPressAnimation::ButtonProcess() {
  float fSizePercent = 0;
  float fSize = 1;
  while (true) {
    if (!ButtonProcessFlag) {
      --Count;
      SetButtonScale(1);
      eFadeState = eFade::None;
      m_fAnimationTime = 0;
      eState = eButtonState::None;
      co_return;
    }
    m_fAnimationTime += engine::Time::fixedDeltaTime();
    const float t = m_fAnimationTime;
    if (eState == eButtonState::Click && eFadeState == eFade::FadeOut) {
      fSizePercent = std::min(t / kClickSettleTime, 1.0f);
      fSize = kClickSize - kClickSwell * fSizePercent;
      SetButtonScale(fSize);
      if (t >= kClickSettleTime) {
        SetButtonScale(1);
        eFadeState = eFade::None;
        m_fAnimationTime = 0;
        ButtonProcessFlag = false;
        eState = eButtonState::None;
      }
    } else if (eState == eButtonState::Click && eFadeState == eFade::FadeIn) {
      fSizePercent = std::min(t / kClickGrowTime, 1.0f);
      fSize = m_fBackupButtonSize + (kClickSize - m_fBackupButtonSize) * fSizePercent;
      SetButtonScale(fSize);
      if (t >= kClickGrowTime) {
        SetButtonScale(kClickSize);
        eFadeState = eFade::FadeOut;
        m_fAnimationTime = 0;
      }
    } else if (eState == eButtonState::Press) {
      fSizePercent = std::min(t / kPressTime, 1.0f);
      fSize = 1.0f - kPressShrink * fSizePercent;
      SetButtonScale(fSize);
      if (t >= kPressTime) SetButtonScale(kPressedSize);
    }
    co_await engine::NextFrame();
  }
}
