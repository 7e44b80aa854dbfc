#include "app/offerwall_window.h"

#include "engine/core/log.h"

namespace app {

namespace {

class StandInOfferwallWindow : public data::IOfferwallWindow {
 public:
  void ShowOfferwall() override { engine::log::Info("offer wall: asked to show (stand-in, nothing shown)"); }
};

}  // namespace

std::shared_ptr<data::IOfferwallWindow> OfferwallWindow() {
  static const auto window = std::make_shared<StandInOfferwallWindow>();
  return window;
}

}  // namespace app
