// The settings window and the cloud-save confirmation from the game's own templates: what
// they show of the player state, the switches and where each button leads.
#include <memory>
#include <string>
#include <vector>

#include "../data/progress_fakes.h"
#include "data/ports/social_service.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/template.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_test_driver.h"
#include "popup_window_fixture.h"
#include "framework/popup/popup_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/text_manager.h"
#include "popups/preferences_popup.h"
#include "popups/save_data_popup.h"
#include "popups/text_popup.h"

namespace {

using DefineEnum::OrvCountryCode;
using DefineEnum::PopupAddType;
using DefineEnum::PopupType;
using engine::GameObject;
using OrvSound::eSound;

constexpr const char* kWindow = "PreferencesPopup2(Clone)/Window/";

class SettingsTest : public poptest::PopupWindowTest {
 public:
  void SetUp() override {
    PopupWindowTest::SetUp();
    dm->ProgressPorts.social = social;
    dm->ProgressPorts.hud = hud;
    sound = OrvSound::SoundManager::instance();
    sound->Initialize();
  }
  PreferencesPopup* OpenSettings() {
    GameObject* g = pm->CreatePopup(PopupType::PreferencesPopup2, PopupAddType::Overlap);
    Frames(30);
    return g ? g->GetComponent<PreferencesPopup>() : nullptr;
  }
  std::vector<std::string> MusicPlays() const {
    std::vector<std::string> out;
    for (const auto& c : recorder->calls())
      if (c.kind == engine::AudioCall::Kind::Play && c.settings.loop) out.push_back(c.settings.clip);
    return out;
  }
  bool TopIsTextPopup() const { return TopIs<TextPopup>(); }
  static bool Active(const engine::Handle<GameObject>& g) { return g.get() && g->activeSelf(); }
  // On: its On objects shown, its Off ones hidden and the switch in "ui_setting_6".
  static void ExpectSwitch(const engine::Handle<GameObject>& onLabel, const engine::Handle<GameObject>& offLabel,
                           const engine::Handle<GameObject>& onSprite, const engine::Handle<GameObject>& offSprite,
                           const engine::Handle<engine::ui::Sprite>& sprite, bool on, const char* which) {
    EXPECT_EQ(Active(onLabel), on) << which;
    EXPECT_EQ(Active(onSprite), on) << which;
    EXPECT_EQ(Active(offLabel), !on) << which;
    EXPECT_EQ(Active(offSprite), !on) << which;
    ASSERT_TRUE(sprite.get()) << which;
    const std::string name = on ? "ui_setting_6" : "ui_setting_5";
    EXPECT_EQ(sprite->spriteName(), name) << which;
    auto* button = sprite->gameObject()->GetComponent<engine::ui::Button>();
    ASSERT_TRUE(button) << which;
    EXPECT_EQ(button->normalSprite(), name) << which;
  }
  static void ExpectSwitches(const PreferencesPopup& p, bool music, bool effects, bool push) {
    ExpectSwitch(p.BGMOnLabel, p.BGMOffLabel, p.BGMOnSprite, p.BGMOffSprite, p.BGMSprite, music, "music");
    ExpectSwitch(p.SoundOnLabel, p.SoundOffLabel, p.SoundOnSprite, p.SoundOffSprite, p.SoundSprite, effects, "sound");
    ExpectSwitch(p.PushOnLabel, p.PushOffLabel, p.PushOnSprite, p.PushOffSprite, p.PushSprite, push, "push");
  }
  void CloseAll() {
    pm->CloseAllPopup();
    Frames(30);
  }

  OrvSound::SoundManager* sound = nullptr;
  std::shared_ptr<data::RecordingSocialService> social = std::make_shared<data::RecordingSocialService>();
  std::shared_ptr<dmtest::FakeProgressHud> hud = std::make_shared<dmtest::FakeProgressHud>();
};

TEST_F(SettingsTest, ShowsTheCaptionsTheIdAndTheSwitchesOfThePlayerState) {
  dm->UniqueID = "QB-12345";
  const struct {
    bool music, effects, push;
  } states[] = {{true, true, true}, {false, true, false}, {true, false, true}, {false, false, false}};
  for (const auto& s : states) {
    dm->m_bBGMFlag = s.music;
    dm->m_bSoundFlag = s.effects;
    dm->m_bPushNotificationFlag = s.push;
    auto* p = OpenSettings();
    ASSERT_TRUE(p);
    ExpectSwitches(*p, s.music, s.effects, s.push);
    EXPECT_EQ(p->ePopupAniType, DefineEnum::PopupAnimationType::Scale2);
    EXPECT_EQ(p->TitleLabel->text(), "Settings");
    EXPECT_EQ(p->BGMLabel->text(), "Music");
    EXPECT_EQ(p->SoundLabel->text(), "Sound");
    EXPECT_EQ(p->NotiLabel->text(), "Notifications");
    EXPECT_EQ(p->SaveDataLabel->text(), "Cloud Save");
    EXPECT_EQ(p->LoadDataLabel->text(), "Cloud Load");
    for (const auto* label : {&p->MagicStoneLabel, &p->RankingLabel, &p->AchievementLabel, &p->ReviewLabel,
                              &p->CouponLabel})
      EXPECT_FALSE((*label)->text().empty());
    EXPECT_EQ(p->IDLabel->text(), "ID : QB-12345");
    CloseAll();
  }
  dm->UniqueID.clear();
  auto* p = OpenSettings();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->IDLabel->text(), "ID : ");
}

TEST_F(SettingsTest, TheLanguageLineShowsTheLanguageInItsOwnScript) {
  const std::pair<OrvCountryCode, std::string> languages[] = {
      {OrvCountryCode::US, "English"}, {OrvCountryCode::FR, "Français"}, {OrvCountryCode::ES, "Español"},
      {OrvCountryCode::KR, "한국어"},  {OrvCountryCode::JP, "日本語"},   {OrvCountryCode::CN, "简体中文"},
      {OrvCountryCode::TW, "繁體中文"},
  };
  for (const auto& [code, name] : languages) {
    dm->m_eCountryCode = code;
    auto* p = OpenSettings();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->LanguageLabel->text(), name);
    CloseAll();
  }
  // A code that is no language leaves the template's text.
  dm->m_eCountryCode = OrvCountryCode::None;
  auto* p = OpenSettings();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->LanguageLabel->text(), "");
}

TEST_F(SettingsTest, MusicFollowsTheWaveAndItsSwitch) {
  const std::pair<int32_t, std::string> cases[] = {{498, "Sound/bgm1"}, {499, "Sound/bgm2"}};
  for (const auto& [wave, track] : cases) {
    dm->m_bBGMFlag = false;
    dm->m_nNowWave = wave;
    ASSERT_TRUE(OpenSettings());
    recorder->ClearCalls();
    ASSERT_TRUE(Click(std::string(kWindow) + "BGMButton"));
    EXPECT_TRUE(dm->m_bBGMFlag);
    EXPECT_EQ(MusicPlays(), std::vector<std::string>{track}) << "wave " << wave;
    EXPECT_TRUE(sound->m_AudioBGM->isPlaying());
    auto* p = pm->TopPopup() ? pm->TopPopup()->gameObject()->GetComponent<PreferencesPopup>() : nullptr;
    ASSERT_TRUE(p);
    EXPECT_EQ(p->BGMSprite->spriteName(), "ui_setting_6");

    ASSERT_TRUE(Click(std::string(kWindow) + "BGMButton"));
    EXPECT_FALSE(dm->m_bBGMFlag);
    EXPECT_FALSE(sound->m_AudioBGM->isPlaying());
    EXPECT_EQ(p->BGMSprite->spriteName(), "ui_setting_5");
    EXPECT_TRUE(Active(p->BGMOffLabel));
    CloseAll();
  }
}

TEST_F(SettingsTest, SoundOffStopsTheEffectsAndLeavesTheMusic) {
  dm->m_bSoundFlag = true;
  sound->PlayBGM(eSound::GameBGM);
  sound->PlaySound(eSound::gold_get, true, 0.2f, 1);
  ASSERT_TRUE(OpenSettings());
  ASSERT_TRUE(Click(std::string(kWindow) + "SoundButton"));
  EXPECT_FALSE(dm->m_bSoundFlag);
  for (const auto& source : sound->m_AudioSource)
    if (source.get()) {
      EXPECT_FALSE(source->isPlaying());
    }
  EXPECT_TRUE(sound->m_AudioBGM->isPlaying());
  EXPECT_TRUE(dm->m_bBGMFlag);

  // Notifications only flip their flag; nothing else changes.
  recorder->ClearCalls();
  ASSERT_TRUE(Click(std::string(kWindow) + "PushButton"));
  EXPECT_FALSE(dm->m_bPushNotificationFlag);
  ASSERT_TRUE(Click(std::string(kWindow) + "PushButton"));
  EXPECT_TRUE(dm->m_bPushNotificationFlag);
  EXPECT_TRUE(recorder->calls().empty());
  EXPECT_FALSE(dm->m_bSoundFlag);
}

TEST_F(SettingsTest, SignedOutCloudSaveAndLoadAskForTheSignIn) {
  social->SetSignedIn(false);
  for (const char* button : {"SaveDataButton", "LoadDataButton"}) {
    ASSERT_TRUE(OpenSettings());
    ASSERT_TRUE(Click(std::string(kWindow) + button));
    EXPECT_TRUE(TopIsTextPopup()) << button;
    EXPECT_NE(TopPopupText().find("Please sign in to the game service first."), std::string::npos) << button;
    EXPECT_TRUE(pm->IsActivePopup(PopupType::PreferencesPopup2)) << "the settings stay beneath";
    CloseAll();
  }
  EXPECT_TRUE(social->requests.empty());
  EXPECT_FALSE(pm->IsActivePopup(PopupType::SaveDataPopup));
}

TEST_F(SettingsTest, SignedInSaveAsksFirstAndLoadOpensThePicker) {
  social->SetSignedIn(true);
  ASSERT_TRUE(OpenSettings());
  ASSERT_TRUE(Click(std::string(kWindow) + "SaveDataButton"));
  ASSERT_TRUE(pm->IsActivePopup(PopupType::SaveDataPopup));
  EXPECT_TRUE(social->requests.empty()) << "nothing is saved before the confirmation";
  EXPECT_FALSE(TopIsTextPopup());
  CloseAll();

  ASSERT_TRUE(OpenSettings());
  ASSERT_TRUE(Click(std::string(kWindow) + "LoadDataButton"));
  EXPECT_EQ(social->requests, std::vector<std::string>{"CloudDataLoad"});
  EXPECT_FALSE(TopIsTextPopup());
}

TEST_F(SettingsTest, TheServiceButtonsReachTheOnlineService) {
  social->SetSignedIn(true);
  ASSERT_TRUE(OpenSettings());
  for (const char* button : {"RankingButton", "AchievementButton", "LoginButton"})
    ASSERT_TRUE(Click(std::string(kWindow) + button));
  EXPECT_EQ(social->requests, (std::vector<std::string>{"ShowLeaderboard", "ShowAchievement", "Login"}));
  EXPECT_TRUE(pm->IsActivePopup(PopupType::PreferencesPopup2));
}

TEST_F(SettingsTest, TheStoreButtonGoesToTheStoreTabAndClosesEveryPopup) {
  ASSERT_TRUE(OpenSettings());
  social->SetSignedIn(true);
  ASSERT_TRUE(Click(std::string(kWindow) + "SaveDataButton"));  // a second popup on top
  ASSERT_TRUE(pm->IsActivePopup(PopupType::SaveDataPopup));
  pm->CloseAllPopup();
  Frames(30);
  ASSERT_TRUE(OpenSettings());
  ASSERT_TRUE(Click(std::string(kWindow) + "MagicStoneButton"));
  EXPECT_EQ(hud->gotoStore, 1);
  EXPECT_EQ(pm->PopupOpenCount(), 0);
}

TEST_F(SettingsTest, TheReviewButtonOpensTheGamesStorePage) {
  ASSERT_TRUE(OpenSettings());
  ASSERT_TRUE(Click(std::string(kWindow) + "ReviewButton"));
  EXPECT_EQ(backend->openedUrls(), std::vector<std::string>{"market://details?id=com.marrowby.quillbarrow"});
  EXPECT_TRUE(pm->IsActivePopup(PopupType::PreferencesPopup2));
}

TEST_F(SettingsTest, CloseButtonAndBackKeyClose) {
  ASSERT_TRUE(OpenSettings());
  ASSERT_TRUE(Click(std::string(kWindow) + "CloseButton"));
  EXPECT_EQ(pm->PopupOpenCount(), 0);
  ASSERT_TRUE(OpenSettings());
  EXPECT_TRUE(pm->AndroidBackKeyPopupCheck());
  Frames(30);
  EXPECT_EQ(pm->PopupOpenCount(), 0);
}

// Only the title label is required: a window made without the other labels still opens
// and still works its switches.
TEST_F(SettingsTest, ATemplateWithoutTheOptionalLabelsOpens) {
  std::vector<std::string> errors;
  const auto t = engine::templates::Template::Parse("Bare.json", R"({
    "name": "BareSettings",
    "components": [ { "type": "Panel", "depth": 15 },
      { "type": "PreferencesPopup", "TitleLabel": "Title", "m_Panel": "" } ],
    "children": [ { "name": "Title", "components": [
      { "type": "Label", "font": "Font/NanumGothic", "fontSize": 30, "width": 300, "height": 50 } ] } ] })",
                                                    &errors);
  ASSERT_TRUE(t) << (errors.empty() ? "" : errors.front());
  dm->m_bBGMFlag = false;
  GameObject* g = engine::templates::Instantiate(*t);
  ASSERT_TRUE(g);
  auto* p = g->GetComponent<PreferencesPopup>();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->TitleLabel->text(), "Settings");
  p->BGMButtonClick();
  p->SoundButtonClick();
  p->NotiButtonClick();
  EXPECT_TRUE(dm->m_bBGMFlag);
  Frames(2);
}

TEST_F(SettingsTest, SaveConfirmationStartsTheCloudSaveAndStaysOpen) {
  GameObject* g = pm->CreatePopup(PopupType::SaveDataPopup, PopupAddType::Overlap);
  Frames(30);
  ASSERT_TRUE(g);
  auto* p = g->GetComponent<SaveDataPopup>();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->ePopupAniType, DefineEnum::PopupAnimationType::Scale2);
  EXPECT_FALSE(p->TextLabel->text().empty());
  EXPECT_EQ(p->OkLabel->text(), "OK");
  EXPECT_EQ(p->CancelLabel->text(), "Close");
  ASSERT_TRUE(Click("SaveDataPopup(Clone)/Window/OkButton"));
  EXPECT_EQ(social->requests, std::vector<std::string>{"ActionNewGameSaveRequest"});
  EXPECT_TRUE(pm->IsActivePopup(PopupType::SaveDataPopup));
  ASSERT_TRUE(Click("SaveDataPopup(Clone)/Window/CancelButton"));
  EXPECT_FALSE(pm->IsActivePopup(PopupType::SaveDataPopup));
  EXPECT_EQ(social->requests.size(), 1u);
}

}  // namespace
