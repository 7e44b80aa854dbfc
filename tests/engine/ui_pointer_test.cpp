#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/headless_backend.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/panel.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_input.h"
#include "ui_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec2;

std::vector<std::string>* g_events = nullptr;

class Recorder : public engine::Component, public engine::ui::PointerHandler {
  QB_COMPONENT(Recorder)
 public:
  void OnPress(bool p) override { Note(p ? "press(1)" : "press(0)"); }
  void OnClick() override { Note("click"); }
  void OnDrag(Vec2) override { Note("drag"); }
  void OnDragOut() override { Note("dragOut"); }
  void OnDragOver() override { Note("dragOver"); }

 private:
  void Note(const char* what) {
    if (g_events) g_events->push_back(gameObject()->name() + "." + what);
  }
};

// Design-space points: A and B side by side, C over the right half of A, D in a clipped
// panel whose region ends before it, and empty space.
const Vec2 kA{160, 640}, kB{510, 640}, kAC{300, 640}, kD{360, 200}, kEmpty{360, 1100};

class UiPointerTest : public qbtest::UiTest {
 public:
  void SetUp() override {
    UiTest::SetUp();
    events.clear();
    g_events = &events;
    GameObject* panel = GameObject::Create("Panel", root);
    panel->AddComponent<engine::ui::Panel>();
    Touchable(panel, "A", {-150, 0}, 0, 200, 100);
    Touchable(panel, "B", {150, 0}, 0, 200, 100);
    Touchable(panel, "C", {-60, 0}, 1, 60, 60);
    GameObject* clip = GameObject::Create("Clip", root);
    auto* cp = clip->AddComponent<engine::ui::Panel>();
    cp->SetClipping(engine::ui::Clipping::SoftClip);
    cp->SetClipRegion({0, -300, 300, 100});  // y -350..-250: D at -440 is cut off
    Touchable(clip, "D", {0, -440}, 0, 100, 100);
    Frames(1);
  }
  void TearDown() override {
    g_events = nullptr;
    UiTest::TearDown();
  }
  GameObject* Touchable(GameObject* parent, const char* name, Vec2 pos, int depth, int w, int h) {
    GameObject* g = GameObject::Create(name, parent);
    g->SetLocalPosition({pos.x, pos.y, 0});
    auto* s = g->AddComponent<engine::ui::Sprite>();
    s->SetDimensions(w, h);
    s->SetDepth(depth);
    g->AddComponent<engine::ui::BoxCollider>();
    g->AddComponent<Recorder>();
    return g;
  }
  std::vector<std::string> events;
};

struct Op {
  char phase;  // 'd' down, 'm' move, 'u' up
  Vec2 at;
};

TEST_F(UiPointerTest, ScriptedSequencesGiveExactlyTheseEvents) {
  struct Case {
    const char* title;
    std::vector<std::vector<Op>> frames;  // the ops of each frame
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"tap", {{{'d', kA}}, {{'u', kA}}}, {"A.press(1)", "A.press(0)", "A.click"}},
      {"down and up in one frame", {{{'d', kB}, {'u', kB}}}, {"B.press(1)", "B.press(0)", "B.click"}},
      {"release outside the pressed object",
       {{{'d', kA}}, {{'m', kEmpty}}, {{'u', kEmpty}}},
       {"A.press(1)", "A.drag", "A.dragOut", "A.press(0)"}},
      {"out and back again",
       {{{'d', kA}}, {{'m', kB}}, {{'m', kA}}, {{'u', kA}}},
       {"A.press(1)", "A.drag", "A.dragOut", "B.dragOver", "A.drag", "B.dragOut", "A.dragOver", "A.press(0)",
        "A.click"}},
      {"released over another object",
       {{{'d', kA}}, {{'m', kB}}, {{'u', kB}}},
       {"A.press(1)", "A.drag", "A.dragOut", "B.dragOver", "A.press(0)"}},
      {"a release that moves is a drag first",
       {{{'d', kA}}, {{'u', kB}}},
       {"A.press(1)", "A.drag", "A.dragOut", "B.dragOver", "A.press(0)"}},
      {"the topmost widget takes the touch", {{{'d', kAC}}, {{'u', kAC}}}, {"C.press(1)", "C.press(0)", "C.click"}},
      {"clipped away: not touchable", {{{'d', kD}}, {{'u', kD}}}, {}},
      {"nothing there", {{{'d', kEmpty}}, {{'m', kA}}, {{'u', kA}}}, {"A.dragOver"}},
  };
  for (const auto& c : cases) {
    events.clear();
    for (const auto& ops : c.frames) {
      for (const Op& op : ops) {
        if (op.phase == 'd') driver->Down(op.at);
        else if (op.phase == 'm') driver->Move(op.at);
        else driver->Up(op.at);
      }
      Frames(1);
    }
    EXPECT_EQ(events, c.expected) << c.title;
  }
}

TEST_F(UiPointerTest, BlockerSwallowsTouchesAndDisabledCollidersTakeNone) {
  // A full-screen touch blocker above the panel.
  GameObject* blockPanel = GameObject::Create("BlockPanel", root);
  blockPanel->AddComponent<engine::ui::Panel>()->SetDepth(10);
  GameObject* blocker = GameObject::Create("TouchBlocking", blockPanel);
  blocker->AddComponent<engine::ui::BoxCollider>()->SetSize({720, 1280});
  Frames(1);
  std::string why;
  EXPECT_FALSE(driver->Click("UIRoot/Panel/A", &why));
  EXPECT_EQ(why, "covered by UIRoot/BlockPanel/TouchBlocking");
  EXPECT_TRUE(events.empty());

  blocker->SetActive(false);
  driver->Find("UIRoot/Panel/C")->GetComponent<engine::ui::BoxCollider>()->SetEnabled(false);
  driver->Down(kAC);
  driver->Up(kAC);
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"A.press(1)", "A.press(0)", "A.click"}));
}

TEST_F(UiPointerTest, LetterboxedScreensMapToTheDesignSpace) {
  struct Case {
    Vec2 screen;
    Vec2 pixel;
    Vec2 root;
  };
  const std::vector<Case> cases = {
      {{720, 1280}, {360, 640}, {0, 0}},
      {{1080, 1920}, {0, 0}, {-360, 640}},
      {{1000, 1280}, {140, 1280}, {-360, -640}},  // wider: bars left and right
      {{720, 1600}, {360, 160}, {0, 640}},        // taller: bars above and below
  };
  for (const auto& c : cases) {
    backend->SetScreenSize(c.screen);
    const Vec2 r = engine::ui::ScreenToRoot(c.pixel);
    EXPECT_NEAR(r.x, c.root.x, 1e-3) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(r.y, c.root.y, 1e-3) << c.screen.x << "x" << c.screen.y;
    const Vec2 back = engine::ui::RootToScreen(c.root);
    EXPECT_NEAR(back.x, c.pixel.x, 1e-3);
    EXPECT_NEAR(back.y, c.pixel.y, 1e-3);
  }
  backend->SetScreenSize({1000, 1280});
  std::string why;
  EXPECT_TRUE(driver->Click("UIRoot/Panel/B", &why)) << why;
  EXPECT_EQ(events, (std::vector<std::string>{"B.press(1)", "B.press(0)", "B.click"}));
}

}  // namespace
