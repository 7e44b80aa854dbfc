// How the special kinds answer a hit (coming back once, a moment of invincibility, the
// self-destruction), and the gold the attacker fairy earns on projectile hits.
#include <cmath>

#include "data/combat_rules.h"
#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "framework/combat/combat_terms.h"
#include "framework/sound/battle_sounds.h"
#include "framework/util/util.h"
#include "monsters/monster_object.h"

using DefineEnum::CharacterState;
using DefineEnum::EffectType;
using DefineEnum::GameMode;
using DefineEnum::MonsterType;

namespace {

constexpr float kEffectVolume = 0.6f;
constexpr float kRevivalHp = 0.5f;
constexpr float kFuse = 0.7f;
constexpr float kExplosionFactor = 4.f;
constexpr int32_t kFairyGoldCap = 30;  // percent points of a monster's HP that pay at most
constexpr float kFairyGoldRate = 0.001f;

bool Roll(int32_t percent) { return data::RollPercent(static_cast<float>(percent)); }

}  // namespace

void MonsterObject::ReviveReaction(HitPath path) { Revive(path); }

void MonsterObject::InvincibleReaction(HitPath path) {
  if (path == HitPath::Projectile || isInvinchible || !Roll(CommonHeader::MonsterInvinchiblePercent)) return;
  BecomeInvincible(EffectType::MonsterInvinchibleEffect, CommonHeader::MosnterInvinchibleTime);
  Words("MonsterSkillText_Invinchible");
}

void MonsterObject::SuperInvincibleReaction(HitPath path) {
  if (path == HitPath::Projectile || isInvinchible || !Roll(CommonHeader::MonsterInvinchiblePercent)) return;
  Words("MonsterSkillText_EarthQuakeUpgrade");
  BecomeInvincible(EffectType::MonsterSuperInvinchibleEffect, CommonHeader::MonsterSuperInvinchibleTime);
}

void MonsterObject::BombReaction(HitPath /*path*/) {
  if (isSuicideBombingFlag || m_Stat.HP() <= 0 || m_Stat.HPMax() <= 0) return;
  const float left = static_cast<float>(m_Stat.HP()) / static_cast<float>(m_Stat.HPMax());
  if (left >= CommonHeader::MonsterSuicideBombingHP || !Roll(CommonHeader::MonsterSuicideBombingPercent) ||
      State() == CharacterState::MOVE)
    return;
  isSuicideBombingFlag = true;
  StartCoroutine(SuicideBombing(), "SuicideBombing");
}

bool MonsterObject::Revive(HitPath path) {
  // Only a hero blow rolls for it; a projectile or the area skill always brings it back.
  const bool show = path == HitPath::HeroBlow;
  if (show && !Roll(CommonHeader::MonsterRevivalPercent)) return false;
  if (isRevival || State() != CharacterState::DYING) return false;
  SetState(BackupStat);
  m_Stat.SetHP(engine::SaturateCast<int64_t>(static_cast<float>(m_Stat.HPMax()) * kRevivalHp));
  isRevival = true;
  if (!show) return true;
  if (engine::Collider2D* box = m_BoxCollider.get()) box->SetEnabled(true);
  if (engine::GameObject* bar = HpBar.get()) bar->SetActive(true);
  combat::PlayEffect(EffectType::MonsterRevival, gameObject()->localPosition());
  if (const DataManager* dm = DM()) battle_sound::Play(*dm, OrvSound::eSound::SFX_Spawn_01, kEffectVolume);
  Words("MonsterSkillText_Revival");
  return true;
}

void MonsterObject::BecomeInvincible(EffectType effect, float seconds) {
  isInvinchible = true;
  AttachEffect(effect);
  // Real seconds: the moment runs out during a pause and the speed buff does not shorten it.
  Util::instance()->WaitAfterCallback(seconds, this, [this] { EndInvinchible(); });
}

void MonsterObject::EndInvinchible() { isInvinchible = false; }

void MonsterObject::FairyDamageBonusGold(float Damage) {
  if (nFairyDamageTotalAcc >= kFairyGoldCap) return;
  // A monster without hit points has no share to pay out of.
  if (m_Stat.HPMax() <= 0 || !std::isfinite(Damage)) return;
  const float percent = Damage / static_cast<float>(m_Stat.HPMax()) * 100.f;
  float paid = percent;
  if (percent < CommonHeader::FairyAttackAccGoldPercent) {
    fFairyDamageAcc += percent;
    if (fFairyDamageAcc < CommonHeader::FairyAttackAccGoldPercent) return;
    paid = fFairyDamageAcc;
  }
  int32_t gold = 0;
  if (paid + static_cast<float>(nFairyDamageTotalAcc) >= static_cast<float>(kFairyGoldCap)) {
    const int32_t share = engine::SaturateNarrow<int32_t>(static_cast<int64_t>(m_Stat.DropGoldMax()) *
                                                          (kFairyGoldCap - nFairyDamageTotalAcc));
    gold = engine::SaturateCast<int32_t>(std::ceil(static_cast<float>(share) * kFairyGoldRate));
    nFairyDamageTotalAcc = kFairyGoldCap;
  } else {
    gold = engine::SaturateCast<int32_t>(std::ceil(paid * static_cast<float>(m_Stat.DropGoldMax()) * kFairyGoldRate));
    nFairyDamageTotalAcc = engine::SaturateAdd32(nFairyDamageTotalAcc, engine::SaturateCast<int32_t>(std::ceil(paid)));
  }
  fFairyDamageAcc = 0.f;
  if (DataManager* dm = DM()) {
    const engine::Vec3 at = gameObject()->localPosition();
    dm->CreateCoin(at.x, at.y, at.z, gold, CreateGround, true);
  }
}

engine::Routine MonsterObject::SuicideBombing() {
  Words("MonsterSkillText_SuicideBombing");
  float elapsed = 0.f;
  while (elapsed < kFuse) {
    co_await engine::NextFrame();
    elapsed += GameFrame();
  }
  DataManager* dm = DM();
  if (!dm) co_return;
  combat::PlayEffect(EffectType::MonstesrSuicideBombing, gameObject()->localPosition());
  battle_sound::Play(*dm, OrvSound::eSound::SFX_Explode_09, kEffectVolume);
  dm->AttackHeroToMonster(static_cast<float>(m_Stat.Att()) * kExplosionFactor, SharedMonster(), false);
  // Killed during the fuse, the monster is already on its ordinary way out, which drops
  // its coins and ticket and counts it: the explosion must not do that a second time.
  if (combat::Dying(State())) co_return;
  EndByExplosion();
}

void MonsterObject::EndByExplosion() {
  DataManager* dm = DM();
  if (!dm) return;
  LeaveMonsterLists();
  SetState(CharacterState::DIE);
  DropGoldAndTicket();
  if (engine::GameObject* bar = HpBar.get()) engine::GameObject::Destroy(bar);
  HpBar.reset();
  dm->ViewUpMonster();
  dm->GameClearCheck();
  dm->AddMonsterKill(m_nIndex);
  DestroyParts(false);
  engine::GameObject::Destroy(gameObject());
}
