#pragma once
// CouponPopup: the coupon entry of the settings window ("Prefab/Popup/CouponPopup"). The
// player types a code into the field on CouponLabel and presses OK; the code goes to the
// game server as the coupon request while the busy indicator shows, and the reply's window
// opens on top of this one, which stays open for another code.
//
// The field takes only what a coupon code can hold (upper-case ASCII letters, digits and
// "-", at most 20; lower case is made upper case as it is typed), so nothing else ever
// reaches the server.
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "framework/popup/popup_base.h"

namespace engine::ui {
class TextField;
}

class CouponPopup : public OrvPopup::PopupBase {
  QB_COMPONENT(CouponPopup)
 public:
  static constexpr int kCodeLimit = 20;
  static constexpr const char* kCodeCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-";

  engine::Handle<engine::ui::Label> CouponLabel;  // the input field's label: the typed code
  engine::Handle<engine::ui::Label> CouponTitleLabel;
  engine::Handle<engine::ui::Label> CancelLabel;
  engine::Handle<engine::ui::Label> OkLabel;

  void InitializePopup() override;
  // Sends the typed code, upper case. Nothing is sent for an empty field or while an
  // earlier request is pending (the busy indicator is up).
  void CouponOkClick();
  // The field on CouponLabel's object, or null.
  engine::ui::TextField* CouponField() const;

  void RemapReferences(const engine::CloneMap& map) override;
};
