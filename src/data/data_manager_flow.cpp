// Pausing, wave and mode jumps, the story new-mark timer and the load of the battle scene.
#include <memory>
#include <string>

#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

using namespace DefineEnum;

void DataManager::GamePause(bool flag) {
  if (flag == m_bGamePause) return;
  m_bGamePause = flag;
  const auto monsters = data::LiveEntries(MonsterManager);
  const std::shared_ptr<data::IHero> hero = FirstHero();
  if (flag) {
    for (const auto& monster : monsters) monster->Pause(true);
    if (hero) hero->Pause(true);
    if (GameSpeed != 0.f) GameSpeedBackup = GameSpeed;
    GameSpeed = 0.f;
    engine::Time::SetTimeScale(0.f);
  } else {
    engine::Time::SetTimeScale(1.f);
    GameSpeed = GameSpeedBackup;
    for (const auto& monster : monsters) monster->Pause(false);
    if (hero) hero->Pause(false);
  }
}

void DataManager::GoGameWave(int32_t wave) {
  if (m_eGameResultType == GameResultType::TELEPORT) return;
  // Waves count from 1; a jump elsewhere (a bad coupon reply) is refused.
  if (wave < 1) return;
  if (m_eGameState != GameState::WAIT) m_eGameState = GameState::END;
  ShowHeldButtonsReleased();
  m_nNowWave = wave;
  m_nTotalLevel = data::TierOfWave(wave);
  m_eGameResultType = GameResultType::TELEPORT;
}

void DataManager::StartGameMode(GameMode mode) {
  if (mode != GameMode::Single) return;
  eGameMode = GameMode::Single;
  if (auto gm = GM.lock()) gm->LoadingPageStart();
}

void DataManager::GoBossWave(int32_t /*stage*/) {
  m_eGameState = GameState::LoadingFadeIn;
  eGameMode = GameMode::Boss;
  if (auto gm = GM.lock()) gm->LoadingPageStart();
  ShowHeldButtonsReleased();
}

void DataManager::ShowHeldButtonsReleased() {
  if (auto gm = GM.lock()) gm->SetHeldButtonSprite(kReleasedButtonSprite);
}

void DataManager::TouchNextScene() {
  if (auto indicator = Ports.busyIndicator.lock()) indicator->SetIndicator(true);
  StartCoroutine(LoadMainScene(), "LoadMainScene");
}

engine::Routine DataManager::LoadMainScene() {
  const std::shared_ptr<engine::AsyncOperation> load = engine::SceneManager::LoadSceneAsync("Main");
  if (!load) co_return;
  while (!load->isDone) co_await engine::NextFrame();
}

void DataManager::StartStoryNewButtonTimer() {
  // One timer at a time: a second one would count the same frames twice.
  StopCoroutine(kStoryTimerName);
  StartCoroutine(StoryNewButtonTimeProcess(), std::string(kStoryTimerName));
}

engine::Routine DataManager::StoryNewButtonTimeProcess() {
  constexpr float kLimit = CommonHeader::StoryExclamationIconActiveTime;
  while (fStoryNewButtonTime < kLimit) {
    fStoryNewButtonTime += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  fStoryNewButtonTime = kLimit;
  SetNewButtonActive(GameNewButtonUIType::STORY, isStoryPossible());
}
