// The small timed effects of combat: camera shake, object shake and the sword lock. All
// count game time (frame time x GameSpeed), so they stand still while the game is paused.
#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"

namespace {

constexpr float kObjectShakeDelay = 0.03f;

engine::Routine SwordLock(DataManager& dm) {
  if (auto gm = dm.GM.lock()) gm->SetSwordNoToMonsterFlag(true);
  float t = 0.f;
  while (t < CommonHeader::HeroStunTime) {
    t += engine::Time::deltaTime() * dm.GameSpeed;
    co_await engine::NextFrame();
  }
  // A lock started meanwhile is cut short: whichever ends first clears the flag.
  if (auto gm = dm.GM.lock()) gm->SetSwordNoToMonsterFlag(false);
}

}  // namespace

engine::Routine DataManager::CameraShake(float duration, float strength) {
  const auto camera = [this]() -> engine::GameObject* {
    const auto gm = GM.lock();
    return gm ? gm->camTransform() : nullptr;
  };
  float t = 0.f;
  while (t < duration) {
    if (engine::GameObject* cam = camera()) cam->SetLocalPosition(engine::Random::insideUnitSphere() * strength);
    t += engine::Time::deltaTime() * GameSpeed;
    co_await engine::NextFrame();
  }
  if (engine::GameObject* cam = camera()) cam->SetLocalPosition({0.f, 0.f, 0.f});
}

engine::Routine DataManager::ObjectShake(engine::GameObject* trans, float EndTime, float Shake) {
  const engine::Handle<engine::GameObject> target(trans);
  float t = 0.f;
  while (t < kObjectShakeDelay) {
    t += engine::Time::deltaTime() * GameSpeed;
    co_await engine::NextFrame();
  }
  if (!target) co_return;
  const engine::Vec3 origin = target->localPosition();
  while (t < EndTime) {
    if (!target) co_return;
    target->SetLocalPosition(origin + engine::Random::insideUnitSphere() * Shake);
    t += engine::Time::deltaTime() * GameSpeed;
    co_await engine::NextFrame();
  }
  if (target) target->SetLocalPosition(origin);
}

void DataManager::SwordLockMonster() { StartCoroutine(SwordLock(*this), "SwordLock"); }
