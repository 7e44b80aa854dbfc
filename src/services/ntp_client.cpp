#include "services/ntp_client.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "services/sntp_socket.h"

namespace OrvModel {

namespace {

double SteadySecondsSinceFirstUse() {
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Negative and NaN durations mean "no time at all".
double NonNegative(double fSeconds) { return fSeconds > 0 ? fSeconds : 0.0; }

NTPSettings DefaultSettings() {
  NTPSettings settings;
  settings.vServers = NTPClient::DefaultServers();
  return settings;
}

}  // namespace

bool NTPClient::m_bIsLoaded = false;
DateTime NTPClient::m_curDateTime{};
NTPSettings NTPClient::m_settings = DefaultSettings();
std::function<double()> NTPClient::m_fnRealtime = SteadySecondsSinceFirstUse;

std::vector<std::string> NTPClient::DefaultServers() {
  // Worldwide pool, the five regional pools, then a national time standard.
  return {"pool.ntp.org",         "asia.pool.ntp.org",          "europe.pool.ntp.org", "north-america.pool.ntp.org",
          "oceania.pool.ntp.org", "south-america.pool.ntp.org", "time.nist.gov"};
}

void NTPClient::LoadRealTime() {
  // Starts the default real-time clock, so that it counts from start-up rather than from the first frame.
  RealtimeSinceStartup();
  const bool bResult = getNetworkTime();
  m_bIsLoaded = m_bIsLoaded || bResult;
  engine::log::Info(std::string("NTP time sync result :") + (bResult ? "True" : "False"));
}

bool NTPClient::IsLoaded() { return m_bIsLoaded; }

DateTime NTPClient::CurrentTime() {
  const float fElapsedTicks = static_cast<float>(RealtimeSinceStartup()) * 10'000'000.0f;
  return DateTime{engine::SaturateAdd(m_curDateTime.Ticks, engine::SaturateCast<int64_t>(fElapsedTicks))};
}

bool NTPClient::getNetworkTime() {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  const double fDeadline = NonNegative(m_settings.fOverallDeadline);
  const auto remaining = [&] { return fDeadline - std::chrono::duration<double>(Clock::now() - start).count(); };

  // Waits are polled in whole milliseconds and may end just short of the deadline: less
  // than a millisecond left counts as none, so no address is asked after the deadline.
  constexpr double kNoTimeLeft = 0.001;
  for (const std::string& strHost : m_settings.vServers) {
    if (remaining() < kNoTimeLeft) return false;
    for (const Sntp::Address& address : Sntp::getIPAddress(strHost, remaining())) {
      const double fLeft = remaining();
      if (fLeft < kNoTimeLeft) return false;
      const double fTimeout = std::min(NonNegative(m_settings.fAddressTimeout), fLeft);
      if (const auto timestamp = Sntp::getTime(address, m_settings.nPort, fTimeout)) {
        m_curDateTime = UtcToLocal(Sntp::ToUtcDateTime(*timestamp));
        return true;
      }
    }
  }
  return false;
}

double NTPClient::RealtimeSinceStartup() { return m_fnRealtime ? m_fnRealtime() : SteadySecondsSinceFirstUse(); }

void NTPClient::SetServers(std::vector<std::string> vServers) { m_settings.vServers = std::move(vServers); }

void NTPClient::SetPort(uint16_t nPort) { m_settings.nPort = nPort; }

void NTPClient::SetAddressTimeout(double fSeconds) { m_settings.fAddressTimeout = NonNegative(fSeconds); }

void NTPClient::SetOverallDeadline(double fSeconds) { m_settings.fOverallDeadline = NonNegative(fSeconds); }

const NTPSettings& NTPClient::Settings() { return m_settings; }

void NTPClient::SetRealtimeSource(std::function<double()> fnRealtime) {
  m_fnRealtime = fnRealtime ? std::move(fnRealtime) : SteadySecondsSinceFirstUse;
}

void NTPClient::Reset() {
  m_bIsLoaded = false;
  m_curDateTime = DateTime{};
  m_settings = DefaultSettings();
  m_fnRealtime = SteadySecondsSinceFirstUse;
}

}  // namespace OrvModel
