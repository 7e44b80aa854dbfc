#pragma once
// The two advertising services as the game's adapters see them: the mobile advertising
// service (rewarded video, one interstitial, one bottom banner) and the video-advertising
// service. A service may report from any thread; its events wait in the service until
// DispatchEvents hands them to their handlers on the main thread, once a frame.
#include <functional>
#include <string>

namespace OrvAds {

enum class AdEvent { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeftApplication };
using AdEventHandler = std::function<void(AdEvent)>;

class IMobileAds {
 public:
  virtual ~IMobileAds() = default;

  virtual void Initialize(const std::string& appId) = 0;

  // Rewarded video: loaded, failed to load, opening, started, rewarded, closed, left.
  virtual void SetRewardedVideoHandler(AdEventHandler handler) = 0;
  virtual void LoadRewardedVideo(const std::string& unitId) = 0;
  virtual void ShowRewardedVideo() = 0;

  // Interstitial: loaded, failed to load, opening, closed, left.
  virtual void SetInterstitialHandler(AdEventHandler handler) = 0;
  virtual void LoadInterstitial(const std::string& unitId) = 0;
  virtual bool IsInterstitialLoaded() const = 0;
  virtual void ShowInterstitial() = 0;

  // The banner, width x height units anchored at the bottom edge; the same five events.
  virtual void SetBannerHandler(AdEventHandler handler) = 0;
  virtual void LoadBanner(const std::string& unitId, int width, int height) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual float BannerHeightInPixels() const = 0;

  virtual void DispatchEvents() = 0;
};

enum class PlacementState { Ready, NotAvailable, Disabled, Waiting, NoFill };
enum class ShowResult { Finished, Skipped, Failed };

class IVideoAds {
 public:
  virtual ~IVideoAds() = default;

  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool IsInitialized() const = 0;
  virtual bool IsReady() const = 0;
  // The state of the default placement.
  virtual PlacementState GetPlacementState() const = 0;
  // Shows the default placement; the result arrives once, through DispatchEvents.
  virtual void Show(std::function<void(ShowResult)> onResult) = 0;

  virtual void DispatchEvents() = 0;
};

const char* PlacementStateName(PlacementState s);

}  // namespace OrvAds
