#pragma once
// The network clock the game reads, wired to the SNTP client of the services.
#include "data/ports/network_clock.h"

namespace app {

class SntpNetworkClock final : public data::INetworkClock {
 public:
  // The configured time servers, the engine's real time, then one synchronisation.
  void Synchronise() override;
  bool IsLoaded() const override;
  OrvModel::DateTime CurrentTime() const override;
};

}  // namespace app
