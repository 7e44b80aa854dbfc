#pragma once
// The rewarded videos of the video-advertising service.
#include <memory>
#include <string>

#include "services/ads/ad_services.h"
#include "services/ads/ads_wrapper.h"

namespace OrvAds {

class VideoAdsWrapper : public AdsWrapper {
 public:
  VideoAdsWrapper(std::shared_ptr<IVideoAds> service, std::string gameId);
  ~VideoAdsWrapper() override;

  void InitAds(const std::string& version) override;
  bool IsAvailable() override;
  bool TryShow() override;
  std::string getName() const override { return "VideoAds rewarded video"; }
  bool IsLoading() const override { return false; }
  void ReLoad() override;

 private:
  void HandleShowResult(ShowResult result);

  std::shared_ptr<IVideoAds> m_service;
  std::string m_gameId;
  // Cleared when the wrapper goes, so a result still on its way lands nowhere.
  std::shared_ptr<VideoAdsWrapper*> m_self;
};

}  // namespace OrvAds
