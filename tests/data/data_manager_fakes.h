#pragma once
// A headless engine with the game-state object's network clock replaced, and fakes of the
// battle scene and interface services that record what the state object asks of them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../engine/engine_fixture.h"
#include "data/data_manager.h"
#include "data/orv_status.h"

namespace dmtest {

class DataManagerTest : public qbtest::EngineTest {
 public:
  void SetUp() override {
    qbtest::EngineTest::SetUp();
    clockSyncs = std::make_shared<int>(0);
    DataManager::SetNetworkClockSync([count = clockSyncs] { ++*count; });
  }
  void TearDown() override {
    DataManager::SetNetworkClockSync(nullptr);
    qbtest::EngineTest::TearDown();
  }

  std::shared_ptr<int> clockSyncs;
};

struct FakeBattleController : data::IBattleController {
  void LoadingPageStart() override { ++loadingPageStarts; }
  void SetHeldButtonSprite(std::string_view name) override { heldButtonSprite = std::string(name); }
  int loadingPageStarts = 0;
  std::string heldButtonSprite;
};

struct FakeHero : data::IHero {
  void AnimationPlayRun() override {
    ++runs;
    stat.SetCharacterState(DefineEnum::CharacterState::MOVE);
  }
  void Pause(bool flag) override { pauses.push_back(flag); }
  OrvStatus& Stat() override { return stat; }
  int runs = 0;
  std::vector<bool> pauses;
  OrvStatus stat;
};

struct FakeMonster : data::IMonster {
  explicit FakeMonster(int32_t number) : number(number) {}
  int32_t UnitCreateNumber() const override { return number; }
  void Pause(bool flag) override { pauses.push_back(flag); }
  void DeleteObject() override { ++deletes; }
  OrvStatus& Stat() override { return stat; }
  int32_t number;
  int deletes = 0;
  std::vector<bool> pauses;
  OrvStatus stat;
};

struct FakeInterface : data::IPopupService, data::IListRefresher, data::IBusyIndicator {
  void PopupReset() override { ++popupResets; }
  void ClearList() override { ++listClears; }
  void UpgradeAllCell(DefineEnum::ListViewType type) override { cellRefreshes.push_back(type); }
  void SetIndicator(bool on) override { indicator.push_back(on); }
  int popupResets = 0;
  int listClears = 0;
  std::vector<DefineEnum::ListViewType> cellRefreshes;
  std::vector<bool> indicator;
};

}  // namespace dmtest
