#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/headless_backend.h"
#include "engine/render/renderer.h"
#include "engine/ui/label.h"
#include "ui_fixture.h"

namespace {

using namespace engine::ui;

// Headless metrics: Latin 0.55 em, CJK and Hangul 1 em; at size 20 that is 11 and 20.
TEST(UiLabel, OverflowRulesAndLineBreaking) {
  struct Case {
    const char* title;
    std::string text;
    Overflow overflow;
    int width, height;
    bool multiLine;
    std::string lines;  // processed text
    int fontSize, finalWidth, finalHeight;
  };
  const std::vector<Case> cases = {
      {"free", "hello", Overflow::ResizeFreely, 10, 10, true, "hello", 20, 55, 20},
      {"free keeps own breaks", "ab\nabcd", Overflow::ResizeFreely, 10, 10, true, "ab\nabcd", 20, 44, 40},
      {"height follows", "aaaa bbbb cccc", Overflow::ResizeHeight, 110, 5, true, "aaaa bbbb\ncccc", 20, 110, 40},
      {"clamp drops lines", "aaaa bbbb cccc", Overflow::ClampContent, 110, 20, true, "aaaa bbbb", 20, 110, 20},
      {"clamp cuts one line", "abcdefghijklmnop", Overflow::ClampContent, 110, 20, false, "abcdefghij", 20, 110, 20},
      {"shrink to one line", "aaaa bbbb cccc", Overflow::ShrinkContent, 110, 20, true, "aaaa bbbb cccc", 14, 110, 20},
      {"shrink fits already", "ab", Overflow::ShrinkContent, 110, 20, true, "ab", 20, 110, 20},
      {"CJK breaks anywhere", "日本語日本語", Overflow::ResizeHeight, 110, 5, true, "日本語日本\n語", 20, 110, 40},
      {"Hangul keeps words", "한국어 한국어", Overflow::ResizeHeight, 110, 5, true, "한국어\n한국어", 20, 110, 40},
      {"codes take no room", "[FF0000]aaaa[-] bbbb cccc", Overflow::ResizeHeight, 110, 5, true,
       "[FF0000]aaaa[-] bbbb\ncccc", 20, 110, 40},
      {"a long word breaks", "abcdefghijklmnopqrst", Overflow::ResizeHeight, 110, 5, true, "abcdefghij\nklmnopqrst", 20,
       110, 40},
  };
  auto engine = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessBackend>());
  engine::GameObject* root = engine::GameObject::Create("UIRoot");
  root->AddComponent<UIRoot>();
  for (const auto& c : cases) {
    auto* l = engine::GameObject::Create(c.title, root)->AddComponent<Label>();
    l->SetMultiLine(c.multiLine);
    l->SetOverflow(c.overflow);
    l->SetDimensions(c.width, c.height);
    l->SetText(c.text);
    EXPECT_EQ(l->processedText(), c.lines) << c.title;
    EXPECT_EQ(l->finalFontSize(), c.fontSize) << c.title;
    EXPECT_EQ(l->width(), c.finalWidth) << c.title;
    EXPECT_EQ(l->height(), c.finalHeight) << c.title;
  }
}

class UiLabelDrawTest : public qbtest::UiTest {};

TEST_F(UiLabelDrawTest, DrawsItsLinesAlignedByPivot) {
  auto* l = engine::GameObject::Create("Title", root)->AddComponent<Label>();
  l->SetFont("Font/NanumGothicBold");
  l->SetOverflow(Overflow::ResizeHeight);
  l->SetWidth(110);
  l->SetPivot(Pivot::TopRight);
  l->SetText("aaaa bbbb cccc");
  Frames(1);
  const auto& cmds = engine::RenderModule::Current()->lastFrame().commands();
  ASSERT_EQ(cmds.size(), 1u);
  EXPECT_EQ(cmds[0].kind, engine::DrawCommand::Kind::Text);
  EXPECT_EQ(cmds[0].text, "aaaa bbbb\ncccc");
  EXPECT_EQ(cmds[0].font, "Font/NanumGothicBold");
  EXPECT_EQ(cmds[0].align, engine::TextAlign::Right);
  EXPECT_EQ(cmds[0].valign, engine::TextVAlign::Top);
  EXPECT_FALSE(cmds[0].wrap);
  EXPECT_EQ(cmds[0].corners[2], (engine::Vec2{0, 0}));  // top-right at the pivot
  EXPECT_EQ(cmds[0].corners[0], (engine::Vec2{-110, -40}));
}

TEST_F(UiLabelDrawTest, GlyphsFollowTheTransformScale) {
  auto* holder = engine::GameObject::Create("Popup", root);
  auto* l = engine::GameObject::Create("Title", holder)->AddComponent<Label>();
  l->SetText("scaled");
  holder->SetLocalScale({0.5f, 0.5f, 1});
  Frames(1);
  const auto& cmds = engine::RenderModule::Current()->lastFrame().commands();
  ASSERT_EQ(cmds.size(), 1u);
  EXPECT_NEAR(cmds[0].textScale, 0.5f, 1e-5f);  // a scale-in tween shrinks the text too
}

}  // namespace
