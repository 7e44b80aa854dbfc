// The monster's states: the melee routine, contact with the hero and the walk to the stop
// line, the end of its animations, stopping and resuming around the hero's death, and the
// end of a death.
#include <string>

#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/combat/combat_terms.h"
#include "framework/util/util.h"
#include "monsters/monster_kinds.h"
#include "monsters/monster_object.h"

using DefineEnum::CharacterState;
using DefineEnum::GameMode;
using DefineEnum::SkillType;

namespace {

constexpr float kWalkFactor = 50.f;
constexpr float kWalkWrapX = -5.f;
constexpr float kEscapeDesignX = 700.f;
constexpr float kBossDeadSpeed = 1.f;
constexpr float kDeadSpeed = 3.f;
constexpr double kDieMotionWait = 0.2;

// Stop lines in design x by lane: the outer lanes stop first.
float StopLine(int32_t lane) {
  switch (lane) {
    case 1:
    case 5: return Util::UserToWorldPosition({270.f, 0.f, 0.f}).x;
    case 2:
    case 4: return Util::UserToWorldPosition({285.f, 0.f, 0.f}).x;
    case 3: return Util::UserToWorldPosition({300.f, 0.f, 0.f}).x;
    default: return 0.f;
  }
}

bool HeroDown(data::IHero* hero) { return hero && combat::Dying(hero->Stat().CharacterState()); }

}  // namespace

const MonsterObject::StepRules MonsterObject::kMeleeRules{
    &MonsterObject::AttackStep, &MonsterObject::WalkStep, true, false, true, nullptr, nullptr};

engine::Routine MonsterObject::NormalAttackMonster() {
  while (true) {
    SharedStep(kMeleeRules);
    co_await engine::NextFrame();
  }
}

void MonsterObject::SharedStep(const StepRules& rules) {
  const DataManager* dm = DM();
  const float frame = engine::Time::deltaTime();
  const float gameTime = frame * (dm ? dm->GameSpeed : 0.f);
  if (rules.everyFrame) (this->*rules.everyFrame)(gameTime);
  switch (State()) {
    case CharacterState::NONE: m_Stat.SetNowCoolTime(m_Stat.NowCoolTime() + gameTime); break;
    case CharacterState::ATTACK:
      (this->*rules.attack)(gameTime);
      if (rules.dyingFromAttack && m_Stat.HP() < 0) SetState(CharacterState::DYING);
      break;
    case CharacterState::MOVE: (this->*rules.move)(gameTime); break;
    case CharacterState::STOP: SetState(CharacterState::NONE); break;
    case CharacterState::DYING:
      DyingStep(rules.bossDeadSlow && bBossMonsterFlag ? kBossDeadSpeed : kDeadSpeed);
      if (rules.afterDying) (this->*rules.afterDying)();
      break;
    case CharacterState::DIE:
      if (HeroRuns()) WalkStep(gameTime);
      break;
    default: m_Stat.SetNowCoolTime(m_Stat.NowCoolTime() + (rules.gameClockElsewhere ? gameTime : frame)); break;
  }
}

void MonsterObject::AttackStep(float gameTime) {
  m_Stat.SetNowCoolTime(m_Stat.NowCoolTime() + gameTime);
  if (bFreezeFlag) return;
  StrikeWhenReady();
}

void MonsterObject::StrikeWhenReady() {
  AttackSpeedSet();
  const DataManager* dm = DM();
  if (m_Stat.NowCoolTime() >= fCoolTime && AnimationObject && dm) {
    PlayAnimation("attack", false,
                  combat::UsableAttackSpeed(m_Stat.AttSpeed()) * dm->GameSpeed * fFreezeMoveSpeedAnimationBackup);
    SetState(CharacterState::ATTACKING);
    StartCoroutine(AttackProcess(), "AttackProcess");
  }
}

float MonsterObject::WalkAmount(float gameTime) const { return m_Stat.MoveSpeed() * kWalkFactor * gameTime; }

void MonsterObject::WalkStep(float gameTime) {
  float distance = WalkAmount(gameTime);
  if (HeroRuns()) distance += CommonHeader::MonsterAccSpeed * gameTime;
  MoveLeft(distance, true);
}

void MonsterObject::MoveLeft(float distance, bool clamp) {
  engine::GameObject& self = *gameObject();
  engine::Vec3 at = self.localPosition();
  at.x -= distance;
  if (clamp && at.x < kWalkWrapX) at.x = 0.f;
  self.SetLocalPosition(at);
}

void MonsterObject::DyingStep(float deadSpeed) {
  LeaveMonsterLists();
  SetState(CharacterState::DIE);
  if (engine::Collider2D* box = m_BoxCollider.get()) box->SetEnabled(false);
  PlayAnimation("dead", false, deadSpeed);
  DropGoldAndTicket();
}

void MonsterObject::DropGoldAndTicket() {
  DataManager* dm = DM();
  if (!dm) return;
  // The gold is rolled in every mode; only the normal mode drops it.
  const int32_t gold = engine::Random::Range(m_Stat.DropGoldMin(), m_Stat.DropGoldMax());
  if (dm->eGameMode != GameMode::Single) return;
  const engine::Vec3 at = gameObject()->localPosition();
  if (bBossMonsterFlag) dm->BossCreateCoin(at.x, at.y, at.z, gold, CreateGround);
  else dm->CreateCoin(at.x, at.y, at.z, gold, CreateGround, false);
  dm->CreateTicket(at.x, at.y, at.z, 1, CreateGround, false);
}

void MonsterObject::OnTriggerEnter2D(engine::GameObject* other) {
  if (!other || !other->CompareTag("Hero") || m_bTrigger) return;
  m_bTrigger = true;
  DataManager* dm = DM();
  data::IHero* hero = Hero();
  if (dm && hero) {
    const CharacterState heroState = hero->Stat().CharacterState();
    if (!combat::Dying(heroState) && heroState != CharacterState::NONE) {
      dm->MonsterAttackList.push_back(SharedMonster());
      dm->ViewUpMonster();
    }
  }
  StartCoroutine(MoreMove(), "MoreMove");
}

engine::Routine MonsterObject::MoreMove() {
  const float stopLine = StopLine(CreateGround);
  while (gameObject()->localPosition().x > stopLine) co_await engine::NextFrame();

  if (const auto atStopLine = HooksOf(m_eMonsterType).atStopLine; atStopLine && (this->*atStopLine)()) co_return;
  if (!HeroDown(Hero()) && !combat::Dying(State())) SetState(CharacterState::ATTACK);
}

// Now and then it runs back to the far side instead of fighting, out of the attack list.
bool MonsterObject::Escape() {
  if (engine::Random::Range(0, 100) >= CommonHeader::MonsterEscapePercent) return false;
  engine::GameObject& self = *gameObject();
  engine::Vec3 at = self.localPosition();
  at.x = Util::UserToWorldPosition({kEscapeDesignX, 0.f, 0.f}).x;
  self.SetLocalPosition(at);
  if (DataManager* dm = DM()) {
    const data::IMonster* me = this;
    std::erase_if(dm->MonsterAttackList, [me](const auto& entry) { return entry.lock().get() == me; });
  }
  m_bTrigger = false;
  return true;
}

void MonsterObject::CompleteListener(const engine::TrackEntry& entry) {
  const std::string& name = entry.animationName();
  if (name == "attack") {
    if (monster_kind::MissileKind(m_eMonsterType)) {
      if (State() != CharacterState::MOVE) return;
      const DataManager* dm = DM();
      PlayAnimation("walking", true, RunAnimationSpeed * (dm ? dm->GameSpeed : 0.f) * fFreezeMoveSpeedAnimationBackup);
      MissileAttackFlag = false;
      return;
    }
    // The swing is over. Only a monster still swinging goes back to attacking: one that
    // was stopped meanwhile stays stopped (its resume state already says ATTACK), and a
    // dying or dead one stays on its way out.
    if (State() == CharacterState::ATTACKING) SetState(CharacterState::ATTACK);
    if (!combat::Dying(State())) m_Stat.SetNowCoolTime(0.f);
  } else if (name == "dead") {
    StartCoroutine(DieMotion(), "DieMotion");
  }
}

engine::Routine MonsterObject::DieMotion() {
  if (engine::GameObject* bar = HpBar.get()) bar->SetActive(false);
  co_await engine::WaitForSeconds(kDieMotionWait);
  if (engine::GameObject* bar = HpBar.get()) engine::GameObject::Destroy(bar);
  HpBar.reset();
  if (DataManager* dm = DM()) {
    dm->ViewUpMonster();
    dm->GameClearCheck();
    dm->AddMonsterKill(m_nIndex);
  }
  DestroyParts(false);
  engine::GameObject::Destroy(gameObject());
}

void MonsterObject::AttackSpeedSet() {
  const DataManager* dm = DM();
  const float base = m_Stat.CoolTime();
  fCoolTime = base;
  if (!dm || dm->eGameMode == GameMode::Boss) return;
  if (bFreezeFlag && combat::SkillActive(*dm, SkillType::AreaOfEffectFreeze))
    fCoolTime = base + base * combat::SkillAbility(*dm, SkillType::AreaOfEffectFreeze);
}

void MonsterObject::MonsterStop() {
  // A dying or dead monster is on its way out: stopping it would cut its death short.
  if (combat::Dying(State())) return;
  switch (State()) {
    case CharacterState::STOP:
    case CharacterState::NONE:
      // Already stopped (the hero's death, then the wave's end): the state to resume stays.
      if (BackupStat == CharacterState::NONE || BackupStat == CharacterState::STOP) BackupStat = CharacterState::MOVE;
      break;
    case CharacterState::ATTACKING:
      BackupStat = CharacterState::ATTACK;  // its swing will not be playing on the way back
      break;
    default: BackupStat = State(); break;
  }
  if (m_bTrigger) BackupStat = CharacterState::ATTACK;
  SetState(CharacterState::STOP);
}

void MonsterObject::RevivalStateReset() {
  if (combat::Dying(State())) return;
  if (m_bTrigger) SetState(CharacterState::ATTACK);
  else SetState(BackupStat == CharacterState::NONE ? CharacterState::MOVE : BackupStat);
}
