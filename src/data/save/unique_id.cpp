#include "data/save/unique_id.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace data {

bool IsWellFormedUniqueID(std::string_view id) {
  return !id.empty() && id.size() <= kMaxUniqueIDLength &&
         std::all_of(id.begin(), id.end(), [](char c) { return c > ' ' && c < 0x7F; });
}

bool ApplyStoredUniqueID(const std::string& stored, std::string& UniqueID) {
  if (stored.empty() || stored == UniqueID) return false;
  if (!IsWellFormedUniqueID(stored)) {
    engine::log::Warning("razedevaVovav stored id is malformed; kept the current id and settings");
    return false;
  }
  UniqueID = stored;
  engine::Settings::DeleteAll();
  engine::Settings::SetString("UUID", UniqueID);
  engine::Settings::Save();
  return true;
}

}  // namespace data
