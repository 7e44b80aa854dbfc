#pragma once
// The two leaderboards the battle reports to, as installation settings
// ("social.leaderboard_kill", "social.leaderboard_wave"); empty reports nothing.
#include <string>

#include "engine/core/config.h"

namespace battle {

inline std::string KillScoreLeaderboard() { return engine::Config::GetString("social.leaderboard_kill", ""); }
inline std::string HighestWaveLeaderboard() { return engine::Config::GetString("social.leaderboard_wave", ""); }

}  // namespace battle
