#include "app/press_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/box_collider.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_field.h"
#include "engine/ui_fixture.h"

namespace {

using engine::GameObject;

// The frame of each click, by object.
struct Clicks {
  std::vector<std::string> seen;
  int frame = 0;
};
Clicks* g_clicks = nullptr;

class ClickNote : public engine::Component, public engine::ui::PointerHandler {
  QB_COMPONENT(ClickNote)
 public:
  void OnClick() override {
    if (g_clicks) g_clicks->seen.push_back(gameObject()->name() + "@" + std::to_string(g_clicks->frame));
  }
};

TEST(PressParse, PathsAndFrames) {
  struct Case {
    const char* text;
    bool ok;
    const char* path;
    long frame;
  };
  const std::vector<Case> cases = {
      {"UIRoot/Hud/AttackButton", true, "UIRoot/Hud/AttackButton", 0},
      {"UIRoot/Hud/AttackButton@300", true, "UIRoot/Hud/AttackButton", 300},
      {"UIRoot/Mail@Home", true, "UIRoot/Mail@Home", 0},  // not a frame: part of the name
      {"UIRoot/A@B@7", true, "UIRoot/A@B", 7},
      {"UIRoot/A@0", false, "", 0},
      {"UIRoot/A@-3", false, "", 0},
      {"@5", false, "", 0},
      {"", false, "", 0},
      {"UIRoot/", false, "", 0},
      {"/UIRoot", false, "", 0},
      {"type:abc-12@40", true, "type:abc-12", 40},  // text to type, not an object
      {"type:a/b", true, "type:a/b", 0},
      {"type:", false, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    const auto p = app::ParsePress(c.text, &error);
    ASSERT_EQ(p.has_value(), c.ok);
    if (!c.ok) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    EXPECT_EQ(p->path, c.path);
    EXPECT_EQ(p->frame, c.frame);
  }
}

class PressScriptTest : public qbtest::UiTest {
 public:
  void SetUp() override {
    UiTest::SetUp();
    g_clicks = &clicks;
    first = Touchable("First", -150);
    later = Touchable("Later", 150);
    later->SetActive(false);
    Frames(1);
  }
  void TearDown() override {
    script.reset();
    g_clicks = nullptr;
    UiTest::TearDown();
  }
  GameObject* Touchable(const char* name, float x) {
    GameObject* g = GameObject::Create(name, root);
    g->SetLocalPosition({x, 0, 0});
    g->AddComponent<engine::ui::Sprite>()->SetDimensions(200, 100);
    g->AddComponent<engine::ui::BoxCollider>();
    g->AddComponent<ClickNote>();
    return g;
  }
  void Script(const std::vector<std::string>& texts) {
    std::vector<app::ScriptedPress> presses;
    for (const std::string& t : texts) presses.push_back(*app::ParsePress(t, nullptr));
    script.emplace(*eng, std::move(presses));
    clicks.frame = 0;
  }
  // Frames counted as the script counts them (the first after Script() is frame 1).
  void Run(int n) {
    for (int i = 0; i < n; ++i) {
      ++clicks.frame;
      Frames(1);
    }
  }

  Clicks clicks;
  GameObject* first = nullptr;
  GameObject* later = nullptr;
  std::optional<app::PressScript> script;
};

TEST_F(PressScriptTest, PressesInOrderAtTheirFramesOnceTheObjectIsActive) {
  Script({"UIRoot/First@3", "UIRoot/Later", "UIRoot/First"});
  Run(6);
  // Down at frame 3, up (the click) at frame 4; Later is inactive, so the rest waits.
  EXPECT_EQ(clicks.seen, (std::vector<std::string>{"First@4"}));
  ASSERT_EQ(script->Pending().size(), 2u);
  EXPECT_NE(app::PressScript::Describe(script->Pending()[0]).find("not active"), std::string::npos);
  later->SetActive(true);
  Run(4);
  EXPECT_EQ(clicks.seen, (std::vector<std::string>{"First@4", "Later@8", "First@10"}));
  EXPECT_TRUE(script->Pending().empty());
}

TEST_F(PressScriptTest, WaitsWhileTheObjectIsMissingOrThePointerIsHeld) {
  Script({"UIRoot/Nowhere", "UIRoot/First"});
  Run(3);
  EXPECT_TRUE(clicks.seen.empty());
  EXPECT_NE(app::PressScript::Describe(script->Pending()[0]).find("no such object"), std::string::npos);

  script.reset();
  Script({"UIRoot/First@2"});
  driver->Down({100, 1100});  // another finger holds the pointer over empty space
  Run(4);
  EXPECT_TRUE(clicks.seen.empty());
  driver->Up({100, 1100});
  Run(3);
  EXPECT_EQ(clicks.seen, (std::vector<std::string>{"First@7"}));
}

TEST_F(PressScriptTest, TheTouchLiftsWhereItWentDownWhenTheObjectGoes) {
  Script({"UIRoot/First"});
  Run(1);
  first->SetActive(false);
  Run(1);
  EXPECT_FALSE(eng->input().pointerHeld());
}

TEST_F(PressScriptTest, APressWaitsForItsObjectToComeIntoView) {
  // Beyond the right edge, as a treasure chest starts its flight: a touch there reaches nothing.
  first->SetLocalPosition({500, 0, 0});
  Script({"UIRoot/First"});
  Run(3);
  EXPECT_TRUE(clicks.seen.empty());
  ASSERT_EQ(script->Pending().size(), 1u);
  EXPECT_NE(app::PressScript::Describe(script->Pending()[0]).find("out of view"), std::string::npos);
  first->SetLocalPosition({300, 0, 0});
  Run(3);
  EXPECT_EQ(clicks.seen, (std::vector<std::string>{"First@5"}));
}

}  // namespace

namespace {

TEST_F(PressScriptTest, TypedTextWaitsForAFocusedFieldAndGoesIntoIt) {
  GameObject* g = GameObject::Create("Field", root);
  g->SetLocalPosition({0, 300, 0});
  g->AddComponent<engine::ui::Label>()->SetDimensions(300, 60);
  auto* field = g->AddComponent<engine::ui::TextField>();
  Frames(1);
  Script({"type:lost"});
  Run(3);
  EXPECT_EQ(field->value(), "") << "nothing has the focus";
  EXPECT_NE(app::PressScript::Describe(script->Pending()[0]).find("no text field"), std::string::npos);

  script.reset();
  Script({"UIRoot/Field@2", "type:abc", "type:-12@8"});
  Run(5);
  EXPECT_EQ(field->value(), "abc") << "typed once the tap gave the field the focus";
  Run(4);
  EXPECT_EQ(field->value(), "abc-12");
  EXPECT_TRUE(script->Pending().empty());
}

}  // namespace
