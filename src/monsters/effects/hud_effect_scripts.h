#pragma once
// The small components that ride on the floating-text templates:
//   HudEffectScript          holds the text's alpha and position tweens and the object the
//                            text was shown over;
//   HeroHudEffectScript      drifts its placement to the left every frame and bobs it on a
//                            sine of real time (so it runs on while the game is paused);
//   HeroDashHudEffectScript  gives its own 2D body one push when it first starts.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class Rigidbody2D;
namespace ui {
class Label;
class TweenAlpha;
class TweenPosition;
}  // namespace ui
}  // namespace engine

class HudEffectScript : public engine::Component {
  QB_COMPONENT(HudEffectScript)

 public:
  void SetParentObject(engine::GameObject* pObject) { m_pOjbect = engine::MakeHandle(pObject); }
  void RemapReferences(const engine::CloneMap& map) override;

  engine::Handle<engine::GameObject> m_pOjbect;  // nothing reads it
  engine::Handle<engine::ui::TweenAlpha> TA;
  engine::Handle<engine::ui::TweenPosition> TP;
};

class HeroHudEffectScript : public engine::Component {
  QB_COMPONENT(HeroHudEffectScript)

 public:
  void Start() override;
  void LateUpdate() override;
  // Restarts the bob's clock; the height it swings around stays.
  void Reset();
  void RemapReferences(const engine::CloneMap& map) override;

  engine::Handle<engine::ui::Label> DamageLabel;    // set in the template, not used
  engine::Handle<engine::Rigidbody2D> m_Rigidbody;  // set in the template, not used
  engine::Handle<engine::GameObject> mTrans;        // empty: the component does nothing
  float StartTime = 0.f;
  float Y = 0.f;
};

class HeroDashHudEffectScript : public engine::Component {
  QB_COMPONENT(HeroDashHudEffectScript)

 public:
  void Start() override;
  void RemapReferences(const engine::CloneMap& map) override;

  engine::Handle<engine::ui::Label> DamageLabel;  // set in the template, not used
  engine::Handle<engine::Rigidbody2D> m_Rigidbody;
};
