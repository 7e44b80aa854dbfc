#include "services/ads/local_mobile_ads.h"

#include "engine/core/world.h"

namespace OrvAds {

void LocalMobileAds::Initialize(const std::string& appId) { calls.push_back("Initialize " + appId); }

void LocalMobileAds::Report(Unit& unit, AdEvent e) {
  if (unit.handler) unit.handler(e);
}

void LocalMobileAds::Load(Unit& unit, std::deque<bool>& answers) {
  unit.loaded = false;
  const double delay = script.loadsNeverAnswer ? -1.0 : script.loadSeconds;
  m_timeline.After(delay, [this, &unit, &answers] {
    const bool ok = TakeNext(answers, true);
    unit.loaded = ok;
    Report(unit, ok ? AdEvent::Loaded : AdEvent::FailedToLoad);
  });
}

void LocalMobileAds::PauseApplication(bool paused) {
  if (!script.pauseAroundShow) return;
  if (engine::World* w = engine::World::Current()) w->BroadcastApplicationPause(paused);
}

void LocalMobileAds::LoadRewardedVideo(const std::string& unitId) {
  calls.push_back("LoadRewardedVideo " + unitId);
  Load(m_rewarded, script.rewardedLoads);
}

void LocalMobileAds::ShowRewardedVideo() {
  calls.push_back("ShowRewardedVideo");
  if (!m_rewarded.loaded) return;
  m_rewarded.loaded = false;
  Report(m_rewarded, AdEvent::Opening);
  Report(m_rewarded, AdEvent::Started);
  PauseApplication(true);
  auto end = [this](LocalView view) {
    PauseApplication(false);
    if (view == LocalView::WatchedToEnd) Report(m_rewarded, AdEvent::Rewarded);
    Report(m_rewarded, AdEvent::Closed);
  };
  if (screen) {
    // The answer goes through the main loop, as the service's own events do.
    screen->ShowFullScreen("Rewarded video", [this, end](LocalAdChoice choice) {
      const LocalView view = choice == LocalAdChoice::WatchToEnd ? LocalView::WatchedToEnd : LocalView::ClosedEarly;
      m_timeline.After(0, [end, view] { end(view); });
    });
    return;
  }
  const LocalView view = TakeNext(script.views, LocalView::WatchedToEnd);
  if (view == LocalView::NeverEnds) return;
  m_timeline.After(script.viewSeconds, [end, view] { end(view); });
}

void LocalMobileAds::LoadInterstitial(const std::string& unitId) {
  calls.push_back("LoadInterstitial " + unitId);
  Load(m_interstitial, script.interstitialLoads);
}

void LocalMobileAds::ShowInterstitial() {
  calls.push_back("ShowInterstitial");
  if (!m_interstitial.loaded) return;
  m_interstitial.loaded = false;
  Report(m_interstitial, AdEvent::Opening);
  PauseApplication(true);
  auto end = [this] {
    PauseApplication(false);
    Report(m_interstitial, AdEvent::Closed);
  };
  if (screen) {
    screen->ShowFullScreen("Interstitial", [this, end](LocalAdChoice) { m_timeline.After(0, end); });
    return;
  }
  m_timeline.After(script.viewSeconds, end);
}

void LocalMobileAds::LoadBanner(const std::string& unitId, int width, int height) {
  calls.push_back("LoadBanner " + unitId + " " + std::to_string(width) + "x" + std::to_string(height));
  m_bannerHeight = static_cast<float>(height);
  m_timeline.After(script.loadSeconds, [this] {
    m_banner.loaded = true;
    Report(m_banner, AdEvent::Loaded);
  });
}

void LocalMobileAds::ShowBanner() {
  calls.push_back("ShowBanner");
  m_bannerShown = true;
  if (screen) screen->SetBanner(true);
}

void LocalMobileAds::HideBanner() {
  calls.push_back("HideBanner");
  m_bannerShown = false;
  if (screen) screen->SetBanner(false);
}

}  // namespace OrvAds
