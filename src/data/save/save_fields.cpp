#include "data/save/save_fields.h"

#include "data/define_enum.h"
#include "data/save/save_codec.h"

namespace data::save_fields {

namespace {

constexpr int32_t kNotUse = static_cast<int32_t>(DefineEnum::SkillUseDataSaveState::NotUse);

// Bytes an entry takes at the least, so that a count can be checked against what is left.
constexpr std::size_t kAchievementBytes = 4 + 4 + 8 + 8 + 1;
constexpr std::size_t kStoryBytes = 4 + 4 + 1 + 1;
constexpr std::size_t kIntBoolBytes = 4 + 1;

template <class T, class Fn>
void ReadList(FieldReader& f, std::vector<T>& out, std::size_t minItemBytes, std::size_t maxEntries, Fn readOne) {
  const std::size_t n = f.Count(minItemBytes, maxEntries);
  out.clear();
  out.reserve(n);
  for (std::size_t i = 0; i < n && f.ok(); ++i) out.push_back(readOne());
}

void WriteCount(engine::BinaryWriter& w, std::size_t n) { w.WriteInt32(static_cast<int32_t>(n)); }

bool Within(std::size_t n, std::size_t max, const char* what, std::string* why) {
  if (n <= max) return true;
  if (why) *why = std::string(what) + " holds " + std::to_string(n) + " entries, more than " + std::to_string(max);
  return false;
}

}  // namespace

void FieldReader::Field(const char* name) {
  if (!ok() && m_failedField == nullptr) m_failedField = m_field;
  m_field = name;
}

std::size_t FieldReader::Count(std::size_t minItemBytes, std::size_t maxEntries) {
  const int32_t n = m_reader.ReadCount(minItemBytes);
  if (!ok()) return 0;
  if (static_cast<std::size_t>(n) > maxEntries) {
    Fail("count " + std::to_string(n) + " above " + std::to_string(maxEntries));
    return 0;
  }
  return static_cast<std::size_t>(n);
}

DateTime FieldReader::Date() {
  const int64_t ticks = m_reader.ReadInt64();
  if (ok() && (ticks < 0 || ticks > kMaxSavedDateTicks)) {
    Fail("date " + std::to_string(ticks) + " out of range");
    return {};
  }
  return DateTime{ticks};
}

std::string FieldReader::Text() {
  const std::size_t n = Count(1, kMaxSavedTextBytes);
  const std::vector<uint8_t> bytes = m_reader.ReadBytes(n);
  return ok() ? std::string(bytes.begin(), bytes.end()) : std::string();
}

std::span<const uint8_t> FieldReader::Rest() const {
  return ok() ? m_bytes.subspan(m_reader.position()) : std::span<const uint8_t>();
}

std::string FieldReader::error() const {
  if (ok()) return {};
  return std::string("field ") + (m_failedField ? m_failedField : m_field) + ": " + m_reader.error();
}

bool CheckDate(DateTime date) { return date.Ticks >= 0 && date.Ticks <= kMaxSavedDateTicks; }

void WriteDate(engine::BinaryWriter& w, DateTime date) { w.WriteInt64(date.Ticks); }

void WriteText(engine::BinaryWriter& w, const std::string& text) {
  WriteCount(w, text.size());
  w.WriteBytes(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool CheckWritable(const SaveRecord& r, std::string* why) {
  const std::size_t L = kMaxSavedListEntries;
  if (!(Within(r.m_vEquipStorage.size(), L, "m_vEquipStorage", why) &&
        Within(r.m_vAchievementData.size(), L, "m_vAchievementData", why) &&
        Within(r.m_vStoryData.size(), L, "m_vStoryData", why) &&
        Within(r.m_vMonsterDeathCountData.size(), L, "m_vMonsterDeathCountData", why) &&
        Within(r.m_vHeroSkillData.size(), L, "m_vHeroSkillData", why) &&
        Within(r.m_vHeroItemData.size(), L, "m_vHeroItemData", why) &&
        Within(r.m_vStoreBuffData.size(), kSavedStoreBuffs, "m_vStoreBuffData", why) &&
        Within(r.vAttackerFairyInfo.size(), L, "vAttackerFairyInfo", why) &&
        Within(r.vHealerFairyInfo.size(), L, "vHealerFairyInfo", why) &&
        Within(r.m_vPlayRewardData.size(), L, "m_vPlayRewardData", why) &&
        Within(r.vStoreBuffAdSteps.size(), kSavedStoreBuffs, "vStoreBuffAdSteps", why) &&
        Within(r.vHudleRewardData.size(), L, "vHudleRewardData", why) &&
        Within(r.vReservedBlock.size(), L, "vReservedBlock", why) &&
        Within(r.vOnlineAchievementInfo.size(), L, "vOnlineAchievementInfo", why) &&
        Within(r.AdLimitTimeDate.size(), kSavedAdSlots, "AdLimitTimeDate", why) &&
        Within(r.m_vRuneInfoList.size(), kSavedRuneTypes, "m_vRuneInfoList", why) &&
        Within(r.UniqueID.size(), kMaxSavedTextBytes, "UniqueID", why) &&
        Within(r.vFairyLevelInfo.size(), L, "vFairyLevelInfo", why) &&
        Within(r.vWorldBossStageData.size(), L, "vWorldBossStageData", why)))
    return false;
  bool datesOk = CheckDate(r.FreeHeartFactoryDate) && CheckDate(r.FreeHeartFactoryWaitDate) &&
                 (!r.ServerRealTime || CheckDate(*r.ServerRealTime));
  for (const DateTime d : r.AdLimitTimeDate) datesOk = datesOk && CheckDate(d);
  if (!datesOk && why) *why = "a date lies outside 0001-01-01 to 9999-12-31";
  return datesOk;
}

void WriteCommonFields(engine::BinaryWriter& w, const SaveRecord& r) {
  w.WriteInt32(r.nVersion);
  w.WriteBool(r.m_bFirstPlayFlag);
  w.WriteInt64(r.m_nGold);
  w.WriteInt32(r.m_nMagicStone);
  w.WriteInt32(r.m_nAccMagicStone);
  w.WriteInt32(r.m_nNowWave);
  w.WriteInt64(r.m_nAccGold);
  for (const int32_t v : {r.m_nDeathAfterLiveCount, r.m_nTouchHealCount, r.m_nDeathCount, r.m_nSkillUseCount,
                          r.m_nCharacterUpgradeCount, r.m_nSkillUpgradeCount, r.m_nMonsterKillCount,
                          r.m_nGetItemCount, r.m_nTreasureBoxGetCount, r.m_nEquipmentUpgradeCount, r.m_nWatchAdCount,
                          r.m_nMonsterKillScore, r.m_nLastPlayWave, r.m_nHeroAttLevel, r.m_nHeroSwordLevel,
                          r.m_nHeroHpLevel, r.m_nHeroDefLevel, r.m_nHeroCriticalLevel, r.m_nHeroRecoveryLevel,
                          r.TotalPlayTime})
    w.WriteInt32(v);
  w.WriteBool(r.m_bBGMFlag);
  w.WriteBool(r.m_bSoundFlag);
  w.WriteBool(r.m_bPushNotificationFlag);
  w.WriteInt32(r.m_nFreeRevivalCount);
  WriteCount(w, r.m_vEquipStorage.size());
  for (const int32_t v : r.m_vEquipStorage) w.WriteInt32(v);
  w.WriteInt32(r.m_nAchievementCompleteCount);
  WriteCount(w, r.m_vAchievementData.size());
  for (const SavedAchievement& a : r.m_vAchievementData) {
    w.WriteInt32(a.nIndex);
    w.WriteInt32(a.nOrder);
    w.WriteInt64(a.nRewardConditionCount);
    w.WriteInt64(a.nRewardConditionCountMax);
    w.WriteBool(a.bCompleteFlag);
  }
  WriteCount(w, r.m_vStoryData.size());
  for (const SavedStory& s : r.m_vStoryData) {
    w.WriteInt32(s.nIndex);
    w.WriteInt32(s.nWantedNowCount);
    w.WriteBool(s.bCompleteFlag);
    w.WriteBool(s.bStoryScenePlayFlag);
  }
  WriteCount(w, r.m_vMonsterDeathCountData.size());
  for (const int32_t v : r.m_vMonsterDeathCountData) w.WriteInt32(v);
  WriteCount(w, r.m_vHeroSkillData.size());
  for (const SavedSkill& s : r.m_vHeroSkillData) {
    w.WriteInt32(s.nSkillLevel);
    w.WriteBool(s.bSkillUnlockStateFlag);
  }
  WriteCount(w, r.m_vHeroItemData.size());
  for (const int32_t v : r.m_vHeroItemData) w.WriteInt32(v);
  WriteCount(w, r.m_vStoreBuffData.size());
  for (const SavedStoreBuff& b : r.m_vStoreBuffData) {
    w.WriteInt32(b.nTimeMilliseconds);
    w.WriteBool(b.bUseFlag);
  }
  for (const std::vector<int32_t>* fairies : {&r.vAttackerFairyInfo, &r.vHealerFairyInfo}) {
    WriteCount(w, fairies->size());
    for (const int32_t v : *fairies) w.WriteInt32(v);
  }
  WriteCount(w, r.m_vPlayRewardData.size());
  for (const bool v : r.m_vPlayRewardData) w.WriteBool(v);
  w.WriteInt32(r.PlayRewardTime);
  w.WriteInt32(r.nReviewPopupActiveCount);
  w.WriteBool(r.bReviewPopupCompleteFlag);
  WriteCount(w, r.vStoreBuffAdSteps.size());
  for (const SavedStoreBuffAdStep& s : r.vStoreBuffAdSteps) {
    w.WriteInt32(s.m_vStoreBuffAddData);
    w.WriteBool(s.m_vStoreBuffActiveFlag);
  }
  for (const SavedSkillUsed& s : r.vSkillUsedInfo) {
    w.WriteInt32(s.eNowUsedState);
    w.WriteInt32(s.eNowUsedState == kNotUse ? 0 : s.nWaitTime);
  }
  for (const bool v : r.m_bTutorialProgress) w.WriteBool(v);
  WriteCount(w, r.vHudleRewardData.size());
  for (const bool v : r.vHudleRewardData) w.WriteBool(v);
  WriteCount(w, r.vReservedBlock.size());
  w.WriteBytes(r.vReservedBlock);
  WriteCount(w, r.vOnlineAchievementInfo.size());
  for (const bool v : r.vOnlineAchievementInfo) w.WriteBool(v);
}

void ReadCommonFields(FieldReader& f, SaveRecord& r) {
  const std::size_t L = kMaxSavedListEntries;
  f.Field("nVersion");
  r.nVersion = f.Int32();
  f.Field("m_bFirstPlayFlag");
  r.m_bFirstPlayFlag = f.Bool();
  f.Field("m_nGold");
  r.m_nGold = f.Int64();
  f.Field("m_nMagicStone");
  r.m_nMagicStone = f.Int32();
  f.Field("m_nAccMagicStone");
  r.m_nAccMagicStone = f.Int32();
  f.Field("m_nNowWave");
  r.m_nNowWave = f.Int32();
  f.Field("m_nAccGold");
  r.m_nAccGold = f.Int64();
  f.Field("counters");
  for (int32_t* v : {&r.m_nDeathAfterLiveCount, &r.m_nTouchHealCount, &r.m_nDeathCount, &r.m_nSkillUseCount,
                     &r.m_nCharacterUpgradeCount, &r.m_nSkillUpgradeCount, &r.m_nMonsterKillCount, &r.m_nGetItemCount,
                     &r.m_nTreasureBoxGetCount, &r.m_nEquipmentUpgradeCount, &r.m_nWatchAdCount,
                     &r.m_nMonsterKillScore})
    *v = f.Int32();
  f.Field("m_nLastPlayWave");
  r.m_nLastPlayWave = f.Int32();
  f.Field("hero levels");
  for (int32_t* v : {&r.m_nHeroAttLevel, &r.m_nHeroSwordLevel, &r.m_nHeroHpLevel, &r.m_nHeroDefLevel,
                     &r.m_nHeroCriticalLevel, &r.m_nHeroRecoveryLevel})
    *v = f.Int32();
  f.Field("TotalPlayTime");
  r.TotalPlayTime = f.Int32();
  f.Field("switches");
  r.m_bBGMFlag = f.Bool();
  r.m_bSoundFlag = f.Bool();
  r.m_bPushNotificationFlag = f.Bool();
  f.Field("m_nFreeRevivalCount");
  r.m_nFreeRevivalCount = f.Int32();
  f.Field("m_vEquipStorage");
  ReadList(f, r.m_vEquipStorage, 4, L, [&] { return f.Int32(); });
  f.Field("m_nAchievementCompleteCount");
  r.m_nAchievementCompleteCount = f.Int32();
  f.Field("m_vAchievementData");
  ReadList(f, r.m_vAchievementData, kAchievementBytes, L, [&] {
    SavedAchievement a;
    a.nIndex = f.Int32();
    a.nOrder = f.Int32();
    a.nRewardConditionCount = f.Int64();
    a.nRewardConditionCountMax = f.Int64();
    a.bCompleteFlag = f.Bool();
    return a;
  });
  f.Field("m_vStoryData");
  ReadList(f, r.m_vStoryData, kStoryBytes, L, [&] {
    SavedStory s;
    s.nIndex = f.Int32();
    s.nWantedNowCount = f.Int32();
    s.bCompleteFlag = f.Bool();
    s.bStoryScenePlayFlag = f.Bool();
    return s;
  });
  f.Field("m_vMonsterDeathCountData");
  ReadList(f, r.m_vMonsterDeathCountData, 4, L, [&] { return f.Int32(); });
  f.Field("m_vHeroSkillData");
  ReadList(f, r.m_vHeroSkillData, kIntBoolBytes, L, [&] {
    SavedSkill s;
    s.nSkillLevel = f.Int32();
    s.bSkillUnlockStateFlag = f.Bool();
    return s;
  });
  f.Field("m_vHeroItemData");
  ReadList(f, r.m_vHeroItemData, 4, L, [&] { return f.Int32(); });
  f.Field("m_vStoreBuffData");
  ReadList(f, r.m_vStoreBuffData, kIntBoolBytes, kSavedStoreBuffs, [&] {
    SavedStoreBuff b;
    b.nTimeMilliseconds = f.Int32();
    b.bUseFlag = f.Bool();
    return b;
  });
  f.Field("vAttackerFairyInfo");
  ReadList(f, r.vAttackerFairyInfo, 4, L, [&] { return f.Int32(); });
  f.Field("vHealerFairyInfo");
  ReadList(f, r.vHealerFairyInfo, 4, L, [&] { return f.Int32(); });
  f.Field("m_vPlayRewardData");
  ReadList(f, r.m_vPlayRewardData, 1, L, [&] { return f.Bool(); });
  f.Field("PlayRewardTime");
  r.PlayRewardTime = f.Int32();
  f.Field("nReviewPopupActiveCount");
  r.nReviewPopupActiveCount = f.Int32();
  f.Field("bReviewPopupCompleteFlag");
  r.bReviewPopupCompleteFlag = f.Bool();
  f.Field("vStoreBuffAdSteps");
  ReadList(f, r.vStoreBuffAdSteps, kIntBoolBytes, kSavedStoreBuffs, [&] {
    SavedStoreBuffAdStep s;
    s.m_vStoreBuffAddData = f.Int32();
    s.m_vStoreBuffActiveFlag = f.Bool();
    return s;
  });
  f.Field("vSkillUsedInfo");
  for (SavedSkillUsed& s : r.vSkillUsedInfo) {
    s.eNowUsedState = f.Int32();
    s.nWaitTime = f.Int32();
  }
  f.Field("m_bTutorialProgress");
  for (bool& v : r.m_bTutorialProgress) v = f.Bool();
  f.Field("vHudleRewardData");
  ReadList(f, r.vHudleRewardData, 1, L, [&] { return f.Bool(); });
  f.Field("vReservedBlock");
  ReadList(f, r.vReservedBlock, 1, L, [&] { return f.Byte(); });
  f.Field("vOnlineAchievementInfo");
  ReadList(f, r.vOnlineAchievementInfo, 1, L, [&] { return f.Bool(); });
}

}  // namespace data::save_fields
