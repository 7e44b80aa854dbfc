#include "data/define_enum.h"

#include <array>
#include <cstddef>

namespace DefineEnum {
namespace {

// Looks a value up in a name list that starts at `first`; out of range gives "".
template <std::size_t N>
const char* NameAt(const std::array<const char*, N>& names, int32_t first, int32_t value) {
  const int64_t i = static_cast<int64_t>(value) - first;
  if (i < 0 || i >= static_cast<int64_t>(N)) return "";
  return names[static_cast<std::size_t>(i)];
}

constexpr std::array<const char*, 34> kPopupTypeNames = {
    "EquipTextPopup",      "ExitPopup",           "TreasurePopup",    "PreferencesPopup",
    "PreferencesPopup2",   "BuffAdPopup",         "FairyChangePopup", "StoryPopup",
    "ReviewPopup",         "EmailSendPopup",      "PlayRewardPopup",  "GotoStorePopup",
    "EquipAdPopup",        "CouponPopup",         "CheetPopup",       "EquipmentMaterialPopup",
    "HudleRewardPopup",    "" /* 17 reserved */,  "GoldBuyPopup",     "SaveDataPopup",
    "AppUpdatePopup",      "ContinuePopup",       "CouponTextPopup",  "BackupLoadPopup",
    "LanguagePopup",       "RunePopup",           "RuneBuyPopup",     "ComebackMoneyPopup",
    "FairyUpgradePopup",   "BossStagePopup",      "BossResultPopup",  "BannerPopup",
    "FreeMagicStonePopup", "FreeMagicStonePopup2"};

constexpr std::array<const char*, 25> kMonsterTypeNames = {"SmallDevils",
                                                           "Normal",
                                                           "LongAttackArc",
                                                           "LongAttackStraight",
                                                           "GroundUp",
                                                           "SkyDown",
                                                           "DieWithFriendHeal",
                                                           "Poison",
                                                           "Stun",
                                                           "SwordMissileAbsorb",
                                                           "LongAttackYRandom",
                                                           "ShowNHide",
                                                           "Revival",
                                                           "Invinchible",
                                                           "Runner",
                                                           "SuperAttack",
                                                           "Escape",
                                                           "AngryMonster",
                                                           "EarthQuake",
                                                           "SuicideBombing",
                                                           "Healer",
                                                           "SmallDevil",
                                                           "EarthQuakeUpgrade",
                                                           "LongAttackSwordLock",
                                                           "SwordClear"};

constexpr std::array<const char*, 9> kAdsResultTypeNames = {
    "None", "Success", "Failed", "Loading", "LoadAfterPlay", "Ready", "LoadingFailed", "Play", "Playing"};

}  // namespace

const char* PopupTypeName(PopupType e) { return NameAt(kPopupTypeNames, 0, ToInt(e)); }

const char* MonsterTypeName(MonsterType e) {
  return NameAt(kMonsterTypeNames, ToInt(MonsterType::SmallDevils), ToInt(e));
}

const char* AdsResultTypeName(AdsResultType e) { return NameAt(kAdsResultTypeNames, 0, ToInt(e)); }

}  // namespace DefineEnum
