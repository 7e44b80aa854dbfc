#include "services/ads/ad_network_wrapper.h"

using DefineEnum::AdsResultType;

namespace OrvAds {

AdNetworkWrapper::AdNetworkWrapper(std::shared_ptr<IMobileAds> service, std::string unitId)
    : adUnitId(std::move(unitId)), m_service(std::move(service)) {}

AdNetworkWrapper::~AdNetworkWrapper() { m_service->SetRewardedVideoHandler(nullptr); }

void AdNetworkWrapper::InitAds(const std::string& /*version*/) {
  m_service->SetRewardedVideoHandler([this](AdEvent e) { OnEvent(e); });
  m_service->LoadRewardedVideo(adUnitId);
  loadingFlag = true;
  m_playCount = 0;
  mAdsType = DefineEnum::AdsType::AdNetwork;
  mAdsState = AdsResultType::Loading;
}

void AdNetworkWrapper::ReLoad() {
  m_service->LoadRewardedVideo(adUnitId);
  mAdsState = AdsResultType::Loading;
  loadingFlag = true;
}

bool AdNetworkWrapper::TryShow() {
  mAdsState = AdsResultType::Playing;
  m_service->ShowRewardedVideo();
  ++m_playCount;
  return true;
}

void AdNetworkWrapper::OnEvent(AdEvent e) {
  switch (e) {
    case AdEvent::Loaded:
      mAdsState = AdsResultType::Ready;
      loadingFlag = false;
      break;
    case AdEvent::FailedToLoad:
      loadingFlag = false;
      if (!Init) Init = true;
      else mAdsState = AdsResultType::LoadingFailed;
      break;
    case AdEvent::Rewarded:
      HideIndicator();
      mAdsState = AdsResultType::Success;
      ++m_playCount;
      break;
    case AdEvent::Closed:
      HideIndicator();
      // A video closed before its reward gives nothing.
      if (mAdsState != AdsResultType::Success) ReLoad();
      break;
    case AdEvent::Opening:
    case AdEvent::Started:
    case AdEvent::LeftApplication: break;
  }
}

}  // namespace OrvAds
