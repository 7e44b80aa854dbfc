#pragma once
// Rows of the read-only data tables. These are plain values: copied whenever they are
// stored or returned, never shared. A default-constructed record is the "empty record"
// that a lookup gives when no row matches. Fraction columns arrive as floats (the stored
// thousandths times 0.001).
#include <array>
#include <cstdint>
#include <string>

#include "data/define_enum.h"

namespace DefineStruct {

// "Data/Hero"; the hero rules use row 0 only.
struct HeroStat {
  int32_t nIndex = 0;
  int32_t nLevel = 0;
  int32_t nAtt = 0;
  int32_t nSwordEnergyAtt = 0;
  float fAttSpeed = 0.f;
  float fCoolTime = 0.f;  // seconds
  int32_t nHp = 0;
  int32_t nDef = 0;
  float nCtPower = 0.f;  // a fraction despite its name
  int32_t nCtPercent = 0;
  int32_t nDex = 0;
  int32_t nHeal = 0;
  std::string strComment;  // not in the file; stays empty
};

// The 30 columns that the monster table and the boss table share. The boss table keeps
// the attack as 32 bits; the monster table widens it.
template <class AttType>
struct MonsterStatFields {
  int32_t nIndex = 0;
  DefineEnum::MonsterType eType = DefineEnum::MonsterType::Normal;
  AttType nAtt = 0;
  float fAttSpeed = 0.f;
  float fCoolTime = 0.f;
  int64_t nHp = 0;
  int32_t nDef = 0;
  int32_t nCtp = 0;  // critical factor, percent
  int32_t nCt = 0;   // critical chance, percent
  int32_t nDex = 0;
  float nMove = 0.f;
  float nMoveAniSpeed = 0.f;
  int32_t nDropItemIndex = 0;  // equipment material 0-3
  int32_t nDropItemCount = 0;
  int32_t nDropItemPercent = 0;
  int32_t nGoldMin = 0;
  int32_t nGoldMax = 0;
  int32_t nShowMin = 0;  // x range (design units) where rising and falling kinds appear
  int32_t nShowMax = 0;
  float fMonsterScale = 0.f;
  std::string strMonsterName;
  std::string strPrefabName;
  std::string strPrefabSkinName;
  std::string strMissilePrefabName;
  std::string strComment;
  std::string strMonsterMent;
  std::string strHeroMent;
  float AttRevisionValue = 0.f;
  float HpRevisionValue = 0.f;
  float GoldRevisionValue = 0.f;
};

// "Data/Monster"; 170 rows per tier.
struct MonsterStat : MonsterStatFields<int64_t> {};

// "Data/Wave": one row per spawn.
struct WaveData {
  int32_t nIndex = 0;
  int32_t nWave = 0;          // 1-1000
  int32_t nMonsterIndex = 0;  // row within a 170-row tier
  DefineEnum::MonsterStrongType eStrongType = DefineEnum::MonsterStrongType::Normal;
  float fCreateTime = 0.f;  // seconds after the wave start
};

// "Data/Tip": rows 0-14 by FairyTipType, 15-29 general tips.
struct FairyTip {
  int32_t nIndex = 0;
  std::string strTextCode;
};

// "Data/Hero_Upgrade": base upgrade prices.
struct CharacterUpgradeGold {
  int32_t nIndex = 0;
  int32_t nAttValue = 0;
  int32_t nSwordValue = 0;
  int32_t nHpValue = 0;
  int32_t nDefValue = 0;
  int32_t nCtPowerValue = 0;
  int32_t nHealValue = 0;
};

// "Data/Equipment".
struct EquipmentData {
  int32_t nIndex = 0;
  int32_t nType = 0;  // EquipmentType number
  int32_t nTypeIndex = 0;
  int32_t nGrade = 0;
  int32_t nAbilityValue = 0;
  std::string nImageIndex;  // picture name despite its prefix
  int32_t nMaterialsIndex = 0;
  int32_t nMaterialNeedCount = 0;
  int32_t nStrengthStep = 0;
  std::string strName;
};

// One item of a hurdle reward; built in code, not read from a file.
struct HudleRewardInfo {
  int32_t nIndex = 0;  // wave of the hurdle
  DefineEnum::HudleRewardType eRewardType = DefineEnum::HudleRewardType::Gold;
  int32_t eRewardValue = 0;
};

// "Data/Story": one picture step of a story scene.
struct StoryStepData {
  int32_t nScenarioIndex = 0;  // from 0
  std::string strImageName;
  int32_t nPositionY = 0;
};

// "Data/Title".
struct AchievementTitleInfo {
  int32_t nIndex = 0;
  int32_t nNeedAchievementCount = 0;
  std::string strText;
};

// "Data/Skill_Des": skills 0-9.
struct HeroSkillInfo {
  int32_t nSkillIndex = 0;
  std::string strSkillName;
  std::string strSkillText;
  std::string strSkillNextText;
  int32_t nSkillType = 0;
  std::string strSkillUnlockText;
  int32_t nSkillUnlockType = 0;  // HeroSkillUnlockType number
  int32_t nSkillUnlockCondition = 0;
};

// "Data/Skill_Upgrade".
struct HeroSkillUpgradeInfo {
  int32_t nIndex = 0;
  int32_t nSkillIndex = 0;  // 0-9
  int32_t nSkillLevel = 0;
  int32_t nSkillUpCost = 0;
  float nSkillAbility = 0.f;  // a fraction despite its name
  int32_t nSkillCoolTime = 0;
};

// "Data/Store_Buff".
struct StoreBuffInfo {
  int32_t nIndex = 0;
  int32_t nType = 0;  // BuffBuyType number
  int32_t nPrice = 0;
  int32_t nTime = 0;  // seconds
  std::string strBuffName;
  std::string strBuffText;
};

// "Data/Rune": the rune type and level only decide where the row is kept.
struct RuneData {
  int32_t nCost = 0;
  float fAbillity = 0.f;
};

// One row of "Data/Rune" as read: the level's data of one rune kind.
struct RuneLevelRow {
  int32_t eRuneType = 0;  // RuneType number; rows of other numbers are skipped
  int32_t nLevel = 0;     // from 1
  RuneData data;
};

// "Data/SpecialMission".
struct SpecialMissionInfo {
  DefineEnum::SpecialMissionType eMissionType = DefineEnum::SpecialMissionType::TouchAttack;
  int32_t nMissionCompleteValue = 0;
  DefineEnum::SpecialMissionRewardType eMissionRewardType = DefineEnum::SpecialMissionRewardType::Gold;
  int32_t nMissionRewardValue = 0;
};

// A reward range of a boss stage, Min to Max inclusive.
struct M2 {
  int32_t Min = 0;
  int32_t Max = 0;
};

// "Data/WorldBossMonster": one row per boss stage, row 0 = stage 1.
struct WorldBossMonsterInfo : MonsterStatFields<int32_t> {
  int32_t nNeedTicketValue = 0;
  M2 WeaponMaterial;
  M2 ArmorMaterial;
  M2 ShieldMaterial;
  M2 HelmetMaterial;
  M2 SRune;
  M2 CRune;
  M2 ERune;
  M2 ARune;
  M2 HRune;
  M2 Gold;
  M2 MagicStone;
  std::array<int32_t, 6> CrayzyStep{};  // attack increase per boss step, percent
  std::array<int32_t, 6> RewardStep{};  // reward increase per boss step, percent
  std::array<int32_t, 6> TimeStep{};    // seconds added per boss step
};

// "Data/Fairy_Upgrade".
struct FairyLevelData {
  int32_t nIndex = 0;
  DefineEnum::FairyType nFairyType = DefineEnum::FairyType::Healer;
  int32_t nFairySkillType = 0;
  int32_t nFairyLevel = 0;
  int32_t nFairyPrice = 0;
  int32_t nFairyAbility = 0;  // hundredths
};

}  // namespace DefineStruct
