#pragma once
// The one list of the save record's fields: each by name, in file order, with the most
// entries a file may hold for each list. The binary layout, its bounds check and the save
// tool's JSON are all driven from here, so they cannot disagree.
//
// A visitor is called as v(name, field) or, for lists with a fixed size, v(name, field, max).
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "data/save/older_save_record.h"
#include "data/save/save_record.h"

namespace data {

inline constexpr std::size_t kMaxSavedListEntries = 65536;
inline constexpr std::size_t kMaxSavedTextBytes = 1024;
// 9999-12-31 23:59:59.9999999, the last storable date.
inline constexpr int64_t kMaxSavedDateTicks = 3'155'378'975'999'999'999;

// The records that saved lists hold.
template <class T>
inline constexpr bool kIsSavedEntry =
    std::is_same_v<T, SavedAchievement> || std::is_same_v<T, SavedStory> || std::is_same_v<T, SavedSkill> ||
    std::is_same_v<T, SavedStoreBuff> || std::is_same_v<T, SavedStoreBuffAdStep> || std::is_same_v<T, SavedSkillUsed> ||
    std::is_same_v<T, SavedRune> || std::is_same_v<T, SavedFairyLevel> || std::is_same_v<T, SavedBossStage>;

template <class R, class V>
void VisitEntry(R& e, V&& v) {
  using T = std::remove_const_t<R>;
  if constexpr (std::is_same_v<T, SavedAchievement>) {
    v("nIndex", e.nIndex), v("nOrder", e.nOrder), v("nRewardConditionCount", e.nRewardConditionCount),
        v("nRewardConditionCountMax", e.nRewardConditionCountMax), v("bCompleteFlag", e.bCompleteFlag);
  } else if constexpr (std::is_same_v<T, SavedStory>) {
    v("nIndex", e.nIndex), v("nWantedNowCount", e.nWantedNowCount), v("bCompleteFlag", e.bCompleteFlag),
        v("bStoryScenePlayFlag", e.bStoryScenePlayFlag);
  } else if constexpr (std::is_same_v<T, SavedSkill>) {
    v("nSkillLevel", e.nSkillLevel), v("bSkillUnlockStateFlag", e.bSkillUnlockStateFlag);
  } else if constexpr (std::is_same_v<T, SavedStoreBuff>) {
    v("nTimeMilliseconds", e.nTimeMilliseconds), v("bUseFlag", e.bUseFlag);
  } else if constexpr (std::is_same_v<T, SavedStoreBuffAdStep>) {
    v("m_vStoreBuffAddData", e.m_vStoreBuffAddData), v("m_vStoreBuffActiveFlag", e.m_vStoreBuffActiveFlag);
  } else if constexpr (std::is_same_v<T, SavedSkillUsed>) {
    v("eNowUsedState", e.eNowUsedState), v("nWaitTime", e.nWaitTime);
  } else if constexpr (std::is_same_v<T, SavedRune>) {
    v("nRuneLevel", e.nRuneLevel), v("nRuneValue", e.nRuneValue);
  } else if constexpr (std::is_same_v<T, SavedFairyLevel>) {
    v("nFiaryType", e.nFiaryType), v("nFiarySkillType", e.nFiarySkillType), v("nFairyNowLevel", e.nFairyNowLevel);
  } else {
    static_assert(std::is_same_v<T, SavedBossStage>);
    v("nBestScore", e.nBestScore), v("nBestStep", e.nBestStep), v("bStageClearFlag", e.bStageClearFlag);
  }
}

// Fields 1 to 51, which the current and the older layouts share.
template <class R, class V>
void VisitCommonFields(R& r, V&& v) {
  v("nVersion", r.nVersion);
  v("m_bFirstPlayFlag", r.m_bFirstPlayFlag);
  v("m_nGold", r.m_nGold);
  v("m_nMagicStone", r.m_nMagicStone);
  v("m_nAccMagicStone", r.m_nAccMagicStone);
  v("m_nNowWave", r.m_nNowWave);
  v("m_nAccGold", r.m_nAccGold);
  v("m_nDeathAfterLiveCount", r.m_nDeathAfterLiveCount);
  v("m_nTouchHealCount", r.m_nTouchHealCount);
  v("m_nDeathCount", r.m_nDeathCount);
  v("m_nSkillUseCount", r.m_nSkillUseCount);
  v("m_nCharacterUpgradeCount", r.m_nCharacterUpgradeCount);
  v("m_nSkillUpgradeCount", r.m_nSkillUpgradeCount);
  v("m_nMonsterKillCount", r.m_nMonsterKillCount);
  v("m_nGetItemCount", r.m_nGetItemCount);
  v("m_nTreasureBoxGetCount", r.m_nTreasureBoxGetCount);
  v("m_nEquipmentUpgradeCount", r.m_nEquipmentUpgradeCount);
  v("m_nWatchAdCount", r.m_nWatchAdCount);
  v("m_nMonsterKillScore", r.m_nMonsterKillScore);
  v("m_nLastPlayWave", r.m_nLastPlayWave);
  v("m_nHeroAttLevel", r.m_nHeroAttLevel);
  v("m_nHeroSwordLevel", r.m_nHeroSwordLevel);
  v("m_nHeroHpLevel", r.m_nHeroHpLevel);
  v("m_nHeroDefLevel", r.m_nHeroDefLevel);
  v("m_nHeroCriticalLevel", r.m_nHeroCriticalLevel);
  v("m_nHeroRecoveryLevel", r.m_nHeroRecoveryLevel);
  v("TotalPlayTime", r.TotalPlayTime);
  v("m_bBGMFlag", r.m_bBGMFlag);
  v("m_bSoundFlag", r.m_bSoundFlag);
  v("m_bPushNotificationFlag", r.m_bPushNotificationFlag);
  v("m_nFreeRevivalCount", r.m_nFreeRevivalCount);
  v("m_vEquipStorage", r.m_vEquipStorage);
  v("m_nAchievementCompleteCount", r.m_nAchievementCompleteCount);
  v("m_vAchievementData", r.m_vAchievementData);
  v("m_vStoryData", r.m_vStoryData);
  v("m_vMonsterDeathCountData", r.m_vMonsterDeathCountData);
  v("m_vHeroSkillData", r.m_vHeroSkillData);
  v("m_vHeroItemData", r.m_vHeroItemData);
  v("m_vStoreBuffData", r.m_vStoreBuffData, kSavedStoreBuffs);
  v("vAttackerFairyInfo", r.vAttackerFairyInfo);
  v("vHealerFairyInfo", r.vHealerFairyInfo);
  v("m_vPlayRewardData", r.m_vPlayRewardData);
  v("PlayRewardTime", r.PlayRewardTime);
  v("nReviewPopupActiveCount", r.nReviewPopupActiveCount);
  v("bReviewPopupCompleteFlag", r.bReviewPopupCompleteFlag);
  v("vStoreBuffAdSteps", r.vStoreBuffAdSteps, kSavedStoreBuffs);
  v("vSkillUsedInfo", r.vSkillUsedInfo);
  v("m_bTutorialProgress", r.m_bTutorialProgress);
  v("vHudleRewardData", r.vHudleRewardData);
  v("vReservedBlock", r.vReservedBlock);
  v("vOnlineAchievementInfo", r.vOnlineAchievementInfo);
}

// Fields 52 to 66 of the current layout.
template <class R, class V>
void VisitLateFields(R& r, V&& v) {
  v("AdLimitTimeDate", r.AdLimitTimeDate, kSavedAdSlots);
  v("bReservedByte", r.bReservedByte);
  v("m_vRuneInfoList", r.m_vRuneInfoList, kSavedRuneTypes);
  v("UniqueID", r.UniqueID);
  v("nNowMissionIndex", r.nNowMissionIndex);
  v("nNowMissionCompleteValue", r.nNowMissionCompleteValue);
  v("ServerRealTime", r.ServerRealTime);
  v("vFairyLevelInfo", r.vFairyLevelInfo);
  v("BossTicket", r.BossTicket);
  v("CreateTicketTime", r.CreateTicketTime);
  v("vWorldBossStageData", r.vWorldBossStageData);
  v("PurchaseFlag", r.PurchaseFlag);
  v("FreeHeartFactoryDate", r.FreeHeartFactoryDate);
  v("sFreeHeartFactoryTodayCount", r.sFreeHeartFactoryTodayCount);
  v("FreeHeartFactoryWaitDate", r.FreeHeartFactoryWaitDate);
}

template <class R, class V>
void VisitSaveRecord(R& r, V&& v) {
  VisitCommonFields(r, v);
  VisitLateFields(r, v);
}

// The older layout after its field 51.
template <class O, class V>
void VisitOlderTail(O& o, OlderSaveExtent extent, V&& v) {
  v("m_strCouponDataMD5", o.m_strCouponDataMD5);
  v("vCouponUseData", o.vCouponUseData);
  v("AdLimitTimeDate", o.record.AdLimitTimeDate, kSavedAdSlots);
  if (extent == OlderSaveExtent::CloudSnapshot) return;
  v("bReservedByte", o.record.bReservedByte);
  v("BossTicket", o.record.BossTicket);
  v("CreateTicketTime", o.record.CreateTicketTime);
  v("FreeHeartFactoryDate", o.record.FreeHeartFactoryDate);
  v("sFreeHeartFactoryTodayCount", o.record.sFreeHeartFactoryTodayCount);
  v("FreeHeartFactoryWaitDate", o.record.FreeHeartFactoryWaitDate);
}

}  // namespace data
