// Achievements of the online game service: unlocked once each when a counter passes their
// threshold, and reported while signed in. An unlock made while signed out is reported at
// the next sign-in; reporting one twice changes nothing at the service.
#include <algorithm>

#include "data/data_manager.h"

void DataManager::OnlineAchievementCheck(int32_t first, int32_t end, int32_t value) {
  const int32_t last = std::min<int64_t>(end, static_cast<int64_t>(vOnlineAchievementInfo.size()));
  for (int32_t i = std::max(first, 0); i < last; ++i) {
    const auto& row = vOnlineAchievementInfo[static_cast<size_t>(i)];
    if (row && !row->bCompleteFlag && value >= row->nRewardCondition) row->bCompleteFlag = true;
  }
  ReportOnlineAchievements();
}

void DataManager::ReportOnlineAchievements() {
  const auto social = ProgressPorts.social.lock();
  if (!social || !social->IsSignedIn()) return;
  for (const auto& row : vOnlineAchievementInfo) {
    if (!row || !row->bCompleteFlag || m_vReportedOnlineAchievement.contains(row->strCode)) continue;
    social->SetAchievement(row->strCode, DefineEnum::SocialType::OnlineService);
    m_vReportedOnlineAchievement.insert(row->strCode);
  }
}
