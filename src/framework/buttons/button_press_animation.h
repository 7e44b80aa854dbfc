#pragma once
// The touch feedback every button of the game shares: it shrinks to 93 % while a finger
// holds it, and after a click it swells to 105 % and settles back to 100 %. The animation
// advances one fixed time step per rendered frame, so it takes the same number of frames
// at any frame rate and runs on while the game is paused.
//
// A button component mixes this in beside its engine base and passes its touch handlers
// to the Animate* calls. The scale written is (s, s, 0).
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

class ButtonPressAnimation {
 public:
  enum class eButtonState : int32_t { None = 0, Press = 1, DragOut = 2, DragOver = 3, Click = 4, Max = 5 };
  enum class eFade : int32_t { None = 0, FadeIn = 1, FadeOut = 2 };

  // Animation time of each phase, and the scales it moves between.
  static constexpr float kPressTime = 0.05f;
  static constexpr float kClickGrowTime = 0.08f;
  static constexpr float kClickSettleTime = 0.05f;
  static constexpr float kPressedSize = 0.93f;
  static constexpr float kPressShrink = 0.07f;
  static constexpr float kClickSize = 1.05f;
  static constexpr float kClickSwell = 0.05f;

  virtual ~ButtonPressAnimation() = default;

  eButtonState buttonState() const { return eState; }
  eFade fadeState() const { return eFadeState; }
  // Animation routines of this button that are running (0 or 1).
  int32_t count() const { return Count; }
  float animationTime() const { return m_fAnimationTime; }

 protected:
  ButtonPressAnimation() = default;
  // A clone starts idle: the original's routines are not its own.
  ButtonPressAnimation(const ButtonPressAnimation&) {}
  ButtonPressAnimation& operator=(const ButtonPressAnimation&) = delete;

  void AnimatePress(bool isPressed);
  void AnimateClick();
  void AnimateDragOut();
  void AnimateDragOver();
  // Idle at scale 1 with no routine running: the object went inactive or the component
  // was switched off, which stops its routines without their last step.
  virtual void ResetAnimation();
  // A press started the shrink (the hold-to-repeat buttons start their repeat here).
  virtual void OnPressStarted() {}

  void CacheButtonTransform();
  bool hasButtonTransform() const { return static_cast<bool>(buttonTransform); }
  // The component this is mixed into; the routines run on it.
  engine::Component& owner();

 private:
  engine::Routine ButtonProcess();
  void StartButtonProcess();
  void StopButtonProcess();
  void SetButtonScale(float s);
  float ButtonScaleX();

  eButtonState eState = eButtonState::None;
  eFade eFadeState = eFade::None;
  bool ButtonProcessFlag = false;
  engine::Handle<engine::GameObject> buttonTransform;
  float m_fAnimationTime = 0;
  float m_fBackupButtonSize = 1;
  int32_t Count = 0;
  engine::RoutineHandle m_process;
};
