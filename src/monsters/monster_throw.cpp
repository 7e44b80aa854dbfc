// The throwers: their routine, which throws whenever the cool-down is full (walking as well
// as at the hero) and stands still while the throw plays, and the throw itself.
#include <algorithm>

#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/templates/instantiate.h"
#include "framework/util/util.h"
#include "monsters/missiles/missile_family.h"
#include "monsters/missiles/monster_missile.h"
#include "monsters/monster_object.h"

using DefineEnum::CharacterState;
using DefineEnum::MonsterMissileType;
using DefineEnum::MonsterType;

namespace {

constexpr float kArcRise = 0.04f;
constexpr float kStartDepth = -35.f;
constexpr float kAimRise = 0.1f;
constexpr float kArcTime = 1.5f;
constexpr float kYRandomMin = 0.01f;
constexpr float kYRandomMax = 0.07f;

MonsterMissileType MissileTypeOf(MonsterType kind) {
  switch (kind) {
    case MonsterType::LongAttackArc: return MonsterMissileType::Arc;
    case MonsterType::LongAttackYRandom: return MonsterMissileType::StraightYRandom;
    default: return MonsterMissileType::Straight;
  }
}

}  // namespace

const MonsterObject::StepRules MonsterObject::kThrowerRules{
    &MonsterObject::ThrowerAttackStep, &MonsterObject::ThrowerMoveStep, false, true, false, nullptr, nullptr};

engine::Routine MonsterObject::LongAttackMonster() {
  while (true) {
    SharedStep(kThrowerRules);
    co_await engine::NextFrame();
  }
}

void MonsterObject::ThrowerAttackStep(float gameTime) {
  AttackSpeedSet();
  m_Stat.SetNowCoolTime(m_Stat.NowCoolTime() + gameTime);
  if (bFreezeFlag) return;
  ThrowWhenReady();  // from where it stands: a thrower never swings
}

void MonsterObject::ThrowerMoveStep(float gameTime) {
  const float walk = WalkAmount(gameTime);
  const float scroll = CommonHeader::MonsterAccSpeed * gameTime;
  const data::IHero* hero = Hero();
  const bool onePunch = hero && hero->OnePunchRunningFlag();
  const bool heroRuns = hero && hero->isMoving();
  float distance = 0.f;
  if (onePunch || (!MissileAttackFlag && heroRuns)) distance = walk + scroll;
  else if (!MissileAttackFlag) distance = walk;
  else if (heroRuns) distance = scroll;
  MoveLeft(distance, false);
  m_Stat.SetNowCoolTime(m_Stat.NowCoolTime() + gameTime);
  if (bFreezeFlag) return;  // frozen: no throw and no clamp this frame
  AttackSpeedSet();
  ThrowWhenReady();
  MoveLeft(0.f, true);
}

void MonsterObject::ThrowWhenReady() {
  if (m_Stat.NowCoolTime() >= fCoolTime && AnimationObject) MonsterMissileAttack(MissileTypeOf(m_eMonsterType));
}

void MonsterObject::MonsterMissileAttack(MonsterMissileType MissileType) {
  DataManager* dm = DM();
  if (!dm) return;
  MissileAttackFlag = true;
  PlayAnimation("attack", false, m_Stat.AttSpeed() * dm->GameSpeed * fFreezeMoveSpeedAnimationBackup);
  m_Stat.SetNowCoolTime(0.f);
  std::erase_if(MissileList, [](const engine::Handle<engine::GameObject>& missile) { return !missile; });
  // A row without a template has nothing to throw; its cool-down and walk go on.
  if (!MissileObject) return;

  const monster_missile::Family& family = monster_missile::FamilyOf(m_nIndex);
  engine::GameObject& self = *gameObject();
  engine::GameObject* object = engine::templates::Instantiate(*MissileObject, {}, self.eulerAngles(), self.parent());
  auto* missile = object ? object->GetComponent<MonsterMissile>() : nullptr;
  if (!missile) {
    if (object) engine::GameObject::Destroy(object);
    return;
  }
  const engine::Vec3 at = self.localPosition();
  engine::Vec3 start{at.x, at.y, kStartDepth};
  switch (MissileType) {
    case MonsterMissileType::Arc: start.y += kArcRise; break;
    case MonsterMissileType::Straight:
      start.x += family.dx;
      start.y += family.dy;
      break;
    case MonsterMissileType::StraightYRandom: start.y += engine::Random::Range(kYRandomMin, kYRandomMax); break;
    default: break;
  }
  object->SetLocalPosition(start);
  if (const Util* util = Util::instance()) util->setScale(object, {family.scale, family.scale, 1.f});

  const engine::GameObject* heroNode = HeroNode();
  const engine::Vec3 heroAt = heroNode ? heroNode->localPosition() : engine::Vec3{};
  const engine::Vec3 end{heroAt.x, heroAt.y + kAimRise, heroAt.z};

  const bool critical = m_Stat.CriticalPercent() > static_cast<float>(engine::Random::Range(0, 100));
  const float attack = static_cast<float>(m_Stat.Att());
  missile->m_fDamage = critical ? attack * m_Stat.Critical() : attack;
  missile->MonsterObject = engine::MakeHandle(this);
  missile->eParentMonsterType = m_eMonsterType;
  missile->MonsterIndex = m_nIndex;
  // Thrown while the game stands (speed 0) the arc takes its time at speed 1, not for ever.
  const float flightTime = dm->GameSpeed > 0.f ? kArcTime / dm->GameSpeed : kArcTime;
  missile->shoot(start, end, flightTime, m_fConstGap, MissileType, family.wait);
  MissileList.push_back(engine::MakeHandle(object));
}

void MonsterObject::FairyFreeze() { Words("MonsterSkillText_LongAttackSwordLock"); }
