#include "engine/render/sprite_info.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/resources.h"
#include "engine/core/saturate.h"

namespace engine {

namespace {
constexpr std::array<uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr size_t kHeaderBytes = 24;  // signature, IHDR length and type, width, height

uint32_t BigEndian32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}
}  // namespace

std::optional<std::string> SpriteInfo::PicturePath(const std::string& atlas, const std::string& sprite) {
  if (sprite.empty()) return std::nullopt;
  std::string path = "Sprite/";
  if (!atlas.empty()) path += atlas + "/";
  path += sprite;
  if (!EndsWith(path, ".png")) path += ".png";
  return Resources::Resolve(path, {});
}

std::vector<std::string> SpriteInfo::ListAtlas(const std::string& atlas) {
  std::vector<std::string> names;
  if (atlas.empty() || !Resources::IsSafePath(atlas)) return names;
  std::error_code ec;
  const std::filesystem::path dir = std::filesystem::path(Resources::Root()) / "Sprite" / atlas;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    const std::filesystem::path& p = entry.path();
    if (entry.is_regular_file(ec) && p.extension() == ".png") names.push_back(p.stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

PixelSize SpriteInfo::NativeSize(const std::string& atlas, const std::string& sprite) {
  if (auto file = PicturePath(atlas, sprite))
    if (auto size = ReadPngFileSize(*file)) return *size;
  return kDefaultSize;
}

std::optional<PixelSize> SpriteInfo::ReadPngSize(const uint8_t* bytes, size_t size) {
  if (!bytes || size < kHeaderBytes) return std::nullopt;
  for (size_t i = 0; i < kPngSignature.size(); ++i)
    if (bytes[i] != kPngSignature[i]) return std::nullopt;
  if (BigEndian32(bytes + 8) != 13 || bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R')
    return std::nullopt;
  const uint32_t w = BigEndian32(bytes + 16), h = BigEndian32(bytes + 20);
  // PNG limits sizes to 2^31 - 1; zero is invalid.
  if (w == 0 || h == 0 || w > 0x7FFFFFFFu || h > 0x7FFFFFFFu) return std::nullopt;
  return PixelSize{static_cast<int>(w), static_cast<int>(h)};
}

std::optional<PixelSize> SpriteInfo::ReadPngFileSize(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<uint8_t, kHeaderBytes> head{};
  if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
  return ReadPngSize(head.data(), head.size());
}

Color PlaceholderColor(const std::string& sprite) {
  // FNV-1a: the same name gives the same colour in every run and build.
  uint32_t h = 2166136261u;
  for (unsigned char c : sprite) h = (h ^ c) * 16777619u;
  // A light, moderately saturated hue, so the dark name text stays readable on it.
  const float hue = static_cast<float>(h % 360u) / 60.0f;
  const float s = 0.45f + static_cast<float>((h >> 9) % 16u) / 100.0f,
              v = 0.80f + static_cast<float>((h >> 13) % 10u) / 100.0f;
  const float c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = v - c;
  float r = 0, g = 0, b = 0;
  switch (SaturateCast<int>(hue)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
  }
  return {r + m, g + m, b + m, 1};
}

}  // namespace engine
