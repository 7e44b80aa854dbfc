#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/sprite_sizes.h"
#include "ui_fixture.h"

namespace {

using engine::DrawCommand;
using engine::GameObject;
using engine::ui::Panel;
using engine::ui::Sprite;

class UiDrawTest : public qbtest::UiTest {
 public:
  GameObject* AddPanel(GameObject* parent, const char* name, int depth, int queue = 0) {
    GameObject* g = GameObject::Create(name, parent);
    auto* p = g->AddComponent<Panel>();
    p->SetDepth(depth);
    if (queue) p->SetStartingRenderQueue(queue);
    return g;
  }
  Sprite* AddSprite(GameObject* parent, const char* name, int depth) {
    auto* s = GameObject::Create(name, parent)->AddComponent<Sprite>();
    s->SetSpriteName(name);
    s->SetDepth(depth);
    return s;
  }
  std::vector<std::string> Drawn() {
    std::vector<std::string> out;
    for (const auto& c : engine::RenderModule::Current()->lastFrame().commands()) out.push_back(c.sprite);
    return out;
  }
  const DrawCommand* Command(const std::string& sprite) {
    for (const auto& c : engine::RenderModule::Current()->lastFrame().commands())
      if (c.sprite == sprite) return &c;
    return nullptr;
  }
};

// Order: render queue (a panel's own, else the nearest above), then panel depth, then
// widget depth, then tree order.
TEST_F(UiDrawTest, OrderByQueueThenPanelDepthThenWidgetDepth) {
  struct Row {
    const char* sprite;
    int queue, panelDepth, widgetDepth;
  };
  const std::vector<Row> expected = {
      {"p1_low", 3000, 0, 1},  {"p1_tie_first", 3000, 0, 2},   {"p1_tie_second", 3000, 0, 2},
      {"p1_high", 3000, 0, 5}, {"rootless", 3000, 0, 7},       {"p2", 3000, 2, -3},
      {"popup1", 3501, 15, 0}, {"popup1_inner", 3501, 16, -1}, {"popup2", 3551, 18, 0},
      {"toast", 4001, 55, 0},
  };

  GameObject* toast = AddPanel(root, "Toast", 55, 4001);
  AddSprite(toast, "toast", 0);
  GameObject* popup2 = AddPanel(root, "Popup2", 18, 3551);
  AddSprite(popup2, "popup2", 0);
  GameObject* popup1 = AddPanel(root, "Popup1", 15, 3501);
  AddSprite(popup1, "popup1", 0);
  GameObject* inner = AddPanel(popup1, "Inner", 16);
  AddSprite(inner, "popup1_inner", -1);
  GameObject* p2 = AddPanel(root, "P2", 2);
  AddSprite(p2, "p2", -3);
  GameObject* p1 = AddPanel(root, "P1", 0);
  AddSprite(p1, "p1_high", 5);
  AddSprite(p1, "p1_tie_first", 2);
  AddSprite(p1, "p1_low", 1);
  AddSprite(p1, "p1_tie_second", 2);
  AddSprite(root, "rootless", 7);
  // Not under a UI root: not interface, not drawn by it.
  GameObject::Create("World")->AddComponent<Sprite>()->SetSpriteName("outside");

  Frames(1);
  std::vector<std::string> names;
  for (const auto& r : expected) names.push_back(r.sprite);
  EXPECT_EQ(Drawn(), names);
  for (const auto& r : expected) {
    const DrawCommand* c = Command(r.sprite);
    ASSERT_NE(c, nullptr) << r.sprite;
    EXPECT_EQ(c->renderQueue, r.queue) << r.sprite;
    EXPECT_EQ(c->panelDepth, r.panelDepth) << r.sprite;
    EXPECT_EQ(c->widgetDepth, r.widgetDepth) << r.sprite;
  }

  // A popup moved up the band draws over the other one.
  popup1->GetComponent<Panel>()->SetStartingRenderQueue(3601);
  Frames(1);
  EXPECT_EQ(Drawn().back(), "toast");
  EXPECT_EQ(Drawn()[Drawn().size() - 3], "popup1");
}

TEST_F(UiDrawTest, GeometryAlphaAndClipping) {
  GameObject* panelObj = AddPanel(root, "Clip", 0);
  panelObj->SetLocalPosition({100, 50, 0});
  panelObj->SetLocalScale({2, 2, 1});
  auto* panel = panelObj->GetComponent<Panel>();
  panel->SetClipping(engine::ui::Clipping::SoftClip);
  panel->SetClipRegion({0, 0, 200, 100});  // scaled: root x -100..300, y -50..150
  panel->SetAlpha(0.5f);

  Sprite* a = AddSprite(panelObj, "inside", 0);
  a->SetDimensions(20, 10);
  a->SetPivot(engine::ui::Pivot::BottomLeft);
  a->SetAlpha(0.5f);
  Sprite* child = AddSprite(a->gameObject(), "child", 1);  // fades with its parent widget
  child->SetDimensions(4, 4);
  Sprite* out = AddSprite(panelObj, "outside", 0);
  out->gameObject()->SetLocalPosition({200, 0, 0});
  Sprite* hidden = AddSprite(root, "hidden", 0);
  hidden->SetAlpha(0);

  Frames(1);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"inside", "child"}));
  const DrawCommand* c = Command("inside");
  // Bottom-left pivot at the panel's origin, scaled by 2.
  EXPECT_EQ(c->corners[0], (engine::Vec2{100, 50}));
  EXPECT_EQ(c->corners[2], (engine::Vec2{140, 70}));
  EXPECT_FLOAT_EQ(c->color.a, 0.25f);
  EXPECT_FLOAT_EQ(Command("child")->color.a, 0.25f);
  ASSERT_TRUE(c->clipped);
  EXPECT_FLOAT_EQ(c->clip.x, -100);
  EXPECT_FLOAT_EQ(c->clip.y, -50);
  EXPECT_FLOAT_EQ(c->clip.w, 400);
  EXPECT_FLOAT_EQ(c->clip.h, 200);
}

TEST_F(UiDrawTest, PixelPerfectTakesTheNativeSize) {
  Sprite* s = AddSprite(root, "icon", 0);
  s->MakePixelPerfect();
  EXPECT_EQ(s->width(), 100);  // no picture size known: the default
  struct Fixed : engine::ui::SpriteSizeSource {
    std::optional<engine::Vec2> NativeSize(const std::string&, const std::string& sprite) override {
      if (sprite == "icon") return engine::Vec2{64, 48};
      return std::nullopt;
    }
  };
  engine::ui::SpriteSizes::SetSource(std::make_shared<Fixed>());
  s->MakePixelPerfect();
  engine::ui::SpriteSizes::SetSource(nullptr);
  EXPECT_EQ(s->width(), 64);
  EXPECT_EQ(s->height(), 48);
}

// Without a window nothing reads the list: none is built until a reader asks again.
TEST_F(UiDrawTest, HeadlessBuildsTheListOnlyWhileItIsWanted) {
  AddSprite(root, "shown", 0);
  driver->Frames(1);
  EXPECT_EQ(Drawn(), std::vector<std::string>{"shown"});
  engine::RenderModule::Current()->SetListWanted(false);
  driver->Frames(1);
  EXPECT_TRUE(Drawn().empty());
  engine::RenderModule::Current()->SetListWanted(true);
  driver->Frames(1);
  EXPECT_EQ(Drawn(), std::vector<std::string>{"shown"});
}

// A sprite that names no picture yet draws nothing (a background tile scaled across the
// world would otherwise cover the battlefield with a placeholder); a named picture that
// the atlas lacks still draws, as a placeholder the window can show.
TEST_F(UiDrawTest, ASpriteWithoutAPictureNameDrawsNothing) {
  auto* unnamed = GameObject::Create("unnamed", root)->AddComponent<Sprite>();
  unnamed->SetDimensions(720, 1280);
  AddSprite(root, "no_such_picture", 0);
  driver->Frames(1);
  EXPECT_EQ(Drawn(), std::vector<std::string>{"no_such_picture"});
}

}  // namespace

namespace {

// A shadowed label draws its text twice: the shadow first, offset down and right by the
// label's scale, in the shadow's colour faded with the label.
TEST_F(UiDrawTest, AShadowedLabelDrawsItsShadowFirstAndOffset) {
  auto* label = GameObject::Create("Number", root)->AddComponent<engine::ui::Label>();
  label->SetText("125");
  label->SetDimensions(100, 40);
  label->SetColor({1, 0, 0, 1});
  label->SetAlpha(0.5f);
  label->gameObject()->SetLocalScale({2, 2, 1});
  label->SetShadow({0, 0, 0, 0.8f});
  Frames(1);
  std::vector<DrawCommand> texts;
  for (const auto& c : engine::RenderModule::Current()->lastFrame().commands())
    if (c.kind == DrawCommand::Kind::Text) texts.push_back(c);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "125");
  EXPECT_LT(texts[0].order, texts[1].order);
  EXPECT_FLOAT_EQ(texts[0].color.r, 0.f);
  EXPECT_FLOAT_EQ(texts[0].color.a, 0.8f * 0.5f);
  EXPECT_FLOAT_EQ(texts[1].color.r, 1.f);
  EXPECT_FLOAT_EQ(texts[0].corners[0].x - texts[1].corners[0].x, 6.f);
  EXPECT_FLOAT_EQ(texts[0].corners[0].y - texts[1].corners[0].y, -6.f);
  // Without a shadow, one text.
  label->SetShadow({0, 0, 0, 0});
  Frames(1);
  int count = 0;
  for (const auto& c : engine::RenderModule::Current()->lastFrame().commands())
    count += c.kind == DrawCommand::Kind::Text;
  EXPECT_EQ(count, 1);
}

}  // namespace
