#include "scenes/logo_manager.h"

#include "data/data_manager.h"
#include "engine/core/scene.h"
#include "engine/templates/component_registry.h"
#include "engine/templates/remap.h"
#include "framework/text/text_manager.h"

namespace scenes {

void LogoManager::Start() {
  // The screen's size and sleep are the backend's: the window is made 720 x 1280 and the
  // desktop does not put the game to sleep.
  m_bIsLoading = false;
  DataManager::instance();  // the first one synchronises the network clock, once
  OrvTextLanguage::TextManager* texts = OrvTextLanguage::TextManager::instance();
  if (!texts) return;
  texts->ReadTextData();
  LoadLanguageData();
  texts->TextInitialize();
}

void LogoManager::LateUpdate() {
  if (m_bIsLoading) return;
  StartCoroutine(LogoPlay(), "LogoPlay");
  m_bIsLoading = true;
}

void LogoManager::LoadLanguageData() {
  // A file shorter than four bytes, or naming no language, counts as absent, so start-up
  // always goes on with usable texts.
  if (OrvTextLanguage::TextManager* texts = OrvTextLanguage::TextManager::instance()) texts->LoadLanguageData();
}

engine::Routine LogoManager::LogoPlay() {
  co_await engine::WaitForSeconds(0.5);
  if (auto* alpha = LogoAlpha.get()) {
    alpha->duration = 0.2f;
    alpha->PlayForward();
  }
  if (auto* scale = LogoScale.get()) {
    scale->duration = 0.2f;
    scale->PlayForward();
  }
  co_await engine::WaitForSeconds(1.5);
  if (auto* alpha = LogoAlpha.get()) {
    alpha->duration = 0.1f;
    alpha->PlayReverse();
  }
  co_await engine::WaitForSeconds(0.1);
  StartCoroutine(LoadGameScene(), "LoadGameScene");
}

engine::Routine LogoManager::LoadGameScene() {
  const auto load = engine::SceneManager::LoadSceneAsync(kNextScene);
  if (!load) co_return;
  while (!load->isDone) co_await engine::NextFrame();
}

void LogoManager::RemapReferences(const engine::CloneMap& map) {
  engine::templates::Remap(LogoAlpha, map);
  engine::templates::Remap(LogoScale, map);
}

QB_REGISTER_COMPONENT(LogoManager) {
  r.Field("LogoAlpha", &LogoManager::LogoAlpha);
  r.Field("LogoScale", &LogoManager::LogoScale);
}

}  // namespace scenes
