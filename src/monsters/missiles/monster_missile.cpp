#include "monsters/missiles/monster_missile.h"

#include <cmath>
#include <numbers>

#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "framework/combat/combat_terms.h"
#include "framework/util/util.h"
#include "monsters/missiles/missile_family.h"
#include "monsters/monster_object.h"

using DefineEnum::MonsterMissileType;
using DefineEnum::MonsterType;

namespace {

constexpr float kSpinDegrees = 720.f;
constexpr float kTiltDegrees = 45.f;
constexpr float kTiltStart = -30.f;
constexpr float kArcHeight = 0.2f;
constexpr float kHitDesignX = 175.f;
constexpr float kExitDesignX = -100.f;

data::IHero* FirstHero(const DataManager* dm) {
  if (!dm || dm->HeroManager.empty()) return nullptr;
  return dm->HeroManager.front().lock().get();
}

bool HeroWalks(const DataManager* dm) {
  const data::IHero* hero = FirstHero(dm);
  return hero && hero->isMoving();
}

}  // namespace

void MonsterMissile::Awake() {
  m_transform = gameObject();
  engine::Collider2D* body = GetComponent<engine::CircleCollider2D>();
  if (!body) body = GetComponent<engine::BoxCollider2D>();
  collider = engine::MakeHandle(body);
}

void MonsterMissile::OnTriggerEnter2D(engine::GameObject* other) {
  // One hit per projectile: a second contact (the bodies parting and meeting again on
  // the way to the hit line) must not hurt the hero twice.
  if (!other || !other->CompareTag("Hero") || m_bHitStarted) return;
  m_bHitStarted = true;
  StartCoroutine(MoreMove(), "MoreMove");
}

void MonsterMissile::shoot(engine::Vec3 startPosition, engine::Vec3 endPosition, float mTime, float gap,
                           MonsterMissileType MissileType, float WaitTime) {
  switch (MissileType) {
    case MonsterMissileType::Straight:
    case MonsterMissileType::StraightYRandom:
      StartCoroutine(ShootMissileStraight(WaitTime), "ShootMissileStraight");
      break;
    case MonsterMissileType::Arc:
      StartCoroutine(ShootMissileTime(startPosition, endPosition, mTime, gap, WaitTime), "ShootMissileTime");
      break;
    default: break;
  }
}

engine::Vec3 MonsterMissile::Hide() {
  const engine::Vec3 scale = m_transform->localScale();
  m_transform->SetLocalScale({0.f, 0.f, 0.f});
  return scale;
}

void MonsterMissile::Show(engine::Vec3 scale) { m_transform->SetLocalScale({scale.x, scale.y, 0.f}); }

float MonsterMissile::FlightStep() const {
  const DataManager* dm = DataManager::instance();
  const float step = engine::Time::deltaTime() * (dm ? dm->GameSpeed : 0.f);
  return HeroWalks(dm) ? step * 2.f : step;
}

engine::Routine MonsterMissile::ShootMissileStraight(float WaitTime) {
  const engine::Vec3 scale = Hide();
  if (WaitTime > 0.f) co_await engine::WaitForSeconds(WaitTime);
  Show(scale);
  while (true) {
    if (!whileEnd) {
      engine::GameObject::Destroy(gameObject());
      co_return;
    }
    const float step = CommonHeader::MonsterStraightMissileSpeed * FlightStep();
    Rotation(0.f);
    engine::Vec3 at = m_transform->localPosition();
    at.x -= step;
    m_transform->SetLocalPosition(at);
    if (Util::WorldToUserPosition(at).x < kExitDesignX) whileEnd = false;
    co_await engine::NextFrame();
  }
}

float MonsterMissile::ArcFactor(float heroX, float missileX, float gap) {
  // A thrower set up exactly at the hero's distance 0 would divide by zero; its arc then
  // reaches as far as the hero alone.
  const float share = gap != 0.f ? missileX / gap : 0.f;
  const float f = std::fabs(heroX) + share;
  return std::isfinite(f) ? f : std::fabs(heroX);
}

engine::Routine MonsterMissile::ShootMissileTime(engine::Vec3 startPosition, engine::Vec3 endPosition, float mTime,
                                                 float gap, float WaitTime) {
  const engine::Vec3 scale = Hide();
  if (WaitTime > 0.f) co_await engine::WaitForSeconds(WaitTime);
  Show(scale);
  const DataManager* dm = DataManager::instance();
  data::IHero* hero = FirstHero(dm);
  const float heroX = hero && hero->HeroTransform() ? hero->HeroTransform()->localPosition().x : 0.f;
  const float f = ArcFactor(heroX, m_transform->localPosition().x, gap);
  const float T = mTime * f;
  const float height = f * kArcHeight;
  const float cx = startPosition.x - endPosition.x;
  const float cy = startPosition.y - endPosition.y;
  float e = 0.f;
  startAngles();
  while (true) {
    if (e >= T) {
      m_transform->SetLocalPosition(endPosition);
      co_return;
    }
    e += FlightStep();
    const float p = T > 0.f ? e / T : 1.f;
    m_transform->SetLocalPosition({startPosition.x - cx * p,
                                   startPosition.y - cy * p + std::sin(std::numbers::pi_v<float> * p) * height,
                                   startPosition.z});
    Rotation(p);
    co_await engine::NextFrame();
  }
}

void MonsterMissile::startAngles() {
  const monster_missile::Family& family = monster_missile::FamilyOf(MonsterIndex);
  engine::Vec3 angles = m_transform->localEulerAngles();
  if (family.turning == monster_missile::Turning::Tilt) {
    angles = {0.f, 0.f, kTiltStart};
  } else if (family.turning == monster_missile::Turning::Spin &&
             family.hitEffect == DefineEnum::EffectType::TreeMissileEffect) {
    angles.z += kSpinDegrees * engine::Time::deltaTime();
  }
  m_transform->SetLocalEulerAngles(angles);
}

void MonsterMissile::Rotation(float /*percent*/) {
  const monster_missile::Family& family = monster_missile::FamilyOf(MonsterIndex);
  engine::Vec3 angles = m_transform->localEulerAngles();
  switch (family.turning) {
    case monster_missile::Turning::Spin:
      angles.z += kSpinDegrees * engine::Time::deltaTime();  // frame time: it spins on while paused
      break;
    case monster_missile::Turning::Tilt: angles.z += kTiltDegrees * FlightStep(); break;
    case monster_missile::Turning::None: return;
  }
  m_transform->SetLocalEulerAngles(angles);
}

engine::Routine MonsterMissile::MoreMove() {
  const Util* util = Util::instance();
  const float hitLine = util ? util->getResolutionX(kHitDesignX) : 0.f;
  while (m_transform->localPosition().x > hitLine) co_await engine::NextFrame();

  DataManager* dm = DataManager::instance();
  if (dm) {
    dm->AttackHeroToMonsterMissile(m_fDamage);
    if (eParentMonsterType == MonsterType::LongAttackSwordLock &&
        engine::Random::Range(0, 100) < CommonHeader::MonsterSwordLock) {
      dm->SwordLockMonster();
      if (::MonsterObject* thrower = MonsterObject.get()) thrower->FairyFreeze();
    }
  }
  whileEnd = false;
  if (const auto effect = monster_missile::FamilyOf(MonsterIndex).hitEffect) {
    data::IHero* hero = FirstHero(dm);
    engine::GameObject* heroNode = hero ? hero->HeroTransform() : nullptr;
    if (heroNode) combat::PlayEffect(*effect, heroNode->localPosition());
  }
  engine::GameObject::Destroy(gameObject());
}
