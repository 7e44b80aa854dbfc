// Readers of the battle tables: hero, monsters, waves, equipment, upgrade prices, bosses.
#include <algorithm>

#include "data/tables/data_tables.h"
#include "data/tables/table_columns.h"
#include "data/tables/table_reading.h"

namespace data {

namespace {

using namespace DefineStruct;
using DefineEnum::MonsterType;

// Monster kinds run from SmallDevils (-1) to SwordClear (23); any other value has no
// behaviour to run.
template <class Row>
void CheckMonsterKinds(const char* name, const std::vector<Row>& rows, TableLoadResult& result) {
  for (size_t r = 0; r < rows.size(); ++r) {
    const int32_t kind = DefineEnum::ToInt(rows[r].eType);
    if (kind < DefineEnum::ToInt(MonsterType::SmallDevils) || kind >= DefineEnum::ToInt(MonsterType::MAX))
      ReportRow(name, r, "unknown monster kind " + std::to_string(kind), result);
  }
}

}  // namespace

void DataTables::ReadHeroData(const ResourceLoader& load, TableLoadResult& result) {
  auto rows = ParseTableRows<HeroStat>(load, "Hero", result, ReadColumns<HeroStat>);
  if (!rows) return;
  RequireRows("Hero", rows->size(), 1, "the hero's base stats are row 0", result);
  vHeroStat.insert(vHeroStat.end(), rows->begin(), rows->end());
}

void DataTables::ReadMonsterData(const ResourceLoader& load, TableLoadResult& result) {
  auto rows = ParseTableRows<MonsterStat>(load, "Monster", result, ReadColumns<MonsterStat>);
  if (!rows) return;
  RequireRows("Monster", rows->size(), kMonsterRowsPerTier, "one full tier; later tiers are built from it", result);
  CheckMonsterKinds("Monster", *rows, result);
  for (size_t r = 0; r < rows->size(); ++r) {
    if ((*rows)[r].nDropItemIndex < 0) ReportRow("Monster", r, "negative nDropItemIndex", result);
    vMonsterStat.push_back((*rows)[r]);
    m_vMonsterDeathCountData.try_emplace(static_cast<int32_t>(r), 0);
  }
}

void DataTables::ReadWaveData(const ResourceLoader& load, TableLoadResult& result) {
  auto rows = ParseTableRows<WaveData>(load, "Wave", result, ReadColumns<WaveData>);
  if (!rows) return;
  for (size_t r = 0; r < rows->size(); ++r) {
    const WaveData& w = (*rows)[r];
    if (w.nMonsterIndex < 0 || w.nMonsterIndex >= kMonsterRowsPerTier)
      ReportRow("Wave", r, "nMonsterIndex " + std::to_string(w.nMonsterIndex) + " is outside the tier's 0-169", result);
    const int32_t strong = DefineEnum::ToInt(w.eStrongType);
    if (strong < DefineEnum::ToInt(DefineEnum::MonsterStrongType::Normal) ||
        strong > DefineEnum::ToInt(DefineEnum::MonsterStrongType::Best))
      ReportRow("Wave", r, "unknown eStrongType " + std::to_string(strong), result);
  }
  // A wave without a spawn row would wait for ever for its last monster.
  std::vector<bool> spawns(static_cast<size_t>(kWavesPerTier) + 1, false);
  for (const WaveData& w : *rows)
    if (w.nWave >= 1 && w.nWave <= kWavesPerTier) spawns[static_cast<size_t>(w.nWave)] = true;
  const std::string missing =
      MissingRanges(1, kWavesPerTier, [&](int32_t wave) { return spawns[static_cast<size_t>(wave)]; });
  if (!missing.empty())
    ReportMissing(
        "Wave",
        "no rows for wave " + missing + " (every wave 1-" + std::to_string(kWavesPerTier) + " needs at least one)",
        result);
  vWaveData.insert(vWaveData.end(), rows->begin(), rows->end());
}

void DataTables::ReadCharacterUpgradeData(const ResourceLoader& load, TableLoadResult& result) {
  auto rows = ParseTableRows<CharacterUpgradeGold>(load, "Hero_Upgrade", result, ReadColumns<CharacterUpgradeGold>);
  if (!rows) return;
  RequireRows("Hero_Upgrade", rows->size(), 1, "upgrade prices are row 0", result);
  vCharacterUpgradeData.insert(vCharacterUpgradeData.end(), rows->begin(), rows->end());
}

void DataTables::ReadEquipmentData(const ResourceLoader& load, TableLoadResult& result) {
  auto rows = ParseTableRows<EquipmentData>(load, "Equipment", result, ReadColumns<EquipmentData>);
  if (!rows) return;
  // Each slot's items form one chain 0, 1, 2, ... (the held item and its next are looked up
  // by number), and every grade has items to draw from.
  for (int32_t slot = 0; slot < kEquipmentSlotCount; ++slot) {
    std::vector<int32_t> items;
    std::array<bool, kEquipmentGradeCount> grades{};
    for (const EquipmentData& e : *rows) {
      if (e.nType != slot) continue;
      items.push_back(e.nTypeIndex);
      if (e.nGrade >= 0 && e.nGrade < kEquipmentGradeCount) grades[static_cast<size_t>(e.nGrade)] = true;
    }
    std::sort(items.begin(), items.end());
    const std::string slotName = "slot " + std::to_string(slot);
    if (items.empty() || items.front() != 0) {
      ReportMissing("Equipment", slotName + " has no item 0, the one every hero starts with", result);
    } else {
      for (size_t i = 1; i < items.size(); ++i)
        if (items[i] != items[i - 1] + 1) {
          ReportMissing(
              "Equipment",
              slotName + ": " +
                  (items[i] == items[i - 1] ? "item " + std::to_string(items[i]) + " twice"
                                            : "no item " + std::to_string(items[i - 1] + 1) + " between " +
                                                  std::to_string(items[i - 1]) + " and " + std::to_string(items[i])),
              result);
          break;
        }
    }
    const std::string noGrade =
        MissingRanges(0, kEquipmentGradeCount - 1, [&](int32_t g) { return grades[static_cast<size_t>(g)]; });
    if (!noGrade.empty()) ReportMissing("Equipment", slotName + " has no item of grade " + noGrade, result);
  }
  vEquipmentData.insert(vEquipmentData.end(), rows->begin(), rows->end());
}

void DataTables::ReadBossMonsterData(const ResourceLoader& load, TableLoadResult& result) {
  auto rows = ParseTableRows<WorldBossMonsterInfo>(load, "WorldBossMonster", result, ReadColumns<WorldBossMonsterInfo>);
  if (!rows) return;
  RequireRows("WorldBossMonster", rows->size(), 1, "boss stage 1 is row 0", result);
  CheckMonsterKinds("WorldBossMonster", *rows, result);
  for (size_t r = 0; r < rows->size(); ++r) {
    vWorldBossMonsterInfo.push_back((*rows)[r]);
    vWorldBossStageData.try_emplace(static_cast<int32_t>(r), std::make_shared<WorldBossStageData>());
  }
}

}  // namespace data
