#include "services/web_requests.h"
#include "data/common_header.h"
#include "services/network_manager.h"

namespace OrvNetwork {

std::string WebAddress(const char* path) {
  const NetworkManager* nm = NetworkManager::instance();
  return (nm ? nm->DefaultURL : std::string()) + path;
}

OrvModel::OrvJsonWriter RequestHead() {
  OrvModel::OrvJsonWriter json;
  json.Add("app", kAppName).Add("os", kOsName).Add("AppVersion", CommonHeader::GameVersion);
  return json;
}

}  // namespace OrvNetwork
