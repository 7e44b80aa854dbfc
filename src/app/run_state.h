#pragma once
// Where a run of the battle stands: whether it may go on, and the line printed at its end.
#include <string>

namespace app {

// The battle could not start (its controller shows why): the run stops.
bool BattleFailed();
// Wave `wave` (or a later one) is being played, its start saved; never for wave 0.
bool WaveReached(int wave);

// What a run reached.
struct RunSummary {
  int nowWave = 0;
  int lastPlayWave = 0;
  long long gold = 0;
  long frames = 0;
  int lostWaves = 0;
};
RunSummary Summarise(long frames);
// "wave 37 (highest 37), gold 4,411, frames 216000, waves lost 2"
std::string FormatSummary(const RunSummary& s);

}  // namespace app
