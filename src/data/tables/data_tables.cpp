#include "data/tables/data_tables.h"

#include "data/tables/table_reading.h"

namespace data {

std::optional<RawTable> LoadRawTable(const ResourceLoader& load, const TableSchema& schema, TableLoadResult& result) {
  if (schema.columns.empty()) {
    result.Add(schema.resource, "no schema for this table");
    return std::nullopt;
  }
  const std::optional<std::vector<uint8_t>> bytes = load ? load(schema.resource) : std::nullopt;
  if (!bytes) {
    result.Add(schema.resource, "resource not found");
    return std::nullopt;
  }
  DecodeResult decoded = DecodeTable(schema, *bytes);
  if (!decoded.ok) {
    result.Add(schema.resource, decoded.error);
    return std::nullopt;
  }
  return std::move(decoded.table);
}

void RequireRows(const char* name, size_t have, size_t need, const char* why, TableLoadResult& result) {
  if (have >= need) return;
  result.Add(TableSchemaNamed(name).resource,
             std::to_string(have) + " rows, at least " + std::to_string(need) + " needed (" + why + ")");
}

void ReportRow(const char* name, size_t row, const std::string& what, TableLoadResult& result) {
  result.Add(TableSchemaNamed(name).resource, "row " + std::to_string(row) + ": " + what);
}

void ReportMissing(const char* name, const std::string& what, TableLoadResult& result) {
  result.Add(TableSchemaNamed(name).resource, what);
}

TableLoadResult DataTables::LocalDataRead(const ResourceLoader& load) {
  TableLoadResult result;
  ReadHeroData(load, result);
  ReadMonsterData(load, result);
  ReadWaveData(load, result);
  ReadTipData(load, result);
  ReadCharacterUpgradeData(load, result);
  ReadEquipmentData(load, result);
  ReadHudleData();
  ReadStoryStepData(load, result);
  ReadOnlineAchievementData(load, result);
  ReadAchievementData(load, result);
  ReadAchievementTitleData(load, result);
  ReadStoryData(load, result);
  ReadSkillData(load, result);
  ReadSkillUpgradeData(load, result);
  ReadDropItemData(load, result);
  ReadStoreBuff(load, result);
  ReadFairyData(load, result);
  ReadPlayRewardData(load, result);
  ReadRuneData(load, result);
  ReadSpecialMissionData(load, result);
  ReadBossMonsterData(load, result);
  ReadFairyLevelData(load, result);
  return result;
}

void DataTables::ClearTables() { *this = DataTables{}; }

const std::map<int32_t, DefineStruct::RuneData>* DataTables::RuneDataList(int32_t runeType) const {
  return const_cast<DataTables*>(this)->RuneDataList(runeType);
}

std::map<int32_t, DefineStruct::RuneData>* DataTables::RuneDataList(int32_t runeType) {
  using DefineEnum::RuneType;
  switch (static_cast<RuneType>(runeType)) {
    case RuneType::Speed: return &m_vRuneSpeedDataList;
    case RuneType::Critical: return &m_vRuneCriticalDataList;
    case RuneType::Escape: return &m_vRuneEscapeDataList;
    case RuneType::Attack: return &m_vRuneAttackDataList;
    case RuneType::Heal: return &m_vRuneHealDataList;
    default: return nullptr;
  }
}

}  // namespace data
