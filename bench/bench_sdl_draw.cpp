// CPU time of drawing one 500-command frame in the SDL window backend: placeholder
// sprites (with their names), filled rectangles and labels in four scripts.
// BM_SdlDraw is the backend's own work (layout, fonts, caches, queueing the triangles);
// BM_SdlDrawFlushed adds the renderer's flush, which under Xvfb is Mesa's software
// rasteriser and dominates. BM_SdlDrawMidWave is a battle frame with the sprite table's
// pictures against the same frame of placeholders. Needs a display; without one it is skipped. Headless machines:
//   xvfb-run -a -s "-screen 0 1024x1400x24" ./build/bench/qb_bench --benchmark_filter=SdlDraw
#if QB_WITH_SDL
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "engine/backend/sdl/sdl_backend.h"
#include "engine/core/resources.h"
#include "engine/render/draw_list.h"

namespace {

engine::DrawList FrameList(int count) {
  static const char* const kTexts[] = {"Quillbarrow", "한국어 텍스트", "日本語のテキスト",
                                       "简体中文",    "繁體中文",      "[ffcc00]1,234,567[-] Gold",
                                       "Wave 12",     "공격력 +15%"};
  engine::DrawList list;
  for (int i = 0; i < count; ++i) {
    engine::DrawCommand c;
    const float x = static_cast<float>(i % 10) * 70 - 350, y = static_cast<float>(i / 10 % 18) * 70 - 620;
    const float w = 64, h = i % 3 == 0 ? 32 : 64, lean = i % 7 == 0 ? 8 : 0;  // some turned a little
    c.corners[0] = {x, y}, c.corners[1] = {x - lean, y + h}, c.corners[2] = {x + w - lean, y + h},
    c.corners[3] = {x + w, y};
    c.widgetDepth = i;
    switch (i % 5) {
      case 0:
      case 1:
      case 2:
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

// A busy mid-wave frame as the battle lists it: the hero's and six monsters' parts with
// their bars, two fairies, twenty coins in flight, and the heads-up display's buttons, tabs,
// locks and labels. With pictures (range 1) every sprite is the sprite table's picture from
// the build's asset folder; without (range 0) the same names in an atlas that has none, so
// each draws the placeholder with its name, as every frame did before the pictures.
engine::DrawList MidWaveList(bool pictures) {
  engine::DrawList list;
  int depth = 0;
  const auto add = [&](const std::string& atlas, const char* sprite, float x, float y, float w, float h) {
    engine::DrawCommand c;
    c.kind = engine::DrawCommand::Kind::Sprite;
    c.atlas = pictures ? atlas : "NoPictures/" + atlas;
    c.sprite = sprite;
    c.corners[0] = {x - w / 2, y - h / 2}, c.corners[1] = {x - w / 2, y + h / 2};
    c.corners[2] = {x + w / 2, y + h / 2}, c.corners[3] = {x + w / 2, y - h / 2};
    c.widgetDepth = depth++;
    list.Add(std::move(c));
  };
  const auto label = [&](const char* text, float x, float y, int size) {
    engine::DrawCommand c;
    c.kind = engine::DrawCommand::Kind::Text;
    c.text = text;
    c.font = "Font/NanumGothicBold";
    c.fontSize = size;
    c.align = engine::TextAlign::Center;
    c.corners[0] = {x - 60, y - 14}, c.corners[1] = {x - 60, y + 14}, c.corners[2] = {x + 60, y + 14},
    c.corners[3] = {x + 60, y - 14};
    c.widgetDepth = depth++;
    list.Add(std::move(c));
  };
  add("Skeleton/Hero01", "shield", -230, 330, 34, 44);
  add("Skeleton/Hero01", "body", -210, 300, 70, 92);
  add("Skeleton/Hero01", "head1", -210, 380, 60, 60);
  add("Skeleton/Hero01", "eye", -200, 380, 8, 8);
  add("Skeleton/Hero01", "weapon", -170, 340, 28, 80);
  static const char* const kMonsters[] = {"Skeleton/Monster/Monster00", "Skeleton/Monster/Monster04",
                                          "Skeleton/Monster/Monster07", "Skeleton/Monster/Monster11",
                                          "Skeleton/Monster/Monster13", "Skeleton/Monster/Boss03"};
  for (int m = 0; m < 6; ++m) {
    const float x = -60.f + 70.f * static_cast<float>(m), y = 300.f + 6.f * static_cast<float>(m % 3);
    add(kMonsters[m], "weapon", x - 40, y, 40, 60);
    add(kMonsters[m], "body", x, y, 80, 80);
    add("Battle", "ui_hpbar_1", x, y + 60, 100, 12);
    add("Battle", "ui_hpbar_3", x - 10, y + 60, 80, 10);
  }
  add("Skeleton/Fairy/AttackerPet1", "body", -300, 250, 48, 48);
  add("Skeleton/Fairy/HealerPet1", "body", -240, 430, 48, 48);
  for (int i = 0; i < 20; ++i)
    add("Battle", i % 5 ? "drop_coin" : "drop_coin_bonus", -150.f + 15.f * static_cast<float>(i),
        380.f + static_cast<float>(i % 7) * 20, 40, 40);
  for (int i = 0; i < 5; ++i) {
    static const char* const kBuffs[] = {"ui_buff0", "ui_buff1", "ui_buff2", "ui_buff3", "ui_buff4"};
    add("Battle", kBuffs[i], -280.f + 140.f * static_cast<float>(i), -240, 120, 60);
    label("Auto Skill", -270.f + 140.f * static_cast<float>(i), -240, 18);
  }
  add("Battle", "ui_skill_15", 240, -340, 140, 140);
  add("Battle", "ui_skill_16", -240, -340, 140, 140);
  add("Battle", "ui_potion", 0, -340, 100, 100);
  for (int k = 0; k < 10; ++k) {
    add("Battle", "ui_skill_lock", -288.f + 64.f * static_cast<float>(k), -440, 60, 60);
    label("Power Up", -288.f + 64.f * static_cast<float>(k), -480, 14);
  }
  static const char* const kTabs[] = {"ui_tab0", "ui_tab1", "ui_tab2", "ui_tab3", "ui_tab4", "ui_tab5"};
  for (int t = 0; t < 6; ++t) add("Battle", kTabs[t], -300.f + 120.f * static_cast<float>(t), -580, 110, 90);
  for (int l = 0; l < 5; ++l) add("Battle", "ui_lock", -300.f + 54.f * static_cast<float>(l), -490, 40, 40);
  label("1,234,567", -180, 600, 28);
  label("75", 120, 600, 28);
  label("Wave 512", -180, 550, 28);
  label("Lv. 88", 120, 550, 28);
  list.Sort();
  return list;
}

void BM_SdlDrawMidWave(benchmark::State& state) {
  const std::string previousRoot = engine::Resources::Root();
  engine::Resources::SetRoot(QB_BENCH_ASSET_DIR);
  engine::SdlBackend backend;
  std::string error;
  if (!backend.Init(&error)) {
    state.SkipWithError(("no display: " + error).c_str());
    engine::Resources::SetRoot(previousRoot);
    return;
  }
  const engine::DrawList list = MidWaveList(state.range(0) != 0);
  backend.Submit(list);  // load the pictures: steady frames are what counts
  SDL_RenderFlush(backend.renderer());
  for (auto _ : state) {
    backend.Submit(list);
    state.PauseTiming(), SDL_RenderFlush(backend.renderer()), state.ResumeTiming();
  }
  state.SetLabel(state.range(0) ? "pictures" : "placeholders");
  engine::Resources::SetRoot(previousRoot);
}

void BM_SdlDraw(benchmark::State& state) { DrawFrames(state, false); }
void BM_SdlDrawFlushed(benchmark::State& state) { DrawFrames(state, true); }
BENCHMARK(BM_SdlDraw)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SdlDrawFlushed)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SdlDrawMidWave)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
#endif
