#include "popups/click_report.h"

#include "data/common_header.h"
#include "data/data_manager.h"
#include "data/store_address.h"
#include "engine/core/application.h"
#include "framework/util/existing_data_manager.h"

namespace popups {

std::string PercentEncode(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size());
  for (const char ch : value) {
    const auto c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~';
    if (plain) {
      out.push_back(ch);
      continue;
    }
    out.push_back('%');
    out.push_back(kHex[c >> 4]);
    out.push_back(kHex[c & 0xF]);
  }
  return out;
}

std::string BannerClickAddress(const std::string& base, std::string_view appName, std::string_view uniqueId,
                               std::string_view word) {
  if (base.empty()) return {};
  return base + "logger/event?appName=" + PercentEncode(appName) + "&deviceId={" + PercentEncode(uniqueId) +
         "}&osType={and}&label=" + PercentEncode(std::string("banner_") + std::string(word));
}

void SendBannerClick() {
  const DataManager* dm = framework::ExistingDataManager();
  const std::string address = BannerClickAddress(CommonHeader::PromoLogURL(), CommonHeader::PromoAppName(),
                                                 dm ? dm->UniqueID : std::string(), CommonHeader::PromoLabelWord());
  if (const auto web = dm && !address.empty() ? dm->PlatformPorts.web.lock() : nullptr) web->Web_DirectRequest(address);
  if (const std::string& store = CommonHeader::PromoStoreAddress(); data::IsOpenableStoreAddress(store))
    engine::Application::OpenURL(store);
}

}  // namespace popups
