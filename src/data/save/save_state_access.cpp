#include "data/save/save_state_access.h"

namespace data {

namespace {
bool Fits(std::size_t stored, std::size_t held, const char* what, std::string* why) {
  if (stored <= held) return true;
  if (why)
    *why = std::string(what) + ": " + std::to_string(stored) + " stored entries, the game has " + std::to_string(held);
  return false;
}
}  // namespace

bool RecordFits(const SaveRecord& r, const SaveFitLimits& limits, std::string* why) {
  return Fits(r.vAttackerFairyInfo.size(), limits.vAttackerFairyInfo, "vAttackerFairyInfo", why) &&
         Fits(r.vHealerFairyInfo.size(), limits.vHealerFairyInfo, "vHealerFairyInfo", why) &&
         Fits(r.vHudleRewardData.size(), limits.vHudleRewardData, "vHudleRewardData", why) &&
         Fits(r.vOnlineAchievementInfo.size(), limits.vOnlineAchievementInfo, "vOnlineAchievementInfo", why);
}

}  // namespace data
