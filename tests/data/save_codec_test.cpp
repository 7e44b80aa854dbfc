// The save record's plaintext layout: exact bytes, the check trailer, bounds, and damage.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <map>
#include <random>

#include "data/save/save_loader.h"
#include "data/save/save_writer.h"
#include "save_test_support.h"

namespace {

using data::SaveRecord;
using qbtest::Bytes;

// An encoder written from the layout table alone, as the test's reference. It writes whatever
// the record holds (no bounds), and notes where each named field begins.
struct Layout {
  Bytes bytes;
  std::map<std::string, size_t> at;

  void Mark(const std::string& name) { at[name] = bytes.size(); }
  void I32(int32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
  }
  void I64(int64_t v) {
    for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
  }
  void B(bool v) { bytes.push_back(v ? 1 : 0); }
  void N(size_t n) { I32(static_cast<int32_t>(n)); }
};

Layout Reference(const SaveRecord& r) {
  Layout o;
  o.I32(r.nVersion);
  o.B(r.m_bFirstPlayFlag);
  o.I64(r.m_nGold);
  o.I32(r.m_nMagicStone);
  o.I32(r.m_nAccMagicStone);
  o.I32(r.m_nNowWave);
  o.I64(r.m_nAccGold);
  for (int32_t v : {r.m_nDeathAfterLiveCount, r.m_nTouchHealCount, r.m_nDeathCount, r.m_nSkillUseCount,
                    r.m_nCharacterUpgradeCount, r.m_nSkillUpgradeCount, r.m_nMonsterKillCount, r.m_nGetItemCount,
                    r.m_nTreasureBoxGetCount, r.m_nEquipmentUpgradeCount, r.m_nWatchAdCount, r.m_nMonsterKillScore})
    o.I32(v);
  o.I32(r.m_nLastPlayWave);
  for (int32_t v : {r.m_nHeroAttLevel, r.m_nHeroSwordLevel, r.m_nHeroHpLevel, r.m_nHeroDefLevel, r.m_nHeroCriticalLevel,
                    r.m_nHeroRecoveryLevel})
    o.I32(v);
  o.I32(r.TotalPlayTime);
  o.B(r.m_bBGMFlag), o.B(r.m_bSoundFlag), o.B(r.m_bPushNotificationFlag);
  o.I32(r.m_nFreeRevivalCount);
  o.N(r.m_vEquipStorage.size());
  for (int32_t v : r.m_vEquipStorage) o.I32(v);
  o.I32(r.m_nAchievementCompleteCount);
  o.N(r.m_vAchievementData.size());
  for (const auto& a : r.m_vAchievementData)
    o.I32(a.nIndex), o.I32(a.nOrder), o.I64(a.nRewardConditionCount), o.I64(a.nRewardConditionCountMax),
        o.B(a.bCompleteFlag);
  o.Mark("m_vStoryData");
  o.N(r.m_vStoryData.size());
  for (const auto& s : r.m_vStoryData)
    o.I32(s.nIndex), o.I32(s.nWantedNowCount), o.B(s.bCompleteFlag), o.B(s.bStoryScenePlayFlag);
  o.N(r.m_vMonsterDeathCountData.size());
  for (int32_t v : r.m_vMonsterDeathCountData) o.I32(v);
  o.N(r.m_vHeroSkillData.size());
  for (const auto& s : r.m_vHeroSkillData) o.I32(s.nSkillLevel), o.B(s.bSkillUnlockStateFlag);
  o.N(r.m_vHeroItemData.size());
  for (int32_t v : r.m_vHeroItemData) o.I32(v);
  o.N(r.m_vStoreBuffData.size());
  for (const auto& b : r.m_vStoreBuffData) o.I32(b.nTimeMilliseconds), o.B(b.bUseFlag);
  o.N(r.vAttackerFairyInfo.size());
  for (int32_t v : r.vAttackerFairyInfo) o.I32(v);
  o.N(r.vHealerFairyInfo.size());
  for (int32_t v : r.vHealerFairyInfo) o.I32(v);
  o.N(r.m_vPlayRewardData.size());
  for (bool v : r.m_vPlayRewardData) o.B(v);
  o.I32(r.PlayRewardTime);
  o.I32(r.nReviewPopupActiveCount);
  o.B(r.bReviewPopupCompleteFlag);
  o.N(r.vStoreBuffAdSteps.size());
  for (const auto& s : r.vStoreBuffAdSteps) o.I32(s.m_vStoreBuffAddData), o.B(s.m_vStoreBuffActiveFlag);
  for (const auto& s : r.vSkillUsedInfo) o.I32(s.eNowUsedState), o.I32(s.nWaitTime);
  for (bool v : r.m_bTutorialProgress) o.B(v);
  o.N(r.vHudleRewardData.size());
  for (bool v : r.vHudleRewardData) o.B(v);
  o.N(r.vReservedBlock.size());
  for (uint8_t v : r.vReservedBlock) o.bytes.push_back(v);
  o.N(r.vOnlineAchievementInfo.size());
  for (bool v : r.vOnlineAchievementInfo) o.B(v);
  o.Mark("AdLimitTimeDate");
  o.N(r.AdLimitTimeDate.size());
  for (auto d : r.AdLimitTimeDate) o.I64(d.Ticks);
  o.B(r.bReservedByte);
  o.N(r.m_vRuneInfoList.size());
  for (const auto& u : r.m_vRuneInfoList) o.I32(u.nRuneLevel), o.I32(u.nRuneValue);
  o.Mark("UniqueID");
  o.N(r.UniqueID.size());
  for (char c : r.UniqueID) o.bytes.push_back(static_cast<uint8_t>(c));
  o.I32(r.nNowMissionIndex);
  o.I32(r.nNowMissionCompleteValue);
  o.Mark("ServerRealTime");
  o.B(r.ServerRealTime.has_value());
  if (r.ServerRealTime) o.I64(r.ServerRealTime->Ticks);
  o.Mark("vFairyLevelInfo");
  o.N(r.vFairyLevelInfo.size());
  for (const auto& f : r.vFairyLevelInfo) o.I32(f.nFiaryType), o.I32(f.nFiarySkillType), o.I32(f.nFairyNowLevel);
  o.I32(r.BossTicket);
  o.I32(r.CreateTicketTime);
  o.N(r.vWorldBossStageData.size());
  for (const auto& s : r.vWorldBossStageData) o.I64(s.nBestScore), o.I32(s.nBestStep), o.B(s.bStageClearFlag);
  o.B(r.PurchaseFlag);
  o.I64(r.FreeHeartFactoryDate.Ticks);
  o.I32(r.sFreeHeartFactoryTodayCount);
  o.Mark("FreeHeartFactoryWaitDate");
  o.I64(r.FreeHeartFactoryWaitDate.Ticks);
  return o;
}

Bytes WithTrailer(Bytes body) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EXPECT_EQ(EVP_Digest(body.data(), body.size(), digest, &length, EVP_sha256(), nullptr), 1);
  const Bytes magic = {'Q', 'B', 'c', 'k'};
  body.insert(body.end(), magic.begin(), magic.end());
  body.insert(body.end(), digest, digest + 8);
  return body;
}

void PutI32(Bytes& bytes, size_t at, int32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

TEST(SaveCodec, WritesTheLayoutExactlyWithItsTrailer) {
  SaveRecord withId = savetool::SampleRecord(8);
  withId.UniqueID = "abc";
  SaveRecord noClock = savetool::SampleRecord(4);
  ASSERT_FALSE(noClock.ServerRealTime.has_value());
  for (const SaveRecord& r : {SaveRecord{}, withId, noClock, savetool::SampleRecord(10)}) {
    const Layout ref = Reference(r);
    EXPECT_EQ(data::Serialize(r).value(), WithTrailer(ref.bytes));
  }
  // The edge cases of the layout, spelled out.
  const Layout id = Reference(withId);
  EXPECT_EQ(Bytes(id.bytes.begin() + id.at.at("UniqueID"), id.bytes.begin() + id.at.at("UniqueID") + 7),
            (Bytes{3, 0, 0, 0, 'a', 'b', 'c'}));
  const Layout fresh = Reference(SaveRecord{});
  EXPECT_EQ(fresh.bytes[fresh.at.at("UniqueID")], 0);
  const Layout clock = Reference(noClock);
  EXPECT_EQ(clock.bytes[clock.at.at("ServerRealTime")], 0);
  EXPECT_EQ(clock.at.at("vFairyLevelInfo"), clock.at.at("ServerRealTime") + 1);
}

TEST(SaveCodec, RecordsRoundTripToTheSameBytes) {
  for (int64_t n = 0; n < 60; ++n) {
    const SaveRecord r = n == 0 ? SaveRecord{} : savetool::SampleRecord(n);
    const Bytes once = data::Serialize(r).value();
    const std::optional<SaveRecord> back = data::Deserialize(once);
    ASSERT_TRUE(back.has_value()) << n;
    EXPECT_EQ(*back, r) << n;
    EXPECT_EQ(data::Serialize(*back).value(), once) << n;
  }
}

TEST(SaveCodec, ReadsFilesWithoutTrailerAndRefusesOtherTrailingBytes) {
  const SaveRecord r = savetool::SampleRecord(21);
  const Bytes body = Reference(r).bytes;
  const Bytes full = data::Serialize(r).value();
  Bytes zeroFill = body;
  zeroFill.resize(body.size() + 11, 0);
  Bytes junk = body;
  junk.push_back(7);
  Bytes wrongDigest = full;
  wrongDigest.back() ^= 1;
  Bytes trailerThenMore = full;
  trailerThenMore.push_back(0);
  struct Case {
    const char* name;
    Bytes bytes;
    bool loads;
  };
  for (const Case& c :
       {Case{"older writer, no trailer", body, true}, Case{"zero fill after the last field", zeroFill, true},
        Case{"a stray byte", junk, false}, Case{"trailer does not match", wrongDigest, false},
        Case{"bytes after the trailer", trailerThenMore, false}}) {
    std::string error;
    const std::optional<SaveRecord> back = data::Deserialize(c.bytes, &error);
    EXPECT_EQ(back.has_value(), c.loads) << c.name << ": " << error;
    if (back) {
      EXPECT_EQ(*back, r) << c.name;
    }
  }
}

TEST(SaveCodec, BoundsEveryCountLengthAndDateFromTheFile) {
  const SaveRecord base = savetool::SampleRecord(33);
  const Layout ref = Reference(base);
  struct Case {
    const char* name;
    Bytes plain;
    const char* field;  // named in the reason
  };
  std::vector<Case> cases;
  Bytes huge = ref.bytes;
  PutI32(huge, ref.at.at("m_vStoryData"), 0x7FFFFFFF);
  cases.push_back({"story count beyond the data", huge, "m_vStoryData"});
  Bytes negative = ref.bytes;
  PutI32(negative, ref.at.at("m_vStoryData"), -1);
  cases.push_back({"negative count", negative, "m_vStoryData"});
  Bytes idTooLong = ref.bytes;
  PutI32(idTooLong, ref.at.at("UniqueID"), 5000);
  idTooLong.insert(idTooLong.begin() + ref.at.at("UniqueID") + 4, 5000, 'x');
  cases.push_back({"id longer than any id", idTooLong, "UniqueID"});
  Bytes badDate = ref.bytes;
  for (int i = 0; i < 8; ++i) badDate[ref.at.at("FreeHeartFactoryWaitDate") + i] = 0xFF;  // -1
  cases.push_back({"date before year 1", badDate, "FreeHeartFactoryWaitDate"});
  SaveRecord pastEnd = base;
  pastEnd.FreeHeartFactoryWaitDate.Ticks = data::kMaxSavedDateTicks + 1;
  cases.push_back({"date after year 9999", Reference(pastEnd).bytes, "FreeHeartFactoryWaitDate"});
  SaveRecord sixBuffs = base;
  sixBuffs.m_vStoreBuffData.push_back({});
  cases.push_back({"six timed buffs", Reference(sixBuffs).bytes, "m_vStoreBuffData"});
  SaveRecord sixRunes = base;
  sixRunes.m_vRuneInfoList.push_back({});
  cases.push_back({"six runes", Reference(sixRunes).bytes, "m_vRuneInfoList"});
  SaveRecord sixWaits = base;
  sixWaits.AdLimitTimeDate.push_back({});
  cases.push_back({"six advertisement waits", Reference(sixWaits).bytes, "AdLimitTimeDate"});
  for (const Case& c : cases) {
    for (const Bytes& plain : {c.plain, WithTrailer(c.plain)}) {
      std::string error;
      EXPECT_FALSE(data::Deserialize(plain, &error).has_value()) << c.name;
      EXPECT_NE(error.find(c.field), std::string::npos) << c.name << ": " << error;
    }
  }
  // The writer refuses what the reader would: the game never writes a file it cannot read.
  for (const SaveRecord& r : {sixBuffs, sixRunes, sixWaits, pastEnd}) EXPECT_FALSE(data::Serialize(r).has_value());
  SaveRecord longId = base;
  longId.UniqueID.assign(data::kMaxSavedTextBytes + 1, 'x');
  EXPECT_FALSE(data::Serialize(longId).has_value());
}

TEST(SaveCodec, EveryTruncationIsRefusedOrWhole) {
  const SaveRecord r = savetool::SampleRecord(77);
  const Bytes plain = data::Serialize(r).value();
  const Bytes cipherText = qbtest::Enciphered(r);
  const data::SaveFitLimits limits{1000, 1000, 1000, 1000};
  for (size_t n = 0; n < plain.size(); ++n) {
    const std::optional<SaveRecord> back = data::Deserialize(std::span(plain).first(n));
    if (back) {
      EXPECT_EQ(*back, r) << "plaintext cut at " << n;  // only the trailer was cut off
    }
  }
  for (size_t n = 0; n < cipherText.size(); ++n) {
    const data::StagedRead read = data::ReadCurrentFormat(std::span(cipherText).first(n), limits);
    EXPECT_FALSE(read.record.has_value()) << "cipher text cut at " << n;
  }
}

TEST(SaveCodec, EveryBitFlipIsRefused) {
  const SaveRecord r = savetool::SampleRecord(91);
  const Bytes plain = data::Serialize(r).value();
  const Bytes cipherText = qbtest::Enciphered(r);
  const data::SaveFitLimits limits{1000, 1000, 1000, 1000};
  std::mt19937 rng(12345);
  for (int trial = 0; trial < 4000; ++trial) {
    const bool enciphered = trial % 2 == 0;
    Bytes damaged = enciphered ? cipherText : plain;
    const int flips = trial % 7 == 0 ? 1 + static_cast<int>(rng() % 8) : 1;
    for (int f = 0; f < flips; ++f) damaged[rng() % damaged.size()] ^= static_cast<uint8_t>(1u << (rng() % 8));
    if (damaged == (enciphered ? cipherText : plain)) continue;
    // Any change to the bytes changes the record or its trailer, so none may load.
    const std::optional<SaveRecord> back =
        enciphered ? data::ReadCurrentFormat(damaged, limits).record : data::Deserialize(damaged);
    EXPECT_FALSE(back.has_value()) << "trial " << trial;
  }
}

TEST(SaveCodec, OlderLayoutReadsAsFarAsItsExtent) {
  data::OlderSaveRecord older;
  older.record = savetool::SampleRecord(5);
  older.m_strCouponDataMD5 = "0123456789abcdef0123456789abcdef";
  older.vCouponUseData = {"SPRING", "ABC"};
  older.bHasLateFields = true;
  const Bytes file = data::SerializeOlder(older, data::OlderSaveExtent::File).value();
  // What the older reader does not restore keeps the new-game value.
  data::OlderSaveRecord expected = older;
  const SaveRecord fresh;
  expected.record.m_vRuneInfoList = fresh.m_vRuneInfoList;
  expected.record.UniqueID.clear();
  expected.record.nNowMissionIndex = expected.record.nNowMissionCompleteValue = 0;
  expected.record.ServerRealTime.reset();
  expected.record.vFairyLevelInfo.clear();
  expected.record.vWorldBossStageData.clear();
  expected.record.PurchaseFlag = false;
  EXPECT_EQ(data::DeserializeOlder(file, data::OlderSaveExtent::File).value(), expected);

  const Bytes cloud = data::SerializeOlder(older, data::OlderSaveExtent::CloudSnapshot).value();
  const data::OlderSaveRecord fromCloud = data::DeserializeOlder(cloud, data::OlderSaveExtent::CloudSnapshot).value();
  EXPECT_FALSE(fromCloud.bHasLateFields);
  EXPECT_EQ(fromCloud.vCouponUseData, older.vCouponUseData);
  EXPECT_EQ(fromCloud.record.BossTicket, 0);
  EXPECT_FALSE(data::DeserializeOlder(cloud, data::OlderSaveExtent::File).has_value());  // ends early
}

}  // namespace
