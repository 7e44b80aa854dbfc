// Monster rows of the tiers past the first, grown row by row from the first block, and
// the lookups on the monster table that the wave set-up uses.
#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/saturate.h"

using namespace DefineEnum;

namespace {

constexpr int32_t kRowsPerTier = data::kMonsterRowsPerTier;
constexpr int32_t kAttackPatternPeriod = 17;
constexpr float kHpGrowth = 1.05f;
constexpr int32_t kDropStepRows = 4;
constexpr float kGoldMinAddend = 10.f;
constexpr float kGoldMaxAddend = 50.f;

// trunc(revision x float(acc x n) + addend) in float arithmetic.
int32_t GeneratedGold(float revision, int32_t acc, int64_t n, float addend) {
  return engine::SaturateCast<int32_t>(revision * static_cast<float>(acc * n) + addend);
}

// The row of the table, or null past its end.
const DefineStruct::MonsterStat* RowOf(const std::vector<DefineStruct::MonsterStat>& table, int64_t row) {
  return row >= 0 && row < static_cast<int64_t>(table.size()) ? &table[static_cast<size_t>(row)] : nullptr;
}

}  // namespace

void DataManager::NextLevelMonsterStatDataSetting() {
  // The blocks grow from a whole first block; without one there is nothing to grow from.
  if (vMonsterStat.size() < static_cast<size_t>(kRowsPerTier)) return;
  const int64_t want = data::TierOfWave(m_nLastPlayWave);
  const int64_t have = (static_cast<int64_t>(vMonsterStat.size()) + kRowsPerTier - 1) / kRowsPerTier;
  for (int64_t block = have; block < want; ++block) {
    vMonsterStat.reserve(vMonsterStat.size() + kRowsPerTier);
    for (int32_t i = 0; i < kRowsPerTier; ++i) {
      const int64_t n = static_cast<int64_t>(vMonsterStat.size());
      const DefineStruct::MonsterStat& base = vMonsterStat[static_cast<size_t>(i)];
      const DefineStruct::MonsterStat& before = vMonsterStat.back();
      DefineStruct::MonsterStat row = base;
      row.nIndex = engine::SaturateNarrow<int32_t>(n);
      row.GoldRevisionValue = 0.f;
      // Attack is held in 32-bit range and hit points in 64-bit range; both saturate.
      row.nAtt = engine::SaturateNarrow<int32_t>(MonsterAttCalulate(i));
      row.nHp = engine::SaturateCast<int64_t>(static_cast<float>(before.nHp) * kHpGrowth);
      row.nDropItemCount =
          n % kDropStepRows == 0 ? engine::SaturateAdd32(before.nDropItemCount, 1) : before.nDropItemCount;
      row.nGoldMin = GeneratedGold(base.GoldRevisionValue, CommonHeader::MonsterGoldMinAcc, n, kGoldMinAddend);
      row.nGoldMax = GeneratedGold(base.GoldRevisionValue, CommonHeader::MonsterGoldMaxAcc, n, kGoldMaxAddend);
      vMonsterStat.push_back(std::move(row));
    }
  }
}

int64_t DataManager::MonsterAttCalulate(int32_t index) const {
  if (vMonsterStat.empty()) return 0;
  const int64_t last = vMonsterStat.back().nAtt;
  const auto grown = [last](float factor) {
    return engine::SaturateAdd(last, engine::SaturateCast<int64_t>(factor * static_cast<float>(last)));
  };
  switch (index % kAttackPatternPeriod) {
    case 0: {
      // Each run of 17 starts lower, from the row before the last.
      const int64_t secondLast = vMonsterStat.size() >= 2 ? vMonsterStat[vMonsterStat.size() - 2].nAtt : 0;
      return engine::SaturateSub(last, engine::SaturateCast<int64_t>(CommonHeader::MonsterAttackRepeatValue1 *
                                                                     static_cast<float>(secondLast)));
    }
    case 5:
    case 10: return grown(CommonHeader::MonsterAttackRepeatValue6_11);
    case 15:
    case 16: return grown(CommonHeader::MonsterAttackRepeatValue16_17);
    default: return grown(CommonHeader::MonsterAttackRepeatValueOther);
  }
}

int32_t DataManager::GetWaveMaxMonsterCount() const {
  return engine::SaturateNarrow<int32_t>(static_cast<int64_t>(vGameWaveData.size()));
}

DefineStruct::MonsterStat DataManager::GetNowWorldBossInfo() const {
  const int32_t b = static_cast<int32_t>((int64_t{m_nNowWave} - 1) % 1000);
  const int32_t target = b - b % 10 + 10;
  for (const DefineStruct::WaveData& spawn : vWaveData) {
    if (spawn.nWave != target || spawn.eStrongType == MonsterStrongType::Normal) continue;
    const int64_t row = spawn.nMonsterIndex + (int64_t{m_nTotalLevel} - 1) * kRowsPerTier;
    const DefineStruct::MonsterStat* found = RowOf(vMonsterStat, row);
    return found ? *found : DefineStruct::MonsterStat{};
  }
  return {};
}

void DataManager::UseMonsterSkeletonDataLoad() {
  const auto templates = StatsPorts.monsterTemplates.lock();
  if (!templates) return;
  for (size_t i = 0; i < templates->MonsterTemplateCount(); ++i) templates->LoadSkeletonData(i);
}
