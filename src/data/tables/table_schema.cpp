#include "data/tables/table_schema.h"

#include "data/tables/table_columns.h"
#include "data/tables/text_table.h"

namespace data {

namespace {

using Columns = std::vector<ColumnDef>;

TableSchema Make(const std::string& name, Columns columns, const std::string& source = {}) {
  return TableSchema{name, "Data/" + name, std::move(columns), source.empty() ? name : source};
}

std::vector<TableSchema> BuildSchemas() {
  std::vector<TableSchema> s;
  s.push_back(Make("Hero", ColumnsOf<DefineStruct::HeroStat>()));
  s.push_back(Make("Monster", ColumnsOf<DefineStruct::MonsterStat>()));
  s.push_back(Make("Wave", ColumnsOf<DefineStruct::WaveData>()));
  s.push_back(Make("Tip", ColumnsOf<DefineStruct::FairyTip>()));
  s.push_back(Make("Hero_Upgrade", ColumnsOf<DefineStruct::CharacterUpgradeGold>()));
  s.push_back(Make("Equipment", ColumnsOf<DefineStruct::EquipmentData>()));
  s.push_back(Make("Story", ColumnsOf<DefineStruct::StoryStepData>()));
  s.push_back(Make("Online_Achievement", ColumnsOf<DefineStruct::OnlineAchievementInfo>()));
  s.push_back(Make("Achievement", ColumnsOf<DefineStruct::AchievementInfo>()));
  s.push_back(Make("Title", ColumnsOf<DefineStruct::AchievementTitleInfo>()));
  s.push_back(Make("Map_Change", ColumnsOf<DefineStruct::StoryInfo>()));
  s.push_back(Make("Skill_Des", ColumnsOf<DefineStruct::HeroSkillInfo>()));
  s.push_back(Make("Skill_Upgrade", ColumnsOf<DefineStruct::HeroSkillUpgradeInfo>()));
  s.push_back(Make("Item", ColumnsOf<DefineStruct::DropItemInfo>()));
  s.push_back(Make("Store_Buff", ColumnsOf<DefineStruct::StoreBuffInfo>()));
  s.push_back(Make("Fairy", ColumnsOf<DefineStruct::FairyInfo>()));
  s.push_back(Make("PlayReward", ColumnsOf<DefineStruct::PlayRewardData>()));
  s.push_back(Make("Rune", ColumnsOf<DefineStruct::RuneLevelRow>()));
  s.push_back(Make("SpecialMission", ColumnsOf<DefineStruct::SpecialMissionInfo>(), "Missions"));
  s.push_back(Make("WorldBossMonster", ColumnsOf<DefineStruct::WorldBossMonsterInfo>()));
  s.push_back(Make("Fairy_Upgrade", ColumnsOf<DefineStruct::FairyLevelData>()));
  s.push_back(Make("Text", ColumnsOf<TextRow>()));
  return s;
}

}  // namespace

size_t TableSchema::MinRowBytes() const {
  size_t n = 0;
  for (const ColumnDef& c : columns) n += c.type == ColumnType::Str ? 2 : 4;
  return n;
}

const std::vector<TableSchema>& AllTableSchemas() {
  static const std::vector<TableSchema> schemas = BuildSchemas();
  return schemas;
}

const TableSchema* FindTableSchema(std::string_view name) {
  for (const TableSchema& s : AllTableSchemas())
    if (s.name == name) return &s;
  return nullptr;
}

const TableSchema* FindTableSchemaForSource(std::string_view stem) {
  for (const TableSchema& s : AllTableSchemas())
    if (s.source == stem) return &s;
  return nullptr;
}

const TableSchema& TableSchemaNamed(std::string_view name) {
  static const TableSchema none{};
  const TableSchema* s = FindTableSchema(name);
  return s ? *s : none;
}

const char* ColumnTypeName(ColumnType type) {
  switch (type) {
    case ColumnType::Int: return "integer";
    case ColumnType::Frac: return "fraction";
    case ColumnType::Str: return "string";
  }
  return "?";
}

}  // namespace data
