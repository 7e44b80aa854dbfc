#include "data/save/save_state_bridge.h"

#include <algorithm>
#include <type_traits>

#include "data/common_header.h"
#include "data/data_manager.h"
#include "data/save/unique_id.h"
#include "engine/core/saturate.h"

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

// The state fields stored as they are, paired with their record fields, so that capture
// and restore are one list. f(record member, state member).
const auto kCommonPlain = [](auto&& f) {
  f(&SaveRecord::m_bFirstPlayFlag, &DataManager::m_bFirstPlayFlag);
  f(&SaveRecord::m_nGold, &DataManager::m_nGold);
  f(&SaveRecord::m_nAccMagicStone, &DataManager::m_nAccMagicStone);
  f(&SaveRecord::m_nNowWave, &DataManager::m_nNowWave);
  f(&SaveRecord::m_nAccGold, &DataManager::m_nAccGold);
  f(&SaveRecord::m_nDeathAfterLiveCount, &DataManager::m_nDeathAfterLiveCount);
  f(&SaveRecord::m_nTouchHealCount, &DataManager::m_nTouchHealCount);
  f(&SaveRecord::m_nDeathCount, &DataManager::m_nDeathCount);
  f(&SaveRecord::m_nSkillUseCount, &DataManager::m_nSkillUseCount);
  f(&SaveRecord::m_nCharacterUpgradeCount, &DataManager::m_nCharacterUpgradeCount);
  f(&SaveRecord::m_nSkillUpgradeCount, &DataManager::m_nSkillUpgradeCount);
  f(&SaveRecord::m_nMonsterKillCount, &DataManager::m_nMonsterKillCount);
  f(&SaveRecord::m_nGetItemCount, &DataManager::m_nGetItemCount);
  f(&SaveRecord::m_nTreasureBoxGetCount, &DataManager::m_nTreasureBoxGetCount);
  f(&SaveRecord::m_nEquipmentUpgradeCount, &DataManager::m_nEquipmentUpgradeCount);
  f(&SaveRecord::m_nWatchAdCount, &DataManager::m_nWatchAdCount);
  f(&SaveRecord::m_nMonsterKillScore, &DataManager::m_nMonsterKillScore);
  f(&SaveRecord::m_nLastPlayWave, &DataManager::m_nLastPlayWave);
  f(&SaveRecord::m_nHeroAttLevel, &DataManager::m_nHeroAttLevel);
  f(&SaveRecord::m_nHeroSwordLevel, &DataManager::m_nHeroSwordLevel);
  f(&SaveRecord::m_nHeroHpLevel, &DataManager::m_nHeroHpLevel);
  f(&SaveRecord::m_nHeroDefLevel, &DataManager::m_nHeroDefLevel);
  f(&SaveRecord::m_nHeroCriticalLevel, &DataManager::m_nHeroCriticalLevel);
  f(&SaveRecord::m_nHeroRecoveryLevel, &DataManager::m_nHeroRecoveryLevel);
  f(&SaveRecord::m_bBGMFlag, &DataManager::m_bBGMFlag);
  f(&SaveRecord::m_bSoundFlag, &DataManager::m_bSoundFlag);
  f(&SaveRecord::m_bPushNotificationFlag, &DataManager::m_bPushNotificationFlag);
  f(&SaveRecord::m_nFreeRevivalCount, &DataManager::m_nFreeRevivalCount);
  f(&SaveRecord::m_nAchievementCompleteCount, &DataManager::m_nAchievementCompleteCount);
  f(&SaveRecord::nReviewPopupActiveCount, &DataManager::nReviewPopupActiveCount);
  f(&SaveRecord::bReviewPopupCompleteFlag, &DataManager::bReviewPopupCompleteFlag);
};

// Clocks kept as float seconds are stored as whole seconds.
const auto kCommonClocks = [](auto&& f) {
  f(&SaveRecord::TotalPlayTime, &DataManager::TotalPlayTime);
  f(&SaveRecord::PlayRewardTime, &DataManager::PlayRewardTime);
};

// The boss tickets and the free magic-stone factory, which the older file also holds.
const auto kTicketAndFactory = [](auto&& f) {
  f(&SaveRecord::BossTicket, &DataManager::BossTicket);
  f(&SaveRecord::CreateTicketTime, &DataManager::CreateTicketTime);
  f(&SaveRecord::FreeHeartFactoryDate, &DataManager::FreeHeartFactoryDate);
  f(&SaveRecord::sFreeHeartFactoryTodayCount, &DataManager::sFreeHeartFactoryTodayCount);
  f(&SaveRecord::FreeHeartFactoryWaitDate, &DataManager::FreeHeartFactoryWaitDate);
};

const auto kMission = [](auto&& f) {
  f(&SaveRecord::nNowMissionIndex, &DataManager::nNowMissionIndex);
  f(&SaveRecord::nNowMissionCompleteValue, &DataManager::nNowMissionCompleteValue);
};

// Restore and Capture run one of the lists above in either direction.
template <class List>
void Restore(List list, const SaveRecord& r, DataManager& dm) {
  list([&](auto stored, auto state) {
    using Stored = std::remove_cvref_t<decltype(r.*stored)>;
    using State = std::remove_cvref_t<decltype(dm.*state)>;
    if constexpr (std::is_same_v<State, float> && std::is_same_v<Stored, int32_t>)
      dm.*state = static_cast<float>(r.*stored);
    else dm.*state = r.*stored;
  });
}

template <class List>
void Capture(List list, const DataManager& dm, SaveRecord& r) {
  list([&](auto stored, auto state) {
    using Stored = std::remove_cvref_t<decltype(r.*stored)>;
    using State = std::remove_cvref_t<decltype(dm.*state)>;
    if constexpr (std::is_same_v<State, float> && std::is_same_v<Stored, int32_t>) r.*stored = Seconds(dm.*state);
    else r.*stored = dm.*state;
  });
}

// Fields 2 to 51, which the current and the older layouts share.
void ApplyCommonFields(const SaveRecord& r, DataManager& dm, SaveApplyMode mode) {
  Restore(kCommonPlain, r, dm);
  Restore(kCommonClocks, r, dm);
  if (mode == SaveApplyMode::StartUp) dm.m_nMagicStone = r.m_nMagicStone;  // a cloud load keeps the stones held
  dm.m_nTotalLevel = TierOfWave(dm.m_nNowWave);
  for (std::size_t i = 0; i < r.m_vEquipStorage.size(); ++i)
    dm.m_vEquipStorage[static_cast<EquipmentType>(i)] = r.m_vEquipStorage[i];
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
  const auto purchase = [](DefineStruct::FairyInfo& f, int32_t state) {
    f.ePurchaseState = static_cast<FairyState>(state);
  };
  ByPosition(dm.vAttackerFairyInfo, r.vAttackerFairyInfo, purchase);
  ByPosition(dm.vHealerFairyInfo, r.vHealerFairyInfo, purchase);
  ByPosition(dm.m_vPlayRewardData, r.m_vPlayRewardData,
             [](DefineStruct::PlayRewardData& p, bool done) { p.bRewardCompleteFlag = done; });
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
  Capture(kCommonPlain, dm, r);
  Capture(kCommonClocks, dm, r);
  Capture(kTicketAndFactory, dm, r);
  Capture(kMission, dm, r);
  r.m_nMagicStone = dm.m_nMagicStone;
  r.m_vEquipStorage.clear();
  ForKeysInOrder(dm.m_vEquipStorage, [&](const int32_t* v) { r.m_vEquipStorage.push_back(v ? *v : 0); });
  ForKeysInOrder(dm.m_vAchievementData, [&](const std::shared_ptr<DefineStruct::AchievementInfo>* a) {
    SavedAchievement s;
    if (a && *a)
      s = {(*a)->nIndex, (*a)->nOrder, (*a)->nRewardConditionCount, (*a)->nRewardConditionCountMax,
           (*a)->bCompleteFlag};
    r.m_vAchievementData.push_back(s);
  });
  for (const auto& s : dm.m_vStoryData)
    if (s) r.m_vStoryData.push_back({s->nIndex, s->nWantedNowCount, s->bCompleteFlag, s->bStoryScenePlayFlag});
  ForKeysInOrder(dm.m_vMonsterDeathCountData,
                 [&](const int32_t* v) { r.m_vMonsterDeathCountData.push_back(v ? *v : 0); });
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
  r.vStoreBuffAdSteps.clear();
  for (std::size_t i = 0; i < dm.m_vStoreBuffAddData.size(); ++i)
    r.vStoreBuffAdSteps.push_back({dm.m_vStoreBuffAddData[i], dm.m_vStoreBuffActiveFlag[i]});
  for (std::size_t i = 0; i < r.vSkillUsedInfo.size(); ++i) {
    const auto it = dm.vSkillUsedInfo.find(static_cast<int32_t>(i));
    if (it == dm.vSkillUsedInfo.end() || !it->second) continue;
    const int32_t state = ToInt(it->second->eNowUsedState);
    r.vSkillUsedInfo[i] = {state,
                           it->second->eNowUsedState == SkillUseDataSaveState::NotUse ? 0 : it->second->nWaitTime};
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
  if (const data::INetworkClock& clock = DataManager::NetworkClock(); clock.IsLoaded())
    r.ServerRealTime = clock.CurrentTime();
  for (const auto& f : dm.vFairyLevelInfo)
    if (f) r.vFairyLevelInfo.push_back({ToInt(f->nFiaryType), f->nFiarySkillType, f->nFairyNowLevel});
  ForKeysInOrder(dm.vWorldBossStageData, [&](const std::shared_ptr<DefineStruct::WorldBossStageData>* s) {
    r.vWorldBossStageData.push_back(s && *s ? SavedBossStage{(*s)->nBestScore, (*s)->nBestStep, (*s)->bStageClearFlag}
                                            : SavedBossStage{});
  });
  r.PurchaseFlag = dm.PurchaseFlag;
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
  Restore(kMission, r, dm);
  if (mode == SaveApplyMode::StartUp && r.ServerRealTime) {
    dm.ServerRealTime = *r.ServerRealTime;
    dm.ComebackRewardFlag = DataManager::NetworkClock().IsLoaded();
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
  Restore(kTicketAndFactory, r, dm);
  ToKeysInOrder(dm.vWorldBossStageData, r.vWorldBossStageData,
                [](std::shared_ptr<DefineStruct::WorldBossStageData>& stage, const SavedBossStage& stored) {
                  if (!stage) stage = std::make_shared<DefineStruct::WorldBossStageData>();
                  stage->nBestScore = stored.nBestScore;
                  stage->nBestStep = stored.nBestStep;
                  stage->bStageClearFlag = stored.bStageClearFlag;
                });
  // The purchase flag comes from the sign-in at start-up; a cloud load takes the stored one.
  if (mode == SaveApplyMode::Cloud) dm.PurchaseFlag = r.PurchaseFlag;
}

void ApplyOlderTo(const OlderSaveRecord& older, DataManager& dm, SaveApplyMode mode) {
  const SaveRecord& r = older.record;
  ApplyCommonFields(r, dm, mode);
  if (older.m_strCouponDataMD5) dm.m_strCouponDataMD5 = *older.m_strCouponDataMD5;
  for (std::size_t i = 0; i < older.vCouponUseData.size(); ++i)
    dm.vCouponUseData[static_cast<int32_t>(i)] = older.vCouponUseData[i];
  ApplyAdWaits(r.AdLimitTimeDate, dm);
  if (older.bHasLateFields) Restore(kTicketAndFactory, r, dm);
}

}  // namespace data
