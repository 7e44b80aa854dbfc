#pragma once
// A headless engine with a UI root and the interface test driver.
#include <memory>

#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_test_driver.h"
#include "engine_fixture.h"

namespace qbtest {

class UiTest : public EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::GameObject::Create("UIRoot");
    root->AddComponent<engine::ui::UIRoot>();
    // The interface tests read what the frame draws.
    engine::RenderModule::Current()->SetListWanted(true);
    driver = std::make_unique<engine::ui::UiTestDriver>(*eng);
  }
  void TearDown() override {
    driver.reset();
    EngineTest::TearDown();
  }

  engine::GameObject* root = nullptr;
  std::unique_ptr<engine::ui::UiTestDriver> driver;
};

}  // namespace qbtest
