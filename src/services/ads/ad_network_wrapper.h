#pragma once
// The rewarded videos of the mobile advertising service.
#include <memory>
#include <string>

#include "services/ads/ad_services.h"
#include "services/ads/ads_wrapper.h"

namespace OrvAds {

class AdNetworkWrapper : public AdsWrapper {
 public:
  AdNetworkWrapper(std::shared_ptr<IMobileAds> service, std::string unitId);
  ~AdNetworkWrapper() override;

  void InitAds(const std::string& version) override;
  bool IsAvailable() override { return mAdsState == DefineEnum::AdsResultType::Ready; }
  bool TryShow() override;
  std::string getName() const override { return "AdNetwork rewarded video"; }
  bool IsLoading() const override { return loadingFlag; }
  void ReLoad() override;

  std::string adUnitId;
  bool loadingFlag = false;
  bool Init = false;  // the first load failure, which is otherwise ignored, has happened

 private:
  void OnEvent(AdEvent e);

  std::shared_ptr<IMobileAds> m_service;
};

}  // namespace OrvAds
