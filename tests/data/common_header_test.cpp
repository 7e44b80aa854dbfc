#include "data/common_header.h"

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <string>

using DefineEnum::OrvCountryCode;

namespace {

TEST(CommonHeader, GetInstanceIsOneObject) {
  CommonHeader& a = CommonHeader::GetInstance();
  a.AiSystemFlag = true;
  EXPECT_EQ(&a, &CommonHeader::GetInstance());
  EXPECT_TRUE(CommonHeader::GetInstance().AiSystemFlag);
  a.AiSystemFlag = false;
}

TEST(CommonHeader, ValuesOtherRulesDependOn) {
  struct Case {
    const char* name;
    double actual;
    double expected;
  };
  using CH = CommonHeader;
  const Case cases[] = {
      {"GameVersion", CH::GameVersion, 715},
      {"StoryGap", CH::StoryGap, 10},
      {"StoreBuyGoldAcc", CH::StoreBuyGoldAcc, 200},
      {"TreasureActiveMonsterNumber", CH::TreasureActiveMonsterNumber, 2},
      {"HeroStatHPAcc", CH::HeroStatHPAcc, 450},
      {"HeroUpgradeDefAcc", CH::HeroUpgradeDefAcc, 34},
      {"MonsterAttackRepeatValue6_11", CH::MonsterAttackRepeatValue6_11, 0.025f},
      {"BossMonsterHpAcc[Best]", CH::BossMonsterHpAcc[2], 20},
      {"BossMonstserScaleAcc[Good]", CH::BossMonstserScaleAcc[0], 1.5f},
      {"BossClearWave", CH::BossClearWave, 20},
      {"WaveLockLimit[10]", CH::WaveLockLimit[10], 31},
      {"WaveLockLimit[11]", CH::WaveLockLimit[11], 21},
      {"FairyHealAccCount", CH::FairyHealAccCount, 15},
      {"RuneAPercent", CH::RuneAPercent, 5},
      {"FreeMagicRewardValue[4]", CH::FreeMagicRewardValue[4], 50},
      {"RuneGamblePercent.y", CH::RuneGamblePercent.y, 500},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.name;
  EXPECT_EQ(std::accumulate(CH::FreeMagicLottery.begin(), CH::FreeMagicLottery.end(), 0), 10000);
  EXPECT_EQ(CH::GoldFormat, "{0:#,##0}");
}

TEST(CommonHeader, AdBuffTimeFollowsTheLanguage) {
  EXPECT_EQ(CommonHeader::AdBuffTime(OrvCountryCode::KR), 180);
  for (auto e : {OrvCountryCode::None, OrvCountryCode::US, OrvCountryCode::JP, OrvCountryCode::TW})
    EXPECT_EQ(CommonHeader::AdBuffTime(e), 120);
}

class CommonHeaderSettings : public ::testing::Test {
 protected:
  void TearDown() override { CommonHeader::RestoreDefaultSettings(); }

  static std::vector<std::string> Apply(const std::map<std::string, std::string>& config) {
    return CommonHeader::ApplySettings([&](std::string_view key) -> std::optional<std::string> {
      const auto it = config.find(std::string(key));
      if (it == config.end()) return std::nullopt;
      return it->second;
    });
  }
};

TEST_F(CommonHeaderSettings, DefaultsLeaveServicesOffAndUsePublicTimeServers) {
  EXPECT_EQ(CommonHeader::commonURL(), "");
  EXPECT_EQ(CommonHeader::OfferwallKey(), "");
  EXPECT_EQ(CommonHeader::RewardAdKey(), "");
  ASSERT_EQ(CommonHeader::NtpServers().size(), 7u);
  EXPECT_EQ(CommonHeader::NtpServers().front(), "pool.ntp.org");
}

TEST_F(CommonHeaderSettings, KnownKeysOverrideDefaults) {
  const auto rejected = Apply({{"server.base_url", "https://api.example.org/game"},
                               {"ads.app_id", "app-1"},
                               {"ads.interstitial_id", "inter-1"},
                               {"ads.banner_id", "banner-1"},
                               {"ads.reward_id", "reward-1"},
                               {"ads.video_game_id", "123456"},
                               {"offerwall.key", "k3y"},
                               {"ntp.servers", " a.example.org, ,b.example.org "}});
  EXPECT_TRUE(rejected.empty());
  EXPECT_EQ(CommonHeader::commonURL(), "https://api.example.org/game/");
  EXPECT_EQ(CommonHeader::MobileAdsInitKey(), "app-1");
  EXPECT_EQ(CommonHeader::InterstitialAdKey(), "inter-1");
  EXPECT_EQ(CommonHeader::BannerAdKey(), "banner-1");
  EXPECT_EQ(CommonHeader::RewardAdKey(), "reward-1");
  EXPECT_EQ(CommonHeader::VideoAdsGameId(), "123456");
  EXPECT_EQ(CommonHeader::OfferwallKey(), "k3y");
  EXPECT_EQ(CommonHeader::NtpServers(), (std::vector<std::string>{"a.example.org", "b.example.org"}));
}

TEST_F(CommonHeaderSettings, LocalPlainHttpIsAllowed) {
  EXPECT_TRUE(Apply({{"server.base_url", "http://127.0.0.1:8080/"}}).empty());
  EXPECT_EQ(CommonHeader::commonURL(), "http://127.0.0.1:8080/");
}

TEST_F(CommonHeaderSettings, BadValuesAreRejectedByKeyAndKeepTheOldValue) {
  Apply({{"server.base_url", "https://good.example.org/"}, {"ads.app_id", "good"}});
  struct Case {
    const char* key;
    const char* value;
  };
  const Case bad[] = {
      {"server.base_url", "http://remote.example.org/"},  // reward requests in clear
      {"server.base_url", "ftp://x.example.org/"},
      {"server.base_url", "https:///path"},
      {"server.base_url", "https://x.example.org/?a=1"},
      {"server.base_url", "https://x.example.org/a b"},
      {"ads.app_id", "has space"},
      {"ads.app_id", "line\nbreak"},
      {"ntp.servers", " , "},
      {"ntp.servers", "ok.example.org,bad host"},
  };
  for (const Case& c : bad) {
    EXPECT_EQ(Apply({{c.key, c.value}}), std::vector<std::string>{c.key}) << c.key << " " << c.value;
  }
  EXPECT_EQ(CommonHeader::commonURL(), "https://good.example.org/");
  EXPECT_EQ(CommonHeader::MobileAdsInitKey(), "good");
  EXPECT_EQ(CommonHeader::NtpServers().size(), 7u);
}

// The web API's address is its own setting, checked by the same rule as the game server's.
TEST_F(CommonHeaderSettings, WebAddressIsSeparateFromTheGameServer) {
  EXPECT_EQ(CommonHeader::WebURL(), "");
  EXPECT_TRUE(Apply({{"web.base_url", "http://localhost:9000/api"}}).empty());
  EXPECT_EQ(CommonHeader::WebURL(), "http://localhost:9000/api/");
  EXPECT_EQ(CommonHeader::commonURL(), "");
  EXPECT_EQ(Apply({{"web.base_url", "http://10.0.0.2/"}}), std::vector<std::string>{"web.base_url"});
  EXPECT_EQ(Apply({{"web.base_url", "file:///etc/passwd"}}), std::vector<std::string>{"web.base_url"});
  EXPECT_EQ(CommonHeader::WebURL(), "http://localhost:9000/api/");
}

TEST_F(CommonHeaderSettings, EmptyValueSwitchesAServiceOff) {
  Apply({{"server.base_url", "https://good.example.org/"}});
  EXPECT_TRUE(Apply({{"server.base_url", ""}}).empty());
  EXPECT_EQ(CommonHeader::commonURL(), "");
}

}  // namespace
