#include "engine/templates/field_codec.h"

#include <cctype>

namespace engine::templates {

std::string DescribeJson(const Json& v) {
  if (v.is_null()) return "null";
  if (v.is_boolean()) return "true or false";
  if (v.is_number()) return "a number";
  if (v.is_string()) return "text";
  if (v.is_array()) return "a list";
  return "an object";
}

bool ReadFloats(const Json& v, float* out, size_t minCount, size_t maxCount, size_t* count, std::string& err) {
  if (!v.is_array() || v.size() < minCount || v.size() > maxCount) {
    err = "expected a list of " + std::to_string(minCount) +
          (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers, got " + DescribeJson(v);
    return false;
  }
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) return (err = "expected numbers in the list, got " + DescribeJson(v[i])), false;
    out[i] = v[i].get<float>();
  }
  if (count) *count = v.size();
  return true;
}

bool ReadColor(const Json& v, Color& out, std::string& err) {
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    const bool shapeOk = (s.size() == 7 || s.size() == 9) && s[0] == '#';
    bool hexOk = shapeOk;
    for (size_t i = 1; hexOk && i < s.size(); ++i) hexOk = std::isxdigit(static_cast<unsigned char>(s[i])) != 0;
    if (!hexOk) return (err = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s.substr(0, 40) + "\""), false;
    const unsigned long n = std::stoul(s.substr(1), nullptr, 16);
    if (s.size() == 7) out = Color::FromHex(static_cast<unsigned>(n));
    else out = Color::FromHex(static_cast<unsigned>(n >> 8), static_cast<float>(n & 0xFF) / 255.0f);
    return true;
  }
  float f[4] = {1, 1, 1, 1};
  size_t n = 0;
  if (!ReadFloats(v, f, 3, 4, &n, err)) return (err = "expected a colour \"#RRGGBB\" or [r, g, b, a]"), false;
  out = {f[0], f[1], f[2], f[3]};
  return true;
}

}  // namespace engine::templates
