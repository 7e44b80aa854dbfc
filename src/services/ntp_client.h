#pragma once
// The network clock: every daily, waiting and come-back timer reads the time here, never from
// the device clock, so that changing the device clock gains the player nothing. It asks public
// time servers once at start-up and then counts forward with the real time since start-up.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/date_time.h"

namespace OrvModel {

struct NTPSettings {
  // Tried in this order; each host's addresses in the resolver's order.
  std::vector<std::string> vServers;
  uint16_t nPort = 123;
  // Wait for one address's reply, in seconds.
  double fAddressTimeout = 3.0;
  // The whole synchronisation gives up after this many seconds, however many servers are left.
  double fOverallDeadline = 6.0;
};

class NTPClient {
 public:
  NTPClient() = delete;

  // One synchronisation, blocking the caller. A failure leaves the earlier time in place.
  static void LoadRealTime();
  // True once a synchronisation in this run has succeeded.
  static bool IsLoaded();
  // The synchronised network time in local time, plus the real time since the application started.
  static DateTime CurrentTime();

  static void SetServers(std::vector<std::string> vServers);
  static void SetPort(uint16_t nPort);
  static void SetAddressTimeout(double fSeconds);
  static void SetOverallDeadline(double fSeconds);
  static const NTPSettings& Settings();
  static std::vector<std::string> DefaultServers();

  // Seconds of real time since the application started; by default a steady clock started on
  // first use, to be replaced by the engine's clock.
  static void SetRealtimeSource(std::function<double()> fnRealtime);

  // Back to the start-up state with the default settings, as in a fresh run.
  static void Reset();

 private:
  static bool getNetworkTime();
  static double RealtimeSinceStartup();

  static bool m_bIsLoaded;
  static DateTime m_curDateTime;
  static NTPSettings m_settings;
  static std::function<double()> m_fnRealtime;
};

}  // namespace OrvModel
