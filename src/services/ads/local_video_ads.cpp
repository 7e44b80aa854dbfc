#include "services/ads/local_video_ads.h"

namespace OrvAds {

void LocalVideoAds::Initialize(const std::string& gameId, bool testMode) {
  calls.push_back("Initialize " + gameId + (testMode ? " test" : ""));
  m_initialized = true;
}

void LocalVideoAds::Show(std::function<void(ShowResult)> onResult) {
  calls.push_back("Show");
  if (screen) {
    screen->ShowFullScreen("Video advertisement", [this, onResult = std::move(onResult)](LocalAdChoice choice) {
      const ShowResult result = choice == LocalAdChoice::WatchToEnd ? ShowResult::Finished : ShowResult::Skipped;
      m_timeline.After(0, [onResult, result] {
        if (onResult) onResult(result);
      });
    });
    return;
  }
  const ShowResult result = TakeNext(script.views, ShowResult::Finished);
  m_timeline.After(script.viewSeconds, [onResult = std::move(onResult), result] {
    if (onResult) onResult(result);
  });
}

}  // namespace OrvAds
