#include "data/store_address.h"

#include <algorithm>

namespace data {

bool IsOpenableStoreAddress(std::string_view url) {
  if (url.size() > 2048) return false;
  if (!std::all_of(url.begin(), url.end(), [](char c) { return c > 0x20 && c < 0x7F; })) return false;
  for (std::string_view scheme : {std::string_view("market://"), std::string_view("https://")})
    if (url.starts_with(scheme) && url.size() > scheme.size()) return true;
  return false;
}

}  // namespace data
