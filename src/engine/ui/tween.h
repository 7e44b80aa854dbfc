#pragma once
// Tweens: a value driven from `from` to `to` over a duration, after a delay, through an
// easing method and a curve. A tween runs while it is enabled and switches itself off at
// its end; Play(forward) runs it on from wherever it stands. Three time bases: scaled game
// time, unscaled real time, or one fixed step per rendered frame (popup and button
// animations: the same number of frames at any frame rate, running on while the game is
// paused).
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/action_list.h"
#include "engine/ui/curve.h"

namespace engine::ui {

class Widget;
class Panel;

enum class TweenMethod : uint8_t { Linear, EaseIn, EaseOut, EaseInOut };
enum class TweenStyle : uint8_t { Once, Loop, PingPong };
enum class TweenTime : uint8_t { Scaled, Unscaled, FixedStepPerFrame };

class Tweener : public Component {
 public:
  void Update() override;

  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  // Switches the tween on towards its end (forward) or its start, from where it stands.
  void Play(bool forward);
  // Back to the start of the current direction (its end when reversed), delay restarted.
  void ResetToBeginning();
  // Samples a factor from 0 (from) to 1 (to) at once.
  void SetFactor(float f);
  float tweenFactor() const { return m_factor; }
  bool forward() const { return m_forward; }

  float duration = 1;
  float delay = 0;
  TweenMethod method = TweenMethod::Linear;
  TweenStyle style = TweenStyle::Once;
  TweenTime timeBase = TweenTime::Scaled;
  AnimationCurve curve = AnimationCurve::Linear();
  int tweenGroup = 0;
  // Run when a Once tween reaches its end (the tween is already off, so they may replay it).
  ActionList onFinished;
  // The tween whose finish actions are running.
  static Tweener* current();

  void RemapReferences(const CloneMap& map) override { onFinished.RemapReferences(map); }

 protected:
  // Applies the eased value: 0 means from, 1 to.
  virtual void OnSample(float value) = 0;

 private:
  void Sample();
  float StepTime() const;

  float m_factor = 0;
  bool m_forward = true;
  float m_delayLeft = -1;  // below 0: the delay is still to be started
};

class TweenPosition : public Tweener {
  QB_COMPONENT(TweenPosition)
 public:
  Vec3 from, to;
  bool worldSpace = false;

 protected:
  void OnSample(float v) override;
};

class TweenRotation : public Tweener {
  QB_COMPONENT(TweenRotation)
 public:
  Vec3 from, to;  // Euler degrees, blended axis by axis

 protected:
  void OnSample(float v) override;
};

class TweenScale : public Tweener {
  QB_COMPONENT(TweenScale)
 public:
  Vec3 from = Vec3::one(), to = Vec3::one();

 protected:
  void OnSample(float v) override;
};

// Fades the widget on its object, else the panel there, else the first widget below.
class TweenAlpha : public Tweener {
  QB_COMPONENT(TweenAlpha)
 public:
  float from = 1, to = 1;
  float value() const;

 protected:
  void OnSample(float v) override;
};

}  // namespace engine::ui

namespace engine::templates {
template <>
struct EnumNames<ui::TweenMethod> {
  static constexpr bool kHasNames = true;
  static const std::vector<std::pair<const char*, ui::TweenMethod>>& Table() {
    using M = ui::TweenMethod;
    static const std::vector<std::pair<const char*, M>> t = {
        {"Linear", M::Linear}, {"EaseIn", M::EaseIn}, {"EaseOut", M::EaseOut}, {"EaseInOut", M::EaseInOut}};
    return t;
  }
};
template <>
struct EnumNames<ui::TweenStyle> {
  static constexpr bool kHasNames = true;
  static const std::vector<std::pair<const char*, ui::TweenStyle>>& Table() {
    using S = ui::TweenStyle;
    static const std::vector<std::pair<const char*, S>> t = {
        {"Once", S::Once}, {"Loop", S::Loop}, {"PingPong", S::PingPong}};
    return t;
  }
};
template <>
struct EnumNames<ui::TweenTime> {
  static constexpr bool kHasNames = true;
  static const std::vector<std::pair<const char*, ui::TweenTime>>& Table() {
    using T = ui::TweenTime;
    static const std::vector<std::pair<const char*, T>> t = {
        {"Scaled", T::Scaled}, {"Unscaled", T::Unscaled}, {"FixedStepPerFrame", T::FixedStepPerFrame}};
    return t;
  }
};
}  // namespace engine::templates
