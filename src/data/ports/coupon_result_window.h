#pragma once
// The coupon result window as the coupon request sees it: the message of the grants and
// whether the game restarts from "Logo" when the window closes.
#include <string>

namespace data {

class ICouponResultWindow {
 public:
  virtual ~ICouponResultWindow() = default;
  virtual void ShowCouponResult(const std::string& strMessage, bool bResetFlag) = 0;
};

}  // namespace data
