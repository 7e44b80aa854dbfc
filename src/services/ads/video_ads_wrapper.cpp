#include "services/ads/video_ads_wrapper.h"

#include "engine/core/log.h"

using DefineEnum::AdsResultType;

namespace OrvAds {

VideoAdsWrapper::VideoAdsWrapper(std::shared_ptr<IVideoAds> service, std::string gameId)
    : m_service(std::move(service)), m_gameId(std::move(gameId)), m_self(std::make_shared<VideoAdsWrapper*>(this)) {}

VideoAdsWrapper::~VideoAdsWrapper() { *m_self = nullptr; }

void VideoAdsWrapper::InitAds(const std::string& /*version*/) {
  if (!m_service->IsInitialized()) m_service->Initialize(m_gameId, false);
  mAdsType = DefineEnum::AdsType::VideoAds;
  mAdsState = AdsResultType::Ready;
}

void VideoAdsWrapper::ReLoad() { m_service->Initialize(m_gameId, false); }

bool VideoAdsWrapper::IsAvailable() {
  const PlacementState p = m_service->GetPlacementState();
  const bool available = m_service->IsReady() && p != PlacementState::NotAvailable && p != PlacementState::Waiting &&
                         p != PlacementState::NoFill;
  if (!available) mAdsState = AdsResultType::Failed;
  return available;
}

bool VideoAdsWrapper::TryShow() {
  engine::log::Debug(std::string("VideoAds initialised ") + (m_service->IsInitialized() ? "1" : "0") + " ready " +
                     (m_service->IsReady() ? "1" : "0") + " placement " +
                     PlacementStateName(m_service->GetPlacementState()));
  if (!IsAvailable()) return false;
  m_service->Show([self = std::weak_ptr<VideoAdsWrapper*>(m_self)](ShowResult r) {
    if (auto s = self.lock(); s && *s) (*s)->HandleShowResult(r);
  });
  mAdsState = AdsResultType::Playing;
  return true;
}

void VideoAdsWrapper::HandleShowResult(ShowResult result) {
  if (result == ShowResult::Finished) {
    mAdsState = AdsResultType::Success;
    ++m_playCount;
  } else {
    mAdsState = AdsResultType::Failed;
  }
  HideIndicator();
  if (!m_service->IsReady() || m_service->GetPlacementState() == PlacementState::Waiting) ReLoad();
}

}  // namespace OrvAds
