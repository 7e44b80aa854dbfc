#pragma once
// A headless interface on 0.02 s frames (the engine's fixed step is 0.02 s too), with the
// game-state object available and buttons made in code, and a stand-in menu row that
// records when the hold buttons call it.
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "engine/ui_fixture.h"
#include "framework/buttons/upgrade_rows.h"

namespace buttontest {

class FakeRow : public engine::Component, public IUpgradeButtonRow, public ISkillUpgradeRow {
  QB_COMPONENT(FakeRow)
 public:
  void UpgradeButtonClick() override { calls.push_back(engine::Time::frameCount()); }
  void SkillUpgrade() override { calls.push_back(engine::Time::frameCount()); }
  std::vector<long> calls;  // frame of each call
};

class ButtonTest : public qbtest::UiTest {
 public:
  void SetUp() override {
    UiTest::SetUp();
    DataManager::SetNetworkClockSync([] {});
    backend->SetFramePeriod(0.02);
    Frames(2);
  }
  void TearDown() override {
    DataManager::SetNetworkClockSync(nullptr);
    UiTest::TearDown();
  }

  // A 200 x 100 touch area at a design-space point (its parent at the root's centre),
  // carrying T.
  template <class T>
  T* MakeButton(const std::string& name, engine::Vec2 at = {360, 640}, engine::GameObject* parent = nullptr) {
    engine::GameObject* g = engine::GameObject::Create(name, parent ? parent : root);
    const engine::Vec2 local = engine::ui::DesignToRoot(at);
    g->SetLocalPosition({local.x, local.y, 0});
    g->AddComponent<engine::ui::Widget>()->SetDimensions(200, 100);
    engine::ui::EnsureCollider(g);
    T* b = g->AddComponent<T>();
    Frames(1);
    return b;
  }

  static float ScaleOf(const engine::Component* c) { return c->gameObject()->localScale().x; }

  // One frame; the button's x scale after it.
  float Step(const engine::Component* c) {
    Frames(1);
    return ScaleOf(c);
  }

  static constexpr engine::Vec2 kEmpty{360, 1100};
};

}  // namespace buttontest
