#include "monsters/monster_kill_count.h"

#include "data/data_manager.h"
#include "engine/core/saturate.h"

namespace monster_kill {

void Count(DataManager& dm, int32_t row) {
  if (dm.eGameMode == DefineEnum::GameMode::Boss) return;
  const int64_t tierRow = int64_t{row} - (int64_t{dm.m_nTotalLevel} - 1) * data::kMonsterRowsPerTier;
  const auto it = dm.m_vMonsterDeathCountData.find(engine::SaturateNarrow<int32_t>(tierRow));
  if (it != dm.m_vMonsterDeathCountData.end()) it->second = engine::SaturateAdd32(it->second, 1);
}

}  // namespace monster_kill
