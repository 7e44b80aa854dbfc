// Stand-ins for the achievement, mission, tip, skill and rune rules that the stat and
// currency rules call. They count nothing; the rune lookup already answers as the rune
// rules do, so that rune levels reach the hero's stats.
#include "data/data_manager.h"

using namespace DefineEnum;

void DataManager::UpAddAchievementCount(AchievementConditionType /*type*/) {}

bool DataManager::GetAchievementCompleteFlag(AchievementConditionType /*type*/) const { return false; }

void DataManager::AddSpecialMissionValue(SpecialMissionType /*type*/, int32_t /*value*/) {}

void DataManager::FairyTipTimeReset(FairyTipType /*type*/) {}

void DataManager::CheckSkillUnlock() {}

DefineStruct::RuneData DataManager::GetRuneData(RuneType type, int32_t level) const {
  // A level past the table, or an unknown kind, reads the first Speed row.
  const auto* rows = RuneDataList(ToInt(type));
  if (rows && level >= 0 && level < static_cast<int32_t>(rows->size())) {
    const auto it = rows->find(level);
    if (it != rows->end()) return it->second;
  }
  const auto* speed = RuneDataList(ToInt(RuneType::Speed));
  if (speed) {
    const auto it = speed->find(0);
    if (it != speed->end()) return it->second;
  }
  return {};
}
