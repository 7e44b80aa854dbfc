/*
 * Thin access to the text manager and labels, fetched on each call.
 */
#include "menus/menu_texts.h"

#include "framework/text/text_manager.h"

namespace menus {

std::string MenuText(const std::string& key) {
  OrvTextLanguage::TextManager* texts = OrvTextLanguage::TextManager::instance();
  // Without a text manager the result is an empty string, so callers can format or set it without
  // a check.
  return texts ? texts->GetText(key) : std::string();
}

void MenuFont(const engine::Handle<engine::ui::Label>& label) {
  if (OrvTextLanguage::TextManager* texts = OrvTextLanguage::TextManager::instance()) texts->SetFont(label.get());
}

void MenuSetText(const engine::Handle<engine::ui::Label>& label, const std::string& text) {
  if (engine::ui::Label* l = label.get()) l->SetText(text);
}

}  // namespace menus
