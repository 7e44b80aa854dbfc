// Touch combat: the attack and heal ticks of the held buttons and of the automatic attack
// and heal, the bonus missiles, the fairies' animations, the on-screen auto buttons and the
// touch type.
#include "battle/game_main.h"

#include "battle/hero_object.h"
#include "battle/projectiles/sword_energy.h"
#include "battle/touch/touch_ticks.h"
#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/object.h"
#include "engine/core/saturate.h"
#include "engine/core/time.h"
#include "engine/skeleton/skeleton_animation.h"
#include "framework/util/util.h"

using namespace DefineEnum;

namespace battle {

namespace {

// Sword-energy alpha in the first three worlds and from world 4 on.
constexpr float kSwordAlphaEarly = 0.4f;
constexpr float kSwordAlphaLate = 0.2f;
constexpr float kSwordScale = 0.2f;
// The bonus missile leaves the attacker fairy from this offset.
constexpr engine::Vec3 kMissileOffset{0.01f, 0.04f, 0.f};
// The budget one press of an on-screen auto button spends.
constexpr float kAutoButtonStep = 0.1f;

// A press of an on-screen auto button: switches it on with a budget of ten presses, or
// spends one press of whatever budget switched it on.
void PressAutoButton(bool& flag, float& budget) {
  if (!flag) {
    budget = 1.f;
    flag = true;
    return;
  }
  budget -= kAutoButtonStep;
  if (budget <= 0.f) {
    budget = 0.f;
    flag = false;
  }
}

bool Engaged(CharacterState s) { return s == CharacterState::ATTACK || s == CharacterState::ATTACKING; }
bool DyingOrDead(CharacterState s) { return s == CharacterState::DYING || s == CharacterState::DIE; }

}  // namespace

bool GameMain::HeroFighting() const {
  const HeroObject* hero = Hero.get();
  return hero && hero->stat().HP() > 0 && !DyingOrDead(hero->stat().CharacterState());
}

void GameMain::SetFairyAnimation(FairyType type, std::string_view name) {
  if (engine::SkeletonAnimation* fairy = FairyAnimation(type).get()) fairy->SetAnimationName(name);
}

void GameMain::FairyWithoutTick(FairyType type) {
  // Outside a wave's play the fairy runs with the hero; by a fallen hero it lies down.
  const HeroObject* hero = Hero.get();
  if (DM->m_eGameState != GameState::PLAY) SetFairyAnimation(type, "running");
  else if (hero && DyingOrDead(hero->stat().CharacterState())) SetFairyAnimation(type, "dead");
}

void GameMain::HealHero(HeroObject& hero, int64_t amount) {
  // A heal that fills the HP to the top is not counted.
  OrvStatus& stat = hero.Stat();
  stat.SetHP(engine::SaturateAdd(stat.HP(), amount));
  if (stat.HP() > stat.HPMax()) stat.SetHP(stat.HPMax());
  else DM->UpAddAchievementCount(AchievementConditionType::TouchHeal);
}

void GameMain::AttackTouchProcess() {
  if (!DM || SwordNoToMonsterFlag) return;
  const HeroObject* hero = Hero.get();
  const bool play = DM->m_eGameState == GameState::PLAY;
  if (play && HeroFighting() && TouchAttackTime >= CommonHeader::TouchAttackPossibleTickTime) {
    const auto pooled = DM->GetNowSwordMissile();
    DM->AddSpecialMissionValue(SpecialMissionType::TouchAttack, 1);
    if (engine::GameObject* sword = pooled ? pooled->gameObject() : nullptr) {
      const engine::Vec3 at = hero->gameObject()->localPosition();
      sword->SetParent(refs.CharacterParent.get(), false);
      sword->SetLocalPosition({at.x, at.y + SwordEnegy::kRaise, SwordEnegy::kDepth});
      Util::instance()->setScale(sword, {kSwordScale, kSwordScale, 1.f});
      sword->SetActive(true);
      if (auto* energy = sword->GetComponent<SwordEnegy>())
        energy->SetAlpha(WorldNumber <= 3 ? kSwordAlphaEarly : kSwordAlphaLate);
    }
    TouchAttackTime = AfterTick(TouchAttackTime, CommonHeader::TouchAttackPossibleTickTime);
    SetFairyAnimation(FairyType::Attaker, hero->isMoving() || hero->OnePunchRunningFlag() ? "attack2" : "attack");
    return;
  }
  FairyWithoutTick(FairyType::Attaker);
}

void GameMain::HealTouchProcess() {
  if (!DM) return;
  HeroObject* hero = Hero.get();
  const bool play = DM->m_eGameState == GameState::PLAY;
  if (play && hero && hero->stat().HP() < hero->stat().HPMax() && !DyingOrDead(hero->stat().CharacterState()) &&
      TouchHealTime >= CommonHeader::TouchHealPossibleTickTime) {
    DM->AddSpecialMissionValue(SpecialMissionType::TouchHeal, 1);
    const int64_t amount = TouchHealAmount(static_cast<float>(DM->GetHeroStatToLevel(HeroStatType::Heal)),
                                           DM->GetFairyAbility(FairyType::Healer, FairyAbilityType::AddHeal10Percent),
                                           DM->GetRuneAbillityValue(RuneType::Heal, 0));
    TouchHealTime = AfterTick(TouchHealTime, CommonHeader::TouchHealPossibleTickTime);
    HealHero(*hero, amount);
    if (const auto effects = DM->BattlePorts.effects.lock())
      effects->PlayEffect(EffectType::HealEffect, hero->gameObject()->localPosition());
    SetFairyAnimation(FairyType::Healer, "attack");
    return;
  }
  FairyWithoutTick(FairyType::Healer);
}

void GameMain::PressBonusMissiles() {
  // Paused (game speed below 1) throws none; the speed buff throws two.
  if (!DM || DM->GameSpeed < 1.0f) return;
  const int count = DM->GameSpeed == 2.0f ? 2 : 1;
  for (int i = 0; i < count; ++i) LaunchBonusMissile();
}

bool GameMain::LaunchBonusMissile() {
  if (!DM || DM->MonsterManager.empty() || DM->m_eGameState != GameState::PLAY || !HeroFighting()) return false;
  const engine::GameObject* fairy = refs.AttackerFairy.get();
  if (!fairy) return true;
  const engine::Vec3 from = fairy->localPosition() + kMissileOffset;
  const engine::Vec3 to = DM->GetNearMonsterPosition();
  DM->CreateBonusMissile(from.x, from.y, 0.f, to.x, to.y, to.z);
  return true;
}

void GameMain::AttackerFairyAnimationCompleteListener(const engine::TrackEntry& entry) {
  const HeroObject* hero = Hero.get();
  if (!hero) return;
  const std::string& name = entry.animationName();
  if (name == "attack") {
    if (Engaged(hero->stat().CharacterState())) SetFairyAnimation(FairyType::Attaker, "waiting");
  } else if (name == "attack2") {
    if ((hero->isMoving() || hero->OnePunchRunningFlag()) && !AutoAttackFlag &&
        TouchAttackTime > 2.f * CommonHeader::TouchAttackPossibleTickTime)
      SetFairyAnimation(FairyType::Attaker, "running");
  }
}

void GameMain::HealerFairyAnimationCompleteListener(const engine::TrackEntry& entry) {
  if (!DM || (AutoHealFlag && DM->m_eGameState == GameState::PLAY)) return;
  const HeroObject* hero = Hero.get();
  if (!hero || entry.animationName() != "attack") return;
  if (Engaged(hero->stat().CharacterState())) SetFairyAnimation(FairyType::Healer, "waiting");
  if ((hero->isMoving() || hero->OnePunchRunningFlag()) && !AutoHealFlag &&
      TouchHealTime > 2.f * CommonHeader::TouchHealPossibleTickTime)
    SetFairyAnimation(FairyType::Healer, "running");
}

void GameMain::SubscribeFairyListeners() {
  const engine::Handle<GameMain> self = engine::MakeHandle(this);
  if (engine::SkeletonAnimation* fairy = FairyAnimation(FairyType::Attaker).get())
    fairy->state().Complete.Add([self](const engine::TrackEntry& entry) {
      if (GameMain* gm = self.get()) gm->AttackerFairyAnimationCompleteListener(entry);
    });
  if (engine::SkeletonAnimation* fairy = FairyAnimation(FairyType::Healer).get())
    fairy->state().Complete.Add([self](const engine::TrackEntry& entry) {
      if (GameMain* gm = self.get()) gm->HealerFairyAnimationCompleteListener(entry);
    });
}

void GameMain::AutoAttackButton() { PressAutoButton(AutoAttackFlag, AutoAttackTime); }

void GameMain::AutoHealButton() { PressAutoButton(AutoHealFlag, AutoHealTime); }

void GameMain::ChangeTouchType() {
  if (!DM) return;
  switch (DM->m_eGameTouchType) {
    case GameTouchType::Normal: DM->m_eGameTouchType = GameTouchType::Push; break;
    case GameTouchType::Push: DM->m_eGameTouchType = GameTouchType::Limit; break;
    default: DM->m_eGameTouchType = GameTouchType::Normal; break;
  }
}

engine::Routine GameMain::Heal() {
  constexpr float kSeconds = 1.f;
  constexpr float kTick = 0.1f;
  float total = 0.f, tick = 0.f;
  bool first = true;
  while (true) {
    if (!first && total > kSeconds) co_return;
    first = false;
    if (tick > kTick) {
      tick = 0.f;
      HeroObject* hero = Hero.get();
      if (DM && hero && DM->m_eGameState == GameState::PLAY && hero->stat().HP() < hero->stat().HPMax() &&
          !DyingOrDead(hero->stat().CharacterState())) {
        HealHero(*hero, static_cast<int32_t>(DM->GetHeroStatToLevel(HeroStatType::Heal)));
      }
    }
    const float frame = engine::Time::deltaTime();
    total += frame;
    tick += frame;
    co_await engine::NextFrame();
  }
}

void GameMain::CompleteListener() {
  HeroObject* hero = Hero.get();
  if (engine::SkeletonAnimation* anim = hero ? hero->AnimationObject.get() : nullptr) {
    anim->SetAnimation(0, "attack1", false);
    anim->timeScale = 1.f;
  }
}

}  // namespace battle
