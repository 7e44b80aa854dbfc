#include "monsters/effects/particle_effect_object.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/template_cache.h"

namespace {
// The rendering layer of pooled particles.
constexpr int kParticleLayer = 5;
}  // namespace

QB_REGISTER_COMPONENT(ParticleEffectObject) {}

void ParticleEffectObject::Initialize(std::string_view path) {
  engine::GameObject* self = gameObject();
  if (const auto tmpl = engine::templates::TemplateCache::Load(path)) {
    if (engine::GameObject* copy =
            engine::templates::Instantiate(*tmpl, engine::Vec3(0, 0, 10), engine::Vec3(), self)) {
      mObject = engine::MakeHandle(copy);
      mParticleSystem = engine::MakeHandle(copy->GetComponentInChildren<engine::ParticleSystem>(true));
    }
  }
  if (!mObject)
    engine::log::Error("particle template \"" + std::string(path) + "\" loads nothing; its effect stays idle");
  self->SetLayer(kParticleLayer);
  mEffectState = DefineEnum::EffectState::None;
  self->SetActive(false);
}

void ParticleEffectObject::Play(engine::Vec3 pos, engine::Vec3 scale, engine::Quat rotate, float completeTime) {
  if (!mObject) return;
  mEffectState = DefineEnum::EffectState::Play;
  mPlayTime = 0.f;
  mCompleteTime = completeTime;
  engine::GameObject* self = gameObject();
  self->SetActive(true);
  self->SetPosition(pos);
  self->SetLocalScale(scale);
  self->SetLocalEulerAngles(rotate.ToEuler());
  if (engine::ParticleSystem* ps = mParticleSystem.get()) ps->Play();
}

void ParticleEffectObject::Update() {
  if (mEffectState != DefineEnum::EffectState::Play) return;
  mPlayTime += engine::Time::deltaTime();
  if (mCompleteTime <= mPlayTime) {
    if (engine::ParticleSystem* ps = mParticleSystem.get()) ps->Stop();
    gameObject()->SetActive(false);
    mEffectState = DefineEnum::EffectState::None;
    mPlayTime = 0.f;
  }
}
