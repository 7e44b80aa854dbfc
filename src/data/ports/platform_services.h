#pragma once
// What the menus, popups and scenes ask of the platform services: rewarded video, the web
// API and its coupon request. The services own the adapters; app hands them in, so no
// screen includes the services. The online game service's port is ISocialService (data/ports/social_service.h).
#include <functional>
#include <memory>
#include <string>

#include "engine/core/handle.h"

namespace data {

class IAdvertising {
 public:
  virtual ~IAdvertising() = default;

  // Called with true once per completed rewarded view, never with false.
  using AdsResultCallback = std::function<void(bool)>;
  // Plays a rewarded video. False when the service refused at once; a failure is reported
  // to the player by the service itself and does not call the callback.
  virtual bool ShowAd(AdsResultCallback callback) = 0;
  // As ShowAd, for a caller that may be gone before the view ends (a closed popup): its
  // callback is then dropped.
  virtual bool ShowAdFor(engine::Handle<engine::Component> owner, AdsResultCallback callback) {
    return ShowAd([owner, cb = std::move(callback)](bool finished) {
      if (!owner.expired() && cb) cb(finished);
    });
  }
  virtual void SetInterstitialFlag(bool flag) = 0;
  virtual void InterstitialShow() = 0;
  virtual void ChangeBottomBannerState(bool shown) = 0;
};

// One web request as its sender sees it.
class IWebRequest {
 public:
  virtual ~IWebRequest() = default;

  // The address after the server's base address ("sign/sign").
  virtual std::string GetURL() const = 0;
  // The JSON body.
  virtual std::string Request() const = 0;
  // Called exactly once: 0 with the reply, -1 for no network, a transfer error or a time-out.
  virtual void Receive(int nResultCode, const std::string& strResult, const std::string& strError) = 0;
};

class IWebRequests {
 public:
  virtual ~IWebRequests() = default;

  // Sends the request; without a network its Receive(-1, ...) has run when this returns.
  virtual void Web_Request(std::shared_ptr<IWebRequest> request) = 0;
  // Fires one GET of a whole address whose reply nobody reads (given up after 5 s).
  virtual void Web_DirectRequest(const std::string& URL) = 0;
};

// The coupon request of the coupon window. The reply's handling grants what the coupon
// holds, saves and shows the outcome itself; it hides the busy indicator first, also when
// there is no network (then before this returns).
class ICouponRequests {
 public:
  virtual ~ICouponRequests() = default;
  virtual void SendCoupon(const std::string& couponText) = 0;
};

// The offer wall as the free magic-stone hub opens it.
class IOfferwallWindow {
 public:
  virtual ~IOfferwallWindow() = default;

  virtual void ShowOfferwall() = 0;
};

// The platform services, set by app when they come up; absent ones are skipped.
struct PlatformPorts {
  std::weak_ptr<IAdvertising> ads;
  std::weak_ptr<IWebRequests> web;
  std::weak_ptr<IOfferwallWindow> offerwallWindow;
  std::weak_ptr<ICouponRequests> coupons;
};

}  // namespace data
