#include "popups/popup_texts.h"

#include "engine/core/object.h"
#include "framework/text/text_manager.h"

namespace popups {

std::string Text(const std::string& key) {
  OrvTextLanguage::TextManager* texts = OrvTextLanguage::TextManager::instance();
  return texts ? texts->GetText(key) : std::string();
}

void SetLabel(const engine::Handle<engine::ui::Label>& label, const std::string& text) {
  engine::ui::Label* l = label.get();
  if (!l) return;
  l->SetText(text);
  if (OrvTextLanguage::TextManager* texts = OrvTextLanguage::TextManager::instance()) texts->SetFont(l);
}

void SetFonts(std::initializer_list<const engine::Handle<engine::ui::Label>*> labels) {
  OrvTextLanguage::TextManager* texts = OrvTextLanguage::TextManager::instance();
  if (!texts) return;
  for (const auto* label : labels)
    if (engine::ui::Label* l = label->get()) texts->SetFont(l);
}

void Show(engine::GameObject* obj, bool shown) {
  if (obj) obj->SetActive(shown);
}

}  // namespace popups
