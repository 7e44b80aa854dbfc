#include "battle/projectiles/bonus_missile.h"

#include <cmath>
#include <numbers>

#include "data/data_manager.h"
#include "data/ports/fighters.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/util/util.h"

using DefineEnum::EffectType;

namespace battle {

namespace {

// The aim point: this high above the target's feet.
constexpr float kAimRaise = 0.05f;
constexpr float kFramesPerSecond = 60.f;

engine::Vec3 AimOf(const data::IMonster& target, float raise) {
  const engine::GameObject* node = target.Monstertransform();
  const engine::Vec3 at = node ? node->localPosition() : engine::Vec3{};
  return Util::WorldToUserPosition({at.x, at.y + raise, 0.f});
}

}  // namespace

void MissileCurve::Begin(engine::Vec3 start, int side, float amplitude) {
  m_vStart = start;
  m_fRateX = m_fRateY = 0.f;
  m_fProgress = 0.f;
  m_nSide = side;
  m_fAmplitude = amplitude;
}

engine::Vec3 MissileCurve::Step(engine::Vec3 aim) {
  const float p = m_fProgress;
  const float m = p > 1.f ? kFramesPerSecond : kFramesPerSecond * p;
  const engine::Vec3 gap = aim - m_vStart;
  // Each axis moves by the previous step's factor raised to m: sign(gap) x |gap|^p from the
  // second step on, nothing on the first.
  const auto axis = [m](float& rate, float g) {
    float offset = std::pow(rate, m);
    rate = Util::getAccelRate(std::fabs(g), 1.f);
    return g > 0.f ? offset : -offset;
  };
  const float ox = axis(m_fRateX, gap.x);
  const float oy = axis(m_fRateY, gap.y);
  // The wobble fans the missiles out up-left or down-left; 0 at both ends of the flight.
  const double w =
      std::sin(std::numbers::pi * static_cast<double>(p)) * static_cast<double>(m_fAmplitude) * static_cast<double>(m);
  const float wf = static_cast<float>(w);
  return {m_vStart.x + ox - wf, m_nSide == 1 ? m_vStart.y + oy + wf : m_vStart.y + oy - wf, m_vStart.z};
}

DataManager* BonusMissile::DM() const { return DataManager::instance(); }

void BonusMissile::ShootMissile(const std::shared_ptr<data::IMonster>& ArriavalObject) {
  Component::gameObject()->SetActive(true);
  m_target = ArriavalObject;
  Begin(Flight::Homing);
  m_fElapsed = 0.f;
  StepHoming();
}

void BonusMissile::ShootMissile(engine::Vec3 ArrivalPos) {
  m_target.reset();
  m_vFixedAim = Util::WorldToUserPosition(ArrivalPos);
  Begin(Flight::FixedPoint);
  m_dStartTime = engine::Time::realtimeSinceStartup();
  StepFixedPoint();
}

void BonusMissile::Begin(Flight flight) {
  // A missile handed out again while it flies leaves its old flight here.
  m_eFlight = flight;
  const engine::Vec3 start = Util::WorldToUserPosition(Component::gameObject()->localPosition());
  const int side = engine::Random::Range(0, 2);
  const float amplitude = engine::Random::Range(1.f, 3.f);
  m_curve.Begin(start, side, amplitude);
  m_nLaunchFrame = engine::Time::frameCount();
}

void BonusMissile::Update() {
  // The launch made this frame's step.
  if (m_nLaunchFrame == engine::Time::frameCount()) return;
  if (m_eFlight == Flight::Homing) StepHoming();
  else if (m_eFlight == Flight::FixedPoint) StepFixedPoint();
}

bool BonusMissile::ArrivalSeen() const {
  // Contacts are found in the physics steps, which some frames have none of: the missile
  // waits at the aim point until one step has seen it there, so an arrival never misses.
  return engine::Time::fixedTime() != m_dArrivalStep;
}

bool BonusMissile::StepHoming() {
  if (m_curve.progress() >= 1.f) {
    if (!ArrivalSeen()) return true;
    End();
    return false;
  }
  const DataManager* dm = DM();
  m_fElapsed += engine::Time::deltaTime() * (dm ? dm->GameSpeed : 0.f);
  m_curve.SetProgress(m_fElapsed / MissileCurve::kFlightSeconds);
  const std::shared_ptr<data::IMonster> target = m_target.lock();
  if (!target || !target->Monstertransform()) {
    End();
    return false;
  }
  // Re-aimed at every step, the first included, so the launch's own aim is never flown.
  const engine::Vec3 at = m_curve.Step(AimOf(*target, kAimRaise));
  Component::gameObject()->SetLocalPosition(Util::UserToWorldPosition(at));
  if (m_curve.progress() >= 1.f) m_dArrivalStep = engine::Time::fixedTime();
  return true;
}

bool BonusMissile::StepFixedPoint() {
  if (m_curve.progress() >= 1.f) {
    End();
    return false;
  }
  // The monotonic clock, as the drops' flights: a device clock change cannot stretch it.
  const double elapsed = engine::Time::realtimeSinceStartup() - m_dStartTime;
  m_curve.SetProgress(static_cast<float>(elapsed / MissileCurve::kFlightSeconds));
  Component::gameObject()->SetLocalPosition(Util::UserToWorldPosition(m_curve.Step(m_vFixedAim)));
  return true;
}

void BonusMissile::OnDisable() {
  m_eFlight = Flight::None;
  m_target.reset();
}

void BonusMissile::End() {
  m_eFlight = Flight::None;
  m_target.reset();
  Component::gameObject()->SetActive(false);
}

void BonusMissile::OnTriggerEnter2D(engine::GameObject* other) {
  if (!other || !other->CompareTag("Monster")) return;
  auto* monster = other->GetComponent<data::IMonster>();
  auto* component = dynamic_cast<engine::Component*>(monster);
  if (!component) return;
  const auto shared = std::dynamic_pointer_cast<data::IMonster>(component->shared_from_this());
  if (DataManager* dm = DM()) {
    if (const auto effects = dm->BattlePorts.effects.lock())
      effects->PlayEffect(EffectType::BonusMissileEffect, monster->Monstertransform(), monster->Monstertransform());
    dm->AttackBonusMissileMonster(shared);
  }
  End();
}

}  // namespace battle
