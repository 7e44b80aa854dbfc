#include "app/run_state.h"

#include "battle/game_main.h"
#include "data/data_manager.h"
#include "engine/ui/format.h"

namespace app {

bool BattleFailed() {
  const battle::GameMain* gm = battle::GameMain::Current();
  return gm && gm->startFailure;
}

bool WaveReached(int wave) {
  const battle::GameMain* gm = battle::GameMain::Current();
  return wave > 0 && gm && gm->DM && gm->DM->m_nNowWave >= wave && gm->DM->m_eGameState == DefineEnum::GameState::PLAY;
}

RunSummary Summarise(long frames) {
  RunSummary s;
  s.frames = frames;
  if (const battle::GameMain* gm = battle::GameMain::Current(); gm && gm->DM) {
    s.nowWave = gm->DM->m_nNowWave;
    s.lastPlayWave = gm->DM->m_nLastPlayWave;
    s.gold = gm->DM->m_nGold;
    s.lostWaves = gm->m_nLostWaves;
  }
  return s;
}

std::string FormatSummary(const RunSummary& s) {
  return engine::ui::Format("wave {0} (highest {1}), gold {2:#,##0}, frames {3}, waves lost {4}", s.nowWave,
                            s.lastPlayWave, s.gold, s.frames, s.lostWaves);
}

}  // namespace app
