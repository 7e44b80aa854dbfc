#include "savetool/sample_records.h"

#include <string>

namespace savetool {

data::SaveRecord SampleRecord(int64_t n) {
  data::SaveRecord r;
  const auto i = static_cast<int32_t>(n % 100'000'000);
  const auto len = [&](int32_t base, int32_t spread) { return static_cast<std::size_t>(base + i % spread); };
  r.m_bFirstPlayFlag = n % 2 == 0;
  r.m_nGold = n;
  r.m_nMagicStone = i * 3;
  r.m_nAccMagicStone = i * 5;
  r.m_nNowWave = 1 + i % 4000;
  r.m_nAccGold = n * 11 + 7;
  int32_t k = 0;
  for (int32_t* v : {&r.m_nDeathAfterLiveCount,
                     &r.m_nTouchHealCount,
                     &r.m_nDeathCount,
                     &r.m_nSkillUseCount,
                     &r.m_nCharacterUpgradeCount,
                     &r.m_nSkillUpgradeCount,
                     &r.m_nMonsterKillCount,
                     &r.m_nGetItemCount,
                     &r.m_nTreasureBoxGetCount,
                     &r.m_nEquipmentUpgradeCount,
                     &r.m_nWatchAdCount,
                     &r.m_nMonsterKillScore,
                     &r.m_nLastPlayWave,
                     &r.m_nHeroAttLevel,
                     &r.m_nHeroSwordLevel,
                     &r.m_nHeroHpLevel,
                     &r.m_nHeroDefLevel,
                     &r.m_nHeroCriticalLevel,
                     &r.m_nHeroRecoveryLevel,
                     &r.TotalPlayTime,
                     &r.m_nFreeRevivalCount,
                     &r.m_nAchievementCompleteCount,
                     &r.PlayRewardTime,
                     &r.nReviewPopupActiveCount,
                     &r.nNowMissionIndex,
                     &r.nNowMissionCompleteValue,
                     &r.BossTicket,
                     &r.CreateTicketTime,
                     &r.sFreeHeartFactoryTodayCount})
    *v = i + 13 * ++k;
  r.m_bBGMFlag = n % 3 == 0;
  r.m_bSoundFlag = n % 5 != 0;
  r.m_bPushNotificationFlag = n % 7 == 0;
  for (std::size_t e = 0; e < r.m_vEquipStorage.size(); ++e) r.m_vEquipStorage[e] = i % 50 + static_cast<int32_t>(e);
  for (std::size_t a = 0; a < len(5, 8); ++a)
    r.m_vAchievementData.push_back(
        {static_cast<int32_t>(a), i % 9, n + static_cast<int64_t>(a), n * 2 + 1, a % 2 == 0});
  for (std::size_t s = 0; s < len(1, 40); ++s)
    r.m_vStoryData.push_back({static_cast<int32_t>(s), i % 30, s % 3 == 0, s % 2 == 1});
  for (std::size_t m = 0; m < len(10, 170); ++m) r.m_vMonsterDeathCountData.push_back(i + static_cast<int32_t>(m));
  for (std::size_t s = 0; s < 10; ++s) r.m_vHeroSkillData.push_back({i % 20 + static_cast<int32_t>(s), s % 2 == 0});
  for (std::size_t m = 0; m < 4; ++m) r.m_vHeroItemData.push_back(i % 99 + static_cast<int32_t>(m));
  for (std::size_t b = 0; b < r.m_vStoreBuffData.size(); ++b)
    r.m_vStoreBuffData[b] = {i % 600000 + static_cast<int32_t>(b), (i + b) % 2 == 0};
  for (std::size_t f = 0; f < len(3, 4); ++f) {
    r.vAttackerFairyInfo.push_back(static_cast<int32_t>((i + f) % 3));
    r.vHealerFairyInfo.push_back(static_cast<int32_t>((i + f + 1) % 3));
  }
  for (std::size_t p = 0; p < len(2, 12); ++p) r.m_vPlayRewardData.push_back((i + p) % 3 == 0);
  r.bReviewPopupCompleteFlag = n % 4 == 1;
  for (std::size_t b = 0; b < r.vStoreBuffAdSteps.size(); ++b)
    r.vStoreBuffAdSteps[b] = {i % 7 + static_cast<int32_t>(b), (i + b) % 3 == 0};
  for (std::size_t s = 0; s < r.vSkillUsedInfo.size(); ++s) {
    const int32_t state = static_cast<int32_t>((i + s) % 4);
    r.vSkillUsedInfo[s] = {state, state == 0 ? 0 : i % 300 + static_cast<int32_t>(s)};
  }
  for (std::size_t t = 0; t < r.m_bTutorialProgress.size(); ++t) r.m_bTutorialProgress[t] = (i >> (t % 16)) % 2 == 1;
  for (std::size_t h = 0; h < len(4, 20); ++h) r.vHudleRewardData.push_back((i + h) % 2 == 0);
  for (std::size_t o = 0; o < len(5, 30); ++o) r.vOnlineAchievementInfo.push_back((i + o) % 4 == 0);
  for (std::size_t a = 0; a < r.AdLimitTimeDate.size(); ++a)
    r.AdLimitTimeDate[a] = data::DateTime{OrvModel::kUnixEpochTicks + n * 10'000'000 + static_cast<int64_t>(a)};
  for (std::size_t u = 0; u < r.m_vRuneInfoList.size(); ++u)
    r.m_vRuneInfoList[u] = {i % 40 + static_cast<int32_t>(u), i % 1000};
  r.UniqueID = n % 10 == 0 ? std::string() : "player-" + std::to_string(n);
  if (n % 3 != 1) r.ServerRealTime = data::DateTime{OrvModel::kUnixEpochTicks + n * 7};
  for (std::size_t f = 0; f < len(6, 6); ++f)
    r.vFairyLevelInfo.push_back({static_cast<int32_t>(f % 2), static_cast<int32_t>(f / 2 + 1), i % 50});
  for (std::size_t b = 0; b < len(1, 25); ++b)
    r.vWorldBossStageData.push_back({n * 3 + static_cast<int64_t>(b), i % 10, b % 2 == 0});
  r.PurchaseFlag = n % 6 == 0;
  r.FreeHeartFactoryDate = data::DateTime{OrvModel::kUnixEpochTicks + n};
  r.FreeHeartFactoryWaitDate = data::DateTime{OrvModel::kUnixEpochTicks + n * 2};
  return r;
}

}  // namespace savetool
