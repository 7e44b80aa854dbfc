// The hits a monster takes from the hero's blows, the sword-energy projectiles and bonus
// missiles, and the area skill; and the bookkeeping of the hit that kills it.
#include "data/combat_rules.h"
#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/ui/slider.h"
#include "engine/ui/widget.h"
#include "framework/combat/combat_terms.h"
#include "framework/sound/battle_sounds.h"
#include "monsters/monster_object.h"

using DefineEnum::AchievementConditionType;
using DefineEnum::CharacterState;
using DefineEnum::EffectType;
using DefineEnum::FairyAbilityType;
using DefineEnum::FairyType;
using DefineEnum::GameMode;
using DefineEnum::SkillType;

namespace {

constexpr float kDamageVolume = 0.8f;
constexpr float kEffectVolume = 0.6f;
constexpr float kShakeTime = 0.12f;
constexpr float kCriticalShake = 0.005f;
constexpr float kParticleSpread = 0.03f;
constexpr int32_t kKillScoreRows = 1000;

// A hero blow's damage text: plain, or the critical kinds by how the fight began.
EffectType HeroBlowText(const DataManager& dm, const data::IHero* hero, bool critical, bool oneShot) {
  if (!critical || (combat::NormalMode(dm) && combat::SkillActive(dm, SkillType::SuperAttack)))
    return EffectType::DamageText;
  if (!hero || !hero->isFirstAttack()) return EffectType::HeroCriticalEffect;
  return oneShot ? EffectType::HeroCrashEffect : EffectType::HeroDashEffect;
}

}  // namespace

void MonsterObject::DamageMonster(float fAttackDamage, bool isCritical, bool OnshotFlag, bool /*FairyCritical*/) {
  TakeHit(HitPath::HeroBlow, fAttackDamage, isCritical, OnshotFlag, false);
}

void MonsterObject::MissileDamageMonster(float fAttackDamage, bool isCritical, bool BonusMissile) {
  const KindHooks& hooks = HooksOf(m_eMonsterType);
  if (hooks.turnsAway && (this->*hooks.turnsAway)()) return;
  TakeHit(HitPath::Projectile, fAttackDamage, isCritical, false, BonusMissile);
}

void MonsterObject::AllAttackDamageMonster(float fAttackDamage) {
  TakeHit(HitPath::Area, fAttackDamage, false, false, false);
}

bool MonsterObject::AbsorbProjectile() {
  if (!data::RollPercent(static_cast<float>(CommonHeader::HeroSwordMissileAbsorbPercent))) return false;
  Words("MonsterSkillText_SwordMissileAbsorb");
  AttachEffect(EffectType::MonsterShield);
  return true;
}

// Projectiles pass through a fading monster that is not coming back into view.
bool MonsterObject::PassWhileFadingOut() { return !m_bHideNShow; }

void MonsterObject::TakeHit(HitPath path, float damage, bool critical, bool oneShot, bool bonusMissile) {
  DataManager* dm = DM();
  if (!dm) return;
  // Only the invincible kinds' reactions set it, for their moment.
  if (isInvinchible) return;
  const auto effects = dm->BattlePorts.effects.lock();

  if (path == HitPath::HeroBlow && data::RollDodge(m_Stat.Dex()) && !combat::SkillActive(*dm, SkillType::SuperAttack)) {
    if (effects) effects->HudEffect(EffectType::MonsterMissEffect, gameObject(), 0, false);
    return;
  }
  // A monster already down (a second hit in the frame of its death) takes the hit but is
  // not killed again: its drops and counts come once.
  const bool alreadyDown = combat::Dying(State());

  int32_t taken = data::MonsterDamageTaken(damage, m_Stat.Def());
  if (path == HitPath::Projectile) {
    // The attacker fairy's extra share rides on projectile hits.
    const float share = dm->GetFairyAbility(FairyType::Attaker, FairyAbilityType::AddAttack10Percent);
    taken = engine::SaturateAdd32(taken, engine::SaturateCast<int32_t>(static_cast<float>(taken) * share));
  }
  if (dm->eGameMode == GameMode::Boss)
    dm->BossStageScore = engine::SaturateAdd(dm->BossStageScore, data::BossScorePoints(taken, dm->BossStageIndex));
  else m_Stat.SetHP(engine::SaturateSub(m_Stat.HP(), taken));
  // Every landed hit shows the bar at full strength.
  if (engine::ui::Slider* slider = GaugeBar.get()) slider->SetAlpha(1.f);

  switch (path) {
    case HitPath::HeroBlow:
      battle_sound::Play(*dm, OrvSound::eSound::Monster_damage2, kDamageVolume);
      StartCoroutine(DamageEffect(), "DamageEffect");
      ShowHeroBlow(taken, critical, oneShot);
      break;
    case HitPath::Projectile: {
      const EffectType text = critical       ? EffectType::MonsterFairyCriticalEffect
                              : bonusMissile ? EffectType::BonusMissileEffect
                                             : EffectType::MonsterFairyDamageText;
      if (effects) effects->HudEffect(text, gameObject(), -taken, false);
      FairyDamageBonusGold(static_cast<float>(taken));
      break;
    }
    case HitPath::Area:
      if (effects) effects->HudEffect(EffectType::DamageText, gameObject(), -taken, false);
      break;
  }

  if (m_Stat.HP() <= 0 && !alreadyDown) DeathStep();
  const KindHooks& hooks = HooksOf(m_eMonsterType);
  if (hooks.reactToHit) (this->*hooks.reactToHit)(path);
}

void MonsterObject::ShowHeroBlow(int32_t taken, bool critical, bool oneShot) {
  DataManager* dm = DM();
  const auto effects = dm->BattlePorts.effects.lock();
  const EffectType text = HeroBlowText(*dm, Hero(), critical, oneShot);
  if (effects) effects->HudEffect(text, gameObject(), -taken, text == EffectType::DamageText && critical);

  const engine::Vec3 at = gameObject()->localPosition();
  if (combat::NormalMode(*dm) && combat::SkillActive(*dm, SkillType::SuperAttack)) {
    AttachEffect(EffectType::SkillSuperAttack);
    battle_sound::Play(*dm, OrvSound::eSound::SFX_Explode_11, kEffectVolume);
    return;
  }
  if (text == EffectType::DamageText) return;
  if (text != EffectType::HeroCrashEffect) StartCoroutine(dm->CameraShake(kShakeTime, kCriticalShake));
  if (text == EffectType::HeroCriticalEffect) {
    combat::PlayEffect(EffectType::CriticalParticle, at);
  } else {
    const int particles = text == EffectType::HeroCrashEffect ? 3 : 2;
    for (int i = 0; i < particles; ++i)
      combat::PlayEffect(EffectType::CriticalParticle, at + engine::Random::insideUnitSphere() * kParticleSpread);
  }
  battle_sound::Play(*dm, OrvSound::eSound::SFX_Hit_09, kEffectVolume);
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
    dm->m_nMonsterKillScore =
        static_cast<int32_t>(static_cast<uint32_t>(dm->m_nMonsterKillScore) + static_cast<uint32_t>(score));
}
