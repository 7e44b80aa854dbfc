#pragma once
// The battle scene on a headless engine, with the game's built tables and templates, the
// stand-in services recording into a log, and a data folder of the test's own. The network
// clock is never asked.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../data/save_test_support.h"
#include "../engine/engine_fixture.h"
#include "battle/game_main.h"
#include "battle/hero_object.h"
#include "battle/main_scene.h"
#include "battle/ports/stand_in_services.h"
#include "data/data_manager.h"
#include "monsters/monster_object.h"

namespace battletest {

class BattleTest : public qbtest::EngineTest {
 public:
  void SetUp() override {
    qbtest::EngineTest::SetUp();
    DataManager::SetNetworkClockSync([] {});
    temp = std::make_unique<qbtest::TempDataRoot>();
    services = battle::MakeStandInServices(log);
  }
  void TearDown() override {
    eng.reset();
    temp.reset();
    DataManager::SetNetworkClockSync(nullptr);
  }

  // Builds the scene and runs its first frame (the controller's first step).
  void StartScene() {
    gm = battle::BuildMainScene(services);
    ASSERT_NE(gm, nullptr);
    dm = gm->DM;
    ASSERT_NE(dm, nullptr);
    ASSERT_FALSE(gm->startFailure) << gm->startFailure->strMessage;
    Frames(1);
  }

  // Runs frames until the condition holds; false when it did not within maxFrames.
  bool RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      eng->RunFrame();
    }
    return done();
  }
  DefineEnum::GameState State() const { return dm->m_eGameState; }
  DefineEnum::GameResultType Result() const { return dm->m_eGameResultType; }
  battle::HeroObject* Hero() const { return gm->Hero.get(); }

  // The test's own blow: every live monster takes enough to die.
  int KillAllMonsters() {
    int killed = 0;
    for (const auto& m : data::LiveEntries(dm->MonsterManager)) {
      m->DamageMonster(1e12f, false, false, false);
      ++killed;
    }
    return killed;
  }
  // The hero falls: the state object's blow at 0 HP makes it DYING.
  void KillHero() {
    Hero()->Stat().SetHP(0);
    Hero()->Stat().SetCharacterState(DefineEnum::CharacterState::DYING);
  }
  // Wins or loses the running wave and waits for the next one to start.
  void WinWave();
  void LoseWave();

  std::shared_ptr<battle::ServiceLog> log = std::make_shared<battle::ServiceLog>();
  battle::BattleServices services;
  std::unique_ptr<qbtest::TempDataRoot> temp;
  battle::GameMain* gm = nullptr;
  DataManager* dm = nullptr;
};

}  // namespace battletest
