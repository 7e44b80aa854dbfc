#include "services/ads/ad_services.h"

namespace OrvAds {

const char* PlacementStateName(PlacementState s) {
  switch (s) {
    case PlacementState::Ready: return "Ready";
    case PlacementState::NotAvailable: return "NotAvailable";
    case PlacementState::Disabled: return "Disabled";
    case PlacementState::Waiting: return "Waiting";
    case PlacementState::NoFill: return "NoFill";
  }
  return "?";
}

}  // namespace OrvAds
