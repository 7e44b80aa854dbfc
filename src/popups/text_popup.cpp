#include "popups/text_popup.h"

#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "framework/text/text_manager.h"

void TextPopup::InitializePopup() {
  BindPopupParts();
  SetAppearAnimationType(DefineEnum::PopupAnimationType::Scale2);
  OrvTextLanguage::TextManager* texts = OrvTextLanguage::TextManager::instance();
  if (!texts) return;
  if (engine::ui::Label* ok = OKLabel.get()) ok->SetText(texts->GetText("Common_Okay"));
  texts->SetFont(OKLabel.get());
  texts->SetFont(TextLabel.get());
  texts->SetFont(CancelLabel.get());
}

void TextPopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  engine::templates::Remap(TextLabel, map);
  engine::templates::Remap(OKLabel, map);
  engine::templates::Remap(CancelLabel, map);
}

bool TextPopup::SetMessage(const std::string& text) {
  engine::ui::Label* label = TextLabel.get();
  if (!label) return false;
  label->SetText(text);
  return true;
}

QB_REGISTER_COMPONENT(TextPopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("TextLabel", &TextPopup::TextLabel);
  r.Field("OKLabel", &TextPopup::OKLabel);
  r.Field("CancelLabel", &TextPopup::CancelLabel);
}
