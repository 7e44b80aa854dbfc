#include "app/title_services.h"

#include "app/online_service.h"

#include "data/data_manager.h"
#include "engine/core/log.h"
#include "popups/coupon_text_popup.h"
#include "services/native_manager.h"
#include "services/network_manager.h"
#include "services/social/social_manager.h"
#include "services/web_requests.h"
#include "services/web_requests_port.h"

namespace app {

namespace {

class TitleServices : public data::ITitleServices {
 public:
  void GetCountry(std::function<void(std::string)> callback) override {
    OrvNative::NativeManager::GetCountry(std::move(callback));
  }
  void GetPushToken(std::function<void(std::string)> callback) override {
    OrvNative::NativeManager::GetPushToken(std::move(callback));
  }
  void SocialLogin() override {
    StartOnlineService();
    if (auto* sm = OrvSocial::SocialManager::instance()) sm->Login(DefineEnum::SocialType::OnlineService);
  }
  void SendSignIn() override {
    if (OrvNetwork::NetworkManager* nm = OrvNetwork::NetworkManager::instance())
      nm->Web_Request(std::make_shared<OrvNetwork::Web_RegistPushToken>(), false);
  }
};

}  // namespace

std::shared_ptr<data::ITitleServices> MakeTitleServices() {
  // The screens' web API port lives as long as the program; the game-state object, made by
  // the logo scene, takes it here.
  static const auto web = std::make_shared<OrvNetwork::WebRequestsPort>();
  if (DataManager* dm = DataManager::instance()) {
    dm->PlatformPorts.web = web;
    dm->PlatformPorts.coupons = web;
  }
  // A redeemed coupon's message opens the coupon result window.
  if (OrvNetwork::NetworkManager* nm = OrvNetwork::NetworkManager::instance())
    nm->CouponResultWindow = popups::CouponResultWindow();
  return std::make_shared<TitleServices>();
}

}  // namespace app
