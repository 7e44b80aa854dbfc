#include "app/progress_report.h"

#include "battle/game_main.h"
#include "data/data_manager.h"
#include "engine/core/time.h"
#include "engine/ui/format.h"

namespace app {

std::string FormatProgress(int wave, long long gold, long frames, double gameSeconds, double wallSeconds) {
  const long long whole = static_cast<long long>(gameSeconds);
  const std::string clock = engine::ui::Format("{0}:{1:d2}:{2:d2}", whole / 3600, whole / 60 % 60, whole % 60);
  const long long rate = wallSeconds > 0 ? static_cast<long long>(gameSeconds / wallSeconds) : 0;
  return engine::ui::Format("wave {0}, gold {1:#,##0}, frames {2}, game time {3}, {4:#,##0} game s per wall s", wave,
                            gold, frames, clock, rate);
}

ProgressReport::ProgressReport(std::ostream& out) : m_out(out), m_start(std::chrono::steady_clock::now()) {}

void ProgressReport::AfterFrame(long frames) {
  const battle::GameMain* gm = battle::GameMain::Current();
  if (!gm || !gm->DM || gm->DM->m_eGameState != DefineEnum::GameState::PLAY || gm->DM->m_nNowWave == m_wave) return;
  m_wave = gm->DM->m_nNowWave;
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
  m_out << FormatProgress(m_wave, gm->DM->m_nGold, frames, engine::Time::realtimeSinceStartup(), wall) << std::endl;
}

}  // namespace app
