#include "services/ads/ads_port.h"

#include "services/ads/ads_manager.h"

namespace OrvAds {

bool AdsPort::ShowAd(AdsResultCallback callback) { return ShowAdFor({}, std::move(callback)); }

bool AdsPort::ShowAdFor(engine::Handle<engine::Component> owner, AdsResultCallback callback) {
  AdsManager* am = AdsManager::Instance();
  return am && am->ShowAd(std::move(callback), std::move(owner));
}

void AdsPort::SetInterstitialFlag(bool flag) {
  if (AdsManager* am = AdsManager::Instance()) am->InterstitialFlag = flag;
}

void AdsPort::InterstitialShow() {
  if (AdsManager* am = AdsManager::Instance()) am->InterstitialShow();
}

void AdsPort::ChangeBottomBannerState(bool shown) {
  if (AdsManager* am = AdsManager::Instance()) am->ChangeBottomBannerState(shown);
}

}  // namespace OrvAds
