#pragma once
// Advertising for tests: records the shows and ends a view when the test says so.
#include <utility>
#include <vector>

#include "data/ports/platform_services.h"

namespace poptest {

// Advertising that records what it is asked and completes a view when told to.
class RecordingAds : public data::IAdvertising {
 public:
  bool ShowAd(AdsResultCallback callback) override {
    ++shows;
    pending = std::move(callback);
    return true;
  }
  void SetInterstitialFlag(bool) override {}
  void InterstitialShow() override { ++interstitials; }
  void ChangeBottomBannerState(bool shown) override { banner.push_back(shown); }
  // The video of the last show ends as watched.
  void Complete() {
    if (auto cb = std::exchange(pending, nullptr)) cb(true);
  }
  // It fails: a failed view never calls back.
  void Fail() { pending = nullptr; }
  AdsResultCallback pending;
  int shows = 0, interstitials = 0;
  std::vector<bool> banner;
};

}  // namespace poptest
