/*
 * Looks up texts and fonts through the text manager for the boss windows and tolerates a missing
 * manager or label.
 */
#include "menus/boss/boss_texts.h"

#include "framework/text/text_manager.h"

namespace menus {

std::string BossText(const std::string& key) {
  OrvTextLanguage::TextManager* texts = OrvTextLanguage::TextManager::instance();
  // Without a manager the text is empty, and SetBossLabel then blanks the label.
  return texts ? texts->GetText(key) : std::string();
}

void SetBossFont(const engine::Handle<engine::ui::Label>& label) {
  OrvTextLanguage::TextManager* texts = OrvTextLanguage::TextManager::instance();
  if (engine::ui::Label* l = label.get(); l && texts) texts->SetFont(l);
}

void SetBossLabel(const engine::Handle<engine::ui::Label>& label, const std::string& text) {
  if (engine::ui::Label* l = label.get()) l->SetText(text);
  SetBossFont(label);
}

}  // namespace menus
