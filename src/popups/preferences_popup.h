#pragma once
// PreferencesPopup: the settings window of the battle screen ("Prefab/Popup/PreferencesPopup2").
// Three switches kept in the player state (music, sound, notifications), the player's id,
// the current language, and the ways to the store tab, the online service's screens, the
// cloud save and load, coupons, the language choice and the game's store page. It holds no
// state of its own and never saves: the switches go out with the game's next save.
#include <string>

#include "engine/core/handle.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/popup/popup_base.h"
#include "popups/store_page.h"

class PreferencesPopup : public OrvPopup::PopupBase {
  QB_COMPONENT(PreferencesPopup)
 public:
  static constexpr const char* kSwitchOnSprite = "ui_setting_6";
  static constexpr const char* kSwitchOffSprite = "ui_setting_5";
  static constexpr const char* kIdPrefix = "ID : ";
  static constexpr const char* kStorePage = popups::kGameStorePage;

  // Every label but TitleLabel may be missing from the template.
  engine::Handle<engine::ui::Label> BGMLabel, SoundLabel, NotiLabel;
  engine::Handle<engine::GameObject> BGMOnLabel, BGMOffLabel, BGMOnSprite, BGMOffSprite;
  engine::Handle<engine::ui::Sprite> BGMSprite;
  engine::Handle<engine::GameObject> SoundOnLabel, SoundOffLabel, SoundOnSprite, SoundOffSprite;
  engine::Handle<engine::ui::Sprite> SoundSprite;
  engine::Handle<engine::GameObject> PushOnLabel, PushOffLabel, PushOnSprite, PushOffSprite;
  engine::Handle<engine::ui::Sprite> PushSprite;
  engine::Handle<engine::ui::Label> ReviewLabel, MagicStoneLabel, RankingLabel, AchievementLabel, CouponLabel,
      SaveDataLabel, LoadDataLabel;
  engine::Handle<engine::ui::Label> TitleLabel;
  engine::Handle<engine::ui::Label> IDLabel;
  engine::Handle<engine::ui::Label> LanguageLabel;

  void InitializePopup() override;

  void BGMButtonClick();
  void SoundButtonClick();
  void NotiButtonClick();
  void MagicStoneButtonClick();
  void RankingButtonClick();
  void AchievementClick();
  void LoginButtonClick();
  void SaveDataClick();
  void LoadDataClick();
  void CouponButtonClick();
  void LanguageButtonClick();
  void ReviewButtonClick();

  void RemapReferences(const engine::CloneMap& map) override;

 private:
  struct Switch {
    engine::Handle<engine::GameObject>* onLabel;
    engine::Handle<engine::GameObject>* offLabel;
    engine::Handle<engine::GameObject>* onSprite;
    engine::Handle<engine::GameObject>* offSprite;
    engine::Handle<engine::ui::Sprite>* button;
  };
  Switch BGMSwitch() { return {&BGMOnLabel, &BGMOffLabel, &BGMOnSprite, &BGMOffSprite, &BGMSprite}; }
  Switch SoundSwitch() { return {&SoundOnLabel, &SoundOffLabel, &SoundOnSprite, &SoundOffSprite, &SoundSprite}; }
  Switch PushSwitch() { return {&PushOnLabel, &PushOffLabel, &PushOnSprite, &PushOffSprite, &PushSprite}; }
  static void ShowSwitch(const Switch& s, bool on);
  // Signed in: runs the cloud request; otherwise the "LoginPleaseText" text popup.
  static void CloudRequest(bool save);
};
