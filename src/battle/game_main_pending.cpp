// Operations of the battle controller that belong to neighbouring battle features (boss
// stage, touch and automatic combat, skill buttons, treasure chest, heads-up texts and
// tabs, side routines). Until those land they do the least the wave cycle relies on; each
// feature replaces its part of this file.
#include "battle/game_main.h"

#include "data/data_manager.h"
#include "engine/core/log.h"

using namespace DefineEnum;

namespace battle {

// Boss stage: nothing enters it yet (the boss stage list opens it).
void GameMain::BossUpdate() {}

// Touch and automatic combat: sword energy and the healer fairy's heal.
void GameMain::AttackTouchProcess() {}
void GameMain::HealTouchProcess() {}
void GameMain::AIProcess() {}

void GameMain::AutoAttackBuff(bool flag) {
  const bool fairy = DM && DM->GetFairyAbility(FairyType::Attaker, FairyAbilityType::AutoAttack) != 0.f;
  AutoAttackFlag = flag || fairy;
}

void GameMain::AutoHealBuff(bool flag) {
  const bool fairy = DM && DM->GetFairyAbility(FairyType::Healer, FairyAbilityType::AutoHeal) != 0.f;
  AutoHealFlag = flag || fairy;
}

void GameMain::AccSpeedBuff(bool flag) {
  if (DM && !DM->m_bGamePause) DM->GameSpeed = flag ? 2.0f : 1.2f;
}

// Heads-up texts and the bottom tabs.
void GameMain::GameTextSetting() {}
void GameMain::ClickCharacterStatButton() {}
void GameMain::ClickHideTab() {
  if (DM) DM->m_bHideFlag = !DM->m_bHideFlag;
}

// The level-up hint after the first won waves.
void GameMain::GameClearAfterTutorial() {}

// Treasure chest: counted; the chest itself comes with its feature.
void GameMain::CreateTreasureBox() {
  ++m_nTreasureRequests;
  engine::log::Debug("battle: treasure chest due");
}

// The boss warning of a strong monster.
void GameMain::BossSpriteReset() {}

// The welcome story, the fairies' hovering, the play-reward countdown and the tab loading.
void GameMain::StartWelcome(bool /*isStoryPopup*/) {}
void GameMain::StartSideRoutines() {}

// Skill buttons: none is ready to fire by itself yet.
bool GameMain::SkillButtonIsComplete(int32_t /*skill*/) const { return false; }
void GameMain::SkillButtonUseSkill(int32_t /*skill*/) {}

}  // namespace battle
