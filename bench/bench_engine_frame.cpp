// One headless frame with N objects, each carrying a component and a running routine.
#include <benchmark/benchmark.h>

#include "engine/backend/headless/headless_backend.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"

namespace {

class Ticker : public engine::Component {
 public:
  int n = 0;
  void Update() override { ++n; }
  engine::Routine Loop() {
    while (true) {
      ++n;
      co_await engine::NextFrame();
    }
  }
};

void BM_HeadlessFrame(benchmark::State& state) {
  engine::Engine eng(std::make_unique<engine::HeadlessBackend>());
  for (int i = 0; i < state.range(0); ++i) {
    auto* t = engine::GameObject::Create("obj")->AddComponent<Ticker>();
    t->StartCoroutine(t->Loop());
  }
  for (auto _ : state) eng.RunFrame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HeadlessFrame)->Arg(0)->Arg(1000);

}  // namespace
