// The cost of the draw list as the window builds it (every renderable listed, the list
// sorted) over battle frames, beside the same frames without one (headless). The
// difference is the list's own cost.
#include <benchmark/benchmark.h>

#include "engine/render/renderer.h"
#include "seeded_battle.h"

namespace {

void BM_BattleFrameDrawList(benchmark::State& state) {
  benchsupport::SeededBattle battle("qb_bench_draw_list");
  if (const char* failure = battle.failure()) {
    state.SkipWithError(failure);
    return;
  }
  engine::RenderModule* render = engine::RenderModule::Current();
  render->SetListWanted(state.range(0) != 0);
  size_t commands = 0;
  for (auto _ : state) {
    battle.engine().RunFrame();
    commands += render->lastFrame().commands().size();
  }
  state.counters["commands"] = static_cast<double>(commands) / static_cast<double>(state.iterations());
  state.SetLabel(state.range(0) ? "list built" : "no list");
}
BENCHMARK(BM_BattleFrameDrawList)->Arg(0)->Arg(1)->Iterations(1500)->Unit(benchmark::kMicrosecond);

}  // namespace
