#pragma once
// The web API as the screens see it (data::IWebRequests, data::ICouponRequests): each
// request goes through NetworkManager to DefaultURL + its path, and its outcome comes back
// exactly once.
#include <memory>

#include "data/ports/platform_services.h"

namespace OrvNetwork {

class WebRequestsPort : public data::IWebRequests, public data::ICouponRequests {
 public:
  // A Web_Coupon request of the code, without a callback.
  void SendCoupon(const std::string& couponText) override;
  void Web_Request(std::shared_ptr<data::IWebRequest> request) override;
  void Web_DirectRequest(const std::string& URL) override;
};

}  // namespace OrvNetwork
