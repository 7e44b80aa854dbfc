#pragma once
// The battle scene on a headless engine, with the game's built tables and templates, the
// stand-in services recording into a log, and a data folder of the test's own. The network
// clock is never asked.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "../data/save_test_support.h"
#include "../engine/engine_fixture.h"
#include "battle/game_main.h"
#include "battle/hero_object.h"
#include "battle/main_scene.h"
#include "battle/ports/framework_services.h"
#include "data/data_manager.h"
#include "data/ports/network_clock.h"
#include "engine/ui/ui_test_driver.h"
#include "monsters/monster_object.h"
#include "recording_services.h"

namespace battletest {

class BattleTest : public qbtest::EngineTest {
 public:
  void SetUp() override {
    qbtest::EngineTest::SetUp();
    DataManager::SetNetworkClockSync([] {});
    temp = std::make_unique<qbtest::TempDataRoot>();
    services = battle::MakeGameServices(log);
    services.popups = popups;
    services.sounds = std::make_shared<RecordingSounds>(log);
    services.indicator = indicator;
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
  // From the scene start, that wave is lost (the highest the same): the hero's death plays for
  // 2 s before the wave counts as lost, and the revival window opens on the previous wave.
  void LoseAt(int32_t wave) {
    StartAtWave(wave, wave);
    Frames(30);
    KillHero();
    ASSERT_TRUE(RunUntil([&] { return State() == DefineEnum::GameState::WAIT; }, 60 * 3));
    Frames(40);
    ASSERT_TRUE(Active(gm->refs.RevivalToAdButton));
    ASSERT_EQ(dm->m_nNowWave, wave - 1);
  }
  // Presses the start (or next-wave) button with a touch.
  void PressStart() {
    engine::ui::UiTestDriver ui(*eng);
    std::string why;
    ASSERT_TRUE(ui.Click("UIRoot/Hud/NextWavePanel/AutoButton2", &why)) << why;
  }
  // Taps an interface object by its path; false (and a failure) when it cannot be tapped.
  bool Press(const std::string& path) {
    engine::ui::UiTestDriver ui(*eng);
    std::string why;
    const bool pressed = ui.Click(path, &why);
    EXPECT_TRUE(pressed) << path << ": " << why;
    return pressed;
  }
  // From the scene start: the wave to play and the highest wave, then the start button.
  void StartAtWave(int32_t wave, int32_t highest) {
    dm->m_nNowWave = wave;
    dm->m_nLastPlayWave = highest;
    PressStart();
    ASSERT_EQ(State(), DefineEnum::GameState::PLAY);
    ASSERT_EQ(dm->m_nNowWave, wave);
  }
  // The level-up hint after the won waves 2 to 5 holds the next wave for the player; tests of
  // the wave cycle mark it seen so that the waves go on by themselves.
  void LevelUpHintsSeen() {
    for (int32_t wave = 2; wave <= 5; ++wave) dm->m_bTutorialProgress[static_cast<size_t>(wave + 6)] = true;
  }
  // Kills every monster as it comes until the wave is won.
  bool WinRunningWave(int maxFrames = 60 * 30) {
    return RunUntil(
        [&] {
          KillAllMonsters();
          return State() != DefineEnum::GameState::PLAY;
        },
        maxFrames);
  }
  bool RunUntilPlay(int maxFrames = 60 * 30) {
    return RunUntil([&] { return State() == DefineEnum::GameState::PLAY; }, maxFrames);
  }
  bool Active(const battle::ObjectRef& obj) const { return obj && obj->activeSelf(); }
  std::string LabelText(const battle::LabelRef& label) const { return label ? label->text() : std::string(); }
  double Now() const { return engine::Time::realtimeSinceStartup(); }

  std::shared_ptr<battle::ServiceLog> log = std::make_shared<battle::ServiceLog>();
  std::shared_ptr<RecordingPopups> popups = std::make_shared<RecordingPopups>(log);
  std::shared_ptr<RecordingIndicator> indicator = std::make_shared<RecordingIndicator>();
  battle::BattleServices services;
  std::unique_ptr<qbtest::TempDataRoot> temp;
  battle::GameMain* gm = nullptr;
  DataManager* dm = nullptr;
};

// A network clock the test sets; not synchronised while it holds no time.
class ManualNetworkClock : public data::INetworkClock {
 public:
  void Synchronise() override {}
  bool IsLoaded() const override { return now.has_value(); }
  OrvModel::DateTime CurrentTime() const override { return now.value_or(OrvModel::DateTime{}); }
  void Advance(int64_t seconds) {
    if (now) now->Ticks += seconds * OrvModel::kTicksPerSecond;
  }
  std::optional<OrvModel::DateTime> now = OrvModel::DateTime{638'000'000'000'000'000};
};

// The battle with that clock installed as the game's network clock.
class ClockedBattleTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    DataManager::SetNetworkClock(clock);
  }
  void TearDown() override {
    BattleTest::TearDown();
    DataManager::SetNetworkClock(nullptr);
  }
  std::shared_ptr<ManualNetworkClock> clock = std::make_shared<ManualNetworkClock>();
};

}  // namespace battletest
