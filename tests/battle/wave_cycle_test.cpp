// A wave from start to the next one: spawning at the create times, the win, the clear
// animation, the countdown, the next wave and the save written at its start.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle_fixture.h"
#include "command_run.h"
#include "data/save/save_files.h"

namespace battletest {
namespace {

using DefineEnum::GameResultType;
using DefineEnum::GameState;

TEST_F(BattleTest, AFreshGamePlaysWaveOneAndStartsWaveTwoAndSavesIt) {
  StartScene();
  LevelUpHintsSeen();
  PressStart();
  ASSERT_EQ(State(), GameState::PLAY);
  const std::vector<DefineStruct::WaveData> rows = dm->vGameWaveData;
  ASSERT_GE(rows.size(), 3u);

  // Each row appears on the first frame its create time has passed on the wave clock;
  // the test kills each monster as it appears.
  std::vector<float> spawnClock;
  std::vector<int32_t> units;
  std::vector<GameState> seen;
  const auto note = [&](GameState s) {
    if (seen.empty() || seen.back() != s) seen.push_back(s);
  };
  double waitStarted = 0, restarted = 0;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (const auto& m : data::LiveEntries(dm->MonsterManager)) {
          if (m->Stat().CharacterState() == DefineEnum::CharacterState::DIE) continue;
          if (m->Stat().HP() > 0 && static_cast<size_t>(m->UnitCreateNumber()) == spawnClock.size()) {
            spawnClock.push_back(dm->m_fWaveStartTime);
            units.push_back(m->UnitCreateNumber());
          }
        }
        KillAllMonsters();
        note(State());
        if (State() == GameState::WAIT && waitStarted == 0) waitStarted = Now();
        if (State() == GameState::RESTART && restarted == 0) restarted = Now();
        return dm->m_nNowWave == 2 && State() == GameState::PLAY;
      },
      60 * 40));

  ASSERT_EQ(spawnClock.size(), rows.size());
  for (size_t u = 0; u < rows.size(); ++u) {
    EXPECT_EQ(units[u], static_cast<int32_t>(u));
    EXPECT_GT(spawnClock[u], rows[u].fCreateTime) << "row " << u;
    EXPECT_LT(spawnClock[u] - rows[u].fCreateTime, 0.05f) << "row " << u << " came late";
  }
  const std::vector<GameState> expected{GameState::PLAY, GameState::WINCEREMONY, GameState::WINCEREMONING,
                                        GameState::END,  GameState::WAIT,        GameState::RESTART,
                                        GameState::PLAY};
  EXPECT_EQ(seen, expected);
  // The half-second pause, then the three-second countdown, all in real time.
  EXPECT_NEAR(restarted - waitStarted, 3.5, 0.1);
  EXPECT_EQ(log->Count("PlaySound 33"), 4) << "3, 2, 1 and the 0 of the last frame";
  EXPECT_EQ(log->Count("PlaySound 26"), 1) << "the clear song";
  EXPECT_EQ(dm->m_nLastPlayWave, 2);
  EXPECT_EQ(Result(), GameResultType::NONE);
  EXPECT_EQ(dm->m_nMonsterCreatedIndex, 0);
  EXPECT_EQ(dm->vGameWaveData.front().nWave, 2);

  const nlohmann::json saved = DumpSave(data::SavePath(data::kSuperSaveDataFile));
  ASSERT_TRUE(saved.is_object()) << saved;
  EXPECT_EQ(saved["m_nNowWave"], 2);
  EXPECT_EQ(saved["m_nLastPlayWave"], 2);
}

}  // namespace
}  // namespace battletest
