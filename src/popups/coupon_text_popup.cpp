#include "popups/coupon_text_popup.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "framework/popup/popup_manager.h"
#include "framework/text/text_manager.h"

void CouponTextPopup::InitializePopup() {
  BindPopupParts();
  SetAppearAnimationType(DefineEnum::PopupAnimationType::Scale2);
  if (auto* texts = OrvTextLanguage::TextManager::instance()) texts->SetFont(TextLabel.get());
}

void CouponTextPopup::OkButton() {
  // The scene ends with every window in it: no closing animation to wait for.
  if (ResetFlag)
    engine::SceneManager::LoadScene(kRestartScene);
  else
    ClosePopup();
}

void CouponTextPopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  engine::templates::Remap(TextLabel, map);
}

QB_REGISTER_COMPONENT(CouponTextPopup) {
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("TextLabel", &CouponTextPopup::TextLabel);
  r.Method("OkButton", &CouponTextPopup::OkButton);
}

namespace popups {

namespace {

class ResultWindow : public data::ICouponResultWindow {
 public:
  void ShowCouponResult(const std::string& strMessage, bool bResetFlag) override {
    OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance();
    if (!pm) return;
    engine::GameObject* g = pm->CreatePopup(DefineEnum::PopupType::CouponTextPopup, DefineEnum::PopupAddType::Overlap);
    CouponTextPopup* popup = g ? g->GetComponent<CouponTextPopup>() : nullptr;
    if (!popup) {
      // The grants and the save are done; the player still reads what they got.
      engine::log::Warning("CouponTextPopup: the result window did not open; the message goes to the text window");
      pm->CreateTextPopup(strMessage, DefineEnum::PopupAddType::Overlap);
      return;
    }
    if (engine::ui::Label* label = popup->TextLabel.get()) label->SetText(strMessage);
    popup->ResetFlag = bResetFlag;
  }
};

}  // namespace

std::shared_ptr<data::ICouponResultWindow> CouponResultWindow() { return std::make_shared<ResultWindow>(); }

}  // namespace popups
