// The game-state object's save operations: writing, the start-up and cloud loads, and the
// coupons kept on the device.
#include <algorithm>

#include "data/data_manager.h"
#include "data/save/local_coupons.h"
#include "data/save/md5_digest.h"
#include "data/save/save_cipher.h"
#include "data/save/save_loader.h"
#include "data/save/save_state_bridge.h"
#include "data/save/save_writer.h"
#include "engine/core/files.h"
#include "engine/core/resources.h"

data::SaveOutcome DataManager::SaveDataFile() {
  return data::SaveDataFile(*this, [this] { return data::CaptureFrom(*this); });
}

data::StartupLoadReport DataManager::ReadDataFile() {
  data::DataManagerSaveAccess access(*this);
  return data::ReadDataFile(*this, DataPath, access);
}

bool DataManager::ReadCloudSaveDataFile(DefineEnum::CloudDataType type, std::span<const uint8_t> DataBytes) {
  data::DataManagerSaveAccess access(*this);
  return data::ReadCloudSaveDataFile(type, DataBytes, *this, access);
}

std::string DataManager::getCouponDataHashData() const {
  const std::string path = engine::JoinPath(engine::Files::TemporaryCachePath(), "SaveData2.Data");
  if (!engine::Files::Exists(path)) return {};
  const auto bytes = engine::Files::ReadAll(path);
  return bytes ? data::MD5Hex(*bytes) : std::string();
}

bool DataManager::ReadCounponData(std::string* error) {
  const auto cipherText = engine::Resources::LoadBytes(data::CouponPath);
  if (!cipherText) {
    if (error) *error = "no coupon table";
    return false;
  }
  const auto plain = data::DecryptFile(*cipherText);
  if (!plain) {
    if (error) *error = "cannot decipher the coupon table";
    return false;
  }
  const auto table = data::ParseCouponTable(*plain, error);
  if (!table) return false;
  for (const DefineStruct::couponObject& coupon : *table)
    vCouponLocalData.push_back(std::make_shared<DefineStruct::couponObject>(coupon));
  return true;
}

std::shared_ptr<DefineStruct::couponObject> DataManager::GetLocalCouponData(const std::string& code) const {
  return data::FindCoupon(vCouponLocalData, code);
}

bool DataManager::isUsedCoupon(const std::string& code) const {
  return std::any_of(vCouponUseData.begin(), vCouponUseData.end(),
                     [&](const auto& used) { return used.second == code; });
}

bool DataManager::useCoupon(const std::string& code) {
  if (isUsedCoupon(code)) return false;
  vCouponUseData[static_cast<int32_t>(vCouponUseData.size())] = code;
  SaveDataFile();
  return true;
}
