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

#include "data/tables/row_cursor.h"
#include "data/tables/table_records.h"
#include "data/tables/table_schema.h"

namespace data {

template <class T>
constexpr ColumnType ColumnTypeOf() {
  if constexpr (std::is_same_v<T, std::string>) return ColumnType::Str;
  else if constexpr (std::is_floating_point_v<T>) return ColumnType::Frac;
  else {
    static_assert(std::is_integral_v<T> || std::is_enum_v<T>, "a column is an integer, a fraction or a string");
    return ColumnType::Int;
  }
}

template <class T>
void ReadCell(RowCursor& c, T& field) {
  if constexpr (std::is_same_v<T, std::string>) field = c.Str();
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

}  // namespace DefineStruct
