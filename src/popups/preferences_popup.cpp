#include "popups/preferences_popup.h"

#include "data/data_manager.h"
#include "engine/core/application.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "engine/ui/button.h"
#include "framework/util/util.h"
#include "framework/popup/popup_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/text/text_manager.h"
#include "framework/util/existing_data_manager.h"
#include "popups/language_names.h"
#include "popups/popup_labels.h"

using DefineEnum::PopupAddType;
using DefineEnum::PopupType;
using DefineEnum::SocialType;

namespace {

std::shared_ptr<data::ISocialService> Social() {
  const DataManager* dm = framework::ExistingDataManager();
  return dm ? dm->ProgressPorts.social.lock() : nullptr;
}

void Open(PopupType type) {
  if (OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance()) pm->CreatePopup(type, PopupAddType::Overlap);
}

void Activate(const engine::Handle<engine::GameObject>& g, bool on) {
  if (engine::GameObject* o = g.get()) o->SetActive(on);
}

}  // namespace

void PreferencesPopup::InitializePopup() {
  m_MeObject = engine::MakeHandle(gameObject());
  SetAppearAnimationType(DefineEnum::PopupAnimationType::Scale2);

  if (const DataManager* dm = framework::ExistingDataManager()) {
    ShowSwitch(BGMSwitch(), dm->m_bBGMFlag);
    ShowSwitch(SoundSwitch(), dm->m_bSoundFlag);
    ShowSwitch(PushSwitch(), dm->m_bPushNotificationFlag);
  }
  if (engine::ui::Label* id = IDLabel.get()) id->SetText(kIdPrefix + Util::GetUniqueID());

  popups::SetLabelText(BGMLabel, "Popup_Preferences_BGMText");
  popups::SetLabelText(SoundLabel, "Popup_Preferences_SoundText");
  popups::SetLabelText(NotiLabel, "Popup_Preferences_NotiText");
  popups::SetLabelText(MagicStoneLabel, "Popup_Preferences_StoneText");
  popups::SetLabelText(RankingLabel, "Popup_Preferences_RankingText");
  popups::SetLabelText(AchievementLabel, "Popup_Preferences_AchieveText");
  popups::SetLabelText(ReviewLabel, "Popup_Preferences_ReviewText");
  popups::SetLabelText(CouponLabel, "Popup_Preferences_CouponText");
  popups::SetLabelText(SaveDataLabel, "Popup_Preferences_SaveDataText");
  popups::SetLabelText(LoadDataLabel, "Popup_Preferences_LoadDataText");
  popups::SetLabelText(TitleLabel, "Popup_Preferences_Title");

  const DataManager* dm = framework::ExistingDataManager();
  const char* name = dm ? popups::LanguageOwnName(dm->m_eCountryCode) : nullptr;
  if (engine::ui::Label* language = LanguageLabel.get(); language && name) {
    language->SetText(name);
    if (auto* texts = OrvTextLanguage::TextManager::instance()) texts->SetFont(language);
  }
}

void PreferencesPopup::ShowSwitch(const Switch& s, bool on) {
  Activate(*s.onLabel, on);
  Activate(*s.onSprite, on);
  Activate(*s.offLabel, !on);
  Activate(*s.offSprite, !on);
  engine::ui::Sprite* sprite = s.button->get();
  if (!sprite) return;
  const char* name = on ? kSwitchOnSprite : kSwitchOffSprite;
  sprite->SetSpriteName(name);
  if (auto* button = sprite->gameObject()->GetComponent<engine::ui::Button>()) button->SetNormalSprite(name);
}

void PreferencesPopup::BGMButtonClick() {
  DataManager* dm = framework::ExistingDataManager();
  if (!dm) return;
  dm->m_bBGMFlag = !dm->m_bBGMFlag;
  ShowSwitch(BGMSwitch(), dm->m_bBGMFlag);
  OrvSound::SoundManager* sound = OrvSound::SoundManager::instance();
  if (!sound) return;
  if (dm->m_bBGMFlag)
    sound->PlayBGM(dm->m_nNowWave <= 498 ? OrvSound::eSound::GameBGM : OrvSound::eSound::GameBGM2);
  else
    sound->StopBGM();
}

void PreferencesPopup::SoundButtonClick() {
  DataManager* dm = framework::ExistingDataManager();
  if (!dm) return;
  dm->m_bSoundFlag = !dm->m_bSoundFlag;
  ShowSwitch(SoundSwitch(), dm->m_bSoundFlag);
  if (!dm->m_bSoundFlag)
    if (OrvSound::SoundManager* sound = OrvSound::SoundManager::instance()) sound->PlaySoundAllStop();
}

void PreferencesPopup::NotiButtonClick() {
  DataManager* dm = framework::ExistingDataManager();
  if (!dm) return;
  dm->m_bPushNotificationFlag = !dm->m_bPushNotificationFlag;
  ShowSwitch(PushSwitch(), dm->m_bPushNotificationFlag);
}

void PreferencesPopup::MagicStoneButtonClick() {
  if (const DataManager* dm = framework::ExistingDataManager())
    if (const auto hud = dm->ProgressPorts.hud.lock()) hud->GotoStore();
  if (OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance()) pm->CloseAllPopup();
}

void PreferencesPopup::RankingButtonClick() {
  if (const auto social = Social()) social->ShowLeaderboard(SocialType::OnlineService);
}

void PreferencesPopup::AchievementClick() {
  if (const auto social = Social()) social->ShowAchievement(SocialType::OnlineService);
}

void PreferencesPopup::LoginButtonClick() {
  if (const auto social = Social()) social->Login(SocialType::OnlineService);
}

void PreferencesPopup::CloudRequest(bool save) {
  const auto social = Social();
  if (social && social->IsSignedIn()) {
    if (save)
      Open(PopupType::SaveDataPopup);
    else
      social->CloudDataLoad();
    return;
  }
  OrvPopup::PopupManager* pm = OrvPopup::PopupManager::instance();
  OrvTextLanguage::TextManager* texts = OrvTextLanguage::TextManager::instance();
  if (pm && texts) pm->CreateTextPopup(texts->GetText("LoginPleaseText"), PopupAddType::Overlap);
}

void PreferencesPopup::SaveDataClick() { CloudRequest(true); }
void PreferencesPopup::LoadDataClick() { CloudRequest(false); }

// The coupon and language windows open on top of this one, which stays open beneath them.
void PreferencesPopup::CouponButtonClick() { Open(PopupType::CouponPopup); }
void PreferencesPopup::LanguageButtonClick() { Open(PopupType::LanguagePopup); }

void PreferencesPopup::ReviewButtonClick() { engine::Application::OpenURL(kStorePage); }

void PreferencesPopup::RemapReferences(const engine::CloneMap& map) {
  PopupBase::RemapReferences(map);
  for (auto* label : {&BGMLabel, &SoundLabel, &NotiLabel, &ReviewLabel, &MagicStoneLabel, &RankingLabel,
                      &AchievementLabel, &CouponLabel, &SaveDataLabel, &LoadDataLabel, &TitleLabel, &IDLabel,
                      &LanguageLabel})
    engine::templates::Remap(*label, map);
  for (const Switch& s : {BGMSwitch(), SoundSwitch(), PushSwitch()}) {
    for (auto* g : {s.onLabel, s.offLabel, s.onSprite, s.offSprite}) engine::templates::Remap(*g, map);
    engine::templates::Remap(*s.button, map);
  }
}

QB_REGISTER_COMPONENT(PreferencesPopup) {
  using P = PreferencesPopup;
  r.Inherit<OrvPopup::PopupBase>();
  r.Field("BGMLabel", &P::BGMLabel);
  r.Field("SoundLabel", &P::SoundLabel);
  r.Field("NotiLabel", &P::NotiLabel);
  r.Field("BGMOnLabel", &P::BGMOnLabel);
  r.Field("BGMOffLabel", &P::BGMOffLabel);
  r.Field("BGMOnSprite", &P::BGMOnSprite);
  r.Field("BGMOffSprite", &P::BGMOffSprite);
  r.Field("BGMSprite", &P::BGMSprite);
  r.Field("SoundOnLabel", &P::SoundOnLabel);
  r.Field("SoundOffLabel", &P::SoundOffLabel);
  r.Field("SoundOnSprite", &P::SoundOnSprite);
  r.Field("SoundOffSprite", &P::SoundOffSprite);
  r.Field("SoundSprite", &P::SoundSprite);
  r.Field("PushOnLabel", &P::PushOnLabel);
  r.Field("PushOffLabel", &P::PushOffLabel);
  r.Field("PushOnSprite", &P::PushOnSprite);
  r.Field("PushOffSprite", &P::PushOffSprite);
  r.Field("PushSprite", &P::PushSprite);
  r.Field("ReviewLabel", &P::ReviewLabel);
  r.Field("MagicStoneLabel", &P::MagicStoneLabel);
  r.Field("RankingLabel", &P::RankingLabel);
  r.Field("AchievementLabel", &P::AchievementLabel);
  r.Field("CouponLabel", &P::CouponLabel);
  r.Field("SaveDataLabel", &P::SaveDataLabel);
  r.Field("LoadDataLabel", &P::LoadDataLabel);
  r.Field("TitleLabel", &P::TitleLabel);
  r.Field("IDLabel", &P::IDLabel);
  r.Field("LanguageLabel", &P::LanguageLabel);
  r.Method("BGMButtonClick", &P::BGMButtonClick);
  r.Method("SoundButtonClick", &P::SoundButtonClick);
  r.Method("NotiButtonClick", &P::NotiButtonClick);
  r.Method("MagicStoneButtonClick", &P::MagicStoneButtonClick);
  r.Method("RankingButtonClick", &P::RankingButtonClick);
  r.Method("AchievementClick", &P::AchievementClick);
  r.Method("LoginButtonClick", &P::LoginButtonClick);
  r.Method("SaveDataClick", &P::SaveDataClick);
  r.Method("LoadDataClick", &P::LoadDataClick);
  r.Method("CouponButtonClick", &P::CouponButtonClick);
  r.Method("LanguageButtonClick", &P::LanguageButtonClick);
  r.Method("ReviewButtonClick", &P::ReviewButtonClick);
}
