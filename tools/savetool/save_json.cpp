#include "savetool/save_json.h"

#include <limits>
#include <set>
#include <stdexcept>
#include <type_traits>

namespace savetool {

namespace {

using data::DateTime;
using Json = nlohmann::ordered_json;

// Each record's fields by name, in file order; one list serves writing and reading.
template <class R, class V>
void Visit(R& r, V&& v) {
  using T = std::remove_const_t<R>;
  if constexpr (std::is_same_v<T, data::SavedAchievement>) {
    v("nIndex", r.nIndex), v("nOrder", r.nOrder), v("nRewardConditionCount", r.nRewardConditionCount),
        v("nRewardConditionCountMax", r.nRewardConditionCountMax), v("bCompleteFlag", r.bCompleteFlag);
  } else if constexpr (std::is_same_v<T, data::SavedStory>) {
    v("nIndex", r.nIndex), v("nWantedNowCount", r.nWantedNowCount), v("bCompleteFlag", r.bCompleteFlag),
        v("bStoryScenePlayFlag", r.bStoryScenePlayFlag);
  } else if constexpr (std::is_same_v<T, data::SavedSkill>) {
    v("nSkillLevel", r.nSkillLevel), v("bSkillUnlockStateFlag", r.bSkillUnlockStateFlag);
  } else if constexpr (std::is_same_v<T, data::SavedStoreBuff>) {
    v("nTimeMilliseconds", r.nTimeMilliseconds), v("bUseFlag", r.bUseFlag);
  } else if constexpr (std::is_same_v<T, data::SavedStoreBuffAdStep>) {
    v("m_vStoreBuffAddData", r.m_vStoreBuffAddData), v("m_vStoreBuffActiveFlag", r.m_vStoreBuffActiveFlag);
  } else if constexpr (std::is_same_v<T, data::SavedSkillUsed>) {
    v("eNowUsedState", r.eNowUsedState), v("nWaitTime", r.nWaitTime);
  } else if constexpr (std::is_same_v<T, data::SavedRune>) {
    v("nRuneLevel", r.nRuneLevel), v("nRuneValue", r.nRuneValue);
  } else if constexpr (std::is_same_v<T, data::SavedFairyLevel>) {
    v("nFiaryType", r.nFiaryType), v("nFiarySkillType", r.nFiarySkillType), v("nFairyNowLevel", r.nFairyNowLevel);
  } else if constexpr (std::is_same_v<T, data::SavedBossStage>) {
    v("nBestScore", r.nBestScore), v("nBestStep", r.nBestStep), v("bStageClearFlag", r.bStageClearFlag);
  } else {
    static_assert(std::is_same_v<T, data::SaveRecord>);
    v("nVersion", r.nVersion);
    v("m_bFirstPlayFlag", r.m_bFirstPlayFlag);
    v("m_nGold", r.m_nGold);
    v("m_nMagicStone", r.m_nMagicStone);
    v("m_nAccMagicStone", r.m_nAccMagicStone);
    v("m_nNowWave", r.m_nNowWave);
    v("m_nAccGold", r.m_nAccGold);
    v("m_nDeathAfterLiveCount", r.m_nDeathAfterLiveCount);
    v("m_nTouchHealCount", r.m_nTouchHealCount);
    v("m_nDeathCount", r.m_nDeathCount);
    v("m_nSkillUseCount", r.m_nSkillUseCount);
    v("m_nCharacterUpgradeCount", r.m_nCharacterUpgradeCount);
    v("m_nSkillUpgradeCount", r.m_nSkillUpgradeCount);
    v("m_nMonsterKillCount", r.m_nMonsterKillCount);
    v("m_nGetItemCount", r.m_nGetItemCount);
    v("m_nTreasureBoxGetCount", r.m_nTreasureBoxGetCount);
    v("m_nEquipmentUpgradeCount", r.m_nEquipmentUpgradeCount);
    v("m_nWatchAdCount", r.m_nWatchAdCount);
    v("m_nMonsterKillScore", r.m_nMonsterKillScore);
    v("m_nLastPlayWave", r.m_nLastPlayWave);
    v("m_nHeroAttLevel", r.m_nHeroAttLevel);
    v("m_nHeroSwordLevel", r.m_nHeroSwordLevel);
    v("m_nHeroHpLevel", r.m_nHeroHpLevel);
    v("m_nHeroDefLevel", r.m_nHeroDefLevel);
    v("m_nHeroCriticalLevel", r.m_nHeroCriticalLevel);
    v("m_nHeroRecoveryLevel", r.m_nHeroRecoveryLevel);
    v("TotalPlayTime", r.TotalPlayTime);
    v("m_bBGMFlag", r.m_bBGMFlag);
    v("m_bSoundFlag", r.m_bSoundFlag);
    v("m_bPushNotificationFlag", r.m_bPushNotificationFlag);
    v("m_nFreeRevivalCount", r.m_nFreeRevivalCount);
    v("m_vEquipStorage", r.m_vEquipStorage);
    v("m_nAchievementCompleteCount", r.m_nAchievementCompleteCount);
    v("m_vAchievementData", r.m_vAchievementData);
    v("m_vStoryData", r.m_vStoryData);
    v("m_vMonsterDeathCountData", r.m_vMonsterDeathCountData);
    v("m_vHeroSkillData", r.m_vHeroSkillData);
    v("m_vHeroItemData", r.m_vHeroItemData);
    v("m_vStoreBuffData", r.m_vStoreBuffData);
    v("vAttackerFairyInfo", r.vAttackerFairyInfo);
    v("vHealerFairyInfo", r.vHealerFairyInfo);
    v("m_vPlayRewardData", r.m_vPlayRewardData);
    v("PlayRewardTime", r.PlayRewardTime);
    v("nReviewPopupActiveCount", r.nReviewPopupActiveCount);
    v("bReviewPopupCompleteFlag", r.bReviewPopupCompleteFlag);
    v("vStoreBuffAdSteps", r.vStoreBuffAdSteps);
    v("vSkillUsedInfo", r.vSkillUsedInfo);
    v("m_bTutorialProgress", r.m_bTutorialProgress);
    v("vHudleRewardData", r.vHudleRewardData);
    v("vReservedBlock", r.vReservedBlock);
    v("vOnlineAchievementInfo", r.vOnlineAchievementInfo);
    v("AdLimitTimeDate", r.AdLimitTimeDate);
    v("bReservedByte", r.bReservedByte);
    v("m_vRuneInfoList", r.m_vRuneInfoList);
    v("UniqueID", r.UniqueID);
    v("nNowMissionIndex", r.nNowMissionIndex);
    v("nNowMissionCompleteValue", r.nNowMissionCompleteValue);
    v("ServerRealTime", r.ServerRealTime);
    v("vFairyLevelInfo", r.vFairyLevelInfo);
    v("BossTicket", r.BossTicket);
    v("CreateTicketTime", r.CreateTicketTime);
    v("vWorldBossStageData", r.vWorldBossStageData);
    v("PurchaseFlag", r.PurchaseFlag);
    v("FreeHeartFactoryDate", r.FreeHeartFactoryDate);
    v("sFreeHeartFactoryTodayCount", r.sFreeHeartFactoryTodayCount);
    v("FreeHeartFactoryWaitDate", r.FreeHeartFactoryWaitDate);
  }
}

template <class T>
constexpr bool kIsRecord = std::is_class_v<T> && !std::is_same_v<T, std::string> && !std::is_same_v<T, DateTime>;

// ---- writing ----

Json Out(bool v) { return v; }
Json Out(int32_t v) { return v; }
Json Out(int64_t v) { return v; }
Json Out(uint8_t v) { return v; }
Json Out(const std::string& v) { return v; }
Json Out(DateTime v) { return v.Ticks; }  // 100 ns ticks since 0001-01-01
Json Out(const std::optional<DateTime>& v) { return v ? Json(v->Ticks) : Json(nullptr); }
Json Out(const std::vector<bool>& v) {
  Json a = Json::array();
  for (const bool b : v) a.push_back(b);
  return a;
}
template <class T>
  requires kIsRecord<T>
Json Out(const T& record);
template <class T>
Json Out(const std::vector<T>& v) {
  Json a = Json::array();
  for (const T& e : v) a.push_back(Out(e));
  return a;
}
template <class T, std::size_t N>
Json Out(const std::array<T, N>& v) {
  Json a = Json::array();
  for (const T& e : v) a.push_back(Out(e));
  return a;
}
template <class T>
  requires kIsRecord<T>
Json Out(const T& record) {
  Json o = Json::object();
  Visit(record, [&](const char* name, const auto& field) { o[name] = Out(field); });
  return o;
}

// ---- reading ----

[[noreturn]] void Bad(const std::string& path, const std::string& what) { throw std::runtime_error(path + ": " + what); }

template <class Int>
void In(const Json& j, Int& out, const std::string& path)
  requires std::is_integral_v<Int> && (!std::is_same_v<Int, bool>)
{
  if (!j.is_number_integer()) Bad(path, "expected a whole number");
  if (j.is_number_unsigned()) {
    const auto u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<Int>::max())) Bad(path, "number out of range");
    out = static_cast<Int>(u);
    return;
  }
  const auto s = j.get<int64_t>();
  if (s < static_cast<int64_t>(std::numeric_limits<Int>::min()) ||
      s > static_cast<int64_t>(std::numeric_limits<Int>::max()))
    Bad(path, "number out of range");
  out = static_cast<Int>(s);
}
void In(const Json& j, bool& out, const std::string& path) {
  if (!j.is_boolean()) Bad(path, "expected true or false");
  out = j.get<bool>();
}
void In(const Json& j, std::string& out, const std::string& path) {
  if (!j.is_string()) Bad(path, "expected a text");
  out = j.get<std::string>();
}
void In(const Json& j, DateTime& out, const std::string& path) { In(j, out.Ticks, path); }
void In(const Json& j, std::optional<DateTime>& out, const std::string& path) {
  if (j.is_null()) {
    out.reset();
    return;
  }
  out.emplace();
  In(j, *out, path);
}
template <class T>
  requires kIsRecord<T>
void In(const Json& j, T& record, const std::string& path);
template <class T>
void In(const Json& j, std::vector<T>& out, const std::string& path) {
  if (!j.is_array()) Bad(path, "expected a list");
  out.assign(j.size(), T{});
  for (std::size_t i = 0; i < j.size(); ++i) {
    T e{};
    In(j[i], e, path + "[" + std::to_string(i) + "]");
    out[i] = e;
  }
}
template <class T, std::size_t N>
void In(const Json& j, std::array<T, N>& out, const std::string& path) {
  if (!j.is_array() || j.size() != N) Bad(path, "expected a list of " + std::to_string(N));
  for (std::size_t i = 0; i < N; ++i) In(j[i], out[i], path + "[" + std::to_string(i) + "]");
}
template <class T>
  requires kIsRecord<T>
void In(const Json& j, T& record, const std::string& path) {
  if (!j.is_object()) Bad(path, "expected an object");
  std::set<std::string> known;
  Visit(record, [&](const char* name, auto& field) {
    known.insert(name);
    const std::string at = path.empty() ? std::string(name) : path + "." + name;
    const auto it = j.find(name);
    if (it == j.end()) Bad(at, "missing");
    In(*it, field, at);
  });
  for (const auto& item : j.items())
    if (!known.count(item.key())) Bad(path.empty() ? item.key() : path + "." + item.key(), "unknown field");
}

}  // namespace

nlohmann::ordered_json ToJson(const data::SaveRecord& record) { return Out(record); }

std::optional<data::SaveRecord> FromJson(const nlohmann::ordered_json& json, std::string* error) {
  data::SaveRecord record;
  try {
    In(json, record, "");
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
  return record;
}

}  // namespace savetool
