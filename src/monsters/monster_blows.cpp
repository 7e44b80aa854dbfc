// A monster's melee blow on the hero, its kind's effect on the hero, and the hits it takes
// with the bookkeeping of its death. The kind reactions to hits (revival, invincibility,
// self-destruction, the shield) and the hit presentation beyond the damage text come with
// the monsters' special behaviours.
#include <cmath>

#include "battle/battle_sounds.h"
#include "battle/combat_terms.h"
#include "battle/hero_object.h"
#include "data/combat_rules.h"
#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/core/time.h"
#include "engine/ui/widget.h"  // before the slider, whose inline setters need it
#include "engine/ui/slider.h"
#include "monsters/monster_object.h"

using DefineEnum::AchievementConditionType;
using DefineEnum::CharacterState;
using DefineEnum::EffectType;
using DefineEnum::FairyAbilityType;
using DefineEnum::FairyType;
using DefineEnum::GameMode;
using DefineEnum::MonsterType;
using DefineEnum::SkillType;

namespace {

constexpr float kWindUp = 0.7f;
constexpr float kBossWindUp = 0.25f;
constexpr float kDamageVolume = 0.8f;
constexpr int32_t kKillScoreRows = 1000;

// The blow's speed while the freeze skill holds: its wind-up lasts (1 + ability) times as
// long, as its blow interval does. (Taken as 1 - ability, an ability of 1 or more, which
// the skill table always has, would make the wait endless or negative.)
float BlowSpeed(const DataManager& dm, float attackSpeed) {
  const float speed = combat::UsableAttackSpeed(attackSpeed);
  if (!combat::NormalMode(dm) || !combat::SkillActive(dm, SkillType::AreaOfEffectFreeze)) return speed;
  const float ability = std::max(0.f, combat::SkillAbility(dm, SkillType::AreaOfEffectFreeze));
  return speed / (1.f + ability);
}

// A hero blow's damage text: plain, or the critical kinds by how the fight began.
EffectType HeroBlowText(const DataManager& dm, const battle::HeroObject* hero, bool critical, bool oneShot) {
  if (!critical || (combat::NormalMode(dm) && combat::SkillActive(dm, SkillType::SuperAttack)))
    return EffectType::DamageText;
  if (!hero || !hero->FirstAttackFlag) return EffectType::HeroCriticalEffect;
  return oneShot ? EffectType::HeroCrashEffect : EffectType::HeroDashEffect;
}

}  // namespace

engine::Routine MonsterObject::AttackProcess() {
  const DataManager* dm = DM();
  if (!dm) co_return;
  const float speed = BlowSpeed(*dm, m_Stat.AttSpeed());
  const bool critical = m_Stat.CriticalPercent() > static_cast<float>(engine::Random::Range(0, 100));
  const float attack = static_cast<float>(m_Stat.Att());
  const float damage = critical ? attack * m_Stat.Critical() : attack;

  // The wind-up in game time: it stands still while paused and hurries under the speed buff.
  const float windUp = (dm->eGameMode == GameMode::Boss ? kBossWindUp : kWindUp) / speed;
  float elapsed = 0.f;
  while (elapsed < windUp) {
    co_await engine::NextFrame();
    const DataManager* now = DM();
    elapsed += engine::Time::deltaTime() * (now ? now->GameSpeed : 0.f);
  }
  // Killed during the wind-up: the blow never lands.
  if (combat::Dying(State())) co_return;
  if (DataManager* now = DM()) now->AttackHeroToMonster(damage, SharedMonster(), critical);
}

void MonsterObject::SkillAttack() {
  battle::HeroObject* hero = Hero();
  if (!hero) return;
  if (m_eMonsterType == MonsterType::Stun && data::RollPercent(static_cast<float>(CommonHeader::HeroStunPercent)))
    hero->SetHeroStun();
  else if (m_eMonsterType == MonsterType::Poison &&
           data::RollPercent(static_cast<float>(CommonHeader::HeroPoisonPercent)))
    hero->SetHeroPoison();
}

void MonsterObject::DamageMonster(float fAttackDamage, bool isCritical, bool OnshotFlag, bool /*FairyCritical*/) {
  TakeHit(HitPath::HeroBlow, fAttackDamage, isCritical, OnshotFlag, false);
}

void MonsterObject::MissileDamageMonster(float fAttackDamage, bool isCritical, bool BonusMissile) {
  TakeHit(HitPath::Projectile, fAttackDamage, isCritical, false, BonusMissile);
}

void MonsterObject::AllAttackDamageMonster(float fAttackDamage) {
  TakeHit(HitPath::Area, fAttackDamage, false, false, false);
}

void MonsterObject::TakeHit(HitPath path, float damage, bool critical, bool oneShot, bool bonusMissile) {
  DataManager* dm = DM();
  if (!dm) return;
  const bool invincibleKind = m_eMonsterType == MonsterType::Invinchible || m_eMonsterType == MonsterType::EarthQuakeUpgrade;
  if (invincibleKind && isInvinchible) return;
  const auto effects = dm->BattlePorts.effects.lock();

  if (path == HitPath::HeroBlow && data::RollDodge(m_Stat.Dex()) && !combat::SkillActive(*dm, SkillType::SuperAttack)) {
    if (effects) effects->HudEffect(EffectType::MonsterMissEffect, gameObject(), 0, false);
    return;
  }

  int32_t taken = data::MonsterDamageTaken(damage, m_Stat.Def());
  if (path == HitPath::Projectile) {
    // The attacker fairy's extra share rides on projectile hits.
    const float share = dm->GetFairyAbility(FairyType::Attaker, FairyAbilityType::AddAttack10Percent);
    taken = engine::SaturateAdd32(taken, engine::SaturateCast<int32_t>(static_cast<float>(taken) * share));
  }
  if (dm->eGameMode == GameMode::Boss)
    dm->BossStageScore = engine::SaturateAdd(dm->BossStageScore, data::BossScorePoints(taken, dm->BossStageIndex));
  else
    m_Stat.SetHP(engine::SaturateSub(m_Stat.HP(), taken));

  EffectType text = EffectType::DamageText;
  if (path == HitPath::HeroBlow) {
    battle_sound::Play(*dm, OrvSound::eSound::Monster_damage2, kDamageVolume);
    text = HeroBlowText(*dm, Hero(), critical, oneShot);
  } else if (path == HitPath::Projectile) {
    text = critical       ? EffectType::MonsterFairyCriticalEffect
           : bonusMissile ? EffectType::BonusMissileEffect
                          : EffectType::MonsterFairyDamageText;
  }
  if (engine::ui::Slider* slider = GaugeBar.get()) slider->SetAlpha(1.f);
  if (effects)
    effects->HudEffect(text, gameObject(), -taken, path == HitPath::HeroBlow && text == EffectType::DamageText && critical);

  if (m_Stat.HP() <= 0) DeathStep();
}

void MonsterObject::DeathStep() {
  DataManager* dm = DM();
  if (!dm) return;
  BackupStat = State() == CharacterState::ATTACKING ? CharacterState::ATTACK : State();
  SetState(CharacterState::DYING);
  dm->UpAddAchievementCount(AchievementConditionType::MonsterKill);
  if (bBossMonsterFlag) dm->AddSpecialMissionValue(DefineEnum::SpecialMissionType::BossHunt, 1);
  const engine::Vec3 at = gameObject()->localPosition();
  dm->CreateKillDrops(at.x, at.y, sMonsterStat.nIndex, sMonsterStat.nDropItemIndex, m_Stat.DropItemPercent(),
                      CreateGround, bBossMonsterFlag);
  // Rows 0 to 998 add their number + 1 to the kill score; the sum wraps as a 32-bit count.
  const int32_t score = static_cast<int32_t>(static_cast<uint32_t>(m_nIndex) + 1u);
  if (score < kKillScoreRows)
    dm->m_nMonsterKillScore = static_cast<int32_t>(static_cast<uint32_t>(dm->m_nMonsterKillScore) + static_cast<uint32_t>(score));
}
