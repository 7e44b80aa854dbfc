#include "app/installation_settings.h"

#include <cstdint>
#include <memory>

#include "app/network_clock.h"
#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/config.h"
#include "engine/core/log.h"
#include "services/ntp_client.h"

namespace app {

void ApplyInstallationSettings() {
  const auto rejected = CommonHeader::ApplySettings([](std::string_view key) { return engine::Config::Get(key); });
  for (const auto& key : rejected) engine::log::Warning("setting refused, default kept: " + key);

  OrvModel::NTPClient::SetServers(CommonHeader::NtpServers());
  const double port = engine::Config::GetNumber("ntp.port", 123);
  if (port >= 1 && port <= 65535) OrvModel::NTPClient::SetPort(static_cast<uint16_t>(port));
  else engine::log::Warning("setting refused, default kept: ntp.port");
  OrvModel::NTPClient::SetOverallDeadline(engine::Config::GetNumber("ntp.deadline_seconds", 6.0));
  DataManager::SetNetworkClock(std::make_shared<SntpNetworkClock>());
}

}  // namespace app
