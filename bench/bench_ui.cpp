// Frame CPU of an interface scene headless: 500 widgets (sprites and labels) in ten
// panels, some clipped, with a tween running and a pointer moving over them.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/backend/headless/headless_backend.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "engine/ui/ui_root.h"

namespace {

using namespace engine::ui;

void BuildScene(int widgets) {
  engine::GameObject* root = engine::GameObject::Create("UIRoot");
  root->AddComponent<UIRoot>();
  const int perPanel = widgets / 10;
  for (int p = 0; p < 10; ++p) {
    engine::GameObject* panelObj = engine::GameObject::Create("Panel" + std::to_string(p), root);
    auto* panel = panelObj->AddComponent<Panel>();
    panel->SetDepth(p);
    if (p % 3 == 0) {
      panel->SetClipping(Clipping::SoftClip);
      panel->SetClipRegion({0, 0, 600, 900});
    }
    for (int i = 0; i < perPanel; ++i) {
      engine::GameObject* g = engine::GameObject::Create("W" + std::to_string(i), panelObj);
      g->SetLocalPosition({static_cast<float>((i % 6) * 100 - 250), static_cast<float>((i / 6) * 60 - 600), 0});
      if (i % 2 == 0) {
        auto* s = g->AddComponent<Sprite>();
        s->SetAtlas("Common");
        s->SetSpriteName("icon");
        s->SetDimensions(90, 50);
        s->SetDepth(i);
        g->AddComponent<BoxCollider>();
      } else {
        auto* l = g->AddComponent<Label>();
        l->SetText("Gold [FFD040]" + std::to_string(i * 1234) + "[-]");
        l->SetDimensions(90, 50);
        l->SetDepth(i);
      }
    }
  }
  auto* tw = root->GetChild(0)->AddComponent<TweenAlpha>();
  tw->from = 0;
  tw->to = 1;
  tw->style = TweenStyle::PingPong;
}

void BM_UiFrame(benchmark::State& state) {
  auto backend = std::make_unique<engine::HeadlessBackend>();
  engine::HeadlessBackend* b = backend.get();
  engine::Engine eng(std::move(backend));
  BuildScene(static_cast<int>(state.range(0)));
  eng.RunFrame();
  b->QueuePointer({engine::PointerPhase::Down, {360, 640}});
  eng.RunFrame();
  float x = 0;
  for (auto _ : state) {
    if (state.range(1)) {
      x = x > 700 ? 0 : x + 7;
      b->QueuePointer({engine::PointerPhase::Move, {x, 640}});
    }
    eng.RunFrame();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Widgets, pointer moving (0 or 1).
BENCHMARK(BM_UiFrame)->Args({500, 0})->Args({500, 1});

}  // namespace
