#include "engine/render/sprite_info.h"

#include <gtest/gtest.h>

#include "asset_root_fixture.h"
#include "engine/ui/sprite_sizes.h"

namespace {
using engine::PixelSize;
using engine::SpriteInfo;

// The start of a PNG file: signature and an IHDR chunk header with the size.
std::vector<uint8_t> PngHead(uint32_t w, uint32_t h) {
  std::vector<uint8_t> b{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
  for (uint32_t v : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<uint8_t>(v >> shift));
  b.insert(b.end(), {8, 6, 0, 0, 0});  // depth, colour type, methods
  return b;
}

TEST(PngHeader, ReadsSizeAndRefusesWhatIsNotAPng) {
  EXPECT_EQ(SpriteInfo::ReadPngSize(PngHead(300, 17).data(), 29), (PixelSize{300, 17}));
  EXPECT_EQ(SpriteInfo::ReadPngSize(PngHead(0x7FFFFFFF, 1).data(), 29), (PixelSize{0x7FFFFFFF, 1}));
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> bad{
      {"zero width", PngHead(0, 5)}, {"too wide", PngHead(0x80000000u, 5)}, {"truncated", PngHead(4, 4)}};
  bad[2].bytes.resize(23);
  auto wrongSignature = PngHead(4, 4);
  wrongSignature[1] = 'J';
  bad.push_back({"signature", wrongSignature});
  auto otherChunk = PngHead(4, 4);
  otherChunk[12] = 'I', otherChunk[13] = 'D', otherChunk[14] = 'A', otherChunk[15] = 'T';
  bad.push_back({"first chunk not IHDR", otherChunk});
  auto wrongLength = PngHead(4, 4);
  wrongLength[11] = 12;
  bad.push_back({"IHDR length", wrongLength});
  for (const auto& c : bad) EXPECT_FALSE(SpriteInfo::ReadPngSize(c.bytes.data(), c.bytes.size())) << c.what;
  EXPECT_FALSE(SpriteInfo::ReadPngSize(nullptr, 100));
}

class SpriteInfoTest : public qbtest::AssetRootTest {};

TEST_F(SpriteInfoTest, NativeSizeIsThePictureSizeOrTheDefault) {
  WriteAsset("Sprite/Common/btn_ok.png", PngHead(120, 48));
  WriteAsset("Sprite/loose.png", PngHead(7, 9));
  WriteAsset("Sprite/Common/broken.png", {1, 2, 3});
  EXPECT_EQ(SpriteInfo::NativeSize("Common", "btn_ok"), (PixelSize{120, 48}));
  EXPECT_EQ(SpriteInfo::NativeSize("Common", "btn_ok.png"), (PixelSize{120, 48}));
  EXPECT_EQ(SpriteInfo::NativeSize("", "loose"), (PixelSize{7, 9}));
  EXPECT_EQ(SpriteInfo::NativeSize("Common", "missing"), SpriteInfo::kDefaultSize);
  EXPECT_EQ(SpriteInfo::NativeSize("Common", "broken"), SpriteInfo::kDefaultSize);
  EXPECT_EQ(SpriteInfo::NativeSize("..", "etc/passwd"), SpriteInfo::kDefaultSize);
  EXPECT_FALSE(SpriteInfo::PicturePath("Common", ""));
  // The toolkit's pixel-perfect sizes are the same.
  EXPECT_EQ(engine::ui::SpriteSizes::NativeSize("Common", "btn_ok"), (engine::Vec2{120, 48}));
}

TEST(PlaceholderColor, StablePerNameAndLightEnoughForDarkText) {
  EXPECT_EQ(engine::PlaceholderColor("hero_icon"), engine::PlaceholderColor("hero_icon"));
  EXPECT_NE(engine::PlaceholderColor("hero_icon"), engine::PlaceholderColor("hero_icon2"));
  for (const char* name : {"", "a", "btn_ok", "icon_gold", "monster_01", "무기"}) {
    const engine::Color c = engine::PlaceholderColor(name);
    EXPECT_EQ(c.a, 1);
    const float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    EXPECT_GT(luma, 0.4f) << name;
    EXPECT_LE(std::max({c.r, c.g, c.b}), 1.0f) << name;
  }
}

TEST_F(SpriteInfoTest, AnAtlasFolderListsItsPicturesByName) {
  for (const char* file : {"b.png", "a.png", "c.txt", "sub/d.png"})
    WriteAsset("Sprite/Shelf/" + std::string(file), {1});
  EXPECT_EQ(SpriteInfo::ListAtlas("Shelf"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(SpriteInfo::ListAtlas("Missing").empty());
  EXPECT_TRUE(SpriteInfo::ListAtlas("").empty()) << "not the whole sprite folder";
  WriteAsset("Outside/e.png", {1});
  EXPECT_TRUE(SpriteInfo::ListAtlas("../Outside").empty());
}

}  // namespace
