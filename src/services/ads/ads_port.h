#pragma once
// AdsManager as the screens' advertising port. Until the manager has started (and after it
// is gone) nothing plays and the banner calls are skipped.
#include "data/ports/platform_services.h"

namespace OrvAds {

class AdsPort : public data::IAdvertising {
 public:
  bool ShowAd(AdsResultCallback callback) override;
  bool ShowAdFor(engine::Handle<engine::Component> owner, AdsResultCallback callback) override;
  void SetInterstitialFlag(bool flag) override;
  void InterstitialShow() override;
  void ChangeBottomBannerState(bool shown) override;
};

}  // namespace OrvAds
