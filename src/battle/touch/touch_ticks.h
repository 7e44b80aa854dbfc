#pragma once
// The arithmetic of one touch tick, in single precision as the stats are kept.
#include <cstdint>

namespace battle {

// A touch clock after its tick: the remainder, but never more than one tick's carry (a long
// frame fires once and starts afresh).
float AfterTick(float clock, float tick);

// The HP one heal tick restores: the heal stat H, plus the healer fairy's share of it
// rounded to the nearest integer (halves to even), plus the heal rune's percent of that
// sum, truncated toward zero.
int64_t TouchHealAmount(float heal, float fairyShare, float runePercent);

}  // namespace battle
