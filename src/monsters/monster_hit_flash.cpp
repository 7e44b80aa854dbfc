// The look of a hit: a shake and an orange flash of the skeleton's tint, and the knock-back
// that a monster offers.
#include <algorithm>

#include "data/data_manager.h"
#include "engine/core/time.h"
#include "engine/skeleton/skeleton_animation.h"
#include "monsters/monster_object.h"

namespace {

constexpr float kShakeTime = 0.05f;
constexpr float kShake = 0.01f;
constexpr float kToOrange = 0.09f;
constexpr float kBack = 0.04f;
constexpr float kOrangeGreen = 100.f / 255.f;
constexpr float kPushTime = 0.07f;
constexpr float kPush = 0.1f;

// Sets the tint's colour, keeping its alpha (a fading monster keeps its fade).
void Tint(engine::SkeletonAnimation* skeleton, float r, float g, float b) {
  if (!skeleton) return;
  engine::Color c = skeleton->color();
  c.r = r;
  c.g = g;
  c.b = b;
  skeleton->SetColor(c);
}

}  // namespace

engine::Routine MonsterObject::DamageEffect() {
  if (DataManager* dm = DM()) StartCoroutine(dm->ObjectShake(gameObject(), kShakeTime, kShake));
  constexpr float h = kOrangeGreen;
  float c = 0.f;
  while (c < kToOrange) {
    c += engine::Time::deltaTime();
    const float t = std::min(c / kToOrange, 1.f);
    Tint(AnimationObject.get(), 1.f, 1.f - t * (1.f - h), 1.f - t);
    co_await engine::NextFrame();
  }
  Tint(AnimationObject.get(), 1.f, h, 0.f);
  c = 0.f;
  while (c < kBack) {
    c += engine::Time::deltaTime();
    const float t = std::min(c / kBack, 1.f);
    Tint(AnimationObject.get(), 1.f, h + t * (1.f - h), t);
    co_await engine::NextFrame();
  }
  Tint(AnimationObject.get(), 1.f, 1.f, 1.f);
}

engine::Routine MonsterObject::AttackNuckBackAnimation() {
  bDamagingFlag = true;
  // Out by kPush, then back, each over kPushTime of game time; nothing moves while paused.
  for (const float direction : {1.f, -1.f}) {
    const float from = gameObject()->localPosition().x;
    float elapsed = 0.f;
    while (elapsed < kPushTime) {
      const DataManager* dm = DM();
      if (!dm || dm->m_bGamePause) {
        co_await engine::NextFrame();
        continue;
      }
      elapsed = std::min(kPushTime, elapsed + engine::Time::deltaTime() * dm->GameSpeed);
      engine::Vec3 at = gameObject()->localPosition();
      at.x = from + direction * kPush * (elapsed / kPushTime);
      gameObject()->SetLocalPosition(at);
      co_await engine::NextFrame();
    }
  }
  bDamagingFlag = false;
}
