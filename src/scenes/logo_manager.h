#pragma once
// LogoManager: the controller of "Logo", the first scene of every run and the restart
// point. Its start step brings up the game-state object and the texts in the player's
// language; after the first frame the logo fades in and out, and 2.1 s of frame time
// after that first frame "Title" starts loading.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/ui/tween.h"

namespace scenes {

class LogoManager : public engine::Component {
  QB_COMPONENT(LogoManager)
 public:
  static constexpr const char* kNextScene = "Title";

  engine::Handle<engine::ui::TweenAlpha> LogoAlpha;
  engine::Handle<engine::ui::TweenScale> LogoScale;
  bool m_bIsLoading = false;

  void Start() override;
  // Starts LogoPlay once per load of the scene.
  void LateUpdate() override;

  // "LanguageSave.Data" into DataManager.m_eCountryCode; a missing or unreadable file
  // leaves the code as it is.
  void LoadLanguageData();
  engine::Routine LogoPlay();
  engine::Routine LoadGameScene();

  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace scenes
