#pragma once
// A headless engine with the popup scene, the two local advertising stand-ins and an
// AdsManager over them, started by the first frame.
#include <memory>
#include <vector>

#include "data/data_manager.h"
#include "engine/core/object.h"
#include "framework/framework_fixture.h"
#include "framework/popup/indicator.h"
#include "services/ads/ads_manager.h"
#include "services/ads/local_mobile_ads.h"
#include "services/ads/local_video_ads.h"

namespace adstest {

using DefineEnum::AdsResultType;

class AdsTest : public fwtest::FrameworkTest {
 public:
  void SetUp() override {
    fwtest::FrameworkTest::SetUp();
    pm = PopupScene();
    mobile = std::make_shared<OrvAds::LocalMobileAds>();
    video = std::make_shared<OrvAds::LocalVideoAds>();
  }

  OrvAds::AdsManager* StartAds() {
    engine::GameObject* obj = engine::GameObject::Create("AdsManager");
    am = obj->AddComponent<OrvAds::AdsManager>();
    am->SetServices({mobile, video});
    eng->RunFrame();
    return am;
  }
  OrvAds::AdsWrapper& Source(int i) { return *am->m_adsSources[static_cast<size_t>(i)]; }
  OrvAds::AdsWrapper& Current() { return *am->m_currentPlayingAds; }
  // Runs frames until the current source is ready; false when it never gets there.
  bool UntilReady() {
    return RunUntil([&] { return Current().mAdsState == AdsResultType::Ready; }) >= 0;
  }
  // A callback that counts its calls and what they carried.
  OrvAds::AdsManager::AdsResultCallback Counter(std::vector<bool>& calls) {
    return [&calls](bool r) { calls.push_back(r); };
  }
  int Failures() { return pm->PopupOpenCount(); }
  bool IndicatorOn() const { return Indicator::instance()->m_bIndicatorFlag; }
  bool& BackgroundFlag() { return DataManager::instance()->AdsBackgroundFlag; }

  OrvPopup::PopupManager* pm = nullptr;
  std::shared_ptr<OrvAds::LocalMobileAds> mobile;
  std::shared_ptr<OrvAds::LocalVideoAds> video;
  OrvAds::AdsManager* am = nullptr;
};

}  // namespace adstest
