// Readers of the upgrade tables: skills, materials, store buffs, fairies and runes.
#include <algorithm>

#include "data/tables/data_tables.h"
#include "data/tables/table_columns.h"
#include "data/tables/table_reading.h"

namespace data {

namespace {

using namespace DefineStruct;
using DefineEnum::FairyType;

constexpr size_t kMaterialCount = 4;  // one material per equipment slot
// The store sells each timed buff for magic stones (rows 0-4) and for an advertisement (5-9).
constexpr size_t kStoreBuffOffers = 2 * static_cast<size_t>(DefineEnum::ToInt(DefineEnum::StoreBuffType::Max));

}  // namespace

void DataTables::ReadSkillData(const ResourceLoader& load, TableLoadResult& result) {
  auto rows = ParseTableRows<HeroSkillInfo>(load, "Skill_Des", result, ReadColumns<HeroSkillInfo>);
  if (!rows) return;
  RequireRows("Skill_Des", rows->size(), kSkillCount, "skill states are indexed by the ten skills", result);
  for (const HeroSkillInfo& s : *rows) {
    vHeroSkillInfo.push_back(s);
    auto state = std::make_shared<HeroSkillData>();
    state->nIndex = s.nSkillIndex;
    m_vHeroSkillData.push_back(std::move(state));
  }
}

void DataTables::ReadSkillUpgradeData(const ResourceLoader& load, TableLoadResult& result) {
  auto rows = ParseTableRows<HeroSkillUpgradeInfo>(load, "Skill_Upgrade", result, ReadColumns<HeroSkillUpgradeInfo>);
  if (!rows) return;
  for (size_t r = 0; r < rows->size(); ++r) {
    const HeroSkillUpgradeInfo& u = (*rows)[r];
    vHeroSkillUpgradeInfo.push_back(u);
    // Each skill's maximum is the level of its last row in the file.
    if (u.nSkillIndex >= 0 && u.nSkillIndex < kSkillCount)
      SkillUpgradeMax[static_cast<size_t>(u.nSkillIndex)] = u.nSkillLevel;
    else
      ReportRow("Skill_Upgrade", r, "nSkillIndex " + std::to_string(u.nSkillIndex) + " is not a skill (0-9)", result);
  }
  // An upgrade takes the row of the next level, up to the skill's maximum: a missing level
  // would take the gold and raise nothing.
  for (int32_t skill = 0; skill < kSkillCount; ++skill) {
    const int32_t top = SkillUpgradeMax[static_cast<size_t>(skill)];
    const auto hasLevel = [&](int32_t level) {
      return std::any_of(rows->begin(), rows->end(), [&](const HeroSkillUpgradeInfo& u) {
        return u.nSkillIndex == skill && u.nSkillLevel == level;
      });
    };
    const std::string name = "skill " + std::to_string(skill);
    if (top < 1) {
      ReportMissing("Skill_Upgrade", name + " has no levels (its last row must be level 1 or more)", result);
    } else if (const std::string gaps = MissingRanges(1, top, hasLevel); !gaps.empty()) {
      ReportMissing("Skill_Upgrade", name + " has no row for level " + gaps + " of 1-" + std::to_string(top), result);
    }
  }
}

void DataTables::ReadDropItemData(const ResourceLoader& load, TableLoadResult& result) {
  auto rows = ParseTableRows<DropItemInfo>(load, "Item", result, ReadColumns<DropItemInfo>);
  if (!rows) return;
  RequireRows("Item", rows->size(), kMaterialCount, "one material per equipment slot", result);
  for (const DropItemInfo& d : *rows) {
    auto item = std::make_shared<DropItemInfo>(d);
    vDropItemInfo.push_back(item);
    m_vHeroItemData.push_back(std::move(item));
  }
}

void DataTables::ReadStoreBuff(const ResourceLoader& load, TableLoadResult& result) {
  auto rows = ParseTableRows<StoreBuffInfo>(load, "Store_Buff", result, ReadColumns<StoreBuffInfo>);
  if (!rows) return;
  RequireRows("Store_Buff", rows->size(), kStoreBuffOffers,
              "a magic-stone offer and an advertisement offer for each of the five buffs", result);
  vStoreBuffInfo.insert(vStoreBuffInfo.end(), rows->begin(), rows->end());
}

void DataTables::ReadFairyData(const ResourceLoader& load, TableLoadResult& result) {
  auto rows = ParseTableRows<FairyInfo>(load, "Fairy", result, [](RowCursor& c) {
    FairyInfo f = ReadColumns<FairyInfo>(c);
    // The first fairy of each family is owned and in use from the start.
    f.ePurchaseState = f.nFairyIndex == 0 ? DefineEnum::FairyState::Use : DefineEnum::FairyState::Purchase;
    return f;
  });
  if (!rows) return;
  // A fairy is found by its number as a position in its family's list, and number 0 is the
  // one in use from the start.
  std::array<int32_t, 2> next{};  // healer family, attacker family
  for (size_t r = 0; r < rows->size(); ++r) {
    const FairyInfo& f = (*rows)[r];
    int32_t& expected = next[f.nFairyType == FairyType::Attaker ? 1 : 0];
    if (f.nFairyIndex != expected)
      ReportRow("Fairy", r,
                "nFairyIndex " + std::to_string(f.nFairyIndex) + " where its family's fairy " +
                    std::to_string(expected) + " belongs",
                result);
    ++expected;
  }
  for (size_t family = 0; family < next.size(); ++family)
    if (next[family] == 0)
      ReportMissing("Fairy",
                    std::string("no ") + (family ? "attacker" : "healer") + " fairy (fairy 0 is in use from the start)",
                    result);
  for (const FairyInfo& f : *rows) {
    auto& list = f.nFairyType == FairyType::Attaker ? vAttackerFairyInfo : vHealerFairyInfo;
    list.push_back(std::make_shared<FairyInfo>(f));
  }
}

void DataTables::ReadRuneData(const ResourceLoader& load, TableLoadResult& result) {
  auto rows = ParseTableRows<RuneLevelRow>(load, "Rune", result, ReadColumns<RuneLevelRow>);
  if (!rows) return;
  for (size_t r = 0; r < rows->size(); ++r) {
    const RuneLevelRow& row = (*rows)[r];
    auto* list = RuneDataList(row.eRuneType);
    if (!list) continue;  // not a rune kind: skipped
    if (row.nLevel < 1) {
      ReportRow("Rune", r, "level " + std::to_string(row.nLevel) + " is below 1", result);
      continue;
    }
    if (!list->try_emplace(row.nLevel - 1, row.data).second)
      ReportRow("Rune", r,
                "rune type " + std::to_string(row.eRuneType) + " has level " + std::to_string(row.nLevel) + " twice",
                result);
  }
  // The rune rules look levels up by key from 0 up to the row count, and fall back to
  // the first Speed row, so every kind needs levels 1, 2, ... without a gap.
  for (int32_t type = 0; type < kRuneTypeCount; ++type) {
    const auto& list = *RuneDataList(type);
    const bool contiguous =
        !list.empty() && list.begin()->first == 0 && list.rbegin()->first == static_cast<int32_t>(list.size()) - 1;
    if (!contiguous)
      result.Add(TableSchemaNamed("Rune").resource, "rune type " + std::to_string(type) +
                                                        " needs levels 1 to n without a gap (has " +
                                                        std::to_string(list.size()) + " levels)");
  }
}

void DataTables::ReadFairyLevelData(const ResourceLoader& load, TableLoadResult& result) {
  auto rows = ParseTableRows<FairyLevelData>(load, "Fairy_Upgrade", result, ReadColumns<FairyLevelData>);
  if (!rows) return;
  // A fairy's upgrade takes the row of its next level, up to its highest.
  for (size_t r = 0; r < rows->size(); ++r) {
    const FairyLevelData& f = (*rows)[r];
    if (f.nFairyLevel < 1) {
      ReportRow("Fairy_Upgrade", r, "level " + std::to_string(f.nFairyLevel) + " is below 1", result);
      continue;
    }
    if (f.nFairyLevel == 1) continue;
    const bool below = std::any_of(rows->begin(), rows->end(), [&](const FairyLevelData& o) {
      return o.nFairyType == f.nFairyType && o.nFairySkillType == f.nFairySkillType &&
             o.nFairyLevel == f.nFairyLevel - 1;
    });
    if (!below)
      ReportRow("Fairy_Upgrade", r,
                "level " + std::to_string(f.nFairyLevel) + " without level " + std::to_string(f.nFairyLevel - 1) +
                    " of the same fairy",
                result);
  }
  // One level state per run of rows with the same (type, skill type); the remembered pair
  // starts as (Attaker, 0), so a first row with that pair opens no state.
  FairyType lastType = FairyType::Attaker;
  int32_t lastSkill = 0;
  for (const FairyLevelData& f : *rows) {
    vFairyLevelData.push_back(f);
    if (f.nFairyType == lastType && f.nFairySkillType == lastSkill) continue;
    auto state = std::make_shared<FairyLevelInfo>();
    state->nFiaryType = f.nFairyType;
    state->nFiarySkillType = f.nFairySkillType;
    vFairyLevelInfo.push_back(std::move(state));
    lastType = f.nFairyType;
    lastSkill = f.nFairySkillType;
  }
}

}  // namespace data
