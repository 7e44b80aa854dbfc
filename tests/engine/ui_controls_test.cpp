#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/headless_backend.h"
#include "engine/core/input.h"
#include "engine/render/renderer.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/demo_scene.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using namespace engine::ui;

class UiControlsTest : public qbtest::UiTest {
 public:
  Sprite* AddSprite(GameObject* parent, const std::string& name, float x, int w = 100, int h = 60) {
    GameObject* g = GameObject::Create(name, parent);
    g->SetLocalPosition({x, 0, 0});
    auto* s = g->AddComponent<Sprite>();
    s->SetDimensions(w, h);
    return s;
  }
};

TEST_F(UiControlsTest, ToggleGroupKeepsOneOn) {
  std::vector<std::string> changes;
  std::vector<Toggle*> tabs;
  for (int i = 0; i < 3; ++i) {
    Sprite* s = AddSprite(root, "Tab" + std::to_string(i), -200.0f + 200.0f * i);
    Sprite* mark = AddSprite(s->gameObject(), "Mark", 0, 20, 20);
    auto* t = s->gameObject()->AddComponent<Toggle>();
    t->SetGroup(1);
    t->SetStartsActive(i == 0);
    t->SetActiveSprite(mark);
    t->onChange.Add([&changes, i, t] { changes.push_back(std::to_string(i) + (t->value() ? "+" : "-")); });
    tabs.push_back(t);
  }
  Frames(1);
  EXPECT_EQ(Toggle::GetActiveToggle(1), tabs[0]);
  EXPECT_FLOAT_EQ(tabs[1]->activeSprite()->alpha(), 0);

  ASSERT_TRUE(driver->Click("UIRoot/Tab1"));
  EXPECT_EQ(changes, (std::vector<std::string>{"0-", "1+"}));
  EXPECT_EQ(Toggle::GetActiveToggle(1), tabs[1]);
  EXPECT_FLOAT_EQ(tabs[1]->activeSprite()->alpha(), 1);
  EXPECT_FLOAT_EQ(tabs[0]->activeSprite()->alpha(), 0);

  changes.clear();
  ASSERT_TRUE(driver->Click("UIRoot/Tab1"));  // the one that is on stays on
  EXPECT_TRUE(tabs[1]->value());
  EXPECT_TRUE(changes.empty());

  tabs[2]->Set(true, false);  // without notification
  EXPECT_TRUE(changes.empty());
  EXPECT_FALSE(tabs[1]->value());
  EXPECT_EQ(Toggle::GetActiveToggle(1), tabs[2]);
}

TEST_F(UiControlsTest, ButtonColoursByStateAndDisabledButtonsDoNotClick) {
  Sprite* s = AddSprite(root, "Ok", 0, 200, 80);
  s->SetColor(Color::FromHex(0x336699));
  auto* b = s->gameObject()->AddComponent<Button>();
  const Color pressed = Color::FromHex(0x112233);
  b->SetPressedColor(pressed);
  int clicks = 0;
  b->onClick.Add([&clicks, b] {
    EXPECT_EQ(Button::current(), b);
    ++clicks;
  });
  Frames(1);
  const Color normal = Color::FromHex(0x336699);
  EXPECT_EQ(b->defaultColor(), normal);

  const auto centre = *driver->CenterOf("UIRoot/Ok");
  driver->Down(centre);
  Frames(1);
  EXPECT_EQ(*driver->ColorOf("UIRoot/Ok"), pressed);
  driver->Move({centre.x, centre.y + 300});
  Frames(1);
  EXPECT_EQ(*driver->ColorOf("UIRoot/Ok"), normal);  // dragged off
  driver->Move(centre);
  Frames(1);
  EXPECT_EQ(*driver->ColorOf("UIRoot/Ok"), pressed);  // and back over
  driver->Up(centre);
  Frames(1);
  EXPECT_EQ(*driver->ColorOf("UIRoot/Ok"), normal);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(Button::current(), nullptr);

  b->SetIsEnabled(false);
  EXPECT_EQ(*driver->ColorOf("UIRoot/Ok"), b->disabledColor());
  driver->Click("UIRoot/Ok");
  EXPECT_EQ(clicks, 1);
  b->SetIsEnabled(true);
  EXPECT_TRUE(driver->Click("UIRoot/Ok"));
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiControlsTest, SliderShowsItsValueByFillOrWidth) {
  Sprite* back = AddSprite(root, "Bar", 0, 400, 40);
  back->gameObject()->AddComponent<BoxCollider>();
  Sprite* fill = AddSprite(back->gameObject(), "Fill", 0, 400, 40);
  fill->SetFillDirection(engine::FillDirection::Horizontal);
  Sprite* width = AddSprite(root, "Width", 0, 200, 20);
  width->SetPivot(Pivot::Left);
  auto* filled = back->gameObject()->AddComponent<Slider>();
  filled->SetBackground(back);
  filled->SetForeground(fill);
  auto* sized = width->gameObject()->AddComponent<Slider>();
  sized->SetForeground(width);
  int changes = 0;
  filled->onChange.Add([&changes] { ++changes; });

  filled->SetValue(0.5f);
  sized->SetValue(0.25f);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f);
  EXPECT_EQ(width->width(), 50);
  filled->SetValue(2);
  EXPECT_FLOAT_EQ(filled->value(), 1);
  EXPECT_EQ(changes, 2);
  filled->SetAlpha(0.4f);
  EXPECT_FLOAT_EQ(fill->alpha(), 0.4f);
  EXPECT_FLOAT_EQ(back->alpha(), 0.4f);

  // Touching three quarters along sets 0.75.
  Frames(1);
  driver->Down({360 + 100, 640});
  Frames(1);
  EXPECT_NEAR(filled->value(), 0.75f, 1e-4);
  driver->Up({360 + 100, 640});
  Frames(1);
}

class BackKeyWatcher : public engine::Component {
 public:
  void Update() override {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) ++presses;
  }
  int presses = 0;
};

TEST_F(UiControlsTest, BackKeyReachesTheGame) {
  auto* w = GameObject::Create("Watcher")->AddComponent<BackKeyWatcher>();
  driver->PressBack();
  Frames(2);
  EXPECT_EQ(w->presses, 1);
}

TEST(UiDemoScene, BuildsPanelsSpriteButtonAndLabel) {
  auto eng = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>());
  BuildDemoScene();
  engine::RenderModule::Current()->SetListWanted(true);
  UiTestDriver driver(*eng);
  driver.Frames(1);
  EXPECT_EQ(UiTestDriver::Text("UIRoot/BackPanel/Languages"), "Quillbarrow 한국어 日本語 简体中文 繁體中文");
  EXPECT_EQ(UiTestDriver::SpriteName("UIRoot/PanelB/Placeholder"), "Placeholder");
  // Panel B's band is drawn after panel A.
  const auto& cmds = engine::RenderModule::Current()->lastFrame().commands();
  size_t a = 0, b = 0;
  for (size_t i = 0; i < cmds.size(); ++i) {
    if (cmds[i].sprite == "CardA") a = i;
    if (cmds[i].sprite == "Placeholder") b = i;
  }
  EXPECT_LT(a, b);
  std::string why;
  EXPECT_TRUE(driver.Click("UIRoot/PanelB/Button", &why)) << why;
  EXPECT_TRUE(driver.Click("UIRoot/PanelB/Button", &why)) << why;
  EXPECT_EQ(UiTestDriver::Text("UIRoot/PanelB/Button/Caption"), "Clicks: 2");
}

}  // namespace
