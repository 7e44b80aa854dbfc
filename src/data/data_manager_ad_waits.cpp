// The wait between rewarded videos per buff slot, kept in the device's local time. The
// check that would enforce it always lets the video play.
#include "data/data_manager.h"
#include "engine/core/time.h"

namespace {

constexpr double kAdWaitSeconds = 300.0;

bool ValidSlot(int32_t slot) { return slot >= 0 && slot < data::kStoreBuffCount; }

OrvModel::DateTime DeviceLocalNow() {
  return OrvModel::DateTime{OrvModel::kUnixEpochTicks +
                            engine::Time::LocalNowMillis() * OrvModel::kTicksPerMillisecond};
}

}  // namespace

void DataManager::setAdLimitTime(int32_t slot) {
  if (!ValidSlot(slot)) return;
  // A clock set back leaves the later stamp in place.
  const OrvModel::DateTime now = DeviceLocalNow();
  if (AdLimitTimeDate[slot] < now) AdLimitTimeDate[slot] = now;
}

OrvModel::DateTime DataManager::getAdLimitTime(int32_t slot) const {
  return ValidSlot(slot) ? AdLimitTimeDate[slot] : DeviceLocalNow();
}

bool DataManager::getAdViewPossibleFlag() const { return true; }

bool DataManager::getAdViewPossibleFlag(int32_t /*slot*/) const { return true; }

double DataManager::getAdWaitMinTime() const { return getAdWaitMinTime(DefineEnum::ToInt(m_eNowBuffType)); }

double DataManager::getAdWaitMinTime(int32_t slot) const {
  if (!ValidSlot(slot)) return 0.0;
  const int64_t elapsedTicks = DeviceLocalNow().Ticks - AdLimitTimeDate[slot].Ticks;
  return kAdWaitSeconds - static_cast<double>(elapsedTicks) / static_cast<double>(OrvModel::kTicksPerSecond);
}
