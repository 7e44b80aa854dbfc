#include "data/save/save_codec.h"

#include <openssl/evp.h>

#include <algorithm>
#include <array>

#include "data/save/save_fields.h"

namespace data {

namespace {

using save_fields::FieldReader;

constexpr std::array<uint8_t, 4> kTrailerMagic = {'Q', 'B', 'c', 'k'};
constexpr std::size_t kDigestBytes = kSaveTrailerBytes - kTrailerMagic.size();
constexpr std::size_t kRuneBytes = 8;
constexpr std::size_t kFairyLevelBytes = 12;
constexpr std::size_t kBossStageBytes = 8 + 4 + 1;

std::optional<std::array<uint8_t, kDigestBytes>> Digest(std::span<const uint8_t> bytes) {
  std::array<uint8_t, EVP_MAX_MD_SIZE> full{};
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), full.data(), &length, EVP_sha256(), nullptr) != 1 ||
      length < kDigestBytes)
    return std::nullopt;
  std::array<uint8_t, kDigestBytes> out{};
  std::copy_n(full.begin(), kDigestBytes, out.begin());
  return out;
}

bool HasTrailerMagic(std::span<const uint8_t> bytes) {
  return bytes.size() >= kSaveTrailerBytes &&
         std::equal(kTrailerMagic.begin(), kTrailerMagic.end(), bytes.end() - kSaveTrailerBytes);
}

bool Refuse(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

void ReadDates(FieldReader& f, std::vector<DateTime>& out) {
  const std::size_t n = f.Count(8, kSavedAdSlots);
  out.clear();
  for (std::size_t i = 0; i < n && f.ok(); ++i) out.push_back(f.Date());
}

void WriteDates(engine::BinaryWriter& w, const std::vector<DateTime>& dates) {
  w.WriteInt32(static_cast<int32_t>(dates.size()));
  for (const DateTime d : dates) save_fields::WriteDate(w, d);
}

// Fields 52 to 66 of the current layout.
void ReadLateFields(FieldReader& f, SaveRecord& r) {
  f.Field("AdLimitTimeDate");
  ReadDates(f, r.AdLimitTimeDate);
  f.Field("bReservedByte");
  r.bReservedByte = f.Bool();
  f.Field("m_vRuneInfoList");
  const std::size_t runes = f.Count(kRuneBytes, kSavedRuneTypes);
  r.m_vRuneInfoList.clear();
  for (std::size_t i = 0; i < runes && f.ok(); ++i) {
    SavedRune rune;
    rune.nRuneLevel = f.Int32();
    rune.nRuneValue = f.Int32();
    r.m_vRuneInfoList.push_back(rune);
  }
  f.Field("UniqueID");
  r.UniqueID = f.Text();
  f.Field("nNowMissionIndex");
  r.nNowMissionIndex = f.Int32();
  f.Field("nNowMissionCompleteValue");
  r.nNowMissionCompleteValue = f.Int32();
  f.Field("ServerRealTime");
  r.ServerRealTime.reset();
  if (f.Bool()) r.ServerRealTime = f.Date();
  f.Field("vFairyLevelInfo");
  const std::size_t levels = f.Count(kFairyLevelBytes, kMaxSavedListEntries);
  r.vFairyLevelInfo.clear();
  for (std::size_t i = 0; i < levels && f.ok(); ++i) {
    SavedFairyLevel level;
    level.nFiaryType = f.Int32();
    level.nFiarySkillType = f.Int32();
    level.nFairyNowLevel = f.Int32();
    r.vFairyLevelInfo.push_back(level);
  }
  f.Field("BossTicket");
  r.BossTicket = f.Int32();
  f.Field("CreateTicketTime");
  r.CreateTicketTime = f.Int32();
  f.Field("vWorldBossStageData");
  const std::size_t stages = f.Count(kBossStageBytes, kMaxSavedListEntries);
  r.vWorldBossStageData.clear();
  for (std::size_t i = 0; i < stages && f.ok(); ++i) {
    SavedBossStage stage;
    stage.nBestScore = f.Int64();
    stage.nBestStep = f.Int32();
    stage.bStageClearFlag = f.Bool();
    r.vWorldBossStageData.push_back(stage);
  }
  f.Field("PurchaseFlag");
  r.PurchaseFlag = f.Bool();
  f.Field("FreeHeartFactoryDate");
  r.FreeHeartFactoryDate = f.Date();
  f.Field("sFreeHeartFactoryTodayCount");
  r.sFreeHeartFactoryTodayCount = f.Int32();
  f.Field("FreeHeartFactoryWaitDate");
  r.FreeHeartFactoryWaitDate = f.Date();
  f.Field("end");
}

void WriteLateFields(engine::BinaryWriter& w, const SaveRecord& r) {
  WriteDates(w, r.AdLimitTimeDate);
  w.WriteBool(r.bReservedByte);
  w.WriteInt32(static_cast<int32_t>(r.m_vRuneInfoList.size()));
  for (const SavedRune& rune : r.m_vRuneInfoList) {
    w.WriteInt32(rune.nRuneLevel);
    w.WriteInt32(rune.nRuneValue);
  }
  save_fields::WriteText(w, r.UniqueID);
  w.WriteInt32(r.nNowMissionIndex);
  w.WriteInt32(r.nNowMissionCompleteValue);
  w.WriteBool(r.ServerRealTime.has_value());
  if (r.ServerRealTime) save_fields::WriteDate(w, *r.ServerRealTime);
  w.WriteInt32(static_cast<int32_t>(r.vFairyLevelInfo.size()));
  for (const SavedFairyLevel& level : r.vFairyLevelInfo) {
    w.WriteInt32(level.nFiaryType);
    w.WriteInt32(level.nFiarySkillType);
    w.WriteInt32(level.nFairyNowLevel);
  }
  w.WriteInt32(r.BossTicket);
  w.WriteInt32(r.CreateTicketTime);
  w.WriteInt32(static_cast<int32_t>(r.vWorldBossStageData.size()));
  for (const SavedBossStage& stage : r.vWorldBossStageData) {
    w.WriteInt64(stage.nBestScore);
    w.WriteInt32(stage.nBestStep);
    w.WriteBool(stage.bStageClearFlag);
  }
  w.WriteBool(r.PurchaseFlag);
  save_fields::WriteDate(w, r.FreeHeartFactoryDate);
  w.WriteInt32(r.sFreeHeartFactoryTodayCount);
  save_fields::WriteDate(w, r.FreeHeartFactoryWaitDate);
}

std::optional<SaveRecord> ReadAllFields(std::span<const uint8_t> bytes, bool trailerChecked, std::string* error) {
  FieldReader f(bytes);
  SaveRecord r;
  save_fields::ReadCommonFields(f, r);
  ReadLateFields(f, r);
  if (!f.ok()) {
    Refuse(error, f.error());
    return std::nullopt;
  }
  const std::span<const uint8_t> rest = f.Rest();
  // Without a trailer only zero fill may follow; a checked record must end exactly where
  // the trailer begins.
  const bool restOk =
      trailerChecked ? rest.empty() : std::all_of(rest.begin(), rest.end(), [](uint8_t b) { return b == 0; });
  if (!restOk) {
    Refuse(error, std::to_string(rest.size()) + " unexpected bytes after the last field");
    return std::nullopt;
  }
  return r;
}

bool CheckOlderWritable(const OlderSaveRecord& older, std::string* why) {
  if (!save_fields::CheckWritable(older.record, why)) return false;
  if (older.vCouponUseData.size() > kMaxSavedListEntries) return Refuse(why, "too many used coupon codes");
  const auto tooLong = [](const std::string& s) { return s.size() > kMaxSavedTextBytes; };
  if ((older.m_strCouponDataMD5 && tooLong(*older.m_strCouponDataMD5)) ||
      std::any_of(older.vCouponUseData.begin(), older.vCouponUseData.end(), tooLong))
    return Refuse(why, "a coupon text is too long");
  return true;
}

}  // namespace

std::optional<std::vector<uint8_t>> Serialize(const SaveRecord& record, std::string* error) {
  if (!save_fields::CheckWritable(record, error)) return std::nullopt;
  engine::BinaryWriter w;
  save_fields::WriteCommonFields(w, record);
  WriteLateFields(w, record);
  const std::optional<std::array<uint8_t, kDigestBytes>> digest = Digest(w.bytes());
  if (!digest) {
    Refuse(error, "cannot compute the record's check value");
    return std::nullopt;
  }
  w.WriteBytes(kTrailerMagic);
  w.WriteBytes(*digest);
  return w.Take();
}

std::optional<SaveRecord> Deserialize(std::span<const uint8_t> bytes, std::string* error) {
  if (bytes.size() > kMaxSaveFileBytes) {
    Refuse(error, "record of " + std::to_string(bytes.size()) + " bytes is larger than any save");
    return std::nullopt;
  }
  if (!HasTrailerMagic(bytes)) return ReadAllFields(bytes, false, error);
  const std::span<const uint8_t> body = bytes.first(bytes.size() - kSaveTrailerBytes);
  const std::optional<std::array<uint8_t, kDigestBytes>> digest = Digest(body);
  if (!digest || !std::equal(digest->begin(), digest->end(), bytes.end() - kDigestBytes)) {
    Refuse(error, "check value does not match: the record is damaged");
    return std::nullopt;
  }
  return ReadAllFields(body, true, error);
}

std::optional<OlderSaveRecord> DeserializeOlder(std::span<const uint8_t> bytes, OlderSaveExtent extent,
                                                std::string* error) {
  if (bytes.size() > kMaxSaveFileBytes) {
    Refuse(error, "record of " + std::to_string(bytes.size()) + " bytes is larger than any save");
    return std::nullopt;
  }
  FieldReader f(bytes);
  OlderSaveRecord older;
  SaveRecord& r = older.record;
  save_fields::ReadCommonFields(f, r);
  f.Field("coupon digest");
  if (f.Bool()) older.m_strCouponDataMD5 = f.Text();
  f.Field("used coupon codes");
  const std::size_t codes = f.Count(4, kMaxSavedListEntries);
  for (std::size_t i = 0; i < codes && f.ok(); ++i) older.vCouponUseData.push_back(f.Text());
  f.Field("AdLimitTimeDate");
  ReadDates(f, r.AdLimitTimeDate);
  if (extent == OlderSaveExtent::File) {
    older.bHasLateFields = true;
    f.Field("bReservedByte");
    r.bReservedByte = f.Bool();
    f.Field("BossTicket");
    r.BossTicket = f.Int32();
    f.Field("CreateTicketTime");
    r.CreateTicketTime = f.Int32();
    f.Field("FreeHeartFactoryDate");
    r.FreeHeartFactoryDate = f.Date();
    f.Field("sFreeHeartFactoryTodayCount");
    r.sFreeHeartFactoryTodayCount = f.Int32();
    f.Field("FreeHeartFactoryWaitDate");
    r.FreeHeartFactoryWaitDate = f.Date();
  }
  f.Field("end");
  if (!f.ok()) {
    Refuse(error, f.error());
    return std::nullopt;
  }
  return older;
}

std::optional<std::vector<uint8_t>> SerializeOlder(const OlderSaveRecord& older, OlderSaveExtent extent,
                                                   std::string* error) {
  if (!CheckOlderWritable(older, error)) return std::nullopt;
  const SaveRecord& r = older.record;
  engine::BinaryWriter w;
  save_fields::WriteCommonFields(w, r);
  w.WriteBool(older.m_strCouponDataMD5.has_value());
  if (older.m_strCouponDataMD5) save_fields::WriteText(w, *older.m_strCouponDataMD5);
  w.WriteInt32(static_cast<int32_t>(older.vCouponUseData.size()));
  for (const std::string& code : older.vCouponUseData) save_fields::WriteText(w, code);
  WriteDates(w, r.AdLimitTimeDate);
  if (extent == OlderSaveExtent::File) {
    w.WriteBool(r.bReservedByte);
    w.WriteInt32(r.BossTicket);
    w.WriteInt32(r.CreateTicketTime);
    save_fields::WriteDate(w, r.FreeHeartFactoryDate);
    w.WriteInt32(r.sFreeHeartFactoryTodayCount);
    save_fields::WriteDate(w, r.FreeHeartFactoryWaitDate);
  }
  return w.Take();
}

}  // namespace data
