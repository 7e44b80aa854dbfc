// 200 skeletons playing a looping animation with events, updated and listed for drawing
// in one headless frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/backend/headless/headless_backend.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_animation.h"

namespace {

// A fighter-sized skeleton: six bones, eight slots, a looped run with footsteps.
const char* kFighter = R"({
  "skeleton": {"scale": 0.0015625},
  "bones": [{"name": "root"}, {"name": "hip", "parent": "root", "y": 40}, {"name": "chest", "parent": "hip", "y": 30},
            {"name": "head", "parent": "chest", "y": 30}, {"name": "arm", "parent": "chest", "x": 12, "rotation": -30},
            {"name": "leg", "parent": "hip", "y": -20}],
  "slots": [{"name": "leg", "bone": "leg", "attachment": "leg"}, {"name": "body", "bone": "hip", "attachment": "body"},
            {"name": "armor", "bone": "chest", "attachment": "armor"}, {"name": "head1", "bone": "head", "attachment": "head"},
            {"name": "eye", "bone": "head", "attachment": "eye"}, {"name": "shield", "bone": "chest", "attachment": "shield"},
            {"name": "weapon", "bone": "arm", "attachment": "weapon"}, {"name": "fx", "bone": "root", "attachment": "fx"}],
  "skins": {"default": {
    "leg": {"leg": {"width": 20, "height": 40}}, "body": {"body": {"width": 40, "height": 50}},
    "armor": {"armor": {"width": 44, "height": 40}}, "head1": {"head": {"width": 36, "height": 36}},
    "eye": {"eye": {"type": "shape", "shape": "ellipse", "width": 6, "height": 6}},
    "shield": {"shield": {"width": 30, "height": 40}}, "weapon": {"weapon": {"width": 12, "height": 60}},
    "fx": {"fx": {"type": "shape", "width": 80, "height": 10, "color": "ffffff40"}}}},
  "animations": {"run": {"duration": 0.6,
    "events": [{"time": 0.1, "name": "step", "int": 0}, {"time": 0.4, "name": "step", "int": 1}],
    "slots": {"fx": {"color": [{"time": 0, "color": "ffffff40"}, {"time": 0.6, "color": "ffffff00"}]}}}}
})";

void BM_Skeletons(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / ("qb_bench_skeleton_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "Skeleton");
  std::ofstream(dir / "Skeleton/Fighter.json") << kFighter;
  const std::string previousRoot = engine::Resources::Root();
  engine::Resources::SetRoot(dir.string());
  {
    engine::Engine eng(std::make_unique<engine::HeadlessBackend>());
    engine::RenderModule::Install();
    long steps = 0;
    for (int i = 0; i < state.range(0); ++i) {
      auto* go = engine::GameObject::Create("Monster");
      go->SetPosition({i * 0.01f, 0, 0});
      auto* anim = go->AddComponent<engine::SkeletonAnimation>("Skeleton/Fighter");
      anim->state().Event.Add([&steps](const engine::TrackEntry&, const engine::SkeletonEvent&) { ++steps; });
      anim->SetAnimation(0, "run", true);
      anim->timeScale = 1.2f;
    }
    for (auto _ : state) eng.RunFrame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    benchmark::DoNotOptimize(steps);
  }
  engine::Resources::SetRoot(previousRoot);
  engine::SkeletonData::ClearCache();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Skeletons)->Arg(200);

}  // namespace
