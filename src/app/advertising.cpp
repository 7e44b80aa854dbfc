#include "app/advertising.h"

#include "engine/core/engine.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_port.h"
#include "services/ads/local_ad_screen.h"
#include "services/ads/local_mobile_ads.h"
#include "services/ads/local_video_ads.h"

namespace app {

std::shared_ptr<data::IAdvertising> StartAdvertising() {
  static engine::Handle<OrvAds::AdsManager> made;
  if (!made) {
    engine::GameObject* obj = engine::GameObject::Create("AdsManager");
    engine::GameObject::DontDestroyOnLoad(obj);
    OrvAds::AdsManager* am = obj->AddComponent<OrvAds::AdsManager>();
    auto mobile = std::make_shared<OrvAds::LocalMobileAds>();
    auto video = std::make_shared<OrvAds::LocalVideoAds>();
    // In the window the player ends each advertisement; headless runs keep the scripted ones.
    engine::Engine* eng = engine::Engine::Current();
    if (eng && !eng->backend().headless()) {
      const auto screen = std::make_shared<OrvAds::LocalAdScreen>();
      mobile->screen = screen;
      video->screen = screen;
    }
    am->SetServices({mobile, video});
    made = engine::MakeHandle(am);
  }
  return std::make_shared<OrvAds::AdsPort>();
}

}  // namespace app
