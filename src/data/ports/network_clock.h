#pragma once
// The network clock as the game reads it: every daily, waiting and come-back timer asks it,
// never the device clock. The game-state object and the battle hold only this interface;
// app installs the clock that asks the time servers.
#include "data/date_time.h"

namespace data {

class INetworkClock {
 public:
  virtual ~INetworkClock() = default;

  // Points the clock at the configured time servers and synchronises it once (blocking).
  virtual void Synchronise() = 0;
  // True once a synchronisation in this run has succeeded.
  virtual bool IsLoaded() const = 0;
  // The network time in local time, counted on with the real time since start-up.
  virtual OrvModel::DateTime CurrentTime() const = 0;
};

}  // namespace data
