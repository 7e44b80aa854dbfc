#include "services/ads/local_video_ads.h"

namespace OrvAds {

void LocalVideoAds::Initialize(const std::string& gameId, bool testMode) {
  calls.push_back("Initialize " + gameId + (testMode ? " test" : ""));
  m_initialized = true;
}

void LocalVideoAds::Show(std::function<void(ShowResult)> onResult) {
  calls.push_back("Show");
  const ShowResult result = TakeNext(script.views, ShowResult::Finished);
  m_timeline.After(script.viewSeconds, [onResult = std::move(onResult), result] {
    if (onResult) onResult(result);
  });
}

}  // namespace OrvAds
