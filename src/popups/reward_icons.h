#pragma once
// The icons and texts that name a reward by its type, shared by the reward popups.
#include <cstdint>
#include <string>

namespace popups {

// The icon of a play-time reward type (0..10); "" for any other value.
std::string PlayRewardIcon(int32_t type);
// The current-rung and next-rung text keys of a play-time reward type; "" outside 0..10.
std::string PlayRewardNowTextKey(int32_t type);
std::string PlayRewardNextTextKey(int32_t type);
// The icon of a special-mission reward type (0..15); "" for any other value.
std::string MissionRewardIcon(int32_t type);

}  // namespace popups
