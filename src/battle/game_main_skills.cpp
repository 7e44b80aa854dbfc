// The battle controller's side of the skill buttons: their set-up and resumption, and the
// automatic skill use.
#include "battle/game_main.h"

#include "battle/skills/skill_button.h"
#include "data/data_manager.h"
#include "engine/ui/label.h"

namespace battle {

void GameMain::SkillButtonInitialize() {
  for (size_t k = 0; k < static_cast<size_t>(kSkillButtonCount); ++k) {
    if (k >= DM->m_vHeroSkillData.size() || k >= DM->vHeroSkillInfo.size()) continue;
    const LabelRef& name = refs.SkillButtonNameLabel[k];
    SetLabel(name, Text(DM->vHeroSkillInfo[k].strSkillName));
    if (name && services.texts) services.texts->SetFont(*name);
    Show(refs.SkillButtonObject[k], true);
    if (SkillButton* button = refs.SkillButtons[k].get()) button->SkillButtonLockCheck();
  }
}

void GameMain::ResumeSkills() {
  for (const auto& button : refs.SkillButtons)
    if (SkillButton* b = button.get()) b->InitUseSkill();
}

bool GameMain::SkillButtonIsComplete(int32_t skill) const {
  if (skill < 0 || skill >= kSkillButtonCount) return false;
  const SkillButton* button = refs.SkillButtons[static_cast<size_t>(skill)].get();
  return button && button->isComplete();
}

void GameMain::SkillButtonUseSkill(int32_t skill) {
  if (skill < 0 || skill >= kSkillButtonCount) return;
  if (SkillButton* button = refs.SkillButtons[static_cast<size_t>(skill)].get()) button->UseSkill();
}

}  // namespace battle
