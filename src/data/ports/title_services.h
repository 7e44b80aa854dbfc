#pragma once
// What the title scene asks of the platform services: the Android side's country and push
// token, the online game service's sign-in and the web API's sign-in request. The
// executable fills it from the services.
#include <functional>
#include <string>

namespace data {

class ITitleServices {
 public:
  virtual ~ITitleServices() = default;
  // The answers arrive on the main thread, in a later frame, or never.
  virtual void GetCountry(std::function<void(std::string)> callback) = 0;
  virtual void GetPushToken(std::function<void(std::string)> callback) = 0;
  // Signs in to the online game service; its outcome is not awaited.
  virtual void SocialLogin() = 0;
  // Sends the sign-in request; its reply handling sets DataManager.bSignFlag (or opens the
  // update notice).
  virtual void SendSignIn() = 0;
};

}  // namespace data
