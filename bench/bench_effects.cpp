// One headless frame of the battle's effects at their busiest: every ring pool showing
// (numbers, miss marks, bonus-missile hits, run dust) and 20 fresh effects alive (heal
// glows and critical numbers), refilled outside the timing as they end.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend/headless/headless_backend.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "monsters/effects/effect_manager.h"

namespace {

using DefineEnum::EffectType;

constexpr int kFreshAlive = 20;
// The shortest pooled effect ends after 0.5 s: refill well before.
constexpr int kRefillFrames = 20;

void Refill(EffectManager& m, engine::GameObject* target) {
  for (int i = 0; i < 30; ++i) {
    m.HudEffect(EffectType::HeroDamageText, target, -100, false);
    m.HudEffect(EffectType::BonusMissileEffect, target, -100, false);
    m.HudEffect(EffectType::MonsterFairyDamageText, target, -100, false);
  }
  for (int i = 0; i < 10; ++i) {
    m.HudEffect(EffectType::HeroMissEffect, target, 0, false);
    m.PlayEffect(EffectType::BonusMissileEffect, target, target);
  }
  for (int i = 0; i < 5; ++i) {
    m.HudEffect(EffectType::DamageText, target, -100, false);
    m.PlayEffect(EffectType::RunDust, target, target);
  }
  for (int i = 0; m.FreshEffectCount() < kFreshAlive; ++i) {
    if (i % 2) m.PlayEffect(EffectType::HealEffect, target->localPosition());
    else m.HudEffect(EffectType::HeroCriticalEffect, target, -100, false);
  }
}

void BM_EffectsFrameEveryPoolBusy(benchmark::State& state) {
  engine::Engine eng(std::make_unique<engine::HeadlessBackend>());
  engine::RenderModule::Install();
  engine::GameObject::Create("DamageEffectPanel");
  engine::GameObject* world = engine::GameObject::Create("ParticleParent");
  engine::GameObject* target = engine::GameObject::Create("Hero", world);
  target->SetLocalPosition({-0.3f, -0.2f, 0});
  EffectManager* manager = EffectManager::instance();
  manager->EffectInitialize();
  if (!manager->MissingResources().empty()) {
    state.SkipWithError("an effect template is missing");
    return;
  }
  eng.RunFrame();
  long frame = 0;
  for (auto _ : state) {
    if (frame++ % kRefillFrames == 0) {
      state.PauseTiming();
      Refill(*manager, target);
      state.ResumeTiming();
    }
    eng.RunFrame();
  }
  state.counters["fresh_alive"] = static_cast<double>(manager->FreshEffectCount());
}
BENCHMARK(BM_EffectsFrameEveryPoolBusy);

}  // namespace
