// A monster's melee blow on the hero with the blows of its kind, and its kind's effect on
// the hero when the blow has landed.
#include <algorithm>

#include "data/combat_rules.h"
#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "framework/combat/combat_terms.h"
#include "framework/sound/battle_sounds.h"
#include "monsters/monster_object.h"

using DefineEnum::EffectType;
using DefineEnum::GameMode;
using DefineEnum::SkillType;

namespace {

constexpr float kWindUp = 0.7f;
constexpr float kBossWindUp = 0.25f;
constexpr float kEarthQuakeFactor = 4.f;
constexpr float kSuperAttackFactor = 3.f;
constexpr float kShakeTime = 0.12f;
constexpr float kEarthQuakeShake = 0.003f;
constexpr float kBlowSoundVolume = 0.6f;

// The blow's speed while the freeze skill holds: its wind-up lasts (1 + ability) times as
// long, as its blow interval does. (Taken as 1 - ability, an ability of 1 or more, which
// the skill table always has, would make the wait endless or negative.)
float BlowSpeed(const DataManager& dm, float attackSpeed) {
  const float speed = combat::UsableAttackSpeed(attackSpeed);
  if (!combat::NormalMode(dm) || !combat::SkillActive(dm, SkillType::AreaOfEffectFreeze)) return speed;
  const float ability = std::max(0.f, combat::SkillAbility(dm, SkillType::AreaOfEffectFreeze));
  return speed / (1.f + ability);
}

bool Roll(int32_t percent) { return data::RollPercent(static_cast<float>(percent)); }

engine::Vec3 PositionOf(const engine::GameObject* node) { return node ? node->localPosition() : engine::Vec3{}; }

}  // namespace

engine::Routine MonsterObject::AttackProcess() {
  DataManager* dm = DM();
  if (!dm) co_return;
  const float speed = BlowSpeed(*dm, m_Stat.AttSpeed());
  const bool critical = m_Stat.CriticalPercent() > static_cast<float>(engine::Random::Range(0, 100));
  const float attack = static_cast<float>(m_Stat.Att());
  float damage = critical ? attack * m_Stat.Critical() : attack;

  const KindHooks& hooks = HooksOf(m_eMonsterType);
  if (hooks.chargeBlow) (this->*hooks.chargeBlow)(damage);

  // The wind-up in game time: it stands still while paused and hurries under the speed buff.
  const float windUp = (dm->eGameMode == GameMode::Boss ? kBossWindUp : kWindUp) / speed;
  float elapsed = 0.f;
  while (elapsed < windUp) {
    co_await engine::NextFrame();
    elapsed += GameFrame();
  }
  // Killed during the wind-up: the blow never lands.
  if (combat::Dying(State())) co_return;
  if (hooks.landBlow) (this->*hooks.landBlow)(damage);
  if (DataManager* now = DM()) now->AttackHeroToMonster(damage, SharedMonster(), critical);
}

void MonsterObject::EarthQuakeBlow(float& damage) {
  DataManager* dm = DM();
  if (!Roll(CommonHeader::MonsterSuperAttackPercent) || !dm) return;
  damage *= kEarthQuakeFactor;
  StartCoroutine(dm->CameraShake(kShakeTime, kEarthQuakeShake));
  combat::PlayEffect(EffectType::MonsterSuperAttack, PositionOf(HeroNode()));
  battle_sound::Play(*dm, OrvSound::eSound::SFX_DaggerAttack_01, kBlowSoundVolume);
  Words("MonsterSkillText_EarthQuake");
}

void MonsterObject::SuperAttackBlow(float& damage) {
  const DataManager* dm = DM();
  if (!Roll(CommonHeader::MonsterSuperAttackPercent) || !dm) return;
  Words("MonsterSkillText_SuperAttack");
  damage *= kSuperAttackFactor;
  combat::PlayEffect(EffectType::MonsterSuperAttack, PositionOf(HeroNode()));
  battle_sound::Play(*dm, OrvSound::eSound::SFX_DaggerAttack_01, kBlowSoundVolume);
}

// Once in its life, at the end of a wind-up.
void MonsterObject::AngryBlow(float& damage) {
  if (isAngryAttack || !Roll(CommonHeader::MonsterAngryPercent)) return;
  Words("MonsterSkillText_AngryMonster");
  damage *= CommonHeader::MonsterAngryAttackAcc;
  isAngryAttack = true;
}

void MonsterObject::SkillAttack() {
  if (const auto afterBlow = HooksOf(m_eMonsterType).afterBlow) (this->*afterBlow)();
}

void MonsterObject::StunHero() {
  data::IHero* hero = Hero();
  if (!hero || !Roll(CommonHeader::HeroStunPercent)) return;
  Words("MonsterSkillText_Stun");
  hero->SetHeroStun();
}

void MonsterObject::PoisonHero() {
  data::IHero* hero = Hero();
  if (!hero || !Roll(CommonHeader::HeroPoisonPercent)) return;
  hero->SetHeroPoison();
  Words("MonsterSkillText_Poison");
}

void MonsterObject::Words(const char* textKey) {
  const DataManager* dm = DM();
  if (const auto effects = dm ? dm->BattlePorts.effects.lock() : nullptr)
    effects->SkillUseTextEffect(EffectType::SkillUseStartEffect, gameObject(), textKey, false);
}

void MonsterObject::AttachEffect(EffectType type) { combat::AttachEffect(type, gameObject()); }
