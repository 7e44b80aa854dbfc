// The cost of one battle frame with N monsters on the field: wave 1 of a fresh save whose
// spawn list is replaced by N rows that all come at once, measured once they are all out.
// The cost per monster should stay flat as N grows.
#include <benchmark/benchmark.h>

#include "battle/game_main.h"
#include "data/data_manager.h"
#include "seeded_battle.h"

namespace {

void BM_BattleFrameWithMonsters(benchmark::State& state) {
  benchsupport::SeededBattle battle("qb_bench_crowd");
  if (const char* failure = battle.failure()) {
    state.SkipWithError(failure);
    return;
  }
  engine::Engine& eng = battle.engine();
  battle::GameMain* gm = battle::GameMain::Current();
  if (!gm || !gm->DM) {
    state.SkipWithError("no battle");
    return;
  }
  DataManager& dm = *gm->DM;
  const int count = static_cast<int>(state.range(0));
  if (dm.vGameWaveData.empty()) {
    state.SkipWithError("wave 1 has no spawn list");
    return;
  }
  // Every row the first row of wave 1, all due at once; the hero's blows are the only deaths,
  // and they come only once the crowd has walked to it.
  DefineStruct::WaveData row = dm.vGameWaveData.front();
  row.fCreateTime = 0;
  dm.vGameWaveData.assign(static_cast<size_t>(count), row);
  for (int i = 0; i < count; ++i) dm.vGameWaveData[static_cast<size_t>(i)].nIndex = i;
  dm.m_nWaveInMaxMonsterCount = count;
  for (int i = 0; i < 600 && dm.m_nMonsterCreatedIndex < count; ++i) eng.RunFrame();
  if (dm.m_nMonsterCreatedIndex < count) {
    state.SkipWithError("the crowd did not come out");
    return;
  }
  for (auto _ : state) eng.RunFrame();
  state.counters["monsters"] = count;
  state.counters["us_per_monster"] = benchmark::Counter(static_cast<double>(state.iterations()) * count / 1e6,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BattleFrameWithMonsters)
    ->Arg(10)
    ->Arg(30)
    ->Arg(100)
    ->Arg(300)
    ->Arg(1000)
    ->Iterations(120)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
