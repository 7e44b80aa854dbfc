#include "engine/ui/tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/panel.h"
#include "engine/ui/widget.h"

namespace engine::ui {

namespace {
Tweener* g_current = nullptr;
// Factors this close to an end count as there (sums of steps are not exact).
constexpr float kEndTolerance = 1e-5f;
}  // namespace

Tweener* Tweener::current() { return g_current; }

float Tweener::StepTime() const {
  switch (timeBase) {
    case TweenTime::Scaled: return Time::deltaTime();
    case TweenTime::Unscaled: return Time::unscaledDeltaTime();
    case TweenTime::FixedStepPerFrame: return Time::fixedDeltaTime();
  }
  return 0;
}

void Tweener::Play(bool forward) {
  m_forward = forward;
  m_delayLeft = -1;
  SetEnabled(true);
  Sample();
}

void Tweener::ResetToBeginning() {
  m_factor = m_forward ? 0.0f : 1.0f;
  m_delayLeft = -1;
  Sample();
}

void Tweener::SetFactor(float f) {
  m_factor = std::isnan(f) ? 0 : std::clamp(f, 0.0f, 1.0f);
  Sample();
}

void Tweener::Update() {
  float dt = StepTime();
  if (m_delayLeft < 0) m_delayLeft = std::max(0.0f, delay);
  if (m_delayLeft > 0) {
    m_delayLeft -= dt;
    if (m_delayLeft > 0) return;
    dt = -m_delayLeft;  // the part of the step after the delay ran out
    m_delayLeft = 0;
  }
  const float step = duration > 0 ? dt / duration : 1.0f;
  m_factor += m_forward ? step : -step;

  if (style == TweenStyle::Loop) {
    if (m_factor > 1) m_factor -= std::floor(m_factor);
    if (m_factor < 0) m_factor += std::ceil(-m_factor);
  } else if (style == TweenStyle::PingPong) {
    if (m_factor > 1) {
      m_factor = 2 - m_factor;
      m_forward = false;
    } else if (m_factor < 0) {
      m_factor = -m_factor;
      m_forward = true;
    }
    m_factor = std::clamp(m_factor, 0.0f, 1.0f);
  }

  const bool atEnd = m_forward ? m_factor >= 1 - kEndTolerance : m_factor <= kEndTolerance;
  if (style == TweenStyle::Once && atEnd) {
    m_factor = m_forward ? 1.0f : 0.0f;
    Sample();
    SetEnabled(false);
    Tweener* previous = g_current;
    g_current = this;
    onFinished.Invoke();
    g_current = previous;
    return;
  }
  Sample();
}

void Tweener::Sample() {
  float v = std::clamp(m_factor, 0.0f, 1.0f);
  constexpr float pi = std::numbers::pi_v<float>;
  switch (method) {
    case TweenMethod::Linear: break;
    case TweenMethod::EaseIn: v = 1 - std::sin(0.5f * pi * (1 - v)); break;
    case TweenMethod::EaseOut: v = std::sin(0.5f * pi * v); break;
    case TweenMethod::EaseInOut: v = v - std::sin(2 * pi * v) / (2 * pi); break;
  }
  if (!curve.keys().empty()) v = curve.Evaluate(v);
  if (gameObject()) OnSample(v);
}

void TweenPosition::OnSample(float v) {
  const Vec3 p = Lerp(from, to, v);
  if (worldSpace) gameObject()->SetPosition(p);
  else gameObject()->SetLocalPosition(p);
}

void TweenRotation::OnSample(float v) { gameObject()->SetLocalEulerAngles(Lerp(from, to, v)); }

void TweenScale::OnSample(float v) { gameObject()->SetLocalScale(Lerp(from, to, v)); }

namespace {
template <class F>
bool WithAlphaTarget(GameObject* g, F f) {
  if (Widget* w = g->GetComponent<Widget>()) return f(w, nullptr), true;
  if (Panel* p = g->GetComponent<Panel>()) return f(nullptr, p), true;
  if (Widget* w = g->GetComponentInChildren<Widget>(true)) return f(w, nullptr), true;
  return false;
}
}  // namespace

void TweenAlpha::OnSample(float v) {
  const float a = Lerp(from, to, v);
  WithAlphaTarget(gameObject(), [a](Widget* w, Panel* p) {
    if (w) w->SetAlpha(a);
    else p->SetAlpha(a);
  });
}

float TweenAlpha::value() const {
  float a = 1;
  if (gameObject()) WithAlphaTarget(gameObject(), [&a](Widget* w, Panel* p) { a = w ? w->alpha() : p->alpha(); });
  return a;
}

}  // namespace engine::ui
