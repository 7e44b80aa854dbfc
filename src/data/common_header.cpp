#include "data/common_header.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// Public time pools first (worldwide, then by region), a national standard last.
std::vector<std::string> DefaultNtpServers() {
  return {"pool.ntp.org",         "asia.pool.ntp.org",          "europe.pool.ntp.org", "north-america.pool.ntp.org",
          "oceania.pool.ntp.org", "south-america.pool.ntp.org", "time.nist.gov"};
}

struct ServiceSettings {
  std::string commonURL;
  std::string WebURL;
  std::string MobileAdsInitKey;
  std::string InterstitialAdKey;
  std::string BannerAdKey;
  std::string RewardAdKey;
  std::string VideoAdsGameId;
  std::string OfferwallKey;
  std::string OfferwallAppName = "quillbarrow";
  std::vector<std::string> NtpServers = DefaultNtpServers();
  std::string PromoLogURL;
  std::string PromoAppName;
  std::string PromoLabelWord;
  std::string PromoStoreAddress;
  // The cross-promotion window's five other games, by slot 1..5.
  std::array<std::string, 5> PromoPackages = {"com.marrowby.lanternkeep", "com.marrowby.tidewright",
                                              "com.marrowby.mossbackderby", "com.marrowby.starlingforge",
                                              "com.marrowby.pebblewizard"};
};

ServiceSettings& Settings() {
  static ServiceSettings settings;
  return settings;
}

bool IsVisibleAscii(char c) { return c > 0x20 && c < 0x7F; }

// An identifier goes to an outside library as it stands: printable, no spaces, bounded.
bool IsValidIdentifier(std::string_view v) {
  return v.size() <= 256 && std::all_of(v.begin(), v.end(), IsVisibleAscii);
}

// A store package name: letters, digits, '.' and '_' (it becomes part of a store address).
bool IsValidPackageName(std::string_view v) {
  return !v.empty() && v.size() <= 256 && std::all_of(v.begin(), v.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
  });
}

bool IsValidHostName(std::string_view h) {
  if (h.empty() || h.size() > 253 || h.front() == '.' || h.front() == '-' || h.back() == '.') return false;
  return std::all_of(h.begin(), h.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
  });
}

// Request paths are appended to the base address, so it must be a bare scheme://host[:port]/path
// with no query or fragment, and reward requests must not travel in clear to another host.
std::optional<std::string> NormalizeBaseUrl(std::string_view v) {
  if (v.empty()) return std::string();
  if (v.size() > 2048 || !std::all_of(v.begin(), v.end(), IsVisibleAscii)) return std::nullopt;
  if (v.find_first_of("?#") != std::string_view::npos) return std::nullopt;
  std::string_view rest;
  bool secure = false;
  if (v.starts_with("https://")) {
    rest = v.substr(8);
    secure = true;
  } else if (v.starts_with("http://")) {
    rest = v.substr(7);
  } else {
    return std::nullopt;
  }
  const std::string_view authority = rest.substr(0, rest.find('/'));
  const std::string_view host = authority.substr(0, authority.rfind(':'));
  if (!IsValidHostName(host)) return std::nullopt;
  if (!secure && host != "localhost" && host != "127.0.0.1") return std::nullopt;
  std::string out(v);
  if (out.back() != '/') out.push_back('/');
  return out;
}

std::optional<std::vector<std::string>> ParseHostList(std::string_view v) {
  std::vector<std::string> hosts;
  while (!v.empty()) {
    const std::size_t comma = v.find(',');
    std::string_view item = v.substr(0, comma);
    v = comma == std::string_view::npos ? std::string_view() : v.substr(comma + 1);
    while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
    if (item.empty()) continue;
    if (!IsValidHostName(item)) return std::nullopt;
    hosts.emplace_back(item);
  }
  if (hosts.empty()) return std::nullopt;  // no clock at all is never what a typo meant
  return hosts;
}

}  // namespace

CommonHeader& CommonHeader::GetInstance() {
  static CommonHeader instance;
  return instance;
}

const std::string& CommonHeader::commonURL() { return Settings().commonURL; }
const std::string& CommonHeader::WebURL() { return Settings().WebURL; }
const std::string& CommonHeader::MobileAdsInitKey() { return Settings().MobileAdsInitKey; }
const std::string& CommonHeader::InterstitialAdKey() { return Settings().InterstitialAdKey; }
const std::string& CommonHeader::BannerAdKey() { return Settings().BannerAdKey; }
const std::string& CommonHeader::RewardAdKey() { return Settings().RewardAdKey; }
const std::string& CommonHeader::VideoAdsGameId() { return Settings().VideoAdsGameId; }
const std::string& CommonHeader::OfferwallKey() { return Settings().OfferwallKey; }
const std::string& CommonHeader::OfferwallAppName() { return Settings().OfferwallAppName; }
const std::vector<std::string>& CommonHeader::NtpServers() { return Settings().NtpServers; }
const std::string& CommonHeader::PromoLogURL() { return Settings().PromoLogURL; }
const std::string& CommonHeader::PromoAppName() { return Settings().PromoAppName; }
const std::string& CommonHeader::PromoLabelWord() { return Settings().PromoLabelWord; }
const std::string& CommonHeader::PromoStoreAddress() { return Settings().PromoStoreAddress; }
std::string CommonHeader::PromoPackage(int32_t slot) {
  const auto& packages = Settings().PromoPackages;
  if (slot < 1 || static_cast<size_t>(slot) > packages.size()) return {};
  return packages[static_cast<size_t>(slot - 1)];
}

std::vector<std::string> CommonHeader::ApplySettings(const SettingLookup& lookup) {
  std::vector<std::string> rejected;
  if (!lookup) return rejected;
  ServiceSettings& s = Settings();

  const std::pair<const char*, std::string*> addresses[] = {
      {"server.base_url", &s.commonURL}, {"web.base_url", &s.WebURL}, {"promo.log_url", &s.PromoLogURL}};
  for (const auto& [key, target] : addresses) {
    if (auto v = lookup(key)) {
      if (auto url = NormalizeBaseUrl(*v)) *target = std::move(*url);
      else rejected.emplace_back(key);
    }
  }

  const std::pair<const char*, std::string*> identifiers[] = {
      {"ads.app_id", &s.MobileAdsInitKey},      {"ads.interstitial_id", &s.InterstitialAdKey},
      {"ads.banner_id", &s.BannerAdKey},        {"ads.reward_id", &s.RewardAdKey},
      {"ads.video_game_id", &s.VideoAdsGameId}, {"offerwall.key", &s.OfferwallKey},
      {"offerwall.app", &s.OfferwallAppName},   {"promo.app_name", &s.PromoAppName},
      {"promo.label", &s.PromoLabelWord},       {"promo.store_url", &s.PromoStoreAddress}};
  for (const auto& [key, target] : identifiers) {
    if (auto v = lookup(key)) {
      if (IsValidIdentifier(*v)) *target = std::move(*v);
      else rejected.emplace_back(key);
    }
  }

  for (size_t i = 0; i < s.PromoPackages.size(); ++i) {
    const std::string key = "promo.package" + std::to_string(i + 1);
    if (auto v = lookup(key)) {
      if (IsValidPackageName(*v)) s.PromoPackages[i] = std::move(*v);
      else rejected.push_back(key);
    }
  }

  if (auto v = lookup("ntp.servers")) {
    if (auto hosts = ParseHostList(*v)) s.NtpServers = std::move(*hosts);
    else rejected.emplace_back("ntp.servers");
  }
  return rejected;
}

void CommonHeader::RestoreDefaultSettings() { Settings() = ServiceSettings(); }
