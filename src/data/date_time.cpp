#include "data/date_time.h"

#include <ctime>

#include "engine/core/saturate.h"

namespace OrvModel {

namespace {

int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

DateTime UtcToLocal(DateTime utc) {
  const time_t tUnix = static_cast<time_t>(FloorDiv(utc.Ticks - kUnixEpochTicks, kTicksPerSecond));
  std::tm local{};
  if (localtime_r(&tUnix, &local) == nullptr) return utc;
  return DateTime{engine::SaturateAdd(utc.Ticks, engine::SaturateMul(local.tm_gmtoff, kTicksPerSecond))};
}

}  // namespace OrvModel
