// Boss stages: the per-step sums of a stage row and the monster the boss is built on.
#include <algorithm>
#include <array>
#include <type_traits>

#include "data/data_manager.h"
#include "engine/core/saturate.h"

namespace {

constexpr size_t kLastStepEntry = 5;
constexpr int32_t kWavesPerStage = 100;
constexpr int32_t kWaveTableLength = 1000;
// The last monster of the table is not a boss base; the one before it stands in.
constexpr int32_t kMovedMonsterIndex = 169;
constexpr int32_t kStandInMonsterIndex = 168;

// Entries 0 to step (entry 5 for every step past it) of a step array, summed.
template <class Sum>
Sum StepSum(const std::array<int32_t, 6>& steps, int32_t step) {
  Sum sum{};
  for (int32_t i = 0; i <= step; ++i) {
    const int32_t entry = steps[std::min(static_cast<size_t>(i), kLastStepEntry)];
    if constexpr (std::is_same_v<Sum, float>) sum += static_cast<float>(entry);
    else sum = engine::SaturateAdd32(sum, entry);
  }
  return sum;
}

}  // namespace

const DefineStruct::WorldBossMonsterInfo* DataManager::BossStageRow() const {
  const int64_t row = int64_t{BossStageIndex} - 1;
  if (row < 0 || row >= static_cast<int64_t>(vWorldBossMonsterInfo.size())) return nullptr;
  return &vWorldBossMonsterInfo[static_cast<size_t>(row)];
}

int32_t DataManager::GetBossStageUpStepTime() const {
  const auto* stage = BossStageRow();
  return stage ? StepSum<int32_t>(stage->TimeStep, BossStageStep) : 0;
}

float DataManager::GetBossStageUpStepAttack() const {
  const auto* stage = BossStageRow();
  return stage ? StepSum<float>(stage->CrayzyStep, BossStageStep) * 0.01f : 0.f;
}

float DataManager::GetBossStageUpStepReward() const {
  const auto* stage = BossStageRow();
  return stage ? StepSum<float>(stage->RewardStep, BossStageStep) * 0.01f : 0.f;
}

DefineStruct::MonsterStat DataManager::GetBossMonsterBasicStat() const {
  const int64_t lastWave = int64_t{BossStageIndex} * kWavesPerStage;
  const int64_t tableWave = (lastWave - 1) % kWaveTableLength + 1;
  int32_t monster = 0;
  for (const DefineStruct::WaveData& spawn : vWaveData)
    if (spawn.nWave == tableWave) monster = spawn.nMonsterIndex;
  if (monster == kMovedMonsterIndex) monster = kStandInMonsterIndex;
  // The block of the tier in which the stage's first wave lies.
  const int64_t row = monster + (lastWave - kWavesPerStage) / kWaveTableLength * data::kMonsterRowsPerTier;
  if (row < 0 || row >= static_cast<int64_t>(vMonsterStat.size())) return {};
  return vMonsterStat[static_cast<size_t>(row)];
}

DefineStruct::WorldBossMonsterInfo DataManager::GetBossMonsterStat() const {
  const auto* stage = BossStageRow();
  return stage ? *stage : DefineStruct::WorldBossMonsterInfo{};
}

void DataManager::WaveButtonHide() {
  if (!WaveButtonCallback.Empty()) WaveButtonCallback.Invoke();
}
