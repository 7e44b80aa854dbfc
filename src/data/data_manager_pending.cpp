// Rules of the tiers, currencies, new-marks, achievements, upgrades, runes, stories and
// pools that the resets call. Until those rules are in, they answer "nothing possible"
// and change nothing beyond what is written here.
#include "data/data_manager.h"

using namespace DefineEnum;

bool DataManager::GetIsPossibleAchievementReward() const { return false; }

bool DataManager::isStoryPossible() const { return false; }
