#include "popups/coupon_popup.h"

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "engine/ui/text_field.h"
#include "framework/popup/indicator.h"
#include "framework/util/existing_data_manager.h"
#include "popups/popup_labels.h"

void CouponPopup::InitializePopup() {
  m_MeObject = engine::MakeHandle(gameObject());
  SetAppearAnimationType(DefineEnum::PopupAnimationType::Scale2);
  popups::SetLabelText(OkLabel, "Popup_Coupon_CompleteButtontText");
  popups::SetLabelText(CancelLabel, "Popup_Coupon_Cancel");
  popups::SetLabelText(CouponLabel, "Popup_Coupon_NumberText");
  popups::SetLabelText(CouponTitleLabel, "Common_Coupon");
  if (engine::ui::TextField* field = CouponField()) {
    // The code's rule is the window's, whatever a template says.
    field->characterLimit = kCodeLimit;
    field->allowedCharacters = kCodeCharacters;
    field->upperCase = true;
    field->SetPrompt(CouponLabel->text());
  }
}

engine::ui::TextField* CouponPopup::CouponField() const {
  const engine::ui::Label* label = CouponLabel.get();
  return label ? label->gameObject()->GetComponent<engine::ui::TextField>() : nullptr;
}

void CouponPopup::CouponOkClick() {
  const engine::ui::TextField* field = CouponField();
  std::string code = field ? field->value() : std::string();
  for (char& c : code)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (code.empty()) return;  // the prompt is no code
  Indicator* indicator = Indicator::instance();
  if (indicator && indicator->m_bIndicatorFlag) return;  // one request at a time
  const DataManager* dm = framework::ExistingDataManager();
  const auto coupons = dm ? dm->PlatformPorts.coupons.lock() : nullptr;
  if (!coupons) {
    engine::log::Warning("CouponPopup: no coupon service; the code is not sent");
    return;
  }
  if (indicator) indicator->SetIndicator(true);
  coupons->SendCoupon(code);
}

void CouponPopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  for (auto* label : {&CouponLabel, &CouponTitleLabel, &CancelLabel, &OkLabel}) engine::templates::Remap(*label, map);
}

QB_REGISTER_COMPONENT(CouponPopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("CouponLabel", &CouponPopup::CouponLabel);
  r.Field("CouponTitleLabel", &CouponPopup::CouponTitleLabel);
  r.Field("CancelLabel", &CouponPopup::CancelLabel);
  r.Field("OkLabel", &CouponPopup::OkLabel);
  r.Method("CouponOkClick", &CouponPopup::CouponOkClick);
}
