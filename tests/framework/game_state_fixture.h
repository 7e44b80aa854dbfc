#pragma once
// A headless engine with the game-state object available (its network clock replaced),
// and the asset folder pointed at this folder's fixtures while a test runs.
#include <gtest/gtest.h>

#include <string>

#include "../engine/engine_fixture.h"
#include "data/data_manager.h"
#include "engine/core/resources.h"
#include "engine/templates/template_cache.h"

namespace fwtest {

inline const std::string kFixtureRoot = std::string(QB_TEST_SOURCE_DIR) + "/framework/fixtures";

class GameStateTest : public qbtest::EngineTest {
 public:
  void SetUp() override {
    qbtest::EngineTest::SetUp();
    DataManager::SetNetworkClockSync([] {});
    dm = DataManager::instance();
    ASSERT_NE(dm, nullptr);
  }
  void TearDown() override {
    DataManager::SetNetworkClockSync(nullptr);
    qbtest::EngineTest::TearDown();
  }

  DataManager* dm = nullptr;
};

class FixtureAssetsTest : public GameStateTest {
 public:
  void SetUp() override {
    GameStateTest::SetUp();
    m_previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(kFixtureRoot);
    engine::templates::TemplateCache::Clear();
  }
  void TearDown() override {
    engine::Resources::SetRoot(m_previousRoot);
    engine::templates::TemplateCache::Clear();
    GameStateTest::TearDown();
  }

 private:
  std::string m_previousRoot;
};

}  // namespace fwtest
