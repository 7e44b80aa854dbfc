#pragma once
// A local stand-in for the mobile advertising service: loads answer after a delay of real
// time, each show plays out as its script says, and every call is recorded. Tests script
// it; the game runs it with its defaults (everything loads, every video is watched to the
// end). In the window a screen is set: each full-screen show waits for the player's choice
// there and the banner is drawn as a strip.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "services/ads/ad_services.h"
#include "services/ads/local_ad_screen.h"
#include "services/ads/local_timeline.h"

namespace OrvAds {

// How one rewarded video ends.
enum class LocalView { WatchedToEnd, ClosedEarly, NeverEnds };

struct LocalMobileAdsScript {
  double loadSeconds = 0.5;
  // The answers of the next loads of each kind (true loaded, false failed); loaded when empty.
  std::deque<bool> rewardedLoads;
  std::deque<bool> interstitialLoads;
  bool loadsNeverAnswer = false;
  std::deque<LocalView> views;  // watched to the end when empty
  double viewSeconds = 1.0;
  // The application is paused while a full-screen advertisement shows, as on a device.
  bool pauseAroundShow = true;
};

class LocalMobileAds : public IMobileAds {
 public:
  void Initialize(const std::string& appId) override;

  void SetRewardedVideoHandler(AdEventHandler handler) override { m_rewarded.handler = std::move(handler); }
  void LoadRewardedVideo(const std::string& unitId) override;
  void ShowRewardedVideo() override;

  void SetInterstitialHandler(AdEventHandler handler) override { m_interstitial.handler = std::move(handler); }
  void LoadInterstitial(const std::string& unitId) override;
  bool IsInterstitialLoaded() const override { return m_interstitial.loaded; }
  void ShowInterstitial() override;

  void SetBannerHandler(AdEventHandler handler) override { m_banner.handler = std::move(handler); }
  void LoadBanner(const std::string& unitId, int width, int height) override;
  void ShowBanner() override;
  void HideBanner() override;
  float BannerHeightInPixels() const override { return m_bannerHeight; }

  void DispatchEvents() override { m_timeline.Dispatch(); }

  bool BannerShown() const { return m_bannerShown; }

  LocalMobileAdsScript script;
  // Where shows and the banner appear; null: the script decides (headless).
  std::shared_ptr<ILocalAdScreen> screen;
  LocalTimeline& timeline() { return m_timeline; }
  std::vector<std::string> calls;

 private:
  struct Unit {
    AdEventHandler handler;
    bool loaded = false;
  };
  void Report(Unit& unit, AdEvent e);
  void Load(Unit& unit, std::deque<bool>& answers);
  void PauseApplication(bool paused);

  Unit m_rewarded;
  Unit m_interstitial;
  Unit m_banner;
  bool m_bannerShown = false;
  float m_bannerHeight = 0;
  LocalTimeline m_timeline;
};

}  // namespace OrvAds
