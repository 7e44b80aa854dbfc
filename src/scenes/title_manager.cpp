#include "scenes/title_manager.h"

#include "data/data_manager.h"
#include "data/save/save_start_options.h"
#include "engine/core/input.h"
#include "engine/core/scene.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "framework/popup/indicator.h"
#include "framework/popup/popup_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/util/existing_data_manager.h"
#include "framework/util/util.h"
#include "popups/popup_labels.h"

using namespace DefineEnum;

namespace scenes {

namespace {

constexpr float kPulseHalfSeconds = 1.5f;

// The picture at its pixel size, placed at the design point and scaled. The touch picture
// sits at the centre of its pulsing holder, so the holder stands at the point and scales
// about the picture's centre.
void PlacePicture(engine::ui::Sprite* sprite, engine::GameObject* holder, float x, float y, double languageFactor) {
  if (!sprite) return;
  sprite->MakePixelPerfect();
  if (holder) {
    holder->SetLocalPosition(Util::UserToWidgetPosition({x, y, 0}));
    sprite->gameObject()->SetLocalPosition({0, 0, 0});
  } else {
    sprite->gameObject()->SetLocalPosition(Util::UserToWidgetPosition({x, y, 0}));
  }
  const Util* util = Util::instance();
  const PictureSize size =
      ScaledPictureSize({sprite->width(), sprite->height()}, languageFactor, util ? util->FixedRatio : 1.0);
  sprite->SetDimensions(size.w, size.h);
}

}  // namespace

PictureSize ScaledPictureSize(PictureSize pixels, double languageFactor, double fixedRatio) {
  PictureSize s = pixels;
  if (languageFactor != 1.0) s = {static_cast<int>(s.w * languageFactor), static_cast<int>(s.h * languageFactor)};
  return {static_cast<int>(s.w * fixedRatio), static_cast<int>(s.h * fixedRatio)};
}

void TitleManager::Start() {
  popups::SetLabelText(BackupStartButtonLabel, "BackUpFileLoadButtonText");
  popups::SetLabelText(WarningMessageLabel, "Popup_ExitTitle");
  LayOutTitleArt();
  DataManager* dm = DataManager::instance();
  // The answers are stored even after the scene has gone: they do not depend on it.
  if (Services) {
    Services->GetCountry([](std::string country) {
      if (DataManager* d = framework::ExistingDataManager()) d->mCountryCode = std::move(country);
    });
  }
  if (dm) data::SetSaveImportFolder(*dm);
  if (Services) {
    Services->GetPushToken([](std::string token) {
      if (DataManager* d = framework::ExistingDataManager()) d->m_strToken = std::move(token);
    });
  }
  delayTime = 0;
}

void TitleManager::LayOutTitleArt() {
  const DataManager* dm = DataManager::instance();
  if (dm && dm->m_eCountryCode == OrvCountryCode::KR) {
    // The scene's own (Korean) pictures stay.
    PlacePicture(TitleSprite.get(), nullptr, 360, 1030, 1.0);
    PlacePicture(TouchSprite.get(), ButtonSprite.get(), 360, 250, 1.0);
    return;
  }
  if (auto* title = TitleSprite.get()) {
    title->SetAtlas("");
    title->SetSpriteName("ui_title_2_en");
  }
  if (auto* touch = TouchSprite.get()) {
    touch->SetAtlas("");
    touch->SetSpriteName("ui_title_3_en");
  }
  PlacePicture(TitleSprite.get(), nullptr, 360, 1030, 1.3);
  PlacePicture(TouchSprite.get(), ButtonSprite.get(), 360, 250, 1.2);
}

void TitleManager::Update() {
  if (CheckBackKey()) return;
  DataManager* dm = DataManager::instance();
  if (dm && dm->eNextState == NextEnum::Complete) {
    // A report after the 5 s fallback finds the sequence run already.
    StartSequence();
    dm->eNextState = NextEnum::None;
  }
  delayTime += engine::Time::deltaTime();
  if (delayTime >= kNativeWaitSeconds && !pathComplete) PathErrorNextProcess();
}

bool TitleManager::CheckBackKey() {
  if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return false;
  const Indicator* indicator = Indicator::instance();
  if (indicator && indicator->m_bIndicatorFlag) return true;
  // No advertising component lives in this scene, so no banner is hidden or shown.
  OrvPopup::PopupManager* popups = OrvPopup::PopupManager::instance();
  if (popups && !popups->AndroidBackKeyPopupCheck()) popups->CreatePopup(PopupType::ExitPopup, PopupAddType::Overlap);
  return false;
}

void TitleManager::PathErrorNextProcess() {
  if (DataManager* dm = DataManager::instance()) data::SetSaveImportFolder(*dm);
  StartSequence();
}

void TitleManager::StartSequence() {
  if (pathComplete) return;
  pathComplete = true;
  if (auto* popups = OrvPopup::PopupManager::instance()) popups->PopupSetting();
  if (auto* sound = OrvSound::SoundManager::instance()) {
    sound->Initialize();
    sound->PlayBGM(OrvSound::eSound::TitleBGM);
  }
  if (Services) Services->SocialLogin();
  DataManager* dm = DataManager::instance();
  if (!dm) return;
  dm->bSignFlag = false;
  StartCoroutine(TouchSpriteAnimationStart(), "TouchSpriteAnimationStart");
  dm->UniqueID = engine::Settings::GetString("UUID");
  if (Services) Services->SendSignIn();
  else dm->bSignFlag = true;  // nothing to ask: the player plays without the server
}

engine::Routine TitleManager::TouchSpriteAnimationStart() {
  bool isActiveFlag = true;
  float lateTime = 0;
  float percent = 0;
  auto show = [this](bool shown) {
    if (auto* g = ButtonSprite.get()) g->SetActive(shown);
    if (auto* g = ButtonCollider.get()) g->SetActive(shown);
  };
  show(false);
  while (true) {
    const DataManager* dm = DataManager::instance();
    if (dm && dm->bSignFlag) break;
    co_await engine::NextFrame();
  }
  show(true);
  while (true) {
    lateTime += engine::Time::fixedDeltaTime();
    percent = lateTime / kPulseHalfSeconds;
    const float b = percent * 0.1f;
    engine::GameObject* button = ButtonSprite.get();
    if (isActiveFlag) {
      if (button) button->SetLocalScale({1 + b, 1.1f - b, 0});
      if (lateTime >= kPulseHalfSeconds) {
        lateTime = 0;
        isActiveFlag = false;
        if (button) button->SetLocalScale({1.1f, 1, 0});
      }
    } else {
      if (button) button->SetLocalScale({1.1f - b, 1 + b, 0});
      if (lateTime >= kPulseHalfSeconds) {
        lateTime = 0;
        isActiveFlag = true;
        if (button) button->SetLocalScale({1, 1.1f, 0});
      }
    }
    co_await engine::NextFrame();
  }
}

void TitleManager::TouchNextScene() {
  if (NextSceneFlag) return;
  if (Indicator* indicator = Indicator::instance()) indicator->SetIndicator(true);
  StartCoroutine(LoadGameScene(), "LoadGameScene");
  NextSceneFlag = true;
}

engine::Routine TitleManager::LoadGameScene() {
  const auto load = engine::SceneManager::LoadSceneAsync(kNextScene);
  if (!load) co_return;
  while (!load->isDone) co_await engine::NextFrame();
}

void TitleManager::BackupFileStart() {
  if (auto* popups = OrvPopup::PopupManager::instance())
    popups->CreatePopup(PopupType::BackupLoadPopup, PopupAddType::Overlap);
}

void TitleManager::GetCountryCode(const std::string& CC) {
  if (CC.empty()) return;
  if (DataManager* dm = DataManager::instance()) dm->mCountryCode = CC;
}

void TitleManager::RemapReferences(const engine::CloneMap& map) {
  engine::templates::Remap(ButtonSprite, map);
  engine::templates::Remap(ButtonCollider, map);
  engine::templates::Remap(TitleSprite, map);
  engine::templates::Remap(TouchSprite, map);
  engine::templates::Remap(WarningMessageLabel, map);
  engine::templates::Remap(BackupStartButtonLabel, map);
}

QB_REGISTER_COMPONENT(TitleManager) {
  r.Field("ButtonSprite", &TitleManager::ButtonSprite);
  r.Field("ButtonCollider", &TitleManager::ButtonCollider);
  r.Field("TitleSprite", &TitleManager::TitleSprite);
  r.Field("TouchSprite", &TitleManager::TouchSprite);
  r.Field("WarningMessageLabel", &TitleManager::WarningMessageLabel);
  r.Field("BackupStartButtonLabel", &TitleManager::BackupStartButtonLabel);
  r.Method("TouchNextScene", &TitleManager::TouchNextScene);
  r.Method("BackupFileStart", &TitleManager::BackupFileStart);
}

}  // namespace scenes
