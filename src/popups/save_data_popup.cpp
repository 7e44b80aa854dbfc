#include "popups/save_data_popup.h"

#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "framework/util/existing_data_manager.h"
#include "popups/popup_labels.h"

void SaveDataPopup::InitializePopup() {
  BindPopupParts();
  SetAppearAnimationType(DefineEnum::PopupAnimationType::Scale2);
  popups::SetLabelText(TextLabel, "Popup_DataSaveText");
  popups::SetLabelText(OkLabel, "Common_Okay");
  popups::SetLabelText(CancelLabel, "Common_Close");
}

void SaveDataPopup::SaveClick() {
  if (const DataManager* dm = framework::ExistingDataManager())
    if (const auto social = dm->ProgressPorts.social.lock()) social->ActionNewGameSaveRequest();
}

void SaveDataPopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  for (auto* label : {&TextLabel, &OkLabel, &CancelLabel}) engine::templates::Remap(*label, map);
}

QB_REGISTER_COMPONENT(SaveDataPopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("TextLabel", &SaveDataPopup::TextLabel);
  r.Field("OkLabel", &SaveDataPopup::OkLabel);
  r.Field("CancelLabel", &SaveDataPopup::CancelLabel);
  r.Method("SaveClick", &SaveDataPopup::SaveClick);
}
