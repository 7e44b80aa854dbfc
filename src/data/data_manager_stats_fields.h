#pragma once
// State of the stat, currency and pool rules that the other field groups do not hold, and
// the screens those rules write to. DataManager inherits this next to DataManagerFields.
#include <array>
#include <cstdint>
#include <memory>

#include "data/define_enum.h"
#include "data/ports/pools.h"
#include "data/ports/stats_display.h"

namespace data {

// The stats with a level, in the order the upgrade rules visit them.
inline constexpr std::array<DefineEnum::HeroStatType, 6> kLevelledHeroStats{
    DefineEnum::HeroStatType::Att, DefineEnum::HeroStatType::SwordAtt, DefineEnum::HeroStatType::Hp,
    DefineEnum::HeroStatType::Def, DefineEnum::HeroStatType::CtPower,  DefineEnum::HeroStatType::Heal};

// Set by the battle scene and the interface framework when they come up; every call
// through them is skipped while they are absent.
struct StatsPortSet {
  std::weak_ptr<IPoolFactory> poolFactory;
  std::weak_ptr<IBattleHud> hud;
  std::weak_ptr<ILabelWriter> labels;
  std::weak_ptr<IMonsterTemplates> monsterTemplates;
};

struct DataManagerStatsFields {
  // Hit points below which the running wave no longer counts as a perfect clear.
  int64_t PerfectClearHP = 0;

  StatsPortSet StatsPorts;
};

}  // namespace data
