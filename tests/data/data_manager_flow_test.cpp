// Pausing, wave and mode jumps, the story new-mark timer and the battle-scene load.
#include "data_manager_fakes.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace {

using namespace DefineEnum;
using dmtest::DataManagerTest;

TEST_F(DataManagerTest, PauseTwiceResumeOnceRestoresTheSpeedBeforeTheFirstPause) {
  DataManager& dm = *DataManager::instance();
  auto hero = std::make_shared<dmtest::FakeHero>();
  auto monster = std::make_shared<dmtest::FakeMonster>(1);
  dm.HeroManager.push_back(hero);
  dm.MonsterManager.push_back(monster);
  dm.GameSpeed = 2.0f;  // the speed buff

  dm.GamePause(true);
  EXPECT_EQ(dm.GameSpeed, 0.f);
  EXPECT_EQ(engine::Time::timeScale(), 0.f);
  dm.GamePause(true);
  EXPECT_EQ(dm.GameSpeedBackup, 2.0f);

  dm.GamePause(false);
  EXPECT_FALSE(dm.m_bGamePause);
  EXPECT_EQ(dm.GameSpeed, 2.0f);
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_EQ(hero->pauses, (std::vector<bool>{true, false}));
  EXPECT_EQ(monster->pauses, (std::vector<bool>{true, false}));

  dm.GamePause(false);
  EXPECT_EQ(hero->pauses.size(), 2u);
}

TEST_F(DataManagerTest, PauseStopsEngineTimeForRoutines) {
  DataManager& dm = *DataManager::instance();
  Frames(2);
  const double before = engine::Time::time();
  dm.GamePause(true);
  Frames(10);
  EXPECT_EQ(engine::Time::time(), before);
  dm.GamePause(false);
  Frames(2);
  EXPECT_GT(engine::Time::time(), before);
}

TEST_F(DataManagerTest, WaveJumpKeepsTheFirstPendingJump) {
  DataManager& dm = *DataManager::instance();
  auto gm = std::make_shared<dmtest::FakeBattleController>();
  dm.GM = gm;
  dm.m_eGameState = GameState::PLAY;

  dm.GoGameWave(1201);
  EXPECT_EQ(dm.m_eGameState, GameState::END);
  EXPECT_EQ(dm.m_eGameResultType, GameResultType::TELEPORT);
  EXPECT_EQ(dm.m_nNowWave, 1201);
  EXPECT_EQ(dm.m_nTotalLevel, 2);
  EXPECT_EQ(gm->heldButtonSprite, "ui_skill_19");

  dm.m_eGameState = GameState::WAIT;
  dm.GoGameWave(31);
  EXPECT_EQ(dm.m_nNowWave, 1201);
  EXPECT_EQ(dm.m_nTotalLevel, 2);
  EXPECT_EQ(dm.m_eGameState, GameState::WAIT);
}

TEST_F(DataManagerTest, WaveJumpLeavesAWaitingStateAndRefusesWavesBelowOne) {
  DataManager& dm = *DataManager::instance();
  dm.m_eGameState = GameState::WAIT;
  dm.GoGameWave(0);
  EXPECT_EQ(dm.m_nNowWave, 1);
  EXPECT_EQ(dm.m_eGameResultType, GameResultType::NONE);
  dm.GoGameWave(11);  // no battle scene: the buttons are skipped
  EXPECT_EQ(dm.m_eGameState, GameState::WAIT);
  EXPECT_EQ(dm.m_nNowWave, 11);
}

TEST_F(DataManagerTest, ModeChangesGoThroughTheLoadingCurtain) {
  DataManager& dm = *DataManager::instance();
  auto gm = std::make_shared<dmtest::FakeBattleController>();
  dm.GM = gm;

  dm.GoBossWave(4);
  EXPECT_EQ(dm.eGameMode, GameMode::Boss);
  EXPECT_EQ(dm.m_eGameState, GameState::LoadingFadeIn);
  EXPECT_EQ(gm->loadingPageStarts, 1);
  EXPECT_EQ(gm->heldButtonSprite, "ui_skill_19");

  dm.StartGameMode(GameMode::Boss);
  EXPECT_EQ(gm->loadingPageStarts, 1);
  dm.StartGameMode(GameMode::Single);
  EXPECT_EQ(dm.eGameMode, GameMode::Single);
  EXPECT_EQ(gm->loadingPageStarts, 2);

  gm.reset();  // the battle scene is gone
  dm.GoBossWave(1);
  EXPECT_EQ(dm.eGameMode, GameMode::Boss);
}

TEST_F(DataManagerTest, StoryTimerReachesItsLimitAfter300SecondsOfEngineTime) {
  backend->SetFramePeriod(0.25);
  DataManager& dm = *DataManager::instance();
  Frames(4 * 290);
  EXPECT_LT(dm.fStoryNewButtonTime, 300.f);
  EXPECT_GT(dm.fStoryNewButtonTime, 280.f);

  dm.GamePause(true);  // engine time stands still
  Frames(4 * 20);
  EXPECT_LT(dm.fStoryNewButtonTime, 300.f);
  dm.GamePause(false);
  Frames(4 * 20);
  EXPECT_EQ(dm.fStoryNewButtonTime, 300.f);
}

TEST_F(DataManagerTest, RestartedStoryTimerCountsOnceFromTheValueItFinds) {
  backend->SetFramePeriod(0.25);
  DataManager& dm = *DataManager::instance();
  Frames(40);
  dm.fStoryNewButtonTime = 0.f;
  dm.StartStoryNewButtonTimer();
  Frames(40);
  EXPECT_NEAR(dm.fStoryNewButtonTime, 10.f, 0.5f);
}

TEST_F(DataManagerTest, TouchNextSceneLoadsMainFromThePersistentObject) {
  engine::SceneManager::RegisterScene("Title", [] {});
  engine::SceneManager::RegisterScene("Main", [] { engine::GameObject::Create("GameMain"); });
  eng->scenes().LoadNow("Title");
  DataManager& dm = *DataManager::instance();
  auto ui = std::make_shared<dmtest::FakeInterface>();
  dm.Ports.busyIndicator = ui;

  dm.TouchNextScene();
  EXPECT_EQ(ui->indicator, (std::vector<bool>{true}));
  Frames(3);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Main");
  EXPECT_NE(engine::GameObject::Find("GameMain"), nullptr);
  EXPECT_EQ(DataManager::instance(), &dm);
}

TEST_F(DataManagerTest, FairySlotsIgnoreNumbersOutsideTheirRange) {
  DataManager& dm = *DataManager::instance();
  dm.FairyAttacker(3, 0.5f);
  dm.addFairyAttacker(3, 0.25f);
  dm.FairyHealer(1, 2.f);
  dm.FairyHealer(4, 9.f);
  dm.addFairyHealer(-1, 9.f);
  EXPECT_EQ(dm.FairyAttacker(3), 0.75f);
  EXPECT_EQ(dm.FairyHealer(1), 2.f);
  EXPECT_EQ(dm.FairyHealer(4), 0.f);
  EXPECT_EQ(dm.fFairyHeal, (std::array<float, 4>{0.f, 2.f, 0.f, 0.f}));
}

}  // namespace
