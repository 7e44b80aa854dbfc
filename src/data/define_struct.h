#pragma once
// Records of player state. Each one is created once and shared by every container that
// lists it, and changed in place, so a change made through one list shows through the
// others: containers hold them as std::shared_ptr<Record>, owned by DataManager until the
// next full reset. Never copy one into a container by value.
//
// Field order is the declared order; "saved" marks the fields the save file keeps.
// Read-only table rows are plain values and live in data/table_records.h.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/define_enum.h"

namespace DefineStruct {

// A row of the hurdle reward list (data/table_records.h). Include that header wherever a
// HudleRewardData is created, copied or destroyed.
struct HudleRewardInfo;

// One step of an achievement chain.
struct AchievementInfo {
  int32_t nIndex = 0;  // the AchievementConditionType; saved
  DefineEnum::AchievementRewardType eRewardType = DefineEnum::AchievementRewardType::GOLD;
  DefineEnum::AchievementType eType = DefineEnum::AchievementType::Continue;
  int32_t nOrder = 0;  // step within the condition's chain; saved
  int32_t nRewardCount = 0;
  std::string strName;
  std::string strText;
  // For GetTotalGold the table value times 10,000; saved.
  int64_t nRewardConditionCountMax = 0;
  int64_t nRewardConditionCount = 0;  // saved
  bool bCompleteFlag = false;         // saved
};

// One achievement of the online game service.
struct OnlineAchievementInfo {
  int32_t nIndex = 0;
  DefineEnum::AchievementType eType = DefineEnum::AchievementType::Continue;
  std::string strCode;  // the service's identifier, not a text key
  int32_t nRewardCondition = 0;
  bool bCompleteFlag = false;  // saved
};

// One story chapter (ten waves).
struct StoryInfo {
  int32_t nIndex = 0;                     // saved
  std::array<int32_t, 5> nWantedIndex{};  // monster rows whose kills count for the hunt
  int32_t nWantedMaxCount = 0;
  int32_t nWantedNowCount = 0;  // saved
  int32_t nBonusGold = 0;
  int32_t nScenarioIndex = 0;
  std::string strTitleText;
  std::string strText;
  std::string strQuestText;
  std::string strProgression;
  bool bCompleteFlag = false;        // saved
  bool bStoryScenePlayFlag = false;  // saved
  int32_t nPortrait = 0;
};

// Live state of one skill, indexed by SkillType.
struct HeroSkillData {
  int32_t nIndex = 0;       // the SkillType
  int32_t nSkillLevel = 0;  // saved
  int32_t nSkillUpCost = 0;
  float fSkillAbility = 0.f;
  bool bSkillUseFlag = false;
  int32_t nSkillCoolTime = 0;
  bool bSkillUnlockStateFlag = false;  // saved
  int32_t nSkillUnlockType = 0;        // HeroSkillUnlockType number
  int32_t nUnlockCount = 0;
};

// One equipment material; the same object sits in vDropItemInfo and m_vHeroItemData.
struct DropItemInfo {
  int32_t nIndex = 0;
  std::string strItemName;
  std::string strItemText;
  int32_t nItemCount = 0;  // saved
};

// One fairy.
struct FairyInfo {
  int32_t nIndex = 0;
  DefineEnum::FairyType nFairyType = DefineEnum::FairyType::Healer;
  int32_t nFairyIndex = 0;      // 0 is the family's starting fairy
  int32_t nFairySkillType = 0;  // FairyAbilityType number
  std::string strName;
  std::string strSkillComment;
  int32_t nFairyPrice = 0;
  // Not yet bought until the table reader or the save says otherwise; saved.
  DefineEnum::FairyState ePurchaseState = DefineEnum::FairyState::Purchase;
};

// Level of one fairy skill of one family.
struct FairyLevelInfo {
  DefineEnum::FairyType nFiaryType = DefineEnum::FairyType::Healer;
  int32_t nFiarySkillType = 0;
  int32_t nFairyNowLevel = 0;  // saved
};

// One play-time reward.
struct PlayRewardData {
  int32_t nIndex = 0;
  int32_t nPlayTime = 0;  // seconds of play that make it due
  DefineEnum::PlayRewardType eRewardType = DefineEnum::PlayRewardType::Gold;
  int32_t nRewardCount = 0;
  bool bRewardCompleteFlag = false;  // saved
};

// One hurdle reward, built in code.
struct HudleRewardData {
  int32_t nWaveIndex = 0;      // due once the furthest wave reaches this
  bool bCompleteFlag = false;  // saved
  std::vector<HudleRewardInfo> RewardInfo;
};

// One rune kind.
struct RuneInfo {
  int32_t nRuneLevel = 0;  // saved
  int32_t nRuneValue = 0;  // runes held; saved
};

// Saved running state of one skill.
struct SkillUsedInfo {
  DefineEnum::SkillUseDataSaveState eNowUsedState = DefineEnum::SkillUseDataSaveState::NotUse;  // saved
  int32_t nWaitTime = 0;  // whole seconds left; saved
};

// One timed buff.
struct StoreBuffData {
  float fTime = 0.f;      // seconds left; saved
  bool bUseFlag = false;  // saved
};

// The player's record on one boss stage.
struct WorldBossStageData {
  int64_t nBestScore = 0;        // saved
  int32_t nBestStep = 0;         // saved
  bool bStageClearFlag = false;  // saved
};

// Kept for the vocabulary; the game keeps this state in DataManager fields instead.
struct MonsterDeathCountInfo {
  int32_t nMonsterIndex = 0;
  int32_t nDeathCount = 0;
};

struct SpecialMissionData {
  int32_t nNowMissionIndex = 0;
  int32_t nNowMissionCompleteValue = 0;
};

struct EquipmentDeactivateData {
  int32_t nIndex = 0;
  int32_t nType = 0;
  int32_t nOrder = 0;
  int32_t nPlusValue = 0;
};

}  // namespace DefineStruct
