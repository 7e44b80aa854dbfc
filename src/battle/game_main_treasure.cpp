// The treasure chest the spawner asks for.
#include "battle/game_main.h"

#include "engine/core/log.h"

namespace battle {

void GameMain::CreateTreasureBox() {
  ++m_nTreasureRequests;
  engine::log::Debug("battle: treasure chest due");
}

}  // namespace battle
