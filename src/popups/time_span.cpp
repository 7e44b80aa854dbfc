#include "popups/time_span.h"

namespace popups {

namespace {
constexpr int64_t kTicksPerDay = 86'400 * OrvModel::kTicksPerSecond;
}

TimeSpan TimeSpan::Between(OrvModel::DateTime from, OrvModel::DateTime to) {
  const int64_t ticks = to.Ticks - from.Ticks;
  // Rounded half away from zero to whole milliseconds.
  const int64_t half = OrvModel::kTicksPerMillisecond / 2;
  const int64_t ms = ticks >= 0 ? (ticks + half) / OrvModel::kTicksPerMillisecond
                                : -((-ticks + half) / OrvModel::kTicksPerMillisecond);
  return TimeSpan{ms};
}

OrvModel::DateTime NextMidnight(OrvModel::DateTime now) {
  const int64_t next = now.Ticks + kTicksPerDay;
  return OrvModel::DateTime{next - next % kTicksPerDay};
}

}  // namespace popups
