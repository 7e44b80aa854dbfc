#include "framework/files/orv_util.h"

#include <algorithm>
#include <cmath>

#include "data/date_time.h"
#include "engine/core/application.h"
#include "engine/core/saturate.h"
#include "engine/core/time.h"

namespace OrvModel {

namespace {

void RemoveAll(std::string& text, const std::string& what) {
  for (std::size_t at; (at = text.find(what)) != std::string::npos;) text.erase(at, what.size());
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<float> Pair(const std::string& text, std::size_t at) {
  const int hi = HexDigit(text[at]);
  const int lo = HexDigit(text[at + 1]);
  if (hi < 0 || lo < 0) return std::nullopt;
  return static_cast<float>(hi * 16 + lo) / 255.0f;
}

char Digit(int v) { return "0123456789ABCDEF"[v & 0xF]; }

}  // namespace

std::optional<engine::Color> OrvUtil::hexToColor(std::string hex) {
  RemoveAll(hex, "0x");
  RemoveAll(hex, "#");
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  const auto r = Pair(hex, 0), g = Pair(hex, 2), b = Pair(hex, 4);
  const auto a = hex.size() == 8 ? Pair(hex, 6) : std::optional<float>(1.0f);
  if (!r || !g || !b || !a) return std::nullopt;
  return engine::Color{*r, *g, *b, *a};
}

std::string OrvUtil::colorToHex(engine::Color color) {
  std::string out;
  for (const float c : {color.r, color.g, color.b}) {
    const int v = std::clamp(engine::SaturateCast<int>(std::round(c * 255.0f)), 0, 255);
    out.push_back(Digit(v >> 4));
    out.push_back(Digit(v));
  }
  return out;
}

void OrvUtil::Quit() { engine::Application::Quit(); }

int64_t OrvUtil::GetTickCount() { return engine::Time::LocalNowMillis() + kUnixEpochTicks / kTicksPerMillisecond; }

float OrvUtil::RepeatValueCurrentTimeBase(float nTimer) {
  const float f = (nTimer - std::trunc(nTimer)) * 2.0f;
  return f > 1.0f ? 2.0f - f : f;
}

}  // namespace OrvModel
