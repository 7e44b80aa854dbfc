#include "services/ads/ads_manager.h"

#include <exception>

#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/popup/indicator.h"
#include "framework/popup/popup_manager.h"
#include "framework/text/text_manager.h"
#include "services/ads/ad_network_wrapper.h"
#include "services/ads/video_ads_wrapper.h"

using DefineEnum::AdsResultType;
using DefineEnum::AdsType;

namespace OrvAds {

namespace {

engine::Handle<AdsManager>& Started() {
  static engine::Handle<AdsManager> instance;
  return instance;
}

void SetIndicator(bool on) {
  if (Indicator* i = Indicator::instance()) i->SetIndicator(on);
}

void ShowFailure() {
  OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance();
  OrvTextLanguage::TextManager* tm = OrvTextLanguage::TextManager::instance();
  if (pm) pm->CreateTextPopup(tm ? tm->GetText("ADFail") : std::string("ADFail"), DefineEnum::PopupAddType::Overlap);
}

// Time in an advertisement is not time away from the game.
void MarkAdOnScreen() {
  if (DataManager* dm = DataManager::instance()) dm->AdsBackgroundFlag = true;
}

}  // namespace

AdsManager* AdsManager::Instance() { return Started().get(); }

void AdsManager::Start() {
  Started() = engine::MakeHandle(this);
  initSources();
}

void AdsManager::OnDestroy() {
  m_adsSources.clear();
  m_currentPlayingAds = nullptr;
  if (m_services.mobile) {
    m_services.mobile->SetInterstitialHandler(nullptr);
    m_services.mobile->SetBannerHandler(nullptr);
  }
}

void AdsManager::initSources() {
  if (!m_services.mobile || !m_services.video) {
    engine::log::Warning("AdsManager: no advertising services; rewarded videos are off");
    return;
  }
  IMobileAds& mobile = *m_services.mobile;
  mobile.Initialize(CommonHeader::MobileAdsInitKey());
  mobile.SetInterstitialHandler([this](AdEvent e) { OnInterstitialEvent(e); });
  mobile.LoadInterstitial(CommonHeader::InterstitialAdKey());
  InterstitialFlag = false;
  mobile.LoadBanner(CommonHeader::BannerAdKey(), kBannerSize, kBannerSize);
  mobile.SetBannerHandler([this](AdEvent e) { OnBannerEvent(e); });

  m_adsSources.push_back(std::make_unique<AdNetworkWrapper>(m_services.mobile, CommonHeader::RewardAdKey()));
  m_adsSources.push_back(std::make_unique<VideoAdsWrapper>(m_services.video, CommonHeader::VideoAdsGameId()));
  for (const auto& source : m_adsSources) {
    source->IndicatorOff = [] { SetIndicator(false); };
    // A failure stays on this device: its report can carry the player's id.
    try {
      source->InitAds(Version);
    } catch (const std::exception& e) {
      engine::log::Error("AdsManager: " + source->getName() + " did not start: " + e.what());
    } catch (...) {
      engine::log::Error("AdsManager: " + source->getName() + " did not start");
    }
  }
  AdsTypeInt = 0;
  m_currentPlayingAds = m_adsSources[0].get();
}

void AdsManager::SwitchSource() {
  AdsTypeInt = 1 - AdsTypeInt;
  m_currentPlayingAds = m_adsSources[static_cast<size_t>(AdsTypeInt)].get();
}

void AdsManager::ArmWait() {
  WaitLoading = true;
  WaitCooltime = 0;
  m_waitStart = engine::Time::realtimeSinceStartup();
}

bool AdsManager::Refuse() {
  SetIndicator(false);
  return false;
}

bool AdsManager::Bind(bool started, AdsResultCallback callback, engine::Handle<engine::Component> owner) {
  if (!started) return false;
  m_currentCallback = {std::move(callback), owner, !owner.expired()};
  m_hasCallback = true;
  return true;
}

bool AdsManager::ShowAd(AdsResultCallback callback, engine::Handle<engine::Component> owner) {
  SetIndicator(true);
  if (!m_currentPlayingAds) return Refuse();
  AdsWrapper& current = *m_currentPlayingAds;
  engine::log::Debug(std::string("RazedevaVovav State : ") + DefineEnum::AdsResultTypeName(current.mAdsState));
  // The callback belongs to the show this call starts; a refused call leaves the show in
  // progress, and its callback, alone.
  switch (current.mAdsState) {
    case AdsResultType::Ready:
      WaitLoading = false;
      MarkAdOnScreen();
      return Bind(current.TryShow(), std::move(callback), owner);
    case AdsResultType::Loading: ArmWait(); return Bind(true, std::move(callback), owner);
    case AdsResultType::Failed:
    case AdsResultType::LoadingFailed: {
      WaitLoading = false;
      current.ReLoad();
      SwitchSource();
      AdsWrapper& next = *m_currentPlayingAds;
      if (next.IsAvailable()) {
        MarkAdOnScreen();
        return Bind(next.TryShow(), std::move(callback), owner);
      }
      if (next.mAdsState == AdsResultType::Loading) {
        ArmWait();
        return Bind(true, std::move(callback), owner);
      }
      next.mAdsState = AdsResultType::LoadingFailed;
      SetIndicator(false);
      ShowFailure();
      WaitCooltime = 0;
      return false;
    }
    default: return Refuse();
  }
}

void AdsManager::Update() {
  if (m_services.mobile) m_services.mobile->DispatchEvents();
  if (m_services.video) m_services.video->DispatchEvents();
}

void AdsManager::LateUpdate() {
  if (m_currentPlayingAds) Step();
}

void AdsManager::Reward() {
  if (!m_hasCallback) return;
  PendingShow show = std::move(m_currentCallback);
  m_currentCallback = {};
  m_hasCallback = false;
  // A caller that has gone (a closed popup) is not called back.
  if (show.owned && show.owner.expired()) return;
  if (show.callback) show.callback(true);
}

void AdsManager::Fail() {
  WaitLoading = false;
  SetIndicator(false);
  ShowFailure();
  WaitCooltime = 0;
  m_currentCallback = {};
  m_hasCallback = false;
}

void AdsManager::Step() {
  AdsWrapper& current = *m_currentPlayingAds;
  const bool video = current.mAdsType == AdsType::VideoAds;
  switch (current.mAdsState) {
    case AdsResultType::Loading:
      if (WaitLoading) {
        // Real time: a paused game must not keep the player waiting for ever.
        WaitCooltime = static_cast<float>(engine::Time::realtimeSinceStartup() - m_waitStart);
        if (WaitCooltime >= kLoadingWaitSeconds) {
          current.mAdsState = AdsResultType::LoadingFailed;
          Fail();
        }
      }
      break;
    case AdsResultType::Ready:
      if (WaitLoading) {
        MarkAdOnScreen();
        current.TryShow();
        WaitLoading = false;
      }
      break;
    case AdsResultType::Success: StepSuccess(); break;
    case AdsResultType::Failed:
      if (video) {
        Fail();
        current.ReLoad();
        SwitchSource();
        AdsWrapper& next = *m_currentPlayingAds;
        next.mAdsState = next.IsAvailable() ? AdsResultType::Ready : AdsResultType::LoadingFailed;
      }
      break;
    default: break;
  }
  // A show that ended without its reward (closed early, failed) drops its callback.
  const AdsResultType s = m_currentPlayingAds->mAdsState;
  if (m_hasCallback && !WaitLoading && s != AdsResultType::Playing && s != AdsResultType::Success) {
    m_currentCallback = {};
    m_hasCallback = false;
  }
}

void AdsManager::StepSuccess() {
  AdsWrapper& current = *m_currentPlayingAds;
  Reward();
  WaitLoading = false;
  if (current.mAdsType == AdsType::VideoAds) {
    current.mAdsState = current.IsAvailable() ? AdsResultType::Ready : AdsResultType::Failed;
    if (current.m_playCount % 5 == 0) {
      current.m_playCount += 1;
      SwitchSource();
    }
    return;
  }
  current.ReLoad();
  if (current.m_playCount % 5 == 0) {
    current.m_playCount += 1;
    SwitchSource();
    AdsWrapper& next = *m_currentPlayingAds;
    next.mAdsState = AdsResultType::Ready;
    if (!next.IsAvailable()) {
      next.ReLoad();
      SwitchSource();
    }
  }
}

void AdsManager::InterstitialShow() {
  if (!m_services.mobile) return;
  if (m_services.mobile->IsInterstitialLoaded()) {
    MarkAdOnScreen();
    m_services.mobile->ShowInterstitial();
  } else {
    m_services.mobile->LoadInterstitial(CommonHeader::InterstitialAdKey());
  }
}

void AdsManager::OnInterstitialEvent(AdEvent e) {
  IMobileAds& mobile = *m_services.mobile;
  switch (e) {
    case AdEvent::Loaded:
      engine::log::Debug("AdsManager: interstitial loaded");
      if (InterstitialFlag) {
        InterstitialFlag = false;
        MarkAdOnScreen();
        mobile.ShowInterstitial();
      }
      break;
    case AdEvent::FailedToLoad:
      engine::log::Debug("AdsManager: interstitial failed to load");
      mobile.LoadInterstitial(CommonHeader::InterstitialAdKey());
      InterstitialFlag = false;
      break;
    case AdEvent::Closed:
      engine::log::Debug("AdsManager: interstitial closed");
      InterstitialFlag = false;
      mobile.LoadInterstitial(CommonHeader::InterstitialAdKey());
      break;
    default: engine::log::Debug("AdsManager: interstitial event"); break;
  }
}

void AdsManager::OnBannerEvent(AdEvent /*e*/) { engine::log::Debug("AdsManager: banner event"); }

void AdsManager::ChangeBottomBannerState(bool isShow) {
  if (!m_services.mobile) return;
  if (isShow) {
    m_services.mobile->ShowBanner();
  } else {
    m_services.mobile->HideBanner();
    m_services.mobile->LoadBanner(CommonHeader::BannerAdKey(), kBannerSize, kBannerSize);
  }
}

bool AdsManager::IsLoaded() { return m_currentPlayingAds && m_currentPlayingAds->IsAvailable(); }

float AdsManager::GetBannerHeightInPixels() const {
  return m_services.mobile ? m_services.mobile->BannerHeightInPixels() : 0.0f;
}

std::string AdsManager::getUUID() const {
  const DataManager* dm = DataManager::instance();
  return dm ? dm->UniqueID : std::string();
}

void AdsManager::OnApplicationPause(bool paused) {
  if (!m_currentPlayingAds) return;
  if (paused) m_currentPlayingAds->onPause();
  else m_currentPlayingAds->onResume();
}

}  // namespace OrvAds
