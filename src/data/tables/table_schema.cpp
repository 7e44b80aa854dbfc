#include "data/tables/table_schema.h"

#include "data/tables/table_columns.h"

namespace data {

namespace {

constexpr ColumnType I = ColumnType::Int;
constexpr ColumnType F = ColumnType::Frac;
constexpr ColumnType S = ColumnType::Str;

using Columns = std::vector<ColumnDef>;

void Append(Columns& to, const Columns& more) { to.insert(to.end(), more.begin(), more.end()); }

// "CrayzyStep[0]" .. "CrayzyStep[n-1]"
Columns IntArray(const std::string& name, int n) {
  Columns out;
  for (int i = 0; i < n; ++i) out.push_back({name + "[" + std::to_string(i) + "]", I});
  return out;
}

Columns StoryInfoColumns() {
  Columns c = {{"nIndex", I}};
  Append(c, IntArray("nWantedIndex", 5));
  Append(c, {{"nWantedMaxCount", I},
             {"nBonusGold", I},
             {"nScenarioIndex", I},
             {"strTitleText", S},
             {"strText", S},
             {"strQuestText", S},
             {"strProgression", S},
             {"nPortrait", I}});
  return c;
}

TableSchema Make(const std::string& name, Columns columns, const std::string& source = {}) {
  return TableSchema{name, "Data/" + name, std::move(columns), source.empty() ? name : source};
}

std::vector<TableSchema> BuildSchemas() {
  std::vector<TableSchema> s;
  s.push_back(Make("Hero", ColumnsOf<DefineStruct::HeroStat>()));
  s.push_back(Make("Monster", ColumnsOf<DefineStruct::MonsterStat>()));
  s.push_back(Make("Wave", ColumnsOf<DefineStruct::WaveData>()));
  s.push_back(Make("Tip", {{"nIndex", I}, {"strTextCode", S}}));
  s.push_back(Make("Hero_Upgrade", {{"nIndex", I},
                                    {"nAttValue", I},
                                    {"nSwordValue", I},
                                    {"nHpValue", I},
                                    {"nDefValue", I},
                                    {"nCtPowerValue", I},
                                    {"nHealValue", I}}));
  s.push_back(Make("Equipment", {{"nIndex", I},
                                 {"nType", I},
                                 {"nTypeIndex", I},
                                 {"nGrade", I},
                                 {"nAbilityValue", I},
                                 {"nImageIndex", S},
                                 {"nMaterialsIndex", I},
                                 {"nMaterialNeedCount", I},
                                 {"nStrengthStep", I},
                                 {"strName", S}}));
  s.push_back(Make("Story", {{"Unused", I}, {"nScenarioIndex", I}, {"strImageName", S}, {"nPositionY", I}}));
  s.push_back(Make("Online_Achievement", {{"nIndex", I}, {"eType", I}, {"strCode", S}, {"nRewardCondition", I}}));
  s.push_back(Make("Achievement", {{"Unused", I},
                                   {"nIndex", I},
                                   {"eRewardType", I},
                                   {"eType", I},
                                   {"nOrder", I},
                                   {"nRewardCount", I},
                                   {"strName", S},
                                   {"strText", S},
                                   {"nRewardConditionCountMax", I}}));
  s.push_back(Make("Title", {{"nIndex", I}, {"nNeedAchievementCount", I}, {"strText", S}}));
  s.push_back(Make("Map_Change", StoryInfoColumns()));
  s.push_back(Make("Skill_Des", {{"nSkillIndex", I},
                                 {"strSkillName", S},
                                 {"strSkillText", S},
                                 {"strSkillNextText", S},
                                 {"nSkillType", I},
                                 {"strSkillUnlockText", S},
                                 {"nSkillUnlockType", I},
                                 {"nSkillUnlockCondition", I}}));
  s.push_back(Make("Skill_Upgrade", {{"nIndex", I},
                                     {"nSkillIndex", I},
                                     {"nSkillLevel", I},
                                     {"nSkillUpCost", I},
                                     {"nSkillAbility", F},
                                     {"nSkillCoolTime", I}}));
  s.push_back(Make("Item", {{"nIndex", I}, {"strItemName", S}, {"strItemText", S}}));
  s.push_back(Make("Store_Buff", {{"nIndex", I},
                                  {"nType", I},
                                  {"nPrice", I},
                                  {"nTime", I},
                                  {"strBuffName", S},
                                  {"strBuffText", S}}));
  s.push_back(Make("Fairy", {{"nIndex", I},
                             {"nFairyType", I},
                             {"nFairyIndex", I},
                             {"nFairySkillType", I},
                             {"strName", S},
                             {"strSkillComment", S},
                             {"nFairyPrice", I}}));
  s.push_back(Make("PlayReward", {{"nIndex", I}, {"nPlayTime", I}, {"eRewardType", I}, {"nRewardCount", I}}));
  s.push_back(Make("Rune", {{"Unused", I}, {"eRuneType", I}, {"nLevel", I}, {"nCost", I}, {"fAbillity", F}}));
  s.push_back(Make("SpecialMission", {{"Unused", I},
                                      {"eMissionType", I},
                                      {"nMissionCompleteValue", I},
                                      {"eMissionRewardType", I},
                                      {"nMissionRewardValue", I}},
                   "Missions"));
  s.push_back(Make("WorldBossMonster", ColumnsOf<DefineStruct::WorldBossMonsterInfo>()));
  s.push_back(Make("Fairy_Upgrade", {{"nIndex", I},
                                     {"nFairyType", I},
                                     {"nFairySkillType", I},
                                     {"nFairyLevel", I},
                                     {"nFairyPrice", I},
                                     {"nFairyAbility", I}}));
  // The seven texts in file order: Korean, English, Spanish, Japanese, French,
  // Simplified Chinese, Traditional Chinese.
  s.push_back(Make("Text", {{"Unused", I},
                            {"Key", S},
                            {"Korean", S},
                            {"English", S},
                            {"Spanish", S},
                            {"Japanese", S},
                            {"French", S},
                            {"SimplifiedChinese", S},
                            {"TraditionalChinese", S}}));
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
