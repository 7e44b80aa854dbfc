#include "battle/touch/touch_ticks.h"

#include <cmath>

#include "engine/core/saturate.h"

namespace battle {

float AfterTick(float clock, float tick) {
  const float rest = clock - tick;
  return rest > tick ? 0.f : rest;
}

int64_t TouchHealAmount(float heal, float fairyShare, float runePercent) {
  const float b = std::nearbyint(fairyShare * heal);
  const float e = b + heal;
  return engine::SaturateCast<int64_t>(e + e * runePercent * 0.01f);
}

}  // namespace battle
