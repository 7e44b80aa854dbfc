// Waves 1 to 10 from a fresh save as the headless game plays them (the automatic player
// fighting and upgrading, the autopilot pressing start and next wave), reported as game
// seconds of the virtual clock simulated per wall-clock second. With sync/1 every save is
// flushed to storage as the game does by default; sync/0 is a long headless run's --no-sync.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "app/autopilot.h"
#include "app/installation_settings.h"
#include "app/run_state.h"
#include "app/scenes.h"
#include "engine/audio/audio_recorder.h"
#include "engine/backend/headless/headless_backend.h"
#include "engine/core/config.h"
#include "engine/core/engine.h"
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "fresh_data_folder.h"

namespace {

// Stopping once wave 11 is under way plays wave 10 to its end.
constexpr int kStopWave = 11;
// A run long past what ten waves take is stuck: stop it rather than loop for ever.
constexpr long kFrameLimit = 5'000'000;

using benchsupport::FreshDataFolder;

// Plays from the loaded battle until the stop wave; the frames run, or -1 when it is not reached.
long PlayToStopWave(engine::Engine& eng, double* gameSeconds) {
  const app::Autopilot autopilot(eng);
  const double start = engine::Time::realtimeSinceStartup();
  long frames = 0;
  while (!app::WaveReached(kStopWave) && !app::BattleFailed() && frames < kFrameLimit) {
    eng.RunFrame();
    ++frames;
  }
  *gameSeconds += engine::Time::realtimeSinceStartup() - start;
  return app::WaveReached(kStopWave) ? frames : -1;
}

void BM_BattleWavesOneToTen(benchmark::State& state) {
  // No time server is asked for long.
  engine::Config::Set("ntp.servers", "127.0.0.1");
  engine::Config::Set("ntp.deadline_seconds", "0.2");
  app::ApplyInstallationSettings();
  engine::Files::SetSyncEnabled(state.range(0) != 0);
  double gameSeconds = 0;
  long frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto folder = std::make_unique<FreshDataFolder>("qb_bench_waves");
    engine::EngineOptions options;
    options.seed = 24;
    options.seeded = true;
    auto eng = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>(), options);
    engine::RenderModule::Install();
    engine::RecordingAudioDevice::Install(false);
    app::RegisterScenes();
    state.ResumeTiming();

    if (!eng->scenes().LoadNow(app::FirstScene())) {
      state.SkipWithError("the battle scene does not load");
      break;
    }
    const long run = PlayToStopWave(*eng, &gameSeconds);
    if (run < 0) {
      state.SkipWithError("the run did not reach wave 11");
      break;
    }
    frames += run;

    state.PauseTiming();
    eng.reset();
    folder.reset();
    state.ResumeTiming();
  }
  state.counters["game_s_per_wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  engine::Files::SetSyncEnabled(true);
}
BENCHMARK(BM_BattleWavesOneToTen)->ArgName("sync")->Arg(1)->Arg(0)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
