#include "data/combat_rules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/saturate.h"

namespace data {

bool RollPercent(float percent) { return percent > static_cast<float>(engine::Random::Range(0, 100)); }

bool RollDodge(float dex) { return dex > static_cast<float>(engine::Random::Range(0, 101)); }

float HeroDamageTaken(float damage, float defence) { return defence < damage ? damage - defence : 10.f; }

int32_t MonsterDamageTaken(float damage, float defence) {
  return damage > defence ? engine::SaturateCast<int32_t>(damage - defence) : 1;
}

int64_t BossScorePoints(int32_t damage, int32_t bossStage) {
  return engine::SaturateCast<int64_t>(std::ceil(static_cast<float>(damage) * 0.001f * static_cast<float>(bossStage)));
}

CoinSplit SplitCoins(int32_t gold) {
  if (gold <= 0) return {};
  const int32_t count = gold >= 200 ? 3 : (gold + 49) / 50;
  return {count, static_cast<float>(gold) / static_cast<float>(count)};
}

int32_t TicketCapRow(int32_t lastPlayWave, int32_t bossRows) {
  if (bossRows <= 0) return -1;
  // ceil(wave / 100) - 1, in 64 bits so the furthest possible wave does not overflow.
  const int64_t row = (static_cast<int64_t>(lastPlayWave) + 99) / 100 - 1;
  return static_cast<int32_t>(std::clamp<int64_t>(row, 0, bossRows - 1));
}

}  // namespace data
