#include "app/headless_autopilot.h"

#include "battle/game_main.h"
#include "data/data_manager.h"
#include "engine/ui/format.h"
#include "engine/ui/ui_test_driver.h"

using namespace DefineEnum;

namespace app {

namespace {

constexpr const char* kStartButton = "UIRoot/Hud/NextWavePanel/AutoButton2";
constexpr const char* kNextButton = "UIRoot/Hud/NextWavePanel/AutoButton";
constexpr const char* kUpgradeButton = "UIRoot/Hud/AutoUpgradeButton";

// Gold covers the cheapest next hero stat level.
bool UpgradeAffordable(const DataManager& dm) {
  const HeroStatType cheapest = dm.GetUpgradePossibleLowCostStat();
  return dm.m_nGold >= dm.GetHeroStatToUpgradeCostData(cheapest, 0);
}

// The button a player would press now, or "".
std::string ButtonToPress() {
  const battle::GameMain* gm = battle::GameMain::Current();
  if (!gm || !gm->DM || gm->startFailure) return {};
  const GameState state = gm->DM->m_eGameState;
  // Between waves the gold goes on the hero's stats, as the automatic upgrade spends it.
  if ((state == GameState::NONE || state == GameState::WAIT) && UpgradeAffordable(*gm->DM) &&
      engine::ui::UiTestDriver::IsActive(kUpgradeButton))
    return kUpgradeButton;
  const bool waiting = state == GameState::NONE || (state == GameState::WAIT && !gm->AutoNextFlag);
  if (!waiting) return {};
  for (const char* path : {kStartButton, kNextButton})
    if (engine::ui::UiTestDriver::IsActive(path)) return path;
  return {};
}

}  // namespace

void HeadlessAutopilot::BeforeFrame() {
  engine::ui::UiTestDriver driver(m_engine);
  if (!m_releasePath.empty()) {
    if (const auto at = engine::ui::UiTestDriver::CenterOf(m_releasePath)) driver.Up(*at);
    m_releasePath.clear();
    return;
  }
  const std::string path = ButtonToPress();
  if (path.empty()) return;
  if (const auto at = engine::ui::UiTestDriver::CenterOf(path)) {
    driver.Down(*at);
    m_releasePath = path;
    ++m_presses;
  }
}

RunSummary Summarise(long frames) {
  RunSummary s;
  s.frames = frames;
  if (const battle::GameMain* gm = battle::GameMain::Current(); gm && gm->DM) {
    s.nowWave = gm->DM->m_nNowWave;
    s.lastPlayWave = gm->DM->m_nLastPlayWave;
    s.gold = gm->DM->m_nGold;
  }
  return s;
}

std::string FormatSummary(const RunSummary& s) {
  return engine::ui::Format("wave {0} (highest {1}), gold {2:#,##0}, frames {3}", s.nowWave, s.lastPlayWave, s.gold,
                            s.frames);
}

}  // namespace app
