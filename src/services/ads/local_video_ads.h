#pragma once
// A local stand-in for the video-advertising service: ready at once unless scripted
// otherwise, each show ends after a delay of real time as its script says, and every call
// is recorded. In the window a screen is set: each show waits for the player's choice there.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "services/ads/ad_services.h"
#include "services/ads/local_ad_screen.h"
#include "services/ads/local_timeline.h"

namespace OrvAds {

struct LocalVideoAdsScript {
  bool ready = true;
  PlacementState placement = PlacementState::Ready;
  std::deque<ShowResult> views;  // finished when empty
  double viewSeconds = 1.0;
};

class LocalVideoAds : public IVideoAds {
 public:
  void Initialize(const std::string& gameId, bool testMode) override;
  bool IsInitialized() const override { return m_initialized; }
  bool IsReady() const override { return m_initialized && script.ready; }
  PlacementState GetPlacementState() const override { return script.placement; }
  void Show(std::function<void(ShowResult)> onResult) override;
  void DispatchEvents() override { m_timeline.Dispatch(); }

  LocalVideoAdsScript script;
  // Where shows appear; null: the script decides (headless).
  std::shared_ptr<ILocalAdScreen> screen;
  LocalTimeline& timeline() { return m_timeline; }
  std::vector<std::string> calls;

 private:
  bool m_initialized = false;
  LocalTimeline m_timeline;
};

}  // namespace OrvAds
