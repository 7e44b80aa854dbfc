#include "popups/backup_load_popup.h"

#include "data/data_manager.h"
#include "data/save/save_start_options.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "framework/util/existing_data_manager.h"
#include "popups/popup_labels.h"

void BackupLoadPopup::InitializePopup() {
  BindPopupParts();
  SetAppearAnimationType(DefineEnum::PopupAnimationType::Scale2);
  popups::SetLabelText(CloseButtonLabel, "Common_Close");
  popups::SetLabelText(TextLabel, "BackUpFileLoadPopupText");
  popups::SetLabelText(OkButtonLabel, "Common_Okay");
}

void BackupLoadPopup::ClickBackupData() {
  if (DataManager* dm = framework::ExistingDataManager()) data::ChooseBackupStart(*dm);
  ClosePopup();
}

void BackupLoadPopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  for (auto* label : {&TextLabel, &OkButtonLabel, &CloseButtonLabel}) engine::templates::Remap(*label, map);
}

QB_REGISTER_COMPONENT(BackupLoadPopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("TextLabel", &BackupLoadPopup::TextLabel);
  r.Field("OkButtonLabel", &BackupLoadPopup::OkButtonLabel);
  r.Field("CloseButtonLabel", &BackupLoadPopup::CloseButtonLabel);
  r.Method("ClickBackupData", &BackupLoadPopup::ClickBackupData);
}
