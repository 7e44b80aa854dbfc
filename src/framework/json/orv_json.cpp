#include "framework/json/orv_json.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace OrvModel {

namespace {

template <class... F>
struct Overload : F... {
  using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

std::optional<int32_t> FromInt64(int64_t n) {
  if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(n);
}

std::optional<int32_t> FromDouble(double d) {
  // nearbyint rounds half to even in the default rounding mode.
  const double r = std::nearbyint(d);
  if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max())) return std::nullopt;
  return static_cast<int32_t>(r);
}

std::optional<int32_t> FromDecimalText(std::string_view s) {
  if (s.size() > 1 && s.front() == '+' && s[1] >= '0' && s[1] <= '9') s.remove_prefix(1);
  int32_t n = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return n;
}

// Shortest round-trip text; plain decimals in the everyday range, an exponent outside it.
std::string DoubleText(double d) {
  char buf[64];
  const double a = std::fabs(d);
  const bool bPlain = a == 0 || (a >= 1e-5 && a < 1e15);
  const auto [end, ec] = bPlain ? std::to_chars(buf, buf + sizeof buf, d, std::chars_format::fixed)
                                : std::to_chars(buf, buf + sizeof buf, d);
  return ec == std::errc() ? std::string(buf, end) : std::string();
}

}  // namespace

std::optional<int32_t> JsonToInt32(const JsonValue& v) {
  return std::visit(Overload{
                        [](int32_t n) -> std::optional<int32_t> { return n; },
                        [](int64_t n) { return FromInt64(n); },
                        [](double d) { return FromDouble(d); },
                        [](const std::string& s) { return FromDecimalText(s); },
                        [](const auto&) -> std::optional<int32_t> { return std::nullopt; },
                    },
                    v.value);
}

std::optional<std::string> JsonToString(const JsonValue& v) {
  return std::visit(Overload{
                        [](int32_t n) -> std::optional<std::string> { return std::to_string(n); },
                        [](int64_t n) -> std::optional<std::string> { return std::to_string(n); },
                        [](double d) -> std::optional<std::string> { return DoubleText(d); },
                        [](const std::string& s) -> std::optional<std::string> { return s; },
                        [](const auto&) -> std::optional<std::string> { return std::nullopt; },
                    },
                    v.value);
}

const JsonValue* OrvJson::Find(std::string_view key) const {
  const auto it = m_dict.find(key);
  return it == m_dict.end() ? nullptr : &it->second;
}

std::optional<int32_t> OrvJson::TryGetInt32(std::string_view key) const {
  const JsonValue* v = Find(key);
  return v ? JsonToInt32(*v) : std::nullopt;
}

std::string OrvJson::GetString(std::string_view key) const {
  const JsonValue* v = Find(key);
  return v ? JsonToString(*v).value_or(std::string()) : std::string();
}

std::shared_ptr<const OrvJson> OrvJson::GetJson(std::string_view key) const {
  const JsonValue* v = Find(key);
  if (!v) return std::make_shared<const OrvJson>();
  const auto* node = std::get_if<std::shared_ptr<const OrvJson>>(&v->value);
  return node ? *node : nullptr;
}

std::shared_ptr<const JsonList> OrvJson::GetList(std::string_view key) const {
  const JsonValue* v = Find(key);
  if (!v) return nullptr;
  const auto* list = std::get_if<std::shared_ptr<const JsonList>>(&v->value);
  return list ? *list : nullptr;
}

}  // namespace OrvModel
