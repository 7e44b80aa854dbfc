#pragma once
// The player's whole progress as it stands in the save file, field by field in file order.
//
// A save captures the game state into one of these, and a load reads a file into one and
// checks it whole before anything reaches the game state, so a damaged file never leaves a
// half-restored game behind. Enumerations are kept as their stored numbers and times as
// they are stored (whole seconds, milliseconds, ticks), so that a record read from a file
// writes back to the same bytes.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/common_header.h"
#include "data/date_time.h"

namespace data {

using OrvModel::DateTime;

// Fixed sizes of the saved arrays.
inline constexpr std::size_t kSavedEquipmentSlots = 4;
inline constexpr std::size_t kSavedStoreBuffs = 5;
inline constexpr std::size_t kSavedSkills = 10;
inline constexpr std::size_t kSavedTutorialSteps = 13;
inline constexpr std::size_t kSavedAdSlots = 5;
inline constexpr std::size_t kSavedRuneTypes = 5;
inline constexpr std::size_t kSavedReservedBlockBytes = 7;

// 1970-01-01 00:00 UTC, the new-game value of the factory dates.
inline constexpr DateTime kFactoryStartDate{OrvModel::kUnixEpochTicks};

struct SavedAchievement {
  int32_t nIndex = 0;
  int32_t nOrder = 0;
  int64_t nRewardConditionCount = 0;  // progress comes before the target in the file
  int64_t nRewardConditionCountMax = 0;
  bool bCompleteFlag = false;
  bool operator==(const SavedAchievement&) const = default;
};

struct SavedStory {
  int32_t nIndex = 0;
  int32_t nWantedNowCount = 0;
  bool bCompleteFlag = false;
  bool bStoryScenePlayFlag = false;
  bool operator==(const SavedStory&) const = default;
};

struct SavedSkill {
  int32_t nSkillLevel = 0;
  bool bSkillUnlockStateFlag = false;
  bool operator==(const SavedSkill&) const = default;
};

struct SavedStoreBuff {
  int32_t nTimeMilliseconds = 0;  // fTime x 1000, truncated toward zero
  bool bUseFlag = false;
  bool operator==(const SavedStoreBuff&) const = default;
};

// One buff's advertisement step: the watched count and whether its offer bubble was shown.
struct SavedStoreBuffAdStep {
  int32_t m_vStoreBuffAddData = 0;
  bool m_vStoreBuffActiveFlag = false;
  bool operator==(const SavedStoreBuffAdStep&) const = default;
};

struct SavedSkillUsed {
  int32_t eNowUsedState = 0;  // SkillUseDataSaveState number
  int32_t nWaitTime = 0;      // written as 0 whenever the state is NotUse
  bool operator==(const SavedSkillUsed&) const = default;
};

struct SavedRune {
  int32_t nRuneLevel = 0;
  int32_t nRuneValue = 0;
  bool operator==(const SavedRune&) const = default;
};

struct SavedFairyLevel {
  int32_t nFiaryType = 0;  // FairyType number
  int32_t nFiarySkillType = 0;
  int32_t nFairyNowLevel = 0;
  bool operator==(const SavedFairyLevel&) const = default;
};

struct SavedBossStage {
  int64_t nBestScore = 0;
  int32_t nBestStep = 0;
  bool bStageClearFlag = false;
  bool operator==(const SavedBossStage&) const = default;
};

// Defaults are the values of a new game before the data tables are read.
struct SaveRecord {
  int32_t nVersion = CommonHeader::GameVersion;                                          // 1; no reader branches on it
  bool m_bFirstPlayFlag = true;                                                          // 2
  int64_t m_nGold = 0;                                                                   // 3
  int32_t m_nMagicStone = 0;                                                             // 4
  int32_t m_nAccMagicStone = 0;                                                          // 5
  int32_t m_nNowWave = 1;                                                                // 6
  int64_t m_nAccGold = 0;                                                                // 7
  int32_t m_nDeathAfterLiveCount = 0;                                                    // 8
  int32_t m_nTouchHealCount = 0;                                                         // 9
  int32_t m_nDeathCount = 0;                                                             // 10
  int32_t m_nSkillUseCount = 0;                                                          // 11
  int32_t m_nCharacterUpgradeCount = 0;                                                  // 12
  int32_t m_nSkillUpgradeCount = 0;                                                      // 13
  int32_t m_nMonsterKillCount = 0;                                                       // 14
  int32_t m_nGetItemCount = 0;                                                           // 15
  int32_t m_nTreasureBoxGetCount = 0;                                                    // 16
  int32_t m_nEquipmentUpgradeCount = 0;                                                  // 17
  int32_t m_nWatchAdCount = 0;                                                           // 18
  int32_t m_nMonsterKillScore = 0;                                                       // 19
  int32_t m_nLastPlayWave = 1;                                                           // 20
  int32_t m_nHeroAttLevel = 1;                                                           // 21
  int32_t m_nHeroSwordLevel = 1;                                                         // 22
  int32_t m_nHeroHpLevel = 1;                                                            // 23
  int32_t m_nHeroDefLevel = 1;                                                           // 24
  int32_t m_nHeroCriticalLevel = 1;                                                      // 25
  int32_t m_nHeroRecoveryLevel = 1;                                                      // 26
  int32_t TotalPlayTime = 0;                                                             // 27, whole seconds
  bool m_bBGMFlag = true;                                                                // 28
  bool m_bSoundFlag = true;                                                              // 29
  bool m_bPushNotificationFlag = true;                                                   // 30
  int32_t m_nFreeRevivalCount = 0;                                                       // 31
  std::vector<int32_t> m_vEquipStorage = std::vector<int32_t>(kSavedEquipmentSlots, 0);  // 32
  int32_t m_nAchievementCompleteCount = 0;                                               // 33
  std::vector<SavedAchievement> m_vAchievementData;                                      // 34
  std::vector<SavedStory> m_vStoryData;                                                  // 35
  std::vector<int32_t> m_vMonsterDeathCountData;                                         // 36
  std::vector<SavedSkill> m_vHeroSkillData;                                              // 37
  std::vector<int32_t> m_vHeroItemData;  // 38, nItemCount of each material
  std::vector<SavedStoreBuff> m_vStoreBuffData = std::vector<SavedStoreBuff>(kSavedStoreBuffs);  // 39
  std::vector<int32_t> vAttackerFairyInfo;  // 40, ePurchaseState numbers
  std::vector<int32_t> vHealerFairyInfo;    // 41
  std::vector<bool> m_vPlayRewardData;      // 42, bRewardCompleteFlag
  int32_t PlayRewardTime = 0;               // 43, whole seconds
  int32_t nReviewPopupActiveCount = 0;      // 44
  bool bReviewPopupCompleteFlag = false;    // 45
  std::vector<SavedStoreBuffAdStep> vStoreBuffAdSteps = std::vector<SavedStoreBuffAdStep>(kSavedStoreBuffs);  // 46
  std::array<SavedSkillUsed, kSavedSkills> vSkillUsedInfo{};                                                  // 47
  std::array<bool, kSavedTutorialSteps> m_bTutorialProgress{};                                                // 48
  std::vector<bool> vHudleRewardData;                                                       // 49, bCompleteFlag
  std::vector<uint8_t> vReservedBlock = std::vector<uint8_t>(kSavedReservedBlockBytes, 0);  // 50
  std::vector<bool> vOnlineAchievementInfo;                                                 // 51
  std::vector<DateTime> AdLimitTimeDate = std::vector<DateTime>(kSavedAdSlots);             // 52
  bool bReservedByte = true;                                                                // 53
  std::vector<SavedRune> m_vRuneInfoList = std::vector<SavedRune>(kSavedRuneTypes);         // 54
  std::string UniqueID;                                                                     // 55
  int32_t nNowMissionIndex = 0;                                                             // 56
  int32_t nNowMissionCompleteValue = 0;                                                     // 57
  // 58: the network clock's time when it had synchronised in the saving run.
  std::optional<DateTime> ServerRealTime;
  std::vector<SavedFairyLevel> vFairyLevelInfo;           // 59
  int32_t BossTicket = 0;                                 // 60
  int32_t CreateTicketTime = 0;                           // 61, whole seconds
  std::vector<SavedBossStage> vWorldBossStageData;        // 62
  bool PurchaseFlag = false;                              // 63
  DateTime FreeHeartFactoryDate = kFactoryStartDate;      // 64
  int32_t sFreeHeartFactoryTodayCount = 0;                // 65
  DateTime FreeHeartFactoryWaitDate = kFactoryStartDate;  // 66

  bool operator==(const SaveRecord&) const = default;
};

}  // namespace data
