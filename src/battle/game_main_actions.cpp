// The player's helping hands beside revival: the magic potion, the five buff buttons, the
// automatic achievement collection and the reset of the skills' use state.
#include <string>

#include "battle/game_main.h"
#include "battle/hero_object.h"
#include "battle/skills/skill_button.h"
#include "data/data_manager.h"
#include "engine/core/object.h"
#include "framework/lists/list_manager.h"

using namespace DefineEnum;

namespace battle {

void GameMain::MagicPosionClick() {
  HeroObject* hero = Hero.get();
  if (!DM || !hero) return;
  OrvStatus& stat = hero->Stat();
  const CharacterState state = stat.CharacterState();
  // Refusals are silent: a dying hero, a full one, or too few stones.
  if (state == CharacterState::DIE || state == CharacterState::DYING) return;
  if (stat.HP() <= 0 || stat.HP() == stat.HPMax()) return;
  const int32_t price = DM->PosionUseMagicGold;
  if (DM->m_nMagicStone < price) return;

  DM->UseMagicStone(price);
  stat.SetHP(stat.HPMax());
  if (services.effects) {
    services.effects->UIEffect(EffectType::PotionButtonEffect, refs.hud.PosionButton.get());
    const engine::Vec3 p = hero->gameObject()->localPosition();
    services.effects->PlayEffect(EffectType::PotionHeroEffect, {p.x, p.y - 0.1f, 0});
  }
  PlaySound(OrvSound::eSound::SFX_Buff_01);
  PlaySound(OrvSound::eSound::SFX_PickItem_03);

  if (price < 2) return;
  Show(refs.PosionDiscountObject, true);
  DM->PosionUseMagicGold = price - 1;
  const bool last = DM->PosionUseMagicGold == 1;
  SetLabel(refs.PosionLabel, last ? "x1" : "x2");
  SetLabel(refs.hud.PosionDiscountLabel, Text(last ? "PosionSale2" : "PosionSale1"));
}

void GameMain::BuffButtonClick0() { BuffButtonProcess(StoreBuffType::AutoSkill); }
void GameMain::BuffButtonClick1() { BuffButtonProcess(StoreBuffType::AutoSword); }
void GameMain::BuffButtonClick2() { BuffButtonProcess(StoreBuffType::AutoHeal); }
void GameMain::BuffButtonClick3() { BuffButtonProcess(StoreBuffType::GameSpeed); }
void GameMain::BuffButtonClick4() { BuffButtonProcess(StoreBuffType::Gold); }

void GameMain::AutoAchievementButtonClick() {
  if (!DM) return;
  DM->GetCompleteAchievement(refs.hud.AchievementAutoButton.get(), true);
  ListManager::GetInstance()->UpgradeAllCellAchievement(ListViewType::AchievementRefresh,
                                                        ToInt(AchievementConditionType::WaveClear));
  PlaySound(OrvSound::eSound::SFX_Button_Press);
}

void GameMain::SkillTimeReset() {
  if (!DM) return;
  for (size_t k = 0; k < refs.SkillButtonObject.size(); ++k) {
    const int32_t skill = static_cast<int32_t>(k);
    if (auto it = DM->vSkillUsedInfo.find(skill); it != DM->vSkillUsedInfo.end() && it->second) {
      it->second->eNowUsedState = SkillUseDataSaveState::NotUse;
      it->second->nWaitTime = 0;
    }
    if (k < DM->m_vHeroSkillData.size() && DM->m_vHeroSkillData[k]) DM->m_vHeroSkillData[k]->bSkillUseFlag = false;
    if (SkillButton* button = refs.SkillButtons[k].get()) button->SkillReset();
  }
}

}  // namespace battle
