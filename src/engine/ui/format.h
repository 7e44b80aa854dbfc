#pragma once
// Composite formatting as the game's texts use it: "{0}", "{0:#,##0}", "{0:0.00}",
// "{0:d2}:{1:d2}", "{1,5}", "{{" and "}}". Numbers print with '.' and ',' whatever the
// language. A float argument keeps 7 significant digits and a double 15 before a
// format applies; rounding is half away from zero. An item without a format prints
// integers in decimal and floats in the general form. An item that names a missing
// argument, or is malformed, is printed as it stands.
//
// Formats: D/d (digits, zero-padded), N/n (grouped, default 2 decimals), F/f (fixed,
// default 2), G/g (general), X/x (hexadecimal integers), and custom patterns of '0', '#',
// '.', ',' and '%' with literal text ("#,##0", "0.00", "0%", "#,##0.0 'pts'").
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::ui {

class FormatArg {
 public:
  enum class Kind : uint8_t { Signed, Unsigned, Float32, Float64, Text, Bool };
  template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>, int> = 0>
  FormatArg(I v) {
    if constexpr (std::is_signed_v<I>) {
      m_kind = Kind::Signed;
      m_i = v;
    } else {
      m_kind = Kind::Unsigned;
      m_u = v;
    }
  }
  FormatArg(bool v) : m_kind(Kind::Bool), m_u(v ? 1 : 0) {}
  FormatArg(float v) : m_kind(Kind::Float32), m_d(v) {}
  FormatArg(double v) : m_kind(Kind::Float64), m_d(v) {}
  FormatArg(const char* s) : m_kind(Kind::Text), m_s(s ? s : "") {}
  FormatArg(std::string s) : m_kind(Kind::Text), m_s(std::move(s)) {}
  FormatArg(std::string_view s) : m_kind(Kind::Text), m_s(s) {}

  Kind kind() const { return m_kind; }
  int64_t asSigned() const { return m_i; }
  uint64_t asUnsigned() const { return m_u; }
  double asDouble() const { return m_d; }
  const std::string& text() const { return m_s; }

 private:
  Kind m_kind = Kind::Text;
  int64_t m_i = 0;
  uint64_t m_u = 0;
  double m_d = 0;
  std::string m_s;
};

std::string FormatList(std::string_view format, const std::vector<FormatArg>& args);
// One value with one format ("#,##0", "d2", "" for the default form).
std::string FormatValue(const FormatArg& value, std::string_view format);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatList(format, std::vector<FormatArg>{FormatArg(args)...});
}

}  // namespace engine::ui
