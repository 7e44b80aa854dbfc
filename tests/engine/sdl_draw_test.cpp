// Drawing in the window backend. Skips without a display; the sdl_under_xvfb test runs
// it under Xvfb so the pixels are really checked.
#if QB_WITH_SDL
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "asset_root_fixture.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/backend/sdl/sdl_painter.h"
#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_info.h"

namespace {
using engine::Color;
using engine::DrawCommand;
using engine::Vec2;

DrawCommand Quad(DrawCommand::Kind kind, Vec2 bottomLeft, Vec2 topRight) {
  DrawCommand c;
  c.kind = kind;
  c.corners[0] = bottomLeft;
  c.corners[1] = {bottomLeft.x, topRight.y};
  c.corners[2] = topRight;
  c.corners[3] = {topRight.x, bottomLeft.y};
  return c;
}

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool Near(Color c, int tolerance = 4) const {
    const auto ch = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    return std::abs(r - ch(c.r)) <= tolerance && std::abs(g - ch(c.g)) <= tolerance &&
           std::abs(b - ch(c.b)) <= tolerance;
  }
};

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "rgb(" << c.r << "," << c.g << "," << c.b << ")";
}

class SdlDraw : public qbtest::AssetRootTest {
 public:
  void SetUp() override {
    AssetRootTest::SetUp();
    backend = std::make_unique<engine::SdlBackend>();
    std::string error;
    if (!backend->Init(&error)) {
      backend.reset();
      GTEST_SKIP() << "no display here (" << error << "); run under xvfb-run";
    }
  }
  void TearDown() override {
    if (shot) SDL_FreeSurface(shot);
    backend.reset();
    AssetRootTest::TearDown();
  }

  // A one-colour PNG sprite of the test's asset folder.
  void WritePicture(const std::string& path, int w, int h, SDL_Color c) {
    std::filesystem::create_directories((root / path).parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(s);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    ASSERT_EQ(IMG_SavePNG(s, (root / path).c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
  }

  // Draws one frame through the backend's screenshot and reads the PNG back.
  void DrawAndCapture(const engine::DrawList& list) {
    const std::string file = (root / "shot.png").string();
    backend->CaptureFrame(1, file);
    backend->Submit(list);
    backend->EndFrame(0);
    ASSERT_TRUE(backend->captured()) << backend->captureError();
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(shot);
  }

  // The screenshot is the design space at 720 x 1280, whatever the window's size.
  Rgb At(Vec2 view) const {
    const int x = static_cast<int>(view.x + 360), y = static_cast<int>(640 - view.y);
    if (x < 0 || y < 0 || x >= shot->w || y >= shot->h) return {-1, -1, -1};
    const auto* px = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
    return {px[0], px[1], px[2]};
  }

  // How many sampled points of a view rectangle are not the background.
  int Inked(Vec2 from, Vec2 to) const {
    int n = 0;
    for (float y = from.y; y <= to.y; y += 1)
      for (float x = from.x; x <= to.x; x += 1) n += At({x, y}).Near(kBackground, 24) ? 0 : 1;
    return n;
  }

  static constexpr Color kBackground{40 / 255.0f, 44 / 255.0f, 52 / 255.0f, 1};
  std::unique_ptr<engine::SdlBackend> backend;
  SDL_Surface* shot = nullptr;
};

TEST_F(SdlDraw, PlaceholderClippedSpriteFillsAndLabelShowInTheScreenshot) {
  const Color red{220 / 255.0f, 30 / 255.0f, 30 / 255.0f, 1}, blue{0.1f, 0.2f, 0.9f, 1};
  WritePicture("Sprite/Test/red.png", 40, 40, {220, 30, 30, 255});
  EXPECT_EQ(engine::SpriteInfo::NativeSize("Test", "red"), (engine::PixelSize{40, 40}));

  engine::DrawList list;
  DrawCommand placeholder = Quad(DrawCommand::Kind::Sprite, {-300, 300}, {-100, 500});
  placeholder.atlas = "Test";
  placeholder.sprite = "hero_icon";
  list.Add(placeholder);

  DrawCommand clipped = Quad(DrawCommand::Kind::Sprite, {0, 0}, {200, 200});
  clipped.atlas = "Test";
  clipped.sprite = "red";
  clipped.clipped = true;
  clipped.clip = {0, 0, 100, 200};
  list.Add(clipped);

  // The picture turned a quarter turn on its side: a diamond.
  DrawCommand turned = clipped;
  turned.clipped = false;
  turned.corners[0] = {-200, -600}, turned.corners[1] = {-300, -500}, turned.corners[2] = {-200, -400},
  turned.corners[3] = {-100, -500};
  list.Add(turned);

  DrawCommand half = Quad(DrawCommand::Kind::Rect, {100, -600}, {300, -400});
  half.color = blue;
  half.fill = engine::FillDirection::Radial360;
  half.fillAmount = 0.5f;
  list.Add(half);

  DrawCommand label = Quad(DrawCommand::Kind::Text, {-340, -300}, {340, -200});
  label.text = "Quillbarrow 한국어 日本語 简体中文 [ffff00]繁體中文[-]";
  label.font = "Font/NanumGothicBold";
  label.fontSize = 36;
  label.align = engine::TextAlign::Center;
  label.valign = engine::TextVAlign::Middle;
  list.Add(label);

  // A hidden command draws nothing.
  DrawCommand hidden = Quad(DrawCommand::Kind::Rect, {200, 300}, {300, 400});
  hidden.color = {1, 1, 1, 0};
  list.Add(hidden);
  list.Sort();
  ASSERT_NO_FATAL_FAILURE(DrawAndCapture(list));

  // Placeholder: its colour away from the name, rounded corners left empty.
  const Color placeholderColor = engine::PlaceholderColor("hero_icon");
  EXPECT_TRUE(At({-200, 400}).Near(placeholderColor)) << At({-200, 400});
  EXPECT_TRUE(At({-299, 499}).Near(kBackground)) << At({-299, 499});
  int nameInk = 0;  // the name, dark on the placeholder, in its top-left corner
  for (float y = 480; y < 496; ++y)
    for (float x = -290; x < -230; ++x) nameInk += At({x, y}).Near(placeholderColor, 40) ? 0 : 1;
  EXPECT_GT(nameInk, 20);
  // Clipped sprite: the left half shows, the right half is cut away.
  EXPECT_TRUE(At({50, 100}).Near(red)) << At({50, 100});
  EXPECT_TRUE(At({150, 100}).Near(kBackground)) << At({150, 100});
  // Turned sprite: its middle, not the corners of its bounding box.
  EXPECT_TRUE(At({-200, -500}).Near(red)) << At({-200, -500});
  EXPECT_TRUE(At({-290, -590}).Near(kBackground)) << At({-290, -590});
  // Half a radial fill clockwise from the top: the right half.
  EXPECT_TRUE(At({250, -500}).Near(blue)) << At({250, -500});
  EXPECT_TRUE(At({150, -500}).Near(kBackground)) << At({150, -500});
  EXPECT_TRUE(At({250, 350}).Near(kBackground)) << At({250, 350});
  // The label: ink at both ends (Latin at the left, fallback Chinese at the right, in yellow).
  EXPECT_GT(Inked({-330, -270}, {-200, -230}), 50);
  EXPECT_GT(Inked({200, -270}, {330, -230}), 50);
  bool yellow = false;
  for (float x = 200; x < 330 && !yellow; x += 1)
    for (float y = -270; y < -230 && !yellow; y += 1) yellow = At({x, y}).Near({1, 1, 0, 1}, 40);
  EXPECT_TRUE(yellow);
  // The shot holds the design space only, scaled to its size: no letterbox.
  EXPECT_EQ(shot->w, 720);
  EXPECT_EQ(shot->h, 1280);
  EXPECT_NE(backend->textMeasurer(), nullptr);
  EXPECT_GT(backend->textMeasurer()->MeasureLine("简体中文", "Font/NanumGothicBold", 20).x, 60);
}

TEST_F(SdlDraw, APictureThatFailsToDecodeIsReportedOnceAndDrawnAsTheFallback) {
  std::filesystem::create_directories(root / "Sprite/Test");
  std::ofstream(root / "Sprite/Test/broken.png", std::ios::binary) << "\x89PNG\r\n\x1a\n not really a picture";
  std::string logged;
  engine::log::SetCapture(&logged);
  engine::DrawList list;
  DrawCommand broken = Quad(DrawCommand::Kind::Sprite, {-300, 300}, {-100, 500});
  broken.atlas = "Test";
  broken.sprite = "broken";
  list.Add(broken);
  ASSERT_NO_FATAL_FAILURE(DrawAndCapture(list));
  SDL_FreeSurface(shot);
  shot = nullptr;
  ASSERT_NO_FATAL_FAILURE(DrawAndCapture(list));
  engine::log::SetCapture(nullptr);
  EXPECT_TRUE(At({-200, 400}).Near(engine::PlaceholderColor("broken"))) << At({-200, 400});
  size_t reports = 0;
  for (size_t at = logged.find("broken.png"); at != std::string::npos; at = logged.find("broken.png", at + 1))
    ++reports;
  EXPECT_EQ(reports, 1u) << logged;
}

TEST_F(SdlDraw, AFrameWithoutADrawListShowsTheEmptyDesignSpace) {
  const std::string file = (root / "empty.png").string();
  backend->CaptureFrame(1, file);
  backend->EndFrame(0);
  ASSERT_TRUE(backend->captured()) << backend->captureError();
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_TRUE(loaded);
  shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  EXPECT_TRUE(At({0, 0}).Near(kBackground)) << At({0, 0});

  // A capture into a folder that does not exist fails and says so.
  backend->CaptureFrame(1, (root / "no" / "such" / "shot.png").string());
  backend->EndFrame(0);
  EXPECT_FALSE(backend->captured());
  EXPECT_FALSE(backend->captureError().empty());
}

}  // namespace
#endif
