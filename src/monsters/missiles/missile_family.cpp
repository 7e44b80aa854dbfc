#include "monsters/missiles/missile_family.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "data/tables/data_tables.h"

namespace monster_missile {

using DefineEnum::EffectType;

namespace {

struct FamilyRows {
  std::initializer_list<int32_t> rows;
  Family family;
};

const std::array<FamilyRows, 9> kFamilies{{
    {{1, 3, 6, 11, 13}, {"HornMissile", 0.15f, 0.f, 0.07f, 0.2f, Turning::None, std::nullopt}},
    {{18, 20, 23, 28, 30}, {"TreeMissile", 0.1f, 0.f, 0.f, 0.1f, Turning::Spin, EffectType::TreeMissileEffect}},
    {{35, 37, 40, 45, 47}, {"CactusMissile", 0.15f, 0.f, 0.5f, 0.f, Turning::Spin, EffectType::CactusMissileEffect}},
    {{52, 54, 57, 62, 64}, {"ArcherMissile", 0.2f, 0.f, 0.f, 0.f, Turning::Tilt, std::nullopt}},
    {{69, 71, 74, 79, 81}, {"DarkKnightMissile", 0.15f, 0.f, 0.05f, 0.1f, Turning::None, std::nullopt}},
    {{86, 88, 91, 96, 98, 101}, {"LancerMissile", 0.15f, 0.f, 0.15f, 0.4f, Turning::None, std::nullopt}},
    {{103, 105, 108, 113, 115, 118}, {"MiniDragonMissile", 0.15f, 0.f, 0.1f, 0.2f, Turning::None, std::nullopt}},
    {{120, 122, 125, 130, 134}, {"DarkElfMissile", 0.15f, 0.f, 0.1f, 0.1f, Turning::None, std::nullopt}},
    {{154, 156, 159, 164, 166}, {"SuccubusMissile", 0.1f, -0.29f, 0.1f, 0.36f, Turning::None, std::nullopt}},
}};

const Family kPlain{nullptr, 0.1f, 0.f, 0.f, 0.f, Turning::None, std::nullopt};

}  // namespace

const Family& FamilyOf(int32_t rowNumber) {
  if (rowNumber < 0) return kPlain;
  const int32_t row = rowNumber % data::kMonsterRowsPerTier;
  for (const FamilyRows& entry : kFamilies)
    if (std::find(entry.rows.begin(), entry.rows.end(), row) != entry.rows.end()) return entry.family;
  return kPlain;
}

}  // namespace monster_missile
