#pragma once
// AdsManager: rewarded videos from two sources with fallback and rotation, one interstitial
// and one bottom banner. The services' events only record state; the decisions run in
// ShowAd and in the step after every frame.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "services/ads/ad_services.h"
#include "services/ads/ads_wrapper.h"

namespace OrvAds {

class AdsManager : public engine::Component {
 public:
  using AdsResultCallback = std::function<void(bool)>;

  struct Services {
    std::shared_ptr<IMobileAds> mobile;
    std::shared_ptr<IVideoAds> video;
  };

  static constexpr float kLoadingWaitSeconds = 5.0f;
  static constexpr int kBannerSize = 250;

  const char* TypeName() const override { return "AdsManager"; }
  // The started component; null before its Start and after it is gone.
  static AdsManager* Instance();

  // Set before the component starts.
  void SetServices(Services services) { m_services = std::move(services); }

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  // Plays a rewarded video; callback(true) once when this show's view completes. A caller
  // that may go before the view ends passes itself as owner: the callback is then dropped.
  bool ShowAd(AdsResultCallback callback, engine::Handle<engine::Component> owner = {});
  void InterstitialShow();
  void ChangeBottomBannerState(bool isShow);
  bool IsLoaded();
  float GetBannerHeightInPixels() const;
  std::string getUUID() const;
  void ShowButton() {}

  std::vector<std::unique_ptr<AdsWrapper>> m_adsSources;
  AdsWrapper* m_currentPlayingAds = nullptr;
  int32_t AdsTypeInt = 0;
  const std::string Version = "0.1";
  float WaitCooltime = 0;
  bool WaitLoading = false;
  bool InterstitialFlag = false;

 private:
  struct PendingShow {
    AdsResultCallback callback;
    engine::Handle<engine::Component> owner;
    bool owned = false;
  };

  void initSources();
  void SwitchSource();
  void Step();
  void StepSuccess();
  void ArmWait();
  bool Refuse();
  bool Bind(bool started, AdsResultCallback callback, engine::Handle<engine::Component> owner);
  void Reward();
  void Fail();
  void OnInterstitialEvent(AdEvent e);
  void OnBannerEvent(AdEvent e);

  Services m_services;
  PendingShow m_currentCallback;
  bool m_hasCallback = false;
  double m_waitStart = 0;
};

}  // namespace OrvAds
