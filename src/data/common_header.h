#pragma once
// The game's tuning constants: balance numbers, timings, text formats, and the service
// settings of the installation.
//
// The constants never change, so they are static constexpr; rules may still read them
// through the instance (CommonHeader::GetInstance().StoryGap, or a cached pointer). Only
// AiSystemFlag is state, flipped by the battle scene, and AdBuffTime follows the language.
//
// The service settings (addresses, advertising and offer-wall identifiers, time servers)
// belong to the installation, not the game: they start empty or at public defaults and
// are overridden from the configuration through ApplySettings. They are never logged.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/define_enum.h"

class CommonHeader {
 public:
  // The one instance, made on first use.
  static CommonHeader& GetInstance();

  CommonHeader(const CommonHeader&) = delete;
  CommonHeader& operator=(const CommonHeader&) = delete;

  // ---- Formats, version and story spacing ----
  static constexpr std::string_view GoldFormat = "{0:#,##0}";
  static constexpr std::string_view TimeFormat = "{0:d2}:{1:d2}";
  static constexpr std::string_view HourTimeFormat = "{0:d2}:{1:d2}:{2:d2}";
  static constexpr int32_t GameVersion = 715;
  static constexpr int32_t StoryGap = 10;
  static constexpr float StoryExclamationIconActiveTime = 300.f;

  // ---- Skills ----
  static constexpr float SkillAttackUpTime = 60.f;
  static constexpr float IamJustAngryAlltheTime = 30.f;
  static constexpr float IamJustHungryAlltheTime = 60.f;
  static constexpr float SkillAttackSpeedUp = 2.f;
  static constexpr float SkillHeroDefUp = 2.f;
  static constexpr float SkillCriticalUp = 2.f;
  static constexpr float SkillCriticalPercentUp = 2.f;
  static constexpr int32_t AutoSkillAllDamageMonsterCount = 3;

  // ---- Touch input and the near-death achievement ----
  static constexpr float TouchAttackPossibleTickTime = 0.1f;
  static constexpr float TouchHealPossibleTickTime = 0.1f;
  static constexpr float DeathAfterLiveAchievementTime = 2.f;
  static constexpr float DeathAfterLiveAchievementPercentMin = 0.2f;
  static constexpr float DeathAfterLiveAchievementPercentMax = 0.5f;

  // ---- Equipment, store and treasure ----
  static constexpr int32_t UpgradeEquipCostToMagicStone = 30;
  static constexpr int32_t EquipAdAfterAddItemCount = 5;
  static constexpr float StoreBuyGoldAcc = 200.f;  // the store multiplies by its integer part
  static constexpr int32_t RuneMagicStone = 100;
  static constexpr int32_t TicketMagicStone = 10;
  static constexpr int32_t TreasureMakePercent = 5;
  static constexpr int32_t TreasureActiveMonsterNumber = 2;  // spawn position from 0
  static constexpr float TreasureAccGold = 10.f;
  static constexpr float TreasureMagicAccGold = 20.f;
  static constexpr int32_t TreasureMagicStoneOpenCost = 5;
  static constexpr int32_t RevivalMagicStoneCost = 5;
  // Read only by the equipment draw popup, which nothing opens.
  static constexpr int32_t BuyEquipCostToMagicStone = 1000;
  // Range (both ends included) of the store's rune gamble amount.
  struct FloatPair {
    float x;
    float y;
  };
  static constexpr FloatPair RuneGamblePercent{100.f, 500.f};

  // ---- Timed buffs ----
  // Base seconds one advertisement adds to a buff, by the language in force when asked.
  static constexpr int32_t AdBuffTime(DefineEnum::OrvCountryCode eCountryCode) {
    return eCountryCode == DefineEnum::OrvCountryCode::KR ? 180 : 120;
  }
  // Extra seconds per earlier purchase, indexed by StoreBuffType.
  static constexpr std::array<int32_t, 5> AddBuffTime{60, 60, 60, 60, 60};

  // ---- Hero stat growth ----
  static constexpr int32_t HeroStatAttackAcc = 12;
  static constexpr int32_t HeroStatSwordAttackAcc = 3;
  static constexpr int32_t HeroStatHPAcc = 450;
  static constexpr int32_t HeroStatDefAcc = 10;
  static constexpr float HeroStatCriticalPowerAcc = 0.3f;
  static constexpr int32_t HeroStatHealAcc = 10;
  static constexpr int32_t HeroUpgradeAttackAcc = 26;
  static constexpr int32_t HeroUpgradeSwordAttackAcc = 30;
  static constexpr int32_t HeroUpgradeHpAcc = 26;
  static constexpr int32_t HeroUpgradeDefAcc = 34;
  static constexpr int32_t HeroUpgradeHealAcc = 30;

  // ---- Hero effects from monsters, and the revival fairy ----
  static constexpr int32_t HeroStunPercent = 5;
  static constexpr float HeroStunTime = 2.f;
  static constexpr int32_t HeroPoisonPercent = 20;
  static constexpr float HeroPoisonHpPercent = 0.06f;
  static constexpr int32_t HeroSwordMissileAbsorbPercent = 5;
  static constexpr float RevivalCoolTime = 600.f;
  static constexpr bool HeroInvincibility = false;  // developer switch

  // ---- Monsters ----
  static constexpr float MonsterAccSpeed = 0.49f;
  static constexpr float MonsterScaleToGround = 0.04f;
  static constexpr float MonsterStraightMissileSpeed = 1.f;
  static constexpr int32_t MonsterInvinchiblePercent = 2;
  static constexpr float MosnterInvinchibleTime = 0.5f;
  static constexpr float MonsterSuperInvinchibleTime = 1.f;
  static constexpr int32_t MonsterRunnerCreatePercent = 20;
  static constexpr float MonsterRunnerSecond = 3.f;
  static constexpr float MonsterRunnerAcc = 2.f;
  static constexpr int32_t MonsterSuperAttackPercent = 8;
  static constexpr int32_t MonsterEscapePercent = 40;
  static constexpr int32_t MonsterAngryPercent = 30;
  static constexpr float MonsterAngryAttackAcc = 2.f;
  static constexpr float MonsterSuicideBombingHP = 0.1f;
  static constexpr int32_t MonsterSuicideBombingPercent = 100;
  static constexpr int32_t MonsterHealerPercent = 20;
  static constexpr int32_t DieWithFriendHealPercent = 10;
  static constexpr int32_t MonsterRevivalPercent = 10;
  static constexpr int32_t MonsterSmallMonsterPercent = 30;
  static constexpr int32_t MonsterSwordLock = 1;
  static constexpr int32_t MonsterSwordClear = 5;
  static constexpr int32_t CrazyMonsterPercent = 10;

  // ---- Monster growth by tier and boss factors ----
  static constexpr int32_t MonsterGoldMinAcc = 10;
  static constexpr int32_t MonsterGoldMaxAcc = 25;
  static constexpr float MonsterAttackRepeatValue1 = 0.4f;
  static constexpr float MonsterAttackRepeatValue6_11 = 0.025f;
  static constexpr float MonsterAttackRepeatValue16_17 = 0.11f;
  static constexpr float MonsterAttackRepeatValueOther = 0.02f;
  // Indexed by MonsterStrongType - 1 (Good, Better, Best).
  static constexpr std::array<float, 3> BossMonsterAttackAcc{3.f, 5.f, 7.f};
  static constexpr std::array<float, 3> BossMonsterHpAcc{7.f, 11.f, 20.f};
  static constexpr std::array<float, 3> BossMonstserScaleAcc{1.5f, 1.7f, 1.9f};
  static constexpr int32_t BossTicketCreateTime = 35;
  static constexpr int32_t BossClearWave = 20;

  // ---- Fairies ----
  static constexpr float FairyCriticalAttackChancePercent = 20.f;
  static constexpr float FairyCriticalAttackAddPercent = 2.f;
  static constexpr int32_t FairyAttackAccDamageCount = 10;
  static constexpr float FairyattackAccDamagePercent = 0.02f;
  static constexpr float FairyAttackAccGoldPercent = 10.f;
  static constexpr int32_t FairyHealAccCount = 15;
  static constexpr float FairyHealAccPercent = 0.01f;
  static constexpr int32_t FairyTipRepeatTime = 60;
  static constexpr int32_t FairyTipChildTime = 300;

  // ---- Automatic play ----
  bool AiSystemFlag = false;  // flipped at run time by the battle scene
  static constexpr bool AIBonusMissileFlag = false;
  static constexpr float AIHealMinPercent = 0.9f;
  static constexpr float AIAttackMaxPercent = 0.99f;
  static constexpr float AIAutoAchievementTime = 2.f;
  static constexpr float AIAutoStatUpgradeTime = 2.f;
  static constexpr float AIAutoEquipmenetUpgradeTime = 2.f;
  static constexpr float AIAutoBonusMissileTime = 0.1f;

  // ---- Runes: drop chances in percent ----
  static constexpr int32_t RuneSPercent = 2;
  static constexpr int32_t RuneCPercent = 2;
  static constexpr int32_t RuneEPercent = 2;
  static constexpr int32_t RuneAPercent = 5;
  static constexpr int32_t RuneHPercent = 5;

  // ---- Wave locks: highest wave at which lock cover i opens (11 is the boss button) ----
  static constexpr std::array<int32_t, 12> WaveLockLimit{3, 3, 6, 7, 9, 9, 11, 11, 15, 21, 31, 21};

  // ---- Daily magic-stone factory ----
  static constexpr int32_t FreeHeartFactoryRemainTime = 60;
  static constexpr int32_t FreeHeartFactoryDailyMaxCount = 10;
  static constexpr std::array<int32_t, 5> FreeMagicLottery{9000, 950, 40, 9, 1};  // sum 10,000
  static constexpr std::array<int32_t, 5> FreeMagicRewardValue{2, 5, 10, 20, 50};

  // ---- Service settings ----
  // Configuration keys and what they set:
  //   "server.base_url"      commonURL, the offer wall's game server: https:// address
  //                          (http:// only for localhost or 127.0.0.1), no query or
  //                          fragment; a trailing "/" is added. Empty (the default) leaves
  //                          the server off.
  //   "web.base_url"         WebURL, the web API server (sign-in, coupons), checked as
  //                          server.base_url. Empty (the default): no network.
  //   "ads.app_id"           MobileAdsInitKey
  //   "ads.interstitial_id"  InterstitialAdKey
  //   "ads.banner_id"        BannerAdKey
  //   "ads.reward_id"        RewardAdKey (rewarded-video unit)
  //   "ads.video_game_id"    VideoAdsGameId
  //   "offerwall.key"        OfferwallKey
  //   "offerwall.app"        OfferwallAppName, the "app" of the offer wall's reward request
  //                          (default "quillbarrow")
  //   "ntp.servers"          NtpServers: comma-separated host names, tried in order
  //   "promo.log_url"        PromoLogURL, the logging service of the banner click report,
  //                          checked as server.base_url. Empty (the default): no report.
  //   "promo.app_name"       PromoAppName, the report's appName
  //   "promo.label"          PromoLabelWord, the promoted game's word in the label
  //   "promo.store_url"      PromoStoreAddress, the promoted game's store page opened after
  //   "promo.package1".."5"  PromoPackage(1..5), the package names of the cross-promotion
  //                          window's five other games (letters, digits, '.', '_'); they
  //                          default to the five games the window shows
  // Identifiers default to empty (service off) and must be printable ASCII without spaces.
  static const std::string& commonURL();
  static const std::string& WebURL();
  static const std::string& MobileAdsInitKey();
  static const std::string& InterstitialAdKey();
  static const std::string& BannerAdKey();
  static const std::string& RewardAdKey();
  static const std::string& VideoAdsGameId();
  static const std::string& OfferwallKey();
  static const std::string& OfferwallAppName();
  static const std::vector<std::string>& NtpServers();
  static const std::string& PromoLogURL();
  static const std::string& PromoAppName();
  static const std::string& PromoLabelWord();
  static const std::string& PromoStoreAddress();
  // The package name of promoted game `slot` (1..5); "" for any other slot.
  static std::string PromoPackage(int32_t slot);

  using SettingLookup = std::function<std::optional<std::string>(std::string_view key)>;

  // Overrides the settings whose keys `lookup` answers. A value that fails its check is
  // ignored and the setting keeps what it had; the names (never the values) of such keys
  // are returned so the caller can warn.
  static std::vector<std::string> ApplySettings(const SettingLookup& lookup);

  // Puts every service setting back to its default.
  static void RestoreDefaultSettings();

 private:
  CommonHeader() = default;
};
