// The window backend's fonts: need SDL_ttf and the installed fonts, not a display.
#if QB_WITH_SDL
#include "engine/backend/sdl/sdl_fonts.h"

#include <gtest/gtest.h>

#include "asset_root_fixture.h"
#include "engine/backend/sdl/font_files.h"

namespace {
using engine::FontFiles;
using engine::SdlFonts;

const std::string kAllScripts = "Quillbarrow 한국어 日本語 简体中文 繁體中文";

TEST(SdlFonts, ResolvesTheGameFontAndTheCjkFallback) {
  const auto game = FontFiles::Resolve("Font/NanumGothicBold");
  ASSERT_TRUE(game) << "install fonts-nanum";
  EXPECT_NE(game->find("NanumGothicBold.ttf"), std::string::npos);
  const auto cjk = FontFiles::CjkFallback();
  ASSERT_TRUE(cjk) << "install fonts-noto-cjk";
  EXPECT_NE(cjk->find("NotoSansCJK"), std::string::npos);
  EXPECT_FALSE(FontFiles::Resolve("Font/NoSuchFontAnywhere"));
  EXPECT_FALSE(FontFiles::Resolve("../Font/NanumGothicBold"));
}

class SdlFontsShipped : public qbtest::AssetRootTest {};

TEST_F(SdlFontsShipped, AFontOfTheAssetFolderComesFirst) {
  const std::string file = WriteAsset("Font/NanumGothicBold.ttf", {0});
  EXPECT_EQ(FontFiles::Resolve("Font/NanumGothicBold"), file);
}

TEST(SdlFonts, EveryScriptIsDrawnByOneOfTheTwoFonts) {
  SdlFonts fonts;
  ASSERT_TRUE(fonts.ok());
  const SdlFonts::Pair& pair = fonts.Open(FontFiles::kDefaultFont, 24);
  ASSERT_TRUE(pair.face[0].font && pair.face[1].font);
  EXPECT_TRUE(fonts.Covers(kAllScripts, pair));
  EXPECT_FALSE(fonts.Covers("\xF0\x9F\x82\xA1", pair));  // a playing card: in neither

  // Latin and Hangul from the game font, simplified-only characters from the fallback.
  std::string joined, fromGame, fromFallback;
  for (const auto& run : fonts.Split(kAllScripts, pair)) {
    joined += run.text;
    (run.face == 0 ? fromGame : fromFallback) += run.text;
  }
  EXPECT_EQ(joined, kAllScripts);
  EXPECT_NE(fromGame.find("Quillbarrow 한국어"), std::string::npos);
  for (const char* lacking : {"简", "体"}) EXPECT_NE(fromFallback.find(lacking), std::string::npos) << lacking;
  EXPECT_EQ(fonts.Split("", pair).size(), 0u);

  // The measurer sums the runs: wider than the Latin part alone, one line high.
  const engine::Vec2 all = fonts.MeasureLine(kAllScripts, FontFiles::kDefaultFont, 24);
  const engine::Vec2 latin = fonts.MeasureLine("Quillbarrow", FontFiles::kDefaultFont, 24);
  EXPECT_GT(latin.x, 0);
  EXPECT_GT(all.x, latin.x + 14 * 20);  // fourteen full-width characters at least
  EXPECT_GE(all.y, 24);
  EXPECT_EQ(fonts.MeasureLine("[ff0000]Quill[-]barrow", "", 24).x, latin.x);  // codes are not text
  // A font the game does not have measures with the default font.
  EXPECT_EQ(fonts.MeasureLine("Quillbarrow", "Font/NoSuchFont", 24).x, latin.x);
}

TEST(SdlFonts, ManySizesAreClosedBetweenFramesAndReopenAlike) {
  SdlFonts fonts;
  ASSERT_TRUE(fonts.ok());
  const float before = fonts.MeasureLine(kAllScripts, "", 20).x;
  const int id = fonts.Open("", 20).face[0].id;
  for (int size = 21; size < 120; ++size) fonts.Open("", size);
  fonts.ForgetIfMany();
  EXPECT_NE(fonts.Open("", 20).face[0].id, id);  // reopened, not a stale handle
  EXPECT_EQ(fonts.MeasureLine(kAllScripts, "", 20).x, before);
}

}  // namespace
#endif
