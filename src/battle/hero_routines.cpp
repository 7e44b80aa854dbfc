// What befalls the hero over time: death and the lost wave, the healer fairy's revival and
// its cool-down, poison and stun. Each routine runs on the hero object and counts game time.
#include <memory>

#include "battle/hero_object.h"
#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "engine/core/time.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/combat/combat_terms.h"
#include "framework/sound/battle_sounds.h"

using DefineEnum::CharacterState;
using DefineEnum::FairyAbilityType;
using DefineEnum::FairyAnimationType;
using DefineEnum::FairyType;
using DefineEnum::GameState;

namespace {

constexpr float kDieVolume = 0.5f;
constexpr double kDieMotionWait = 0.2;
constexpr float kStunSpeed = 1.f;
constexpr float kPoisonTick = 1.f;
constexpr int32_t kPoisonLastTick = 4;  // ticks 0 to 4: five in all
constexpr float kPoisonedGreen = 0.5f;
constexpr float kPoisonEffectRise = 0.1f;
constexpr const char* kPoisonRoutine = "HeroPoison";

}  // namespace

namespace battle {

void HeroObject::ShowDeath() {
  RunTime = 0.f;
  AttackBugTime = 0.f;
  SetState(CharacterState::DIE);
  PlayAnimation("dead", false, kDeadSpeed);
  DataManager* dm = DM();
  if (!dm) return;
  dm->PetAnimation(FairyType::Healer, FairyAnimationType::Dead);
  dm->MonsterAllStop();
  battle_sound::Play(*dm, OrvSound::eSound::hero_die, kDieVolume);
}

bool HeroObject::TryFairyRevival() {
  DataManager* dm = DM();
  if (!dm || dm->GetFairyAbility(FairyType::Healer, FairyAbilityType::Revival) == 0.f || dm->m_bHeroRevivalFlag)
    return false;
  dm->GameHeroDataInit(false);
  dm->m_eGameState = GameState::PLAY;
  SetState(CharacterState::ATTACK);
  FirstAttackFlag = false;
  for (const auto& monster : data::LiveEntries(dm->MonsterManager)) monster->RevivalStateReset();
  StartCoroutine(FairyRevival(), "FairyRevival");
  return true;
}

engine::Routine HeroObject::FairyRevival() {
  if (DataManager* dm = DM()) dm->m_bHeroRevivalFlag = true;
  float elapsed = 0.f;
  while (elapsed < CommonHeader::RevivalCoolTime) {
    co_await engine::NextFrame();
    elapsed += GameTime();
  }
  if (DataManager* dm = DM()) dm->m_bHeroRevivalFlag = false;
}

engine::Routine HeroObject::DieMotion() {
  if (DataManager* dm = DM()) {
    dm->m_eGameState = GameState::LOSECEREMONY;
    engine::log::Debug("battle: the hero fell at wave " + std::to_string(dm->m_nNowWave));
    dm->SetGameResult(DefineEnum::GameResultType::LOSE);
  }
  co_await engine::WaitForSeconds(kDieMotionWait);
}

void HeroObject::SetHeroPoison() {
  if (m_bPoisonFlag) {
    nPoisonTime = 0;  // five ticks afresh, on the running timer
    return;
  }
  // A poisoning cleared by a stat refresh may still have its routine waiting for the next
  // frame; it ends here so that two never tick at once.
  StopCoroutine(kPoisonRoutine);
  StartCoroutine(HeroPoison(), kPoisonRoutine);
}

void HeroObject::SetGreenTint(float green) {
  engine::SkeletonAnimation* skin = AnimationRenderer.get();
  if (!skin) return;
  engine::Color tint = skin->color();
  tint.g = green;
  skin->SetColor(tint);
}

engine::Routine HeroObject::HeroPoison() {
  nPoisonTime = 0;
  float timer = 0.f;
  m_bPoisonFlag = true;
  combat::PlayEffect(DefineEnum::EffectType::Poison,
                     gameObject()->localPosition() + engine::Vec3{0.f, kPoisonEffectRise, 0.f});
  SetGreenTint(kPoisonedGreen);
  while (true) {
    co_await engine::NextFrame();
    if (nPoisonTime > kPoisonLastTick || !m_bPoisonFlag) break;
    timer += GameTime();
    if (timer < kPoisonTick) continue;
    // Each tick takes 6 % of what is left, in float, truncated.
    const float bite = CommonHeader::HeroPoisonHpPercent * static_cast<float>(m_Stat.HP());
    m_Stat.SetHP(engine::SaturateSub(m_Stat.HP(), engine::SaturateCast<int64_t>(bite)));
    if (DataManager* dm = DM(); dm && dm->PerfectClearFlag && m_Stat.HP() < dm->PerfectClearHP)
      dm->PerfectClearFlag = false;
    if (m_Stat.HP() <= 0 && !combat::Dying(State())) {
      SetState(CharacterState::DYING);
      break;
    }
    timer = 0.f;
    ++nPoisonTime;
  }
  m_bPoisonFlag = false;
  SetGreenTint(1.f);
}

void HeroObject::HeroDataReset() {
  nPoisonTime = 0;
  m_bPoisonFlag = false;
}

void HeroObject::SetHeroStun() {
  if (combat::Dying(State()) || State() == CharacterState::STUN) return;
  StartCoroutine(HeroStun(), "HeroStun");
}

engine::Routine HeroObject::HeroStun() {
  SetState(CharacterState::STUN);
  PlayAnimation("stun", true, kStunSpeed);
  float elapsed = 0.f;
  while (elapsed < CommonHeader::HeroStunTime) {
    co_await engine::NextFrame();
    elapsed += GameTime();
  }
  if (State() != CharacterState::STUN) co_return;  // died, or the wave was set up, meanwhile
  DataManager* dm = DM();
  if (dm && dm->GetAttackPossibleMonster()) SetState(CharacterState::ATTACK);
  else AnimationPlayRun();
}

}  // namespace battle
