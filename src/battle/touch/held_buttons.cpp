#include "battle/touch/held_buttons.h"

#include "battle/game_main.h"
#include "data/data_manager.h"

using DefineEnum::GameTouchState;

namespace battle {

GameTouchState AfterAttackButton(GameTouchState now, bool pressed, bool healHeld) {
  if (pressed) return healHeld ? now : GameTouchState::Attack;
  return now == GameTouchState::Attack && healHeld ? GameTouchState::Heal : GameTouchState::None;
}

GameTouchState AfterHealButton(GameTouchState now, bool pressed, bool attackHeld) {
  if (pressed) return attackHeld ? now : GameTouchState::Heal;
  return now == GameTouchState::Heal && attackHeld ? GameTouchState::Attack : GameTouchState::None;
}

void AttackButtonScript::OnPress(bool pressed) {
  GameMain* g = gm.get();
  DataManager* dm = g ? g->DM : nullptr;
  if (!dm) return;
  dm->m_bAttackButtonFlag = pressed;
  if (pressed) g->PressBonusMissiles();
  dm->m_eGameTouchState = AfterAttackButton(dm->m_eGameTouchState, pressed, dm->m_bHealButtonFlag);
}

void HealButtonScript::OnPress(bool pressed) {
  GameMain* g = gm.get();
  DataManager* dm = g ? g->DM : nullptr;
  if (!dm) return;
  dm->m_bHealButtonFlag = pressed;
  dm->m_eGameTouchState = AfterHealButton(dm->m_eGameTouchState, pressed, dm->m_bAttackButtonFlag);
}

}  // namespace battle
