#include "engine/ui/format.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

namespace engine::ui {

namespace {

// A number as decimal digits: value = 0.digits x 10^point, sign apart.
struct Decimal {
  bool negative = false;
  std::string digits;  // no leading or trailing zeros; empty for zero
  int point = 0;
  bool zero() const { return digits.empty(); }
};

void Normalise(Decimal& d) {
  size_t lead = 0;
  while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
  d.digits.erase(0, lead);
  d.point -= static_cast<int>(lead);
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) {
    d.point = 0;
    d.negative = false;
  }
}

Decimal FromUnsigned(uint64_t v, bool negative = false) {
  Decimal d;
  d.digits = std::to_string(v);
  d.point = static_cast<int>(d.digits.size());
  d.negative = negative;
  Normalise(d);
  return d;
}

Decimal FromSigned(int64_t v) {
  const uint64_t mag = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  return FromUnsigned(mag, v < 0);
}

// Keeps `keep` leading digits, rounding half away from zero.
void RoundAt(Decimal& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    Normalise(d);
    return;
  }
  const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') d.digits[static_cast<size_t>(i--)] = '0';
    if (i >= 0) {
      ++d.digits[static_cast<size_t>(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    }
  }
  Normalise(d);
}

void RoundDecimals(Decimal& d, int decimals) {
  if (!d.zero()) RoundAt(d, d.point + decimals);
}

// The exact binary value's digits, then `significant` digits as the float types keep.
Decimal FromDouble(double v, int significant) {
  Decimal d;
  d.negative = std::signbit(v);
  char buf[80];
  std::snprintf(buf, sizeof buf, "%.40e", std::fabs(v));
  const std::string s = buf;
  const size_t e = s.find('e');
  d.digits = s.substr(0, 1) + s.substr(2, e - 2);
  d.point = std::stoi(s.substr(e + 1)) + 1;
  Normalise(d);
  RoundAt(d, significant);
  return d;
}

std::string IntegerPart(const Decimal& d) {
  if (d.zero() || d.point <= 0) return "";
  std::string s = d.digits.substr(0, std::min(d.digits.size(), static_cast<size_t>(d.point)));
  s.append(static_cast<size_t>(d.point) - s.size(), '0');
  return s;
}

std::string FractionPart(const Decimal& d, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) {
    const int idx = d.point + i;
    s += idx >= 0 && idx < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(idx)] : '0';
  }
  return s;
}

std::string Group(const std::string& digits) {
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    out += digits[i];
    if (i + 1 < n && (n - i - 1) % 3 == 0) out += ',';
  }
  return out;
}

std::string Fixed(Decimal d, int decimals, bool grouped) {
  RoundDecimals(d, decimals);
  std::string i = IntegerPart(d);
  if (i.empty()) i = "0";
  std::string out = (d.negative ? "-" : "") + (grouped ? Group(i) : i);
  if (decimals > 0) out += "." + FractionPart(d, decimals);
  return out;
}

std::string General(Decimal d, int precision) {
  if (precision > 0) RoundAt(d, precision);
  if (d.zero()) return "0";
  const std::string sign = d.negative ? "-" : "";
  const int exp = d.point - 1;
  // Without a precision (whole numbers) every digit shows in place.
  const int limit = precision > 0 ? precision : std::max(static_cast<int>(d.digits.size()), d.point) + 1;
  if (exp >= limit || exp < -4) {
    std::string m = d.digits.substr(0, 1);
    if (d.digits.size() > 1) m += "." + d.digits.substr(1);
    char e[16];
    std::snprintf(e, sizeof e, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
    return sign + m + e;
  }
  if (d.point <= 0) return sign + "0." + std::string(static_cast<size_t>(-d.point), '0') + d.digits;
  if (d.point >= static_cast<int>(d.digits.size()))
    return sign + d.digits + std::string(static_cast<size_t>(d.point) - d.digits.size(), '0');
  return sign + d.digits.substr(0, static_cast<size_t>(d.point)) + "." + d.digits.substr(static_cast<size_t>(d.point));
}

// One token of a custom pattern.
struct Tok {
  enum Kind { Zero, Hash, Point, Comma, Percent, Literal } kind;
  std::string text;
};

std::vector<std::vector<Tok>> ParseCustom(std::string_view f) {
  std::vector<std::vector<Tok>> sections(1);
  for (size_t i = 0; i < f.size(); ++i) {
    const char c = f[i];
    auto& out = sections.back();
    if (c == '\'' || c == '"') {
      const size_t close = f.find(c, i + 1);
      const size_t end = close == std::string_view::npos ? f.size() : close;
      out.push_back({Tok::Literal, std::string(f.substr(i + 1, end - i - 1))});
      i = end;
    } else if (c == '\\' && i + 1 < f.size()) {
      out.push_back({Tok::Literal, std::string(1, f[++i])});
    } else if (c == ';') {
      sections.emplace_back();
    } else {
      const Tok::Kind k = c == '0'   ? Tok::Zero
                          : c == '#' ? Tok::Hash
                          : c == '.' ? Tok::Point
                          : c == ',' ? Tok::Comma
                          : c == '%' ? Tok::Percent
                                     : Tok::Literal;
      out.push_back({k, std::string(1, c)});
    }
  }
  return sections;
}

std::string Custom(Decimal d, std::string_view pattern) {
  const auto sections = ParseCustom(pattern);
  size_t pick = 0;
  if (d.negative && sections.size() >= 2) pick = 1;
  const std::vector<Tok>& toks = sections[pick];

  int intSlots = 0, firstZero = -1, fracSlots = 0, lastFracZero = -1, percents = 0;
  bool grouped = false, seenPoint = false;
  for (size_t i = 0; i < toks.size(); ++i) {
    const Tok& t = toks[i];
    const bool slot = t.kind == Tok::Zero || t.kind == Tok::Hash;
    if (t.kind == Tok::Point && !seenPoint) seenPoint = true;
    else if (slot && !seenPoint) {
      if (t.kind == Tok::Zero && firstZero < 0) firstZero = intSlots;
      ++intSlots;
    } else if (slot) {
      if (t.kind == Tok::Zero) lastFracZero = fracSlots;
      ++fracSlots;
    } else if (t.kind == Tok::Comma && !seenPoint) {
      // A comma between digit places groups thousands.
      for (size_t k = i + 1; k < toks.size() && toks[k].kind != Tok::Point; ++k)
        if (toks[k].kind == Tok::Zero || toks[k].kind == Tok::Hash) grouped = intSlots > 0;
    } else if (t.kind == Tok::Percent) {
      ++percents;
    }
  }
  if (!d.zero()) d.point += 2 * percents;
  RoundDecimals(d, fracSlots);
  const int minInt = firstZero < 0 ? 0 : intSlots - firstZero;
  std::string ip = IntegerPart(d);
  if (static_cast<int>(ip.size()) < minInt) ip.insert(0, static_cast<size_t>(minInt) - ip.size(), '0');
  if (grouped) ip = Group(ip);
  std::string fp = FractionPart(d, fracSlots);
  while (static_cast<int>(fp.size()) > lastFracZero + 1 && !fp.empty() && fp.back() == '0') fp.pop_back();

  std::string out = d.negative && pick == 0 ? "-" : "";
  bool intDone = false, pointDone = false;
  size_t fracIdx = 0;
  for (const Tok& t : toks) {
    switch (t.kind) {
      case Tok::Zero:
      case Tok::Hash:
        if (!pointDone) {
          if (!intDone) out += ip;
          intDone = true;
        } else if (fracIdx < fp.size()) {
          out += fp[fracIdx++];
        }
        break;
      case Tok::Point:
        if (pointDone) break;
        if (!intDone) {
          out += ip;  // no integer places: the integer digits still show
          intDone = true;
        }
        pointDone = true;
        if (!fp.empty()) out += '.';
        break;
      case Tok::Comma: break;
      case Tok::Percent: out += '%'; break;
      case Tok::Literal: out += t.text; break;
    }
  }
  return out;
}

bool StandardFormat(std::string_view f, char* letter, int* precision) {
  if (f.empty() || f.size() > 3 || !std::isalpha(static_cast<unsigned char>(f[0]))) return false;
  for (size_t i = 1; i < f.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(f[i]))) return false;
  *letter = static_cast<char>(std::toupper(static_cast<unsigned char>(f[0])));
  *precision = f.size() > 1 ? std::stoi(std::string(f.substr(1))) : -1;
  return std::string_view("DNFGXP").find(*letter) != std::string_view::npos;
}

bool IsInteger(const FormatArg& v) {
  return v.kind() == FormatArg::Kind::Signed || v.kind() == FormatArg::Kind::Unsigned;
}

Decimal ToDecimal(const FormatArg& v) {
  switch (v.kind()) {
    case FormatArg::Kind::Signed: return FromSigned(v.asSigned());
    case FormatArg::Kind::Unsigned: return FromUnsigned(v.asUnsigned());
    case FormatArg::Kind::Float32: return FromDouble(v.asDouble(), 7);
    default: return FromDouble(v.asDouble(), 15);
  }
}

}  // namespace

std::string FormatValue(const FormatArg& v, std::string_view format) {
  using K = FormatArg::Kind;
  if (v.kind() == K::Text) return v.text();
  if (v.kind() == K::Bool) return v.asUnsigned() ? "True" : "False";
  if (v.kind() == K::Float32 || v.kind() == K::Float64) {
    const double d = v.asDouble();
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d < 0 ? "-Infinity" : "Infinity";
  }
  const int defaultPrecision = v.kind() == K::Float32 ? 7 : v.kind() == K::Float64 ? 15 : 0;
  char letter = 0;
  int precision = -1;
  if (format.empty() || !StandardFormat(format, &letter, &precision)) {
    if (format.empty()) {
      if (v.kind() == K::Signed) return std::to_string(v.asSigned());
      if (v.kind() == K::Unsigned) return std::to_string(v.asUnsigned());
      return General(ToDecimal(v), defaultPrecision);
    }
    return Custom(ToDecimal(v), format);
  }
  switch (letter) {
    case 'D':
      if (IsInteger(v)) {
        Decimal d = ToDecimal(v);
        std::string digits = d.zero() ? "0" : IntegerPart(d);
        if (precision > 0 && static_cast<int>(digits.size()) < precision)
          digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
        return (d.negative ? "-" : "") + digits;
      }
      return General(ToDecimal(v), defaultPrecision);  // not defined for fractions: the plain form
    case 'N': return Fixed(ToDecimal(v), precision < 0 ? 2 : precision, true);
    case 'F': return Fixed(ToDecimal(v), precision < 0 ? 2 : precision, false);
    case 'P': {
      Decimal d = ToDecimal(v);
      if (!d.zero()) d.point += 2;
      return Fixed(d, precision < 0 ? 2 : precision, true) + " %";
    }
    case 'X':
      if (IsInteger(v)) {
        uint64_t u = v.asUnsigned();
        if (v.kind() == K::Signed) {
          const int64_t s = v.asSigned();
          u = s >= INT32_MIN && s <= INT32_MAX ? static_cast<uint32_t>(s) : static_cast<uint64_t>(s);
        }
        char buf[24];
        std::snprintf(buf, sizeof buf, format[0] == 'x' ? "%llx" : "%llX", static_cast<unsigned long long>(u));
        std::string s = buf;
        if (precision > 0 && static_cast<int>(s.size()) < precision)
          s.insert(0, static_cast<size_t>(precision) - s.size(), '0');
        return s;
      }
      return General(ToDecimal(v), defaultPrecision);
    default:  // 'G'
      return General(ToDecimal(v), precision > 0 ? precision : defaultPrecision);
  }
}

std::string FormatList(std::string_view f, const std::vector<FormatArg>& args) {
  std::string out;
  for (size_t i = 0; i < f.size(); ++i) {
    const char c = f[i];
    if (c == '}') {
      out += '}';
      if (i + 1 < f.size() && f[i + 1] == '}') ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < f.size() && f[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    const size_t close = f.find('}', i);
    if (close == std::string_view::npos) {
      out += f.substr(i);
      break;
    }
    const std::string_view item = f.substr(i + 1, close - i - 1);
    const std::string_view whole = f.substr(i, close - i + 1);
    i = close;
    // index[,alignment][:format]
    const size_t colon = item.find(':');
    const std::string_view head = item.substr(0, colon);
    const std::string_view fmt = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
    const size_t comma = head.find(',');
    const std::string_view indexText = head.substr(0, comma);
    int width = 0;
    bool ok = !indexText.empty() && indexText.size() <= 3;
    size_t index = 0;
    for (char d : indexText) {
      if (!std::isdigit(static_cast<unsigned char>(d))) ok = false;
      else index = index * 10 + static_cast<size_t>(d - '0');
    }
    if (ok && comma != std::string_view::npos) {
      std::string w(head.substr(comma + 1));
      while (!w.empty() && w.front() == ' ') w.erase(0, 1);
      const bool neg = !w.empty() && w[0] == '-';
      const std::string digits = neg ? w.substr(1) : w;
      ok = !digits.empty() && digits.size() <= 3 && digits.find_first_not_of("0123456789") == std::string::npos;
      if (ok) width = (neg ? -1 : 1) * std::stoi(digits);
    }
    if (!ok || index >= args.size()) {
      out += whole;
      continue;
    }
    std::string value = FormatValue(args[index], fmt);
    const size_t n = static_cast<size_t>(std::abs(width));
    if (value.size() < n) {
      if (width > 0) value.insert(0, n - value.size(), ' ');
      else value.append(n - value.size(), ' ');
    }
    out += value;
  }
  return out;
}

}  // namespace engine::ui
