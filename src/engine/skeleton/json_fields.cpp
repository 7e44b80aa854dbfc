#include "engine/skeleton/json_fields.h"

namespace engine {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool ParseHexColor(std::string_view text, Color* out) {
  if (text.size() != 6 && text.size() != 8) return false;
  float parts[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < text.size(); i += 2) {
    const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    parts[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  *out = {parts[0], parts[1], parts[2], parts[3]};
  return true;
}

}  // namespace engine
