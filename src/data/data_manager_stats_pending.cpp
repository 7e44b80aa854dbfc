// Stand-ins for the achievement, mission and tip rules that the stat and currency rules
// call. They count nothing.
#include "data/data_manager.h"

using namespace DefineEnum;

void DataManager::UpAddAchievementCount(AchievementConditionType /*type*/) {}

bool DataManager::GetAchievementCompleteFlag(AchievementConditionType /*type*/) const { return false; }

void DataManager::AddSpecialMissionValue(SpecialMissionType /*type*/, int32_t /*value*/) {}

void DataManager::FairyTipTimeReset(FairyTipType /*type*/) {}
