#include "data/save/save_state_access.h"

#include <algorithm>

#include "data/define_enum.h"

namespace data {

namespace {
bool Fits(std::size_t stored, std::size_t held, const char* what, std::string* why) {
  if (stored <= held) return true;
  if (why)
    *why = std::string(what) + ": " + std::to_string(stored) + " stored entries, the game has " + std::to_string(held);
  return false;
}
// Stored enumeration numbers must name a value the rules know.
bool Known(const std::vector<int32_t>& values, int32_t end, const char* what, std::string* why) {
  if (std::all_of(values.begin(), values.end(), [end](int32_t v) { return v >= 0 && v < end; })) return true;
  if (why) *why = std::string(what) + " holds an unknown state";
  return false;
}
}  // namespace

bool RecordFits(const SaveRecord& r, const SaveFitLimits& limits, std::string* why) {
  return Fits(r.vAttackerFairyInfo.size(), limits.vAttackerFairyInfo, "vAttackerFairyInfo", why) &&
         Fits(r.vHealerFairyInfo.size(), limits.vHealerFairyInfo, "vHealerFairyInfo", why) &&
         Fits(r.vHudleRewardData.size(), limits.vHudleRewardData, "vHudleRewardData", why) &&
         Fits(r.vOnlineAchievementInfo.size(), limits.vOnlineAchievementInfo, "vOnlineAchievementInfo", why) &&
         Known(r.vAttackerFairyInfo, DefineEnum::ToInt(DefineEnum::FairyState::Max), "vAttackerFairyInfo", why) &&
         Known(r.vHealerFairyInfo, DefineEnum::ToInt(DefineEnum::FairyState::Max), "vHealerFairyInfo", why) &&
         std::all_of(r.vSkillUsedInfo.begin(), r.vSkillUsedInfo.end(), [&](const SavedSkillUsed& s) {
           const bool known =
               s.eNowUsedState >= 0 && s.eNowUsedState <= DefineEnum::ToInt(DefineEnum::SkillUseDataSaveState::UseWait);
           if (!known && why) *why = "vSkillUsedInfo holds an unknown state";
           return known;
         });
}

}  // namespace data
