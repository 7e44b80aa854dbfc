// CPU time of drawing one 500-command frame in the SDL window backend: placeholder
// sprites (with their names), filled rectangles and labels in four scripts.
// BM_SdlDraw is the backend's own work (layout, fonts, caches, queueing the triangles);
// BM_SdlDrawFlushed adds the renderer's flush, which under Xvfb is Mesa's software
// rasteriser and dominates. Needs a display; without one it is skipped. Headless machines:
//   xvfb-run -a -s "-screen 0 1024x1400x24" ./build/bench/qb_bench --benchmark_filter=SdlDraw
#if QB_WITH_SDL
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "engine/backend/sdl/sdl_backend.h"
#include "engine/render/draw_list.h"

namespace {

engine::DrawList FrameList(int count) {
  static const char* const kTexts[] = {"Quillbarrow", "한국어 텍스트", "日本語のテキスト", "简体中文", "繁體中文",
                                       "[ffcc00]1,234,567[-] Gold", "Wave 12", "공격력 +15%"};
  engine::DrawList list;
  for (int i = 0; i < count; ++i) {
    engine::DrawCommand c;
    const float x = static_cast<float>(i % 10) * 70 - 350, y = static_cast<float>(i / 10 % 18) * 70 - 620;
    const float w = 64, h = i % 3 == 0 ? 32 : 64, lean = i % 7 == 0 ? 8 : 0;  // some turned a little
    c.corners[0] = {x, y}, c.corners[1] = {x - lean, y + h}, c.corners[2] = {x + w - lean, y + h}, c.corners[3] = {x + w, y};
    c.widgetDepth = i;
    switch (i % 5) {
      case 0: case 1: case 2:
        c.kind = engine::DrawCommand::Kind::Sprite;
        c.atlas = "Bench";
        c.sprite = "icon_" + std::to_string(i % 20);
        break;
      case 3:
        c.kind = engine::DrawCommand::Kind::Rect;
        c.color = {0.2f, 0.6f, 0.9f, 0.8f};
        c.fill = i % 2 ? engine::FillDirection::Radial360 : engine::FillDirection::Horizontal;
        c.fillAmount = 0.6f;
        break;
      default:
        c.kind = engine::DrawCommand::Kind::Text;
        c.text = kTexts[i % 8];
        c.font = "Font/NanumGothicBold";
        c.fontSize = 14;
        c.wrap = true;
        c.align = engine::TextAlign::Center;
        break;
    }
    if (i % 4 == 0) {
      c.clipped = true;
      c.clip = {-300, -500, 600, 1000};
    }
    list.Add(std::move(c));
  }
  list.Sort();
  return list;
}

void DrawFrames(benchmark::State& state, bool flush) {
  engine::SdlBackend backend;
  std::string error;
  if (!backend.Init(&error)) {
    state.SkipWithError(("no display: " + error).c_str());
    return;
  }
  const engine::DrawList list = FrameList(static_cast<int>(state.range(0)));
  backend.Submit(list);  // fill the caches: steady frames are what counts
  for (auto _ : state) {
    backend.Submit(list);
    if (flush) SDL_RenderFlush(backend.renderer());
    else state.PauseTiming(), SDL_RenderFlush(backend.renderer()), state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SdlDraw(benchmark::State& state) { DrawFrames(state, false); }
void BM_SdlDrawFlushed(benchmark::State& state) { DrawFrames(state, true); }
BENCHMARK(BM_SdlDraw)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SdlDrawFlushed)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
#endif
