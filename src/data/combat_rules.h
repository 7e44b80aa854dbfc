#pragma once
// The arithmetic of blows, chances and coin splits, apart from the objects it acts on.
// Signed 32-bit integers and single-precision floats throughout; floats become integers by
// truncation toward zero, clamped where the value would not fit.
#include <cstdint>

namespace data {

// A percent chance: an integer roll from 0 to 99 succeeds when the percent is above it.
bool RollPercent(float percent);
// An evasion: an integer roll from 0 to 100 inclusive, dodged when the evasion is above it.
bool RollDodge(float dex);

// What a monster's blow takes from the hero after its defence: the excess over the
// defence, or exactly 10 when the defence is not below the blow (even if the excess
// would have been smaller than 10).
float HeroDamageTaken(float damage, float defence);
// What a hero hit takes from a monster: the excess over the defence truncated (0 for an
// excess below 1), or 1 when the hit does not exceed the defence.
int32_t MonsterDamageTaken(float damage, float defence);
// Boss score of a hit taking d: ceil(d x 0.001 x stage) in single precision, that order.
int64_t BossScorePoints(int32_t damage, int32_t bossStage);

// A battle gold drop as pooled coins: 3 coins from 200 gold up, else one per started 50;
// none for 0 gold or less. Each coin carries gold / count.
struct CoinSplit {
  int32_t count = 0;
  float value = 0.f;
};
CoinSplit SplitCoins(int32_t gold);

// Row of the boss table that caps the tickets for the furthest wave: one row per hundred
// waves, clamped into the table (-1 for an empty table).
int32_t TicketCapRow(int32_t lastPlayWave, int32_t bossRows);

}  // namespace data
