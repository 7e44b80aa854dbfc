#include "app/network_clock.h"

#include "data/common_header.h"
#include "engine/core/time.h"
#include "services/ntp_client.h"

namespace app {

void SntpNetworkClock::Synchronise() {
  OrvModel::NTPClient::SetServers(CommonHeader::NtpServers());
  OrvModel::NTPClient::SetRealtimeSource([] { return engine::Time::realtimeSinceStartup(); });
  OrvModel::NTPClient::LoadRealTime();
}

bool SntpNetworkClock::IsLoaded() const { return OrvModel::NTPClient::IsLoaded(); }

OrvModel::DateTime SntpNetworkClock::CurrentTime() const { return OrvModel::NTPClient::CurrentTime(); }

}  // namespace app
