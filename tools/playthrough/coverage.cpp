#include "coverage.h"

#include "framework/popup/popup_paths.h"

namespace playthrough {

namespace {
constexpr const char* kBuilding = "its screen is being built";
constexpr const char* kStoreTab = "opened from the store tab, being built";
}  // namespace

const std::vector<Reach>& Coverage() {
  static const std::vector<Reach> rows = {
      // Scenes and services.
      {"Logo scene", "logo", "", false},
      {"Title scene", "title", "", false},
      {"Battle scene", "touch-to-start", "", false},
      {"Sign-in (stand-in web server)", "title", "", false},
      {"Stand-in advertisement", "buff-ad", "", false},
      {"Save file (restart, packed save)", "restart", "", false},
      {"Network time (stand-in time server)", "", "answered in the window run only: headless it keeps silent", false},
      {"Coupon (stand-in web server)", "", "not played yet", false},
      {"Cloud save and load (online service)", "", "its stand-in is being built", false},
      {"Offer wall", "", "its stand-in is being built", false},
      {"Tutorial and welcome story", "welcome", "", false},
      {"Boss stage", "", "being built", false},
      // Popups.
      {"ExitPopup", "quit-confirmation", ""},
      {"TreasurePopup", "", "a chest comes with one wave in twenty: its step is not yet stable in a short run"},
      {"PreferencesPopup", "", "the older settings window: nothing opens it"},
      {"PreferencesPopup2", "settings", ""},
      {"BuffAdPopup", "buff-ad", ""},
      {"FairyChangePopup", "", kBuilding},
      {"StoryPopup", "welcome", ""},
      {"KindReviewPopup", "", "the review prompts come after won waves from wave 20; not played yet"},
      {"EmailSendPopup", "", "the older review popup: nothing opens it"},
      {"PlayRewardPopup", "play-reward", ""},
      {"GotoStorePopup", "", kBuilding},
      {"EquipAdPopup", "", kBuilding},
      {"CouponPopup", "", "opened from the settings' coupon button; not played yet"},
      {"CheetPopup", "", "the developer panel: only with the developer setting"},
      {"EquipmentMaterialPopup", "", kBuilding},
      {"HudleRewardPopup", "hurdle-reward", ""},
      {"GoldBuyPopup", "", kStoreTab},
      {"SaveDataPopup", "", "the cloud save: the online service's stand-in is being built"},
      {"AppUpdatePopup", "", "the sign-in's update notice: not played yet"},
      {"ContinuePopup", "", kBuilding},
      {"CouponTextPopup", "", "the coupon's result: not played yet"},
      {"BackupLoadPopup", "", "the title's backup button: not played yet"},
      {"LanguagePopup", "", "opened from the settings: not played yet"},
      {"RunePopup", "", kBuilding},
      {"RuneBuyPopup", "", kBuilding},
      {"OfflineMoneyPopup", "", "come-back gold needs the application paused for minutes against the time server"},
      {"FairyUpgradePopup", "", kBuilding},
      {"BossStagePopup", "", "boss mode is being built"},
      {"BossResultPopup", "", "boss mode is being built"},
      {"BannerPopup", "", "comes by itself at a scene start from wave 10 and is closed as the game is played on; no step of its own yet"},
      {"FreeMagicStonePopup", "free-magic-stones", ""},
      {"FreeMagicStonePopup2", "free-magic-stones", ""},
      {"EquipTextPopup", "", "has no window of its own (the equipment's text popup)"},
      // Tabs.
      {"CharacterTab", "character-tab", ""},
      {"SkillTab", "skill-tab", ""},
      {"AchievementTab", "achievement-tab", ""},
      {"StoryTab", "story-tab", ""},
      {"EquipmentTab", "", "the equipment tab is being built"},
      {"StoreTab", "", "the store tab is being built"},
  };
  return rows;
}

std::string PopupWindowName(DefineEnum::PopupType type) {
  if (type == DefineEnum::PopupType::EquipTextPopup) return "EquipTextPopup";
  const std::string path = OrvPopup::PopupTemplatePath(type);
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::vector<std::string> KindsWithoutRow() {
  std::vector<std::string> missing;
  for (int i = 0; i < DefineEnum::ToInt(DefineEnum::PopupType::Max); ++i) {
    const auto type = static_cast<DefineEnum::PopupType>(i);
    if (!OrvPopup::IsKnownPopupType(type)) continue;  // the reserved value
    const std::string name = PopupWindowName(type);
    bool found = false;
    for (const Reach& r : Coverage()) found |= r.what == name;
    if (!found) missing.push_back(name);
  }
  return missing;
}

}  // namespace playthrough
