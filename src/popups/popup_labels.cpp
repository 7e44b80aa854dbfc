#include "popups/popup_labels.h"

#include "framework/text/text_manager.h"

namespace popups {

void SetLabelText(const engine::Handle<engine::ui::Label>& label, const std::string& key) {
  OrvTextLanguage::TextManager* texts = OrvTextLanguage::TextManager::instance();
  engine::ui::Label* l = label.get();
  if (!texts || !l) return;
  l->SetText(texts->GetText(key));
  texts->SetFont(l);
}

}  // namespace popups
