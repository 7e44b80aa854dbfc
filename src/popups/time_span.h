#pragma once
// A span between two network-clock times as the count-downs show it: its total rounded to
// whole milliseconds, and its hours (0..23), minutes and seconds (0..59) components,
// negative when the span is.
#include <cstdint>

#include "data/date_time.h"

namespace popups {

struct TimeSpan {
  int64_t TotalMilliseconds = 0;

  static TimeSpan Between(OrvModel::DateTime from, OrvModel::DateTime to);
  bool IsOver() const { return TotalMilliseconds <= 0; }
  int64_t Hours() const { return TotalMilliseconds / 3'600'000 % 24; }
  int64_t Minutes() const { return TotalMilliseconds / 60'000 % 60; }
  int64_t Seconds() const { return TotalMilliseconds / 1000 % 60; }
};

// 00:00 of the day after the day of `now`.
OrvModel::DateTime NextMidnight(OrvModel::DateTime now);

}  // namespace popups
