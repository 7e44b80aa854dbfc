#include "monsters/effects/hud_effect_scripts.h"

#include "engine/core/time.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "engine/ui/label.h"
#include "engine/ui/tween.h"
#include "framework/util/util.h"

namespace {
// The drift, in interface units per fixed step, and the bob: 100 units high, a quarter
// turn every 0.3 s.
constexpr float kDriftPerStep = 350.f;
constexpr float kBobDegrees = 90.f;
constexpr float kBobHeight = 100.f;
constexpr float kBobCycle = 0.3f;
// The push a thrown text gets once.
constexpr engine::Vec2 kDashForce{-25.f, 60.f};
}  // namespace

QB_REGISTER_COMPONENT(HudEffectScript) {
  r.Field("TA", &HudEffectScript::TA);
  r.Field("TP", &HudEffectScript::TP);
}

QB_REGISTER_COMPONENT(HeroHudEffectScript) {
  r.Field("DamageLabel", &HeroHudEffectScript::DamageLabel);
  r.Field("m_Rigidbody", &HeroHudEffectScript::m_Rigidbody);
  r.Field("mTrans", &HeroHudEffectScript::mTrans);
}

QB_REGISTER_COMPONENT(HeroDashHudEffectScript) { r.Field("DamageLabel", &HeroDashHudEffectScript::DamageLabel); }

void HudEffectScript::RemapReferences(const engine::CloneMap& map) {
  engine::templates::Remap(TA, map);
  engine::templates::Remap(TP, map);
}

void HeroHudEffectScript::Start() {
  StartTime = static_cast<float>(engine::Time::realtimeSinceStartup());
  if (const engine::GameObject* t = mTrans.get()) Y = t->localPosition().y;
}

void HeroHudEffectScript::Reset() { StartTime = static_cast<float>(engine::Time::realtimeSinceStartup()); }

void HeroHudEffectScript::LateUpdate() {
  engine::GameObject* t = mTrans.get();
  if (!t) return;
  engine::Vec3 p = t->localPosition();
  p.x -= kDriftPerStep * engine::Time::fixedDeltaTime();
  p.y = Y + static_cast<float>(Util::GetSin(kBobDegrees, StartTime, kBobHeight, kBobCycle));
  t->SetLocalPosition(p);
}

void HeroHudEffectScript::RemapReferences(const engine::CloneMap& map) {
  engine::templates::Remap(DamageLabel, map);
  engine::templates::Remap(m_Rigidbody, map);
  engine::templates::Remap(mTrans, map);
}

void HeroDashHudEffectScript::Start() {
  m_Rigidbody = engine::MakeHandle(GetComponent<engine::Rigidbody2D>());
  if (engine::Rigidbody2D* body = m_Rigidbody.get()) body->AddForce(kDashForce);
}

void HeroDashHudEffectScript::RemapReferences(const engine::CloneMap& map) {
  engine::templates::Remap(DamageLabel, map);
  engine::templates::Remap(m_Rigidbody, map);
}
