#pragma once
// The rewards of a boss fight and the stage's new records, decided apart from the window:
// ten ranged rewards (base uniform in Min..Max inclusive, plus floor(b x base)), the magic
// stones (the stage's first result gives Max, later ones Max with a chance of Min percent),
// the strict new best score and the best step.
#include <array>
#include <cstdint>
#include <functional>

#include "data/define_struct.h"
#include "data/tables/table_records.h"

namespace menus {

// The rewards in the window's order: weapon, armor, shield, helmet material; Speed,
// Critical, Escape, Attack, Heal rune; gold; magic stones.
inline constexpr size_t kBossRewardCount = 11;
inline constexpr size_t kBossGoldReward = 9, kBossStoneReward = 10;
using BossRewardList = std::array<int32_t, kBossRewardCount>;

// A uniform whole number from min to max with max excluded, as the engine's range draws.
using BossRoll = std::function<int32_t(int32_t min, int32_t maxExclusive)>;

struct BossResult {
  BossRewardList rewards{};
  int64_t prevBestScore = 0;
  bool newRecord = false;
  DefineStruct::WorldBossStageData records;  // the stage's records after this fight
};

// base + floor(b x base), the product in floating point.
int32_t StepBonusReward(int32_t base, float b);

// The result of a fight of `score` that reached `step`, with the step bonus b.
BossResult DecideBossResult(const DefineStruct::WorldBossMonsterInfo& stage,
                            const DefineStruct::WorldBossStageData& records, int64_t score, int32_t step, float b,
                            const BossRoll& roll);

}  // namespace menus
