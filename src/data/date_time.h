#pragma once
// Points in time as the game stores them: 100 ns ticks counted from 0001-01-01 00:00,
// with no time zone of their own (the clock hands out local time).
#include <compare>
#include <cstdint>

namespace OrvModel {

struct DateTime {
  int64_t Ticks = 0;

  friend constexpr auto operator<=>(const DateTime&, const DateTime&) = default;
};

inline constexpr int64_t kTicksPerMillisecond = 10'000;
inline constexpr int64_t kTicksPerSecond = 10'000'000;
// 1970-01-01 00:00 UTC, the epoch of the system clock, in ticks.
inline constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

// The same instant in the device's time zone, with the offset that zone had at that instant.
DateTime UtcToLocal(DateTime utc);

}  // namespace OrvModel
