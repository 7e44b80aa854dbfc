#pragma once
// CouponTextPopup: what a redeemed coupon granted ("Prefab/Popup/CouponTextPopup"), opened
// by the coupon reply over the coupon window. When the coupon moved the player to another
// wave (ResetFlag), OK restarts the game at "Logo"; otherwise, and always for the back
// key, it only closes.
#include <memory>
#include <string>

#include "data/ports/coupon_result_window.h"
#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "framework/popup/popup_base.h"

class CouponTextPopup : public OrvPopup::PopupBase {
  QB_COMPONENT(CouponTextPopup)
 public:
  static constexpr const char* kRestartScene = "Logo";

  engine::Handle<engine::ui::Label> TextLabel;  // written by the creator
  bool ResetFlag = false;                       // set by the creator

  void InitializePopup() override;
  void OkButton();

  void RemapReferences(const engine::CloneMap& map) override;
};

namespace popups {

// The coupon reply's window: a CouponTextPopup (Overlap) with the message and the flag.
std::shared_ptr<data::ICouponResultWindow> CouponResultWindow();

}  // namespace popups
