// Readers of the battle tables: hero, monsters, waves, equipment, upgrade prices, bosses.
#include <algorithm>

#include "data/tables/data_tables.h"
#include "data/tables/table_reading.h"

namespace data {

namespace {

using namespace DefineStruct;
using DefineEnum::MonsterType;

template <class AttType>
void ParseMonsterFields(RowCursor& c, MonsterStatFields<AttType>& m) {
  m.nIndex = c.Int();
  m.eType = static_cast<MonsterType>(c.Int());
  m.nAtt = c.Int();  // sign-extended where the record is 64-bit
  m.fAttSpeed = c.Frac();
  m.fCoolTime = c.Frac();
  m.nHp = c.Int();
  m.nDef = c.Int();
  m.nCtp = c.Int();
  m.nCt = c.Int();
  m.nDex = c.Int();
  m.nMove = c.Frac();
  m.nMoveAniSpeed = c.Frac();
  m.nDropItemIndex = c.Int();
  m.nDropItemCount = c.Int();
  m.nDropItemPercent = c.Int();
  m.nGoldMin = c.Int();
  m.nGoldMax = c.Int();
  m.nShowMin = c.Int();
  m.nShowMax = c.Int();
  m.fMonsterScale = c.Frac();
  m.strMonsterName = c.Str();
  m.strPrefabName = c.Str();
  m.strPrefabSkinName = c.Str();
  m.strMissilePrefabName = c.Str();
  m.strComment = c.Str();
  m.strMonsterMent = c.Str();
  m.strHeroMent = c.Str();
  m.AttRevisionValue = c.Frac();
  m.HpRevisionValue = c.Frac();
  m.GoldRevisionValue = c.Frac();
}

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

M2 ParseRange(RowCursor& c) {
  M2 m;
  m.Min = c.Int();
  m.Max = c.Int();
  return m;
}

void ParseSteps(RowCursor& c, std::array<int32_t, 6>& steps) {
  for (int32_t& s : steps) s = c.Int();
}

}  // namespace

void DataTables::ReadHeroData(const ResourceLoader& load, TableLoadResult& result) {
  auto rows = ParseTableRows<HeroStat>(load, "Hero", result, [](RowCursor& c) {
    HeroStat h;
    h.nIndex = c.Int();
    h.nLevel = c.Int();
    h.nAtt = c.Int();
    h.nSwordEnergyAtt = c.Int();
    h.fAttSpeed = c.Frac();
    h.fCoolTime = c.Frac();
    h.nHp = c.Int();
    h.nDef = c.Int();
    h.nCtPower = c.Frac();
    h.nCtPercent = c.Int();
    h.nDex = c.Int();
    h.nHeal = c.Int();
    return h;
  });
  if (!rows) return;
  RequireRows("Hero", rows->size(), 1, "the hero's base stats are row 0", result);
  vHeroStat.insert(vHeroStat.end(), rows->begin(), rows->end());
}

void DataTables::ReadMonsterData(const ResourceLoader& load, TableLoadResult& result) {
  auto rows = ParseTableRows<MonsterStat>(load, "Monster", result, [](RowCursor& c) {
    MonsterStat m;
    ParseMonsterFields(c, m);
    return m;
  });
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
  auto rows = ParseTableRows<WaveData>(load, "Wave", result, [](RowCursor& c) {
    WaveData w;
    w.nIndex = c.Int();
    w.nWave = c.Int();
    w.nMonsterIndex = c.Int();
    w.eStrongType = static_cast<DefineEnum::MonsterStrongType>(c.Int());
    w.fCreateTime = c.Frac();
    return w;
  });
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
    ReportMissing("Wave", "no rows for wave " + missing + " (every wave 1-" + std::to_string(kWavesPerTier) +
                              " needs at least one)",
                  result);
  vWaveData.insert(vWaveData.end(), rows->begin(), rows->end());
}

void DataTables::ReadCharacterUpgradeData(const ResourceLoader& load, TableLoadResult& result) {
  auto rows = ParseTableRows<CharacterUpgradeGold>(load, "Hero_Upgrade", result, [](RowCursor& c) {
    CharacterUpgradeGold g;
    g.nIndex = c.Int();
    g.nAttValue = c.Int();
    g.nSwordValue = c.Int();
    g.nHpValue = c.Int();
    g.nDefValue = c.Int();
    g.nCtPowerValue = c.Int();
    g.nHealValue = c.Int();
    return g;
  });
  if (!rows) return;
  RequireRows("Hero_Upgrade", rows->size(), 1, "upgrade prices are row 0", result);
  vCharacterUpgradeData.insert(vCharacterUpgradeData.end(), rows->begin(), rows->end());
}

void DataTables::ReadEquipmentData(const ResourceLoader& load, TableLoadResult& result) {
  auto rows = ParseTableRows<EquipmentData>(load, "Equipment", result, [](RowCursor& c) {
    EquipmentData e;
    e.nIndex = c.Int();
    e.nType = c.Int();
    e.nTypeIndex = c.Int();
    e.nGrade = c.Int();
    e.nAbilityValue = c.Int();
    e.nImageIndex = c.Str();
    e.nMaterialsIndex = c.Int();
    e.nMaterialNeedCount = c.Int();
    e.nStrengthStep = c.Int();
    e.strName = c.Str();
    return e;
  });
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
          ReportMissing("Equipment",
                        slotName + ": " + (items[i] == items[i - 1] ? "item " + std::to_string(items[i]) + " twice"
                                                                    : "no item " + std::to_string(items[i - 1] + 1) +
                                                                          " between " + std::to_string(items[i - 1]) +
                                                                          " and " + std::to_string(items[i])),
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
  auto rows = ParseTableRows<WorldBossMonsterInfo>(load, "WorldBossMonster", result, [](RowCursor& c) {
    WorldBossMonsterInfo b;
    ParseMonsterFields(c, b);
    b.nNeedTicketValue = c.Int();
    for (M2* m : {&b.WeaponMaterial, &b.ArmorMaterial, &b.ShieldMaterial, &b.HelmetMaterial, &b.SRune, &b.CRune,
                  &b.ERune, &b.ARune, &b.HRune, &b.Gold, &b.MagicStone})
      *m = ParseRange(c);
    ParseSteps(c, b.CrayzyStep);
    ParseSteps(c, b.RewardStep);
    ParseSteps(c, b.TimeStep);
    return b;
  });
  if (!rows) return;
  RequireRows("WorldBossMonster", rows->size(), 1, "boss stage 1 is row 0", result);
  CheckMonsterKinds("WorldBossMonster", *rows, result);
  for (size_t r = 0; r < rows->size(); ++r) {
    vWorldBossMonsterInfo.push_back((*rows)[r]);
    vWorldBossStageData.try_emplace(static_cast<int32_t>(r), std::make_shared<WorldBossStageData>());
  }
}

}  // namespace data
