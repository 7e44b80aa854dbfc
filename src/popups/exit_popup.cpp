#include "popups/exit_popup.h"

#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "framework/files/orv_util.h"
#include "framework/util/existing_data_manager.h"
#include "popups/popup_labels.h"

void ExitPopup::InitializePopup() {
  m_MeObject = engine::MakeHandle(gameObject());
  SetAppearAnimationType(DefineEnum::PopupAnimationType::Scale2);
  popups::SetLabelText(ExitTopLabel, "Popup_ExitTitle");
  popups::SetLabelText(ExitTextLabel, "Popup_ExitTitle2");
  popups::SetLabelText(ExitBottomLabel, "Popup_ExitTitle3");
  popups::SetLabelText(ExitButtonLabel, "Common_Exit");
  popups::SetLabelText(ExitCancelLabel, "Popup_Coupon_Cancel");
}

namespace {

// Banner calls are skipped while no advertising service has come up (the title scene).
void BottomBanner(bool shown) {
  const DataManager* dm = framework::ExistingDataManager();
  if (const auto ads = dm ? dm->PlatformPorts.ads.lock() : nullptr) ads->ChangeBottomBannerState(shown);
}

}  // namespace

void ExitPopup::StartPopup() { BottomBanner(true); }

void ExitPopup::OKButtonClick() { OrvModel::OrvUtil::Quit(); }

void ExitPopup::CancelButtonClick() {
  BottomBanner(false);
  if (DataManager* dm = framework::ExistingDataManager()) dm->GamePause(false);
  ClosePopup();
}

void ExitPopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  for (auto* label : {&ExitTopLabel, &ExitTextLabel, &ExitBottomLabel, &ExitButtonLabel, &ExitCancelLabel})
    engine::templates::Remap(*label, map);
}

QB_REGISTER_COMPONENT(ExitPopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("ExitTopLabel", &ExitPopup::ExitTopLabel);
  r.Field("ExitTextLabel", &ExitPopup::ExitTextLabel);
  r.Field("ExitBottomLabel", &ExitPopup::ExitBottomLabel);
  r.Field("ExitButtonLabel", &ExitPopup::ExitButtonLabel);
  r.Field("ExitCancelLabel", &ExitPopup::ExitCancelLabel);
  r.Method("OKButtonClick", &ExitPopup::OKButtonClick);
  r.Method("CancelButtonClick", &ExitPopup::CancelButtonClick);
}
