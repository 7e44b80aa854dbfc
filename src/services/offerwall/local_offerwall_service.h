#pragma once
// A local stand-in for the offer-wall service: connecting and content requests answer after
// a delay of real time, a shown wall is dismissed after its own delay (or never), events
// come through the main loop (from a worker thread when asked), every call is recorded. In
// the window a panel is set and the player closes the wall.
// Nothing is credited here: the game asks its own server when the wall closes.
#include <memory>
#include <string>
#include <vector>

#include "services/ads/local_timeline.h"
#include "services/offerwall/local_offerwall_panel.h"
#include "services/offerwall/offerwall_service.h"

namespace Model {

struct LocalOfferwallScript {
  double connectSeconds = 0.3;
  bool connects = true;
  double contentSeconds = 0.5;
  // Time from showing the wall to its dismissal; negative: the player never closes it.
  double dismissSeconds = 1.0;
};

class LocalOfferwallService : public IOfferwallService, public std::enable_shared_from_this<LocalOfferwallService> {
 public:
  void Connect(const std::string& key) override;
  void SetUserId(const std::string& userId) override;
  std::shared_ptr<IOfferwallPlacement> CreatePlacement(const std::string& name) override;
  void AddConnectSucceededHandler(Handler handler) override { m_connected.push_back(std::move(handler)); }
  void AddContentDismissedHandler(Handler handler) override { m_dismissed.push_back(std::move(handler)); }
  void DispatchEvents() override { m_timeline.Dispatch(); }

  // Raises the dismissal as the service would (every added handler hears it).
  void Dismiss();

  LocalOfferwallScript script;
  // Set in the window: a shown wall stays until the player closes the panel.
  std::shared_ptr<ILocalOfferwallPanel> panel;
  OrvAds::LocalTimeline& timeline() { return m_timeline; }
  std::vector<std::string> calls;
  std::string userId;

 private:
  class Placement;
  static void Raise(const std::vector<Handler>& handlers);

  std::vector<Handler> m_connected;
  std::vector<Handler> m_dismissed;
  OrvAds::LocalTimeline m_timeline;
};

}  // namespace Model
