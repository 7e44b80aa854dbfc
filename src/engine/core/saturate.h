#pragma once
// Saturating conversions and arithmetic. The game's rules truncate floats toward zero
// into fixed-width integers; in C++ an out-of-range conversion is undefined, so every
// such conversion goes through these helpers, which clamp instead.
#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace engine {

// Truncates toward zero and clamps to the range of Int; NaN gives 0.
template <class Int, class Float>
constexpr Int SaturateCast(Float value) {
  static_assert(std::is_integral_v<Int> && std::is_floating_point_v<Float>);
  if (std::isnan(value)) return 0;
  constexpr long double lo = static_cast<long double>(std::numeric_limits<Int>::min());
  constexpr long double hi = static_cast<long double>(std::numeric_limits<Int>::max());
  const long double v = static_cast<long double>(value);
  if (v <= lo) return std::numeric_limits<Int>::min();
  if (v >= hi) return std::numeric_limits<Int>::max();
  return static_cast<Int>(v);
}

// Narrows an integer, clamping to the target range.
template <class To, class From>
constexpr To SaturateNarrow(From value) {
  static_assert(std::is_integral_v<To> && std::is_integral_v<From>);
  if constexpr (std::is_signed_v<From> == std::is_signed_v<To>) {
    if (value < static_cast<From>(std::numeric_limits<To>::min()) && sizeof(From) > sizeof(To))
      return std::numeric_limits<To>::min();
    if (value > static_cast<From>(std::numeric_limits<To>::max()) && sizeof(From) > sizeof(To))
      return std::numeric_limits<To>::max();
    return static_cast<To>(value);
  } else {
    const long double v = static_cast<long double>(value);
    if (v < static_cast<long double>(std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
    if (v > static_cast<long double>(std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
    return static_cast<To>(value);
  }
}

inline int64_t SaturateAdd(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_add_overflow(a, b, &r))
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return r;
}

inline int64_t SaturateSub(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_sub_overflow(a, b, &r))
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return r;
}

inline int64_t SaturateMul(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_mul_overflow(a, b, &r))
    return ((a < 0) != (b < 0)) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  return r;
}

inline int32_t SaturateAdd32(int32_t a, int32_t b) { return SaturateNarrow<int32_t>(static_cast<int64_t>(a) + b); }

}  // namespace engine
