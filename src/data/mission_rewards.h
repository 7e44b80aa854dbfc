#pragma once
// The rewards of the special missions by their type: the icon that names each, and what
// granting one adds to the player state. Shared by the achievement tab, which pays them,
// and the reward toast, which shows them.
#include <cstdint>
#include <string>

#include "data/define_enum.h"

class DataManager;

namespace data {

// The name a special-mission type goes by in its text keys ("MissionToastText_" + name,
// "MissionRewardText_" + name); "" for a type without texts.
std::string MissionKindName(DefineEnum::SpecialMissionType type);

// The icon of a special-mission reward type (0..15); "" for any other value.
std::string MissionRewardIcon(int32_t type);

// Adds `value` of the reward to the state: gold without the battle bonuses, magic stones,
// equipment material, seconds of a store buff or runes. False for a type outside the table,
// which grants nothing. Some grants write the save file themselves.
bool GrantMissionReward(DataManager& dm, DefineEnum::SpecialMissionRewardType type, int32_t value);

}  // namespace data
