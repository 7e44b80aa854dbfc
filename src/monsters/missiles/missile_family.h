#pragma once
// The missile families: which template a thrower of a row throws, and how that projectile is
// sized, placed, delayed, turned and what its hit shows. Later tiers number their rows on
// from 170 and take the family of their row within the tier.
#include <cstdint>
#include <optional>

#include "data/define_enum.h"

namespace monster_missile {

enum class Turning { None, Spin, Tilt };

struct Family {
  const char* templateName;  // under "Prefab/Object/MonsterMissile/"; null: nothing to throw
  float scale;
  float dx;
  float dy;
  float wait;  // engine seconds hidden before the flight
  Turning turning;
  std::optional<DefineEnum::EffectType> hitEffect;
};

// The family of a thrower's row number (any tier); rows without a template get the plain one.
const Family& FamilyOf(int32_t rowNumber);

}  // namespace monster_missile
