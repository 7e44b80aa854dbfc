#include "popups/app_update_popup.h"

#include "data/data_manager.h"
#include "data/store_address.h"
#include "engine/core/application.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "framework/files/orv_util.h"
#include "framework/util/existing_data_manager.h"
#include "popups/popup_labels.h"

void AppUpdatePopup::InitializePopup() {
  BindPopupParts();
  SetAppearAnimationType(DefineEnum::PopupAnimationType::Scale2);
  popups::SetLabelText(MainText, "Popup_NewUpdateText");
  popups::SetLabelText(OkLabel, "Common_Okay");
  popups::SetLabelText(CancelLabel, "Common_Close");
}

void AppUpdatePopup::UpdateGoGo() {
  if (DataManager* dm = framework::ExistingDataManager()) {
    // The address came from the server; only a store page or an https address is opened.
    if (data::IsOpenableStoreAddress(dm->marketURL)) engine::Application::OpenURL(dm->marketURL);
    dm->bSignFlag = true;
  }
  OrvModel::OrvUtil::Quit();
}

void AppUpdatePopup::Cancel() {
  if (DataManager* dm = framework::ExistingDataManager()) dm->bSignFlag = true;
  ClosePopup();
}

void AppUpdatePopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  for (auto* label : {&MainText, &OkLabel, &CancelLabel}) engine::templates::Remap(*label, map);
}

QB_REGISTER_COMPONENT(AppUpdatePopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("MainText", &AppUpdatePopup::MainText);
  r.Field("OkLabel", &AppUpdatePopup::OkLabel);
  r.Field("CancelLabel", &AppUpdatePopup::CancelLabel);
  r.Method("UpdateGoGo", &AppUpdatePopup::UpdateGoGo);
  r.Method("Cancel", &AppUpdatePopup::Cancel);
}
