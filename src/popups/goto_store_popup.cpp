#include "popups/goto_store_popup.h"

#include "engine/core/log.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "popups/popup_labels.h"

void GotoStorePopup::InitializePopup() {
  BindPopupParts();
  SetAppearAnimationType(DefineEnum::PopupAnimationType::Scale2);
  popups::SetLabelText(TextLabel, "Popup_GotoStoreText");
  popups::SetLabelText(CloseLabel, "Common_Close");
  engine::log::Info("go-to-store popup opened");
}

void GotoStorePopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  for (auto* label : {&TextLabel, &CloseLabel}) engine::templates::Remap(*label, map);
}

QB_REGISTER_COMPONENT(GotoStorePopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("CloseLabel", &GotoStorePopup::CloseLabel);
  r.Field("TextLabel", &GotoStorePopup::TextLabel);
}
