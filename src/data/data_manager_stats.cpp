// Hero and companion stats: the value of a level and the gold price of the next one.
#include <cmath>

#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/saturate.h"

using namespace DefineEnum;

namespace {

using HeroStatRow = DefineStruct::HeroStat;
using UpgradeRow = DefineStruct::CharacterUpgradeGold;

const HeroStatRow& HeroRow(const DataManager& dm) {
  static const HeroStatRow kEmpty{};
  return dm.vHeroStat.empty() ? kEmpty : dm.vHeroStat.front();
}

const UpgradeRow& UpgradeRowOf(const DataManager& dm) {
  static const UpgradeRow kEmpty{};
  return dm.vCharacterUpgradeData.empty() ? kEmpty : dm.vCharacterUpgradeData.front();
}

// base + step x steps in 32-bit range.
int32_t Linear32(int32_t base, int32_t step, int64_t steps) {
  return engine::SaturateNarrow<int32_t>(engine::SaturateAdd(base, engine::SaturateMul(step, steps)));
}

// The companion stats grow by a percentage every full `period` levels:
// ceil((percent x n) x b + b) with n = trunc(level / period).
int64_t WithStepBonus(int32_t b, int32_t level, int32_t period, float percent) {
  const float fb = static_cast<float>(b);
  const int32_t n = engine::SaturateCast<int32_t>(static_cast<float>(level) / static_cast<float>(period));
  return engine::SaturateCast<int64_t>(std::ceil(percent * static_cast<float>(n) * fb + fb));
}

// The value of a levelled stat at `level`; 0 for the others.
int64_t LevelledValue(const HeroStatRow& row, HeroStatType type, int32_t level) {
  const int64_t steps = int64_t{level} - 1;
  switch (type) {
    case HeroStatType::Att: return Linear32(row.nAtt, CommonHeader::HeroStatAttackAcc, steps);
    case HeroStatType::Hp: return Linear32(row.nHp, CommonHeader::HeroStatHPAcc, steps);
    case HeroStatType::Def: return Linear32(row.nDef, CommonHeader::HeroStatDefAcc, steps);
    case HeroStatType::SwordAtt:
      return WithStepBonus(Linear32(row.nSwordEnergyAtt, CommonHeader::HeroStatSwordAttackAcc, steps), level,
                           CommonHeader::FairyAttackAccDamageCount, CommonHeader::FairyattackAccDamagePercent);
    case HeroStatType::Heal:
      return WithStepBonus(Linear32(row.nHeal, CommonHeader::HeroStatHealAcc, steps), level,
                           CommonHeader::FairyHealAccCount, CommonHeader::FairyHealAccPercent);
    default: return 0;
  }
}

float CriticalPowerAt(const HeroStatRow& row, int64_t steps) {
  return row.nCtPower + CommonHeader::HeroStatCriticalPowerAcc * static_cast<float>(steps);
}

// Critical power prices climb in five bands by level L, with c = L - 1.
int32_t CriticalPowerPrice(const UpgradeRow& row, int64_t level) {
  const int64_t c = level - 1;
  int64_t price;
  if (level >= 676 && level <= 1175) price = 1105 * c - 524195;
  else if (level >= 176 && level <= 675) price = 405 * c - 51695;
  else if (level >= 1176) price = engine::SaturateSub(engine::SaturateMul(2210, c), 1822570);
  else if (level >= 4) price = 110 * c - 70;
  else if (level == 3) price = 150;
  else price = engine::SaturateAdd(engine::SaturateMul(25, c), row.nCtPowerValue);
  return engine::SaturateNarrow<int32_t>(price);
}

}  // namespace

int32_t* DataManager::HeroStatLevel(HeroStatType type) {
  switch (type) {
    case HeroStatType::Att: return &m_nHeroAttLevel;
    case HeroStatType::SwordAtt: return &m_nHeroSwordLevel;
    case HeroStatType::Hp: return &m_nHeroHpLevel;
    case HeroStatType::Def: return &m_nHeroDefLevel;
    case HeroStatType::CtPower: return &m_nHeroCriticalLevel;
    case HeroStatType::Heal: return &m_nHeroRecoveryLevel;
    default: return nullptr;
  }
}

int32_t DataManager::HeroStatLevel(HeroStatType type) const {
  const int32_t* level = const_cast<DataManager*>(this)->HeroStatLevel(type);
  return level ? *level : 0;
}

int64_t DataManager::GetHeroStatToLevel(HeroStatType type) const {
  const HeroStatRow& row = HeroRow(*this);
  switch (type) {
    case HeroStatType::CtPower: return engine::SaturateCast<int64_t>(GetHeroStatToLevel());
    case HeroStatType::CtPercent: return row.nCtPercent;
    case HeroStatType::Dex: return row.nDex;
    default: return LevelledValue(row, type, HeroStatLevel(type));
  }
}

float DataManager::GetHeroStatToLevel() const {
  return CriticalPowerAt(HeroRow(*this), int64_t{m_nHeroCriticalLevel} - 1);
}

float DataManager::GetHeroAttTimeToLevel(HeroStatType type) const {
  const HeroStatRow& row = HeroRow(*this);
  switch (type) {
    case HeroStatType::SwordAtt:
      return static_cast<float>(
          Linear32(row.nSwordEnergyAtt, CommonHeader::HeroStatSwordAttackAcc, int64_t{m_nHeroSwordLevel} - 1));
    case HeroStatType::AttSpeed: return row.fAttSpeed;
    case HeroStatType::AttCoolTime: return row.fCoolTime;
    default: return 0.f;
  }
}

float DataManager::GetHeroStatToUpgradeData(HeroStatType type) const {
  const HeroStatRow& row = HeroRow(*this);
  if (type == HeroStatType::CtPower) return CriticalPowerAt(row, m_nHeroCriticalLevel);
  const int32_t next = engine::SaturateAdd32(HeroStatLevel(type), 1);
  return static_cast<float>(LevelledValue(row, type, next));
}

int32_t DataManager::GetHeroStatToUpgradeCostData(HeroStatType type, int32_t extra) const {
  const UpgradeRow& row = UpgradeRowOf(*this);
  const int64_t level = int64_t{HeroStatLevel(type)} + extra;
  const int64_t steps = level - 1;
  switch (type) {
    case HeroStatType::Att: return Linear32(row.nAttValue, CommonHeader::HeroUpgradeAttackAcc, steps);
    case HeroStatType::SwordAtt: return Linear32(row.nSwordValue, CommonHeader::HeroUpgradeSwordAttackAcc, steps);
    case HeroStatType::Hp: return Linear32(row.nHpValue, CommonHeader::HeroUpgradeHpAcc, steps);
    case HeroStatType::Def: return Linear32(row.nDefValue, CommonHeader::HeroUpgradeDefAcc, steps);
    case HeroStatType::Heal: return Linear32(row.nHealValue, CommonHeader::HeroUpgradeHealAcc, steps);
    case HeroStatType::CtPower: return CriticalPowerPrice(row, level);
    default: return 0;
  }
}

bool DataManager::isUpgradePossible() const {
  for (const HeroStatType type : data::kLevelledHeroStats)
    if (m_nGold >= GetHeroStatToUpgradeCostData(type, 0)) return true;
  return false;
}

int32_t DataManager::GetHowManyStatUpgradeToGold(HeroStatType type, int32_t gold) const {
  int64_t spent = 0;
  int32_t levels = 0;
  while (true) {
    const int32_t price = GetHeroStatToUpgradeCostData(type, levels);
    // A level that costs nothing (a stat without levels) buys no count.
    if (price <= 0 || spent + price > gold) return levels;
    spent += price;
    ++levels;
  }
}

HeroStatType DataManager::GetUpgradePossibleLowCostStat() const {
  HeroStatType best = HeroStatType::Att;
  int32_t bestPrice = GetHeroStatToUpgradeCostData(best, 0);
  for (const HeroStatType type : data::kLevelledHeroStats) {
    const int32_t price = GetHeroStatToUpgradeCostData(type, 0);
    if (price < bestPrice) {
      best = type;
      bestPrice = price;
    }
  }
  return best;
}
