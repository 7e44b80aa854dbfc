#include "data/save/save_state_bridge.h"

#include <algorithm>

#include "data/common_header.h"
#include "data/data_manager.h"
#include "data/save/unique_id.h"
#include "engine/core/saturate.h"
#include "services/ntp_client.h"

using namespace DefineEnum;

namespace data {

namespace {

int32_t Seconds(float time) { return engine::SaturateCast<int32_t>(time); }

// Map-shaped state is written by looking up the keys 0 to n - 1, n being its entry count.
template <class Key, class Value, class Fn>
void ForKeysInOrder(const std::map<Key, Value>& map, Fn fn) {
  for (int32_t i = 0; i < static_cast<int32_t>(map.size()); ++i) {
    const auto it = map.find(static_cast<Key>(i));
    fn(it == map.end() ? nullptr : &it->second);
  }
}

// Stored entry i goes to key i while i is below the map's entry count; the rest are skipped.
template <class Key, class Value, class Stored, class Fn>
void ToKeysInOrder(std::map<Key, Value>& map, const std::vector<Stored>& stored, Fn fn) {
  const std::size_t n = std::min(stored.size(), map.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto it = map.find(static_cast<Key>(i));
    if (it != map.end()) fn(it->second, stored[i]);
  }
}

// Stored entry i goes to entry i of the list; extra stored entries are skipped.
template <class T, class Stored, class Fn>
void ByPosition(std::vector<std::shared_ptr<T>>& list, const std::vector<Stored>& stored, Fn fn) {
  const std::size_t n = std::min(stored.size(), list.size());
  for (std::size_t i = 0; i < n; ++i)
    if (list[i]) fn(*list[i], stored[i]);
}

// The story rules extend the chapter list to the furthest wave; builds without them keep
// the list as the tables made it.
template <class DM>
void ExtendStoryList(DM& dm) {
  if constexpr (requires { dm.Storyinitialize(); }) dm.Storyinitialize();
}

bool Owned(const std::vector<std::shared_ptr<DefineStruct::FairyInfo>>& fairies, std::size_t i) {
  return i < fairies.size() && fairies[i] &&
         (fairies[i]->ePurchaseState == FairyState::Open || fairies[i]->ePurchaseState == FairyState::Use);
}

void SetLevelOne(DataManager& dm, std::size_t i) {
  if (i < dm.vFairyLevelInfo.size() && dm.vFairyLevelInfo[i]) dm.vFairyLevelInfo[i]->nFairyNowLevel = 1;
}

// Fields 2 to 51, which the current and the older layouts share.
void ApplyCommonFields(const SaveRecord& r, DataManager& dm, SaveApplyMode mode) {
  dm.m_bFirstPlayFlag = r.m_bFirstPlayFlag;
  dm.m_nGold = r.m_nGold;
  if (mode == SaveApplyMode::StartUp) dm.m_nMagicStone = r.m_nMagicStone;  // a cloud load keeps the stones held
  dm.m_nAccMagicStone = r.m_nAccMagicStone;
  dm.m_nNowWave = r.m_nNowWave;
  dm.m_nAccGold = r.m_nAccGold;
  dm.m_nDeathAfterLiveCount = r.m_nDeathAfterLiveCount;
  dm.m_nTouchHealCount = r.m_nTouchHealCount;
  dm.m_nDeathCount = r.m_nDeathCount;
  dm.m_nSkillUseCount = r.m_nSkillUseCount;
  dm.m_nCharacterUpgradeCount = r.m_nCharacterUpgradeCount;
  dm.m_nSkillUpgradeCount = r.m_nSkillUpgradeCount;
  dm.m_nMonsterKillCount = r.m_nMonsterKillCount;
  dm.m_nGetItemCount = r.m_nGetItemCount;
  dm.m_nTreasureBoxGetCount = r.m_nTreasureBoxGetCount;
  dm.m_nEquipmentUpgradeCount = r.m_nEquipmentUpgradeCount;
  dm.m_nWatchAdCount = r.m_nWatchAdCount;
  dm.m_nMonsterKillScore = r.m_nMonsterKillScore;
  dm.m_nLastPlayWave = r.m_nLastPlayWave;
  dm.m_nTotalLevel = TierOfWave(dm.m_nNowWave);
  dm.m_nHeroAttLevel = r.m_nHeroAttLevel;
  dm.m_nHeroSwordLevel = r.m_nHeroSwordLevel;
  dm.m_nHeroHpLevel = r.m_nHeroHpLevel;
  dm.m_nHeroDefLevel = r.m_nHeroDefLevel;
  dm.m_nHeroCriticalLevel = r.m_nHeroCriticalLevel;
  dm.m_nHeroRecoveryLevel = r.m_nHeroRecoveryLevel;
  dm.TotalPlayTime = static_cast<float>(r.TotalPlayTime);
  dm.m_bBGMFlag = r.m_bBGMFlag;
  dm.m_bSoundFlag = r.m_bSoundFlag;
  dm.m_bPushNotificationFlag = r.m_bPushNotificationFlag;
  dm.m_nFreeRevivalCount = r.m_nFreeRevivalCount;
  for (std::size_t i = 0; i < r.m_vEquipStorage.size(); ++i)
    dm.m_vEquipStorage[static_cast<EquipmentType>(i)] = r.m_vEquipStorage[i];
  dm.m_nAchievementCompleteCount = r.m_nAchievementCompleteCount;
  for (const SavedAchievement& stored : r.m_vAchievementData) {
    if (stored.nIndex < 0 || static_cast<std::size_t>(stored.nIndex) >= dm.m_vAchievementData.size()) continue;
    for (auto& [key, info] : dm.m_vAchievementData) {
      if (!info || info->nIndex != stored.nIndex) continue;
      info->nOrder = stored.nOrder;
      info->nRewardConditionCount = stored.nRewardConditionCount;
      info->nRewardConditionCountMax = stored.nRewardConditionCountMax;
      info->bCompleteFlag = stored.bCompleteFlag;
      break;
    }
  }
  ExtendStoryList(dm);
  ByPosition(dm.m_vStoryData, r.m_vStoryData, [](DefineStruct::StoryInfo& s, const SavedStory& stored) {
    s.nIndex = stored.nIndex;
    s.nWantedNowCount = stored.nWantedNowCount;
    s.bCompleteFlag = stored.bCompleteFlag;
    s.bStoryScenePlayFlag = stored.bStoryScenePlayFlag;
  });
  ToKeysInOrder(dm.m_vMonsterDeathCountData, r.m_vMonsterDeathCountData, [](int32_t& v, int32_t s) { v = s; });
  ByPosition(dm.m_vHeroSkillData, r.m_vHeroSkillData, [](DefineStruct::HeroSkillData& s, const SavedSkill& stored) {
    s.nSkillLevel = stored.nSkillLevel;
    s.bSkillUnlockStateFlag = stored.bSkillUnlockStateFlag;
  });
  ByPosition(dm.m_vHeroItemData, r.m_vHeroItemData, [](DefineStruct::DropItemInfo& m, int32_t n) { m.nItemCount = n; });
  for (std::size_t i = 0; i < r.m_vStoreBuffData.size() && i < dm.m_vStoreBuffData.size(); ++i) {
    if (!dm.m_vStoreBuffData[i]) dm.m_vStoreBuffData[i] = std::make_shared<DefineStruct::StoreBuffData>();
    dm.m_vStoreBuffData[i]->fTime = static_cast<float>(r.m_vStoreBuffData[i].nTimeMilliseconds) * 0.001f;
    dm.m_vStoreBuffData[i]->bUseFlag = r.m_vStoreBuffData[i].bUseFlag;
  }
  const auto purchase = [](DefineStruct::FairyInfo& f, int32_t state) { f.ePurchaseState = static_cast<FairyState>(state); };
  ByPosition(dm.vAttackerFairyInfo, r.vAttackerFairyInfo, purchase);
  ByPosition(dm.vHealerFairyInfo, r.vHealerFairyInfo, purchase);
  ByPosition(dm.m_vPlayRewardData, r.m_vPlayRewardData,
             [](DefineStruct::PlayRewardData& p, bool done) { p.bRewardCompleteFlag = done; });
  dm.PlayRewardTime = static_cast<float>(r.PlayRewardTime);
  dm.nReviewPopupActiveCount = r.nReviewPopupActiveCount;
  dm.bReviewPopupCompleteFlag = r.bReviewPopupCompleteFlag;
  for (std::size_t i = 0; i < r.vStoreBuffAdSteps.size() && i < dm.m_vStoreBuffAddData.size(); ++i) {
    dm.m_vStoreBuffAddData[i] = r.vStoreBuffAdSteps[i].m_vStoreBuffAddData;
    dm.m_vStoreBuffActiveFlag[i] = r.vStoreBuffAdSteps[i].m_vStoreBuffActiveFlag;
  }
  for (std::size_t i = 0; i < r.vSkillUsedInfo.size(); ++i) {
    auto& used = dm.vSkillUsedInfo[static_cast<int32_t>(i)];
    if (!used) used = std::make_shared<DefineStruct::SkillUsedInfo>();
    used->eNowUsedState = static_cast<SkillUseDataSaveState>(r.vSkillUsedInfo[i].eNowUsedState);
    used->nWaitTime = r.vSkillUsedInfo[i].nWaitTime;
  }
  std::copy_n(r.m_bTutorialProgress.begin(), std::min(r.m_bTutorialProgress.size(), dm.m_bTutorialProgress.size()),
              dm.m_bTutorialProgress.begin());
  ByPosition(dm.vHudleRewardData, r.vHudleRewardData,
             [](DefineStruct::HudleRewardData& h, bool done) { h.bCompleteFlag = done; });
  ByPosition(dm.vOnlineAchievementInfo, r.vOnlineAchievementInfo,
             [](DefineStruct::OnlineAchievementInfo& a, bool done) { a.bCompleteFlag = done; });
}

void ApplyAdWaits(const std::vector<DateTime>& stored, DataManager& dm) {
  std::copy_n(stored.begin(), std::min(stored.size(), dm.AdLimitTimeDate.size()), dm.AdLimitTimeDate.begin());
}

}  // namespace

SaveRecord CaptureFrom(const DataManager& dm) {
  SaveRecord r;
  r.nVersion = CommonHeader::GameVersion;
  r.m_bFirstPlayFlag = dm.m_bFirstPlayFlag;
  r.m_nGold = dm.m_nGold;
  r.m_nMagicStone = dm.m_nMagicStone;
  r.m_nAccMagicStone = dm.m_nAccMagicStone;
  r.m_nNowWave = dm.m_nNowWave;
  r.m_nAccGold = dm.m_nAccGold;
  r.m_nDeathAfterLiveCount = dm.m_nDeathAfterLiveCount;
  r.m_nTouchHealCount = dm.m_nTouchHealCount;
  r.m_nDeathCount = dm.m_nDeathCount;
  r.m_nSkillUseCount = dm.m_nSkillUseCount;
  r.m_nCharacterUpgradeCount = dm.m_nCharacterUpgradeCount;
  r.m_nSkillUpgradeCount = dm.m_nSkillUpgradeCount;
  r.m_nMonsterKillCount = dm.m_nMonsterKillCount;
  r.m_nGetItemCount = dm.m_nGetItemCount;
  r.m_nTreasureBoxGetCount = dm.m_nTreasureBoxGetCount;
  r.m_nEquipmentUpgradeCount = dm.m_nEquipmentUpgradeCount;
  r.m_nWatchAdCount = dm.m_nWatchAdCount;
  r.m_nMonsterKillScore = dm.m_nMonsterKillScore;
  r.m_nLastPlayWave = dm.m_nLastPlayWave;
  r.m_nHeroAttLevel = dm.m_nHeroAttLevel;
  r.m_nHeroSwordLevel = dm.m_nHeroSwordLevel;
  r.m_nHeroHpLevel = dm.m_nHeroHpLevel;
  r.m_nHeroDefLevel = dm.m_nHeroDefLevel;
  r.m_nHeroCriticalLevel = dm.m_nHeroCriticalLevel;
  r.m_nHeroRecoveryLevel = dm.m_nHeroRecoveryLevel;
  r.TotalPlayTime = Seconds(dm.TotalPlayTime);
  r.m_bBGMFlag = dm.m_bBGMFlag;
  r.m_bSoundFlag = dm.m_bSoundFlag;
  r.m_bPushNotificationFlag = dm.m_bPushNotificationFlag;
  r.m_nFreeRevivalCount = dm.m_nFreeRevivalCount;
  r.m_vEquipStorage.clear();
  ForKeysInOrder(dm.m_vEquipStorage, [&](const int32_t* v) { r.m_vEquipStorage.push_back(v ? *v : 0); });
  r.m_nAchievementCompleteCount = dm.m_nAchievementCompleteCount;
  ForKeysInOrder(dm.m_vAchievementData, [&](const std::shared_ptr<DefineStruct::AchievementInfo>* a) {
    SavedAchievement s;
    if (a && *a) s = {(*a)->nIndex, (*a)->nOrder, (*a)->nRewardConditionCount, (*a)->nRewardConditionCountMax,
                      (*a)->bCompleteFlag};
    r.m_vAchievementData.push_back(s);
  });
  for (const auto& s : dm.m_vStoryData)
    if (s) r.m_vStoryData.push_back({s->nIndex, s->nWantedNowCount, s->bCompleteFlag, s->bStoryScenePlayFlag});
  ForKeysInOrder(dm.m_vMonsterDeathCountData, [&](const int32_t* v) { r.m_vMonsterDeathCountData.push_back(v ? *v : 0); });
  for (const auto& s : dm.m_vHeroSkillData)
    if (s) r.m_vHeroSkillData.push_back({s->nSkillLevel, s->bSkillUnlockStateFlag});
  for (const auto& m : dm.m_vHeroItemData)
    if (m) r.m_vHeroItemData.push_back(m->nItemCount);
  r.m_vStoreBuffData.clear();
  for (const auto& b : dm.m_vStoreBuffData)
    r.m_vStoreBuffData.push_back(b ? SavedStoreBuff{engine::SaturateCast<int32_t>(b->fTime * 1000.0f), b->bUseFlag}
                                   : SavedStoreBuff{});
  for (const auto& f : dm.vAttackerFairyInfo)
    if (f) r.vAttackerFairyInfo.push_back(ToInt(f->ePurchaseState));
  for (const auto& f : dm.vHealerFairyInfo)
    if (f) r.vHealerFairyInfo.push_back(ToInt(f->ePurchaseState));
  for (const auto& p : dm.m_vPlayRewardData)
    if (p) r.m_vPlayRewardData.push_back(p->bRewardCompleteFlag);
  r.PlayRewardTime = Seconds(dm.PlayRewardTime);
  r.nReviewPopupActiveCount = dm.nReviewPopupActiveCount;
  r.bReviewPopupCompleteFlag = dm.bReviewPopupCompleteFlag;
  r.vStoreBuffAdSteps.clear();
  for (std::size_t i = 0; i < dm.m_vStoreBuffAddData.size(); ++i)
    r.vStoreBuffAdSteps.push_back({dm.m_vStoreBuffAddData[i], dm.m_vStoreBuffActiveFlag[i]});
  for (std::size_t i = 0; i < r.vSkillUsedInfo.size(); ++i) {
    const auto it = dm.vSkillUsedInfo.find(static_cast<int32_t>(i));
    if (it == dm.vSkillUsedInfo.end() || !it->second) continue;
    const int32_t state = ToInt(it->second->eNowUsedState);
    r.vSkillUsedInfo[i] = {state, it->second->eNowUsedState == SkillUseDataSaveState::NotUse ? 0 : it->second->nWaitTime};
  }
  r.m_bTutorialProgress = dm.m_bTutorialProgress;
  for (const auto& h : dm.vHudleRewardData)
    if (h) r.vHudleRewardData.push_back(h->bCompleteFlag);
  for (const auto& a : dm.vOnlineAchievementInfo)
    if (a) r.vOnlineAchievementInfo.push_back(a->bCompleteFlag);
  r.AdLimitTimeDate.assign(dm.AdLimitTimeDate.begin(), dm.AdLimitTimeDate.end());
  r.m_vRuneInfoList.clear();
  ForKeysInOrder(dm.m_vRuneInfoList, [&](const std::shared_ptr<DefineStruct::RuneInfo>* u) {
    r.m_vRuneInfoList.push_back(u && *u ? SavedRune{(*u)->nRuneLevel, (*u)->nRuneValue} : SavedRune{});
  });
  r.UniqueID = dm.UniqueID;
  r.nNowMissionIndex = dm.nNowMissionIndex;
  r.nNowMissionCompleteValue = dm.nNowMissionCompleteValue;
  if (OrvModel::NTPClient::IsLoaded()) r.ServerRealTime = OrvModel::NTPClient::CurrentTime();
  for (const auto& f : dm.vFairyLevelInfo)
    if (f) r.vFairyLevelInfo.push_back({ToInt(f->nFiaryType), f->nFiarySkillType, f->nFairyNowLevel});
  r.BossTicket = dm.BossTicket;
  r.CreateTicketTime = Seconds(dm.CreateTicketTime);
  ForKeysInOrder(dm.vWorldBossStageData, [&](const std::shared_ptr<DefineStruct::WorldBossStageData>* s) {
    r.vWorldBossStageData.push_back(s && *s ? SavedBossStage{(*s)->nBestScore, (*s)->nBestStep, (*s)->bStageClearFlag}
                                            : SavedBossStage{});
  });
  r.PurchaseFlag = dm.PurchaseFlag;
  r.FreeHeartFactoryDate = dm.FreeHeartFactoryDate;
  r.sFreeHeartFactoryTodayCount = dm.sFreeHeartFactoryTodayCount;
  r.FreeHeartFactoryWaitDate = dm.FreeHeartFactoryWaitDate;
  return r;
}

SaveFitLimits FitLimitsOf(const DataManager& dm) {
  return {dm.vAttackerFairyInfo.size(), dm.vHealerFairyInfo.size(), dm.vHudleRewardData.size(),
          dm.vOnlineAchievementInfo.size()};
}

void ApplyTo(const SaveRecord& r, DataManager& dm, SaveApplyMode mode) {
  ApplyCommonFields(r, dm, mode);
  if (mode == SaveApplyMode::StartUp) ApplyAdWaits(r.AdLimitTimeDate, dm);  // a cloud load keeps them
  for (std::size_t i = 0; i < r.m_vRuneInfoList.size(); ++i) {
    auto& rune = dm.m_vRuneInfoList[static_cast<RuneType>(i)];
    if (!rune) rune = std::make_shared<DefineStruct::RuneInfo>();
    rune->nRuneLevel = r.m_vRuneInfoList[i].nRuneLevel;
    rune->nRuneValue = r.m_vRuneInfoList[i].nRuneValue;
  }
  ApplyStoredUniqueID(r.UniqueID, dm.UniqueID);
  dm.nNowMissionIndex = r.nNowMissionIndex;
  dm.nNowMissionCompleteValue = r.nNowMissionCompleteValue;
  if (mode == SaveApplyMode::StartUp && r.ServerRealTime) {
    dm.ServerRealTime = *r.ServerRealTime;
    dm.ComebackRewardFlag = OrvModel::NTPClient::IsLoaded();
  } else {
    dm.ComebackRewardFlag = false;
  }
  // Owned fairies have at least level 1: attacker fairy j + 1 is level entry j + 3, healer
  // fairy j + 1 is entry j.
  for (std::size_t j = 0; j < 3; ++j) {
    if (Owned(dm.vAttackerFairyInfo, j + 1)) SetLevelOne(dm, j + 3);
    if (Owned(dm.vHealerFairyInfo, j + 1)) SetLevelOne(dm, j);
  }
  for (const SavedFairyLevel& stored : r.vFairyLevelInfo) {
    const auto it = std::find_if(dm.vFairyLevelInfo.begin(), dm.vFairyLevelInfo.end(), [&](const auto& level) {
      return level && ToInt(level->nFiaryType) == stored.nFiaryType && level->nFiarySkillType == stored.nFiarySkillType;
    });
    if (it != dm.vFairyLevelInfo.end()) (*it)->nFairyNowLevel = std::max((*it)->nFairyNowLevel, stored.nFairyNowLevel);
  }
  dm.BossTicket = r.BossTicket;
  dm.CreateTicketTime = static_cast<float>(r.CreateTicketTime);
  ToKeysInOrder(dm.vWorldBossStageData, r.vWorldBossStageData,
                [](std::shared_ptr<DefineStruct::WorldBossStageData>& stage, const SavedBossStage& stored) {
                  if (!stage) stage = std::make_shared<DefineStruct::WorldBossStageData>();
                  stage->nBestScore = stored.nBestScore;
                  stage->nBestStep = stored.nBestStep;
                  stage->bStageClearFlag = stored.bStageClearFlag;
                });
  // The purchase flag comes from the sign-in at start-up; a cloud load takes the stored one.
  if (mode == SaveApplyMode::Cloud) dm.PurchaseFlag = r.PurchaseFlag;
  dm.FreeHeartFactoryDate = r.FreeHeartFactoryDate;
  dm.sFreeHeartFactoryTodayCount = r.sFreeHeartFactoryTodayCount;
  dm.FreeHeartFactoryWaitDate = r.FreeHeartFactoryWaitDate;
}

void ApplyOlderTo(const OlderSaveRecord& older, DataManager& dm, SaveApplyMode mode) {
  const SaveRecord& r = older.record;
  ApplyCommonFields(r, dm, mode);
  if (older.m_strCouponDataMD5) dm.m_strCouponDataMD5 = *older.m_strCouponDataMD5;
  for (std::size_t i = 0; i < older.vCouponUseData.size(); ++i)
    dm.vCouponUseData[static_cast<int32_t>(i)] = older.vCouponUseData[i];
  ApplyAdWaits(r.AdLimitTimeDate, dm);
  if (!older.bHasLateFields) return;
  dm.BossTicket = r.BossTicket;
  dm.CreateTicketTime = static_cast<float>(r.CreateTicketTime);
  dm.FreeHeartFactoryDate = r.FreeHeartFactoryDate;
  dm.sFreeHeartFactoryTodayCount = r.sFreeHeartFactoryTodayCount;
  dm.FreeHeartFactoryWaitDate = r.FreeHeartFactoryWaitDate;
}

}  // namespace data
