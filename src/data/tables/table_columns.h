#pragma once
// The column lists of the tables: for each row record, one VisitColumns that names every
// column in file order with the field it fills. The schema (and with it the table compiler
// and decompiler) and the reader are both made from that list, so a column is added in one
// place. A column's type follows from its field: a float is a fraction (stored as
// thousandths), a string a string, and every integer or enumeration a signed 32-bit cell
// (widened where the record is 64-bit).
#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

#include "data/define_struct.h"
#include "data/tables/row_cursor.h"
#include "data/tables/table_records.h"
#include "data/tables/table_schema.h"

namespace data {

// A 32-bit column the game reads past ("Unused").
struct UnusedColumn {};

template <class T>
constexpr ColumnType ColumnTypeOf() {
  if constexpr (std::is_same_v<T, UnusedColumn>) return ColumnType::Int;
  else if constexpr (std::is_same_v<T, std::string>) return ColumnType::Str;
  else if constexpr (std::is_floating_point_v<T>) return ColumnType::Frac;
  else {
    static_assert(std::is_integral_v<T> || std::is_enum_v<T>, "a column is an integer, a fraction or a string");
    return ColumnType::Int;
  }
}

template <class T>
void ReadCell(RowCursor& c, T& field) {
  if constexpr (std::is_same_v<T, UnusedColumn>) c.Skip();
  else if constexpr (std::is_same_v<T, std::string>) field = c.Str();
  else if constexpr (std::is_floating_point_v<T>) field = c.Frac();
  else field = static_cast<T>(c.Int());
}

// The schema's columns of a record with a VisitColumns.
template <class Rec>
std::vector<ColumnDef> ColumnsOf() {
  std::vector<ColumnDef> columns;
  Rec probe{};
  VisitColumns(probe, [&columns](const auto& name, auto& field) {
    columns.push_back({name, ColumnTypeOf<std::remove_cvref_t<decltype(field)>>()});
  });
  return columns;
}

// One row into a record with a VisitColumns; the cursor reports a row that does not fit.
template <class Rec>
Rec ReadColumns(RowCursor& c) {
  Rec rec{};
  VisitColumns(rec, [&c](const auto&, auto& field) { ReadCell(c, field); });
  return rec;
}

}  // namespace data

namespace DefineStruct {

template <class V>
void VisitColumns(HeroStat& r, V&& v) {
  v("nIndex", r.nIndex);
  v("nLevel", r.nLevel);
  v("nAtt", r.nAtt);
  v("nSwordEnergyAtt", r.nSwordEnergyAtt);
  v("fAttSpeed", r.fAttSpeed);
  v("fCoolTime", r.fCoolTime);
  v("nHp", r.nHp);
  v("nDef", r.nDef);
  v("nCtPower", r.nCtPower);
  v("nCtPercent", r.nCtPercent);
  v("nDex", r.nDex);
  v("nHeal", r.nHeal);
}

// The 30 columns the monster table and the boss table share.
template <class AttType, class V>
void VisitColumns(MonsterStatFields<AttType>& r, V&& v) {
  v("nIndex", r.nIndex);
  v("eType", r.eType);
  v("nAtt", r.nAtt);
  v("fAttSpeed", r.fAttSpeed);
  v("fCoolTime", r.fCoolTime);
  v("nHp", r.nHp);
  v("nDef", r.nDef);
  v("nCtp", r.nCtp);
  v("nCt", r.nCt);
  v("nDex", r.nDex);
  v("nMove", r.nMove);
  v("nMoveAniSpeed", r.nMoveAniSpeed);
  v("nDropItemIndex", r.nDropItemIndex);
  v("nDropItemCount", r.nDropItemCount);
  v("nDropItemPercent", r.nDropItemPercent);
  v("nGoldMin", r.nGoldMin);
  v("nGoldMax", r.nGoldMax);
  v("nShowMin", r.nShowMin);
  v("nShowMax", r.nShowMax);
  v("fMonsterScale", r.fMonsterScale);
  v("strMonsterName", r.strMonsterName);
  v("strPrefabName", r.strPrefabName);
  v("strPrefabSkinName", r.strPrefabSkinName);
  v("strMissilePrefabName", r.strMissilePrefabName);
  v("strComment", r.strComment);
  v("strMonsterMent", r.strMonsterMent);
  v("strHeroMent", r.strHeroMent);
  v("AttRevisionValue", r.AttRevisionValue);
  v("HpRevisionValue", r.HpRevisionValue);
  v("GoldRevisionValue", r.GoldRevisionValue);
}

template <class V>
void VisitColumns(MonsterStat& r, V&& v) {
  VisitColumns(static_cast<MonsterStatFields<int64_t>&>(r), v);
}

// A Min/Max pair of the boss reward ranges: "Gold.Min", "Gold.Max".
template <class V>
void VisitRange(const std::string& name, M2& m, V& v) {
  v(name + ".Min", m.Min);
  v(name + ".Max", m.Max);
}

// "CrayzyStep[0]" .. "CrayzyStep[5]".
template <class V, size_t N>
void VisitSteps(const std::string& name, std::array<int32_t, N>& steps, V& v) {
  for (size_t i = 0; i < N; ++i) v(name + "[" + std::to_string(i) + "]", steps[i]);
}

template <class V>
void VisitColumns(WorldBossMonsterInfo& r, V&& v) {
  VisitColumns(static_cast<MonsterStatFields<int32_t>&>(r), v);
  v("nNeedTicketValue", r.nNeedTicketValue);
  VisitRange("WeaponMaterial", r.WeaponMaterial, v);
  VisitRange("ArmorMaterial", r.ArmorMaterial, v);
  VisitRange("ShieldMaterial", r.ShieldMaterial, v);
  VisitRange("HelmetMaterial", r.HelmetMaterial, v);
  VisitRange("SRune", r.SRune, v);
  VisitRange("CRune", r.CRune, v);
  VisitRange("ERune", r.ERune, v);
  VisitRange("ARune", r.ARune, v);
  VisitRange("HRune", r.HRune, v);
  VisitRange("Gold", r.Gold, v);
  VisitRange("MagicStone", r.MagicStone, v);
  VisitSteps("CrayzyStep", r.CrayzyStep, v);
  VisitSteps("RewardStep", r.RewardStep, v);
  VisitSteps("TimeStep", r.TimeStep, v);
}

template <class V>
void VisitColumns(WaveData& r, V&& v) {
  v("nIndex", r.nIndex);
  v("nWave", r.nWave);
  v("nMonsterIndex", r.nMonsterIndex);
  v("eStrongType", r.eStrongType);
  v("fCreateTime", r.fCreateTime);
}

template <class V>
void VisitColumns(HeroSkillInfo& r, V&& v) {
  v("nSkillIndex", r.nSkillIndex);
  v("strSkillName", r.strSkillName);
  v("strSkillText", r.strSkillText);
  v("strSkillNextText", r.strSkillNextText);
  v("nSkillType", r.nSkillType);
  v("strSkillUnlockText", r.strSkillUnlockText);
  v("nSkillUnlockType", r.nSkillUnlockType);
  v("nSkillUnlockCondition", r.nSkillUnlockCondition);
}

template <class V>
void VisitColumns(HeroSkillUpgradeInfo& r, V&& v) {
  v("nIndex", r.nIndex);
  v("nSkillIndex", r.nSkillIndex);
  v("nSkillLevel", r.nSkillLevel);
  v("nSkillUpCost", r.nSkillUpCost);
  v("nSkillAbility", r.nSkillAbility);
  v("nSkillCoolTime", r.nSkillCoolTime);
}

// The item table's columns; the count is the player's and saved, not read.
template <class V>
void VisitColumns(DropItemInfo& r, V&& v) {
  v("nIndex", r.nIndex);
  v("strItemName", r.strItemName);
  v("strItemText", r.strItemText);
}

template <class V>
void VisitColumns(StoreBuffInfo& r, V&& v) {
  v("nIndex", r.nIndex);
  v("nType", r.nType);
  v("nPrice", r.nPrice);
  v("nTime", r.nTime);
  v("strBuffName", r.strBuffName);
  v("strBuffText", r.strBuffText);
}

// The fairy table's columns; the purchase state is the player's and saved, not read.
template <class V>
void VisitColumns(FairyInfo& r, V&& v) {
  v("nIndex", r.nIndex);
  v("nFairyType", r.nFairyType);
  v("nFairyIndex", r.nFairyIndex);
  v("nFairySkillType", r.nFairySkillType);
  v("strName", r.strName);
  v("strSkillComment", r.strSkillComment);
  v("nFairyPrice", r.nFairyPrice);
}

template <class V>
void VisitColumns(FairyLevelData& r, V&& v) {
  v("nIndex", r.nIndex);
  v("nFairyType", r.nFairyType);
  v("nFairySkillType", r.nFairySkillType);
  v("nFairyLevel", r.nFairyLevel);
  v("nFairyPrice", r.nFairyPrice);
  v("nFairyAbility", r.nFairyAbility);
}

template <class V>
void VisitColumns(CharacterUpgradeGold& r, V&& v) {
  v("nIndex", r.nIndex);
  v("nAttValue", r.nAttValue);
  v("nSwordValue", r.nSwordValue);
  v("nHpValue", r.nHpValue);
  v("nDefValue", r.nDefValue);
  v("nCtPowerValue", r.nCtPowerValue);
  v("nHealValue", r.nHealValue);
}

template <class V>
void VisitColumns(EquipmentData& r, V&& v) {
  v("nIndex", r.nIndex);
  v("nType", r.nType);
  v("nTypeIndex", r.nTypeIndex);
  v("nGrade", r.nGrade);
  v("nAbilityValue", r.nAbilityValue);
  v("nImageIndex", r.nImageIndex);
  v("nMaterialsIndex", r.nMaterialsIndex);
  v("nMaterialNeedCount", r.nMaterialNeedCount);
  v("nStrengthStep", r.nStrengthStep);
  v("strName", r.strName);
}

template <class V>
void VisitColumns(FairyTip& r, V&& v) {
  v("nIndex", r.nIndex);
  v("strTextCode", r.strTextCode);
}

template <class V>
void VisitColumns(StoryStepData& r, V&& v) {
  data::UnusedColumn unused;
  v("Unused", unused);
  v("nScenarioIndex", r.nScenarioIndex);
  v("strImageName", r.strImageName);
  v("nPositionY", r.nPositionY);
}

// The online achievements' columns; the completion is the player's and saved, not read.
template <class V>
void VisitColumns(OnlineAchievementInfo& r, V&& v) {
  v("nIndex", r.nIndex);
  v("eType", r.eType);
  v("strCode", r.strCode);
  v("nRewardCondition", r.nRewardCondition);
}

template <class V>
void VisitColumns(AchievementTitleInfo& r, V&& v) {
  v("nIndex", r.nIndex);
  v("nNeedAchievementCount", r.nNeedAchievementCount);
  v("strText", r.strText);
}

// The chapters' columns ("Data/Map_Change"); the hunt count and the flags are saved, not read.
template <class V>
void VisitColumns(StoryInfo& r, V&& v) {
  v("nIndex", r.nIndex);
  VisitSteps("nWantedIndex", r.nWantedIndex, v);
  v("nWantedMaxCount", r.nWantedMaxCount);
  v("nBonusGold", r.nBonusGold);
  v("nScenarioIndex", r.nScenarioIndex);
  v("strTitleText", r.strTitleText);
  v("strText", r.strText);
  v("strQuestText", r.strQuestText);
  v("strProgression", r.strProgression);
  v("nPortrait", r.nPortrait);
}

// The play-time rewards' columns; the claim is the player's and saved, not read.
template <class V>
void VisitColumns(PlayRewardData& r, V&& v) {
  v("nIndex", r.nIndex);
  v("nPlayTime", r.nPlayTime);
  v("eRewardType", r.eRewardType);
  v("nRewardCount", r.nRewardCount);
}

template <class V>
void VisitColumns(SpecialMissionInfo& r, V&& v) {
  data::UnusedColumn unused;
  v("Unused", unused);
  v("eMissionType", r.eMissionType);
  v("nMissionCompleteValue", r.nMissionCompleteValue);
  v("eMissionRewardType", r.eMissionRewardType);
  v("nMissionRewardValue", r.nMissionRewardValue);
}

// The achievements' columns; the progress and completion are saved, not read. The target
// arrives as 32 bits; the reader scales the gold target.
template <class V>
void VisitColumns(AchievementInfo& r, V&& v) {
  data::UnusedColumn unused;
  v("Unused", unused);
  v("nIndex", r.nIndex);
  v("eRewardType", r.eRewardType);
  v("eType", r.eType);
  v("nOrder", r.nOrder);
  v("nRewardCount", r.nRewardCount);
  v("strName", r.strName);
  v("strText", r.strText);
  v("nRewardConditionCountMax", r.nRewardConditionCountMax);
}

template <class V>
void VisitColumns(RuneLevelRow& r, V&& v) {
  data::UnusedColumn unused;
  v("Unused", unused);
  v("eRuneType", r.eRuneType);
  v("nLevel", r.nLevel);
  v("nCost", r.data.nCost);
  v("fAbillity", r.data.fAbillity);
}

}  // namespace DefineStruct
