// The automatic attack, automatic heal and speed switches that the buffs, the fairies'
// abilities and the automatic player turn on and off.
#include "battle/game_main.h"

#include "battle/hero_object.h"
#include "data/data_manager.h"
#include "engine/skeleton/skeleton_animation.h"

using namespace DefineEnum;

namespace battle {

// Buff switches: a fairy's automatic ability keeps its action on whatever the buff says.
void GameMain::AutoAttackBuff(bool flag) {
  if (DM && DM->GetFairyAbility(FairyType::Attaker, FairyAbilityType::AutoAttack) != 0.f) {
    AutoAttackTime = 0.01f;
    AutoAttackFlag = true;
    return;
  }
  if (flag) {
    if (!AutoAttackFlag) AutoAttackTime = 0.1f;
    AutoAttackFlag = true;
    return;
  }
  AutoAttackTime = 0.f;
  AutoAttackFlag = false;
  if (engine::SkeletonAnimation* fairy = FairyAnimation(FairyType::Attaker).get()) {
    const HeroObject* hero = Hero.get();
    const CharacterState s = hero ? hero->stat().CharacterState() : CharacterState::NONE;
    const bool dead = s == CharacterState::DYING || s == CharacterState::DIE;
    fairy->SetAnimationName(hero && hero->isMoving() ? "running" : dead ? "dead" : "waiting");
  }
}

void GameMain::AutoHealBuff(bool flag) {
  if (DM && DM->GetFairyAbility(FairyType::Healer, FairyAbilityType::AutoHeal) != 0.f) {
    AutoHealTime = 0.1f;
    AutoHealFlag = true;
    return;
  }
  if (flag && AutoHealFlag) return;
  AutoHealTime = flag ? 0.1f : 0.f;
  AutoHealFlag = flag;
}

void GameMain::AccSpeedBuff(bool flag) {
  if (!DM) return;
  // While paused only the speed to resume at changes, so that the pause holds.
  const float speed = flag ? 2.0f : 1.2f;
  DM->GameSpeedBackup = speed;
  if (!DM->m_bGamePause) DM->GameSpeed = speed;
}

}  // namespace battle
