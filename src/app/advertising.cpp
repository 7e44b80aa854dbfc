#include "app/advertising.h"

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_port.h"
#include "services/ads/local_mobile_ads.h"
#include "services/ads/local_video_ads.h"

namespace app {

std::shared_ptr<data::IAdvertising> StartAdvertising() {
  static engine::Handle<OrvAds::AdsManager> made;
  if (!made) {
    engine::GameObject* obj = engine::GameObject::Create("AdsManager");
    engine::GameObject::DontDestroyOnLoad(obj);
    OrvAds::AdsManager* am = obj->AddComponent<OrvAds::AdsManager>();
    am->SetServices({std::make_shared<OrvAds::LocalMobileAds>(), std::make_shared<OrvAds::LocalVideoAds>()});
    made = engine::MakeHandle(am);
  }
  return std::make_shared<OrvAds::AdsPort>();
}

}  // namespace app
