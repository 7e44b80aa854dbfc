#pragma once
// A long headless run shows it is alive: one line on stderr for every wave it reaches, with
// the gold, the frames, the game time and how fast the game clock runs against the wall.
#include <chrono>
#include <ostream>
#include <string>

namespace app {

// "wave 12, gold 4,411, frames 216000, game time 1:02:03, 1,523 game s per wall s"
std::string FormatProgress(int wave, long long gold, long frames, double gameSeconds, double wallSeconds);

class ProgressReport {
 public:
  explicit ProgressReport(std::ostream& out);
  // After each frame: a line when the wave being played has changed since the last one.
  void AfterFrame(long frames);

 private:
  std::ostream& m_out;
  std::chrono::steady_clock::time_point m_start;
  int m_wave = 0;
};

}  // namespace app
