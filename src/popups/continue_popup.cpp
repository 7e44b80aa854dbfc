#include "popups/continue_popup.h"

#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "framework/util/existing_data_manager.h"
#include "popups/popup_labels.h"

void ContinuePopup::InitializePopup() {
  BindPopupParts();
  SetAppearAnimationType(DefineEnum::PopupAnimationType::Scale2);
  popups::SetLabelText(ContinueLabel, "Common_Continue");
}

void ContinuePopup::ContinueButton() {
  if (DataManager* dm = framework::ExistingDataManager()) dm->GamePause(false);
}

void ContinuePopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  engine::templates::Remap(ContinueLabel, map);
}

QB_REGISTER_COMPONENT(ContinuePopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("ContinueLabel", &ContinuePopup::ContinueLabel);
  r.Method("ContinueButton", &ContinuePopup::ContinueButton);
}
