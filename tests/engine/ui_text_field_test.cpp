// The one-line text field: focus by a tap, typed characters through the backend, its rule
// (limit, allowed characters, upper case), Backspace, and giving the focus up.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/text_input.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_field.h"
#include "ui_fixture.h"

namespace {

using engine::GameObject;
using engine::KeyCode;
using namespace engine::ui;

class TextFieldTest : public qbtest::UiTest {
 public:
  TextField* MakeField(const std::string& name, float y) {
    GameObject* g = GameObject::Create(name, root);
    g->SetLocalPosition({0, y, 0});
    auto* label = g->AddComponent<Label>();
    label->SetDimensions(400, 60);
    auto* f = g->AddComponent<TextField>();
    Frames(1);
    return f;
  }
  std::string Shown(const TextField* f) const { return f->gameObject()->GetComponent<Label>()->text(); }
};

TEST_F(TextFieldTest, TypedTextGoesInOnlyWhileFocused) {
  TextField* f = MakeField("Field", 0);
  f->SetPrompt("Enter a code");
  EXPECT_EQ(Shown(f), "Enter a code");
  driver->Type("lost");
  EXPECT_EQ(f->value(), "") << "no focus, nothing goes in";
  EXPECT_FALSE(engine::TextInput::wanted());

  ASSERT_TRUE(driver->Click("UIRoot/Field"));
  EXPECT_TRUE(f->focused());
  EXPECT_TRUE(engine::TextInput::wanted()) << "the backend is asked for text";
  driver->Type("Héllo ");
  driver->Type("✓");
  EXPECT_EQ(f->value(), "Héllo ✓");
  EXPECT_EQ(Shown(f), std::string("Héllo ✓") + TextField::kCaret);
  driver->PressKey(KeyCode::Backspace);  // a whole character, not a byte
  EXPECT_EQ(f->value(), "Héllo ");
  driver->PressKey(KeyCode::Return);
  EXPECT_FALSE(f->focused());
  EXPECT_FALSE(engine::TextInput::wanted());
  EXPECT_EQ(Shown(f), "Héllo ");
  driver->Type("x");
  EXPECT_EQ(f->value(), "Héllo ");
}

TEST_F(TextFieldTest, TheRuleLimitsWhatGoesIn) {
  TextField* f = MakeField("Field", 0);
  f->characterLimit = 6;
  f->allowedCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-";
  f->upperCase = true;
  ASSERT_TRUE(driver->Click("UIRoot/Field"));
  const struct {
    const char* typed;
    const char* value;
  } cases[] = {
      {"abc-12", "ABC-12"},  // lower case made upper case
      {"Z", "ABC-12"},       // the limit is reached
  };
  for (const auto& c : cases) {
    driver->Type(c.typed);
    EXPECT_EQ(f->value(), c.value) << c.typed;
  }
  for (int i = 0; i < 6; ++i) driver->PressKey(KeyCode::Backspace);
  driver->PressKey(KeyCode::Backspace);  // on an empty field: nothing
  EXPECT_EQ(f->value(), "");
  driver->Type("a b!é_\t9-x");
  EXPECT_EQ(f->value(), "AB9-X") << "spaces, punctuation, accents and controls stay out";
  // A value set by code passes the same rule.
  f->SetValue("qwertyuiop");
  EXPECT_EQ(f->value(), "QWERTY");
}

TEST_F(TextFieldTest, ATapElsewhereOrAnotherFieldTakesTheFocus) {
  TextField* a = MakeField("A", 200);
  TextField* b = MakeField("B", -200);
  auto* s = GameObject::Create("Elsewhere", root);
  s->SetLocalPosition({0, 500, 0});
  s->AddComponent<Sprite>()->SetDimensions(100, 100);
  s->AddComponent<engine::ui::BoxCollider>();
  Frames(1);
  ASSERT_TRUE(driver->Click("UIRoot/A"));
  ASSERT_TRUE(driver->Click("UIRoot/B"));
  EXPECT_FALSE(a->focused());
  EXPECT_TRUE(b->focused());
  driver->Type("1");
  EXPECT_EQ(a->value(), "");
  EXPECT_EQ(b->value(), "1");
  ASSERT_TRUE(driver->Click("UIRoot/Elsewhere"));
  EXPECT_EQ(TextField::Focused(), nullptr);
  // A focused field that goes away gives the backend's text input up.
  ASSERT_TRUE(driver->Click("UIRoot/A"));
  a->gameObject()->SetActive(false);
  EXPECT_EQ(TextField::Focused(), nullptr);
  EXPECT_FALSE(engine::TextInput::wanted());
}

}  // namespace
