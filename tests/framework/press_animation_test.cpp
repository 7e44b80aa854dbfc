#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "button_fixture.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/template.h"
#include "engine/ui/sprite.h"
#include "framework/buttons/button_animation_script.h"
#include "framework/buttons/orv_button.h"

namespace {

using buttontest::ButtonTest;
using engine::GameObject;
using engine::Vec2;
using State = ButtonPressAnimation::eButtonState;
using Fade = ButtonPressAnimation::eFade;

const Vec2 kCentre{360, 640};

// The scale after each frame of a tap held for three frames after the press frame, at
// fixed step 0.02: the press frame's step only counts time, the shrink reaches 0.93 at
// 0.05 s, the release puts 1 back, the click grows to 1.05 in 0.08 s and settles in 0.05 s.
const std::vector<float> kTapWhileHeld = {1.0f, 0.944f, 0.93f, 0.93f};
const std::vector<float> kTapAfterRelease = {1.0125f, 1.025f, 1.0375f, 1.05f, 1.03f, 1.01f, 1.0f};

void ExpectScales(const std::vector<float>& seen, const std::vector<float>& want, const std::string& what) {
  ASSERT_EQ(seen.size(), want.size()) << what;
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(seen[i], want[i], 1e-5f) << what << " frame " << i;
}

template <class B>
void PlayTap(ButtonTest& t, B* b, const std::string& what) {
  std::vector<float> held, released;
  t.driver->Down(kCentre);
  for (size_t i = 0; i < kTapWhileHeld.size(); ++i) held.push_back(t.Step(b));
  EXPECT_EQ(b->buttonState(), State::Press) << what;
  t.driver->Up(kCentre);
  for (size_t i = 0; i < kTapAfterRelease.size(); ++i) released.push_back(t.Step(b));
  ExpectScales(held, kTapWhileHeld, what + " held");
  ExpectScales(released, kTapAfterRelease, what + " released");
  EXPECT_EQ(b->buttonState(), State::None) << what;
  EXPECT_EQ(b->fadeState(), Fade::None) << what;
  EXPECT_EQ(b->count(), 1) << what << ": the routine ends at its next step";
  t.Step(b);
  EXPECT_EQ(b->count(), 0) << what;
  EXPECT_EQ(b->gameObject()->localScale().z, 0.0f) << what;
}

// The sequence is counted in rendered frames: the same at another frame rate and while the
// game is paused.
TEST_F(ButtonTest, TapPlaysTheSameFramesAtAnyFrameRateAndWhilePaused) {
  struct Case {
    const char* what;
    double framePeriod;
    float timeScale;
  } const cases[] = {{"50 fps", 0.02, 1}, {"paused", 0.02, 0}, {"10 fps", 0.1, 1}};
  for (const Case& c : cases) {
    backend->SetFramePeriod(c.framePeriod);
    engine::Time::SetTimeScale(c.timeScale);
    auto* b = MakeButton<ButtonAnimationScript>(std::string("Button ") + c.what);
    PlayTap(*this, b, c.what);
    GameObject::Destroy(b->gameObject());
    Frames(1);
  }
}

TEST_F(ButtonTest, OrvButtonRunsItsClickActionsAndAnimatesOnlyWhileEnabled) {
  auto* b = MakeButton<OrvViewController::OrvButton>("Ok");
  int clicks = 0;
  b->onClick.Add([&clicks] { ++clicks; });
  PlayTap(*this, b, "enabled");
  EXPECT_EQ(clicks, 1);

  // Switched off, the toolkit's own handling still runs first (and refuses the click).
  b->SetEnabled(false);
  driver->Down(kCentre);
  Frames(3);
  EXPECT_EQ(ScaleOf(b), 1.0f);
  driver->Up(kCentre);
  Frames(5);
  EXPECT_EQ(ScaleOf(b), 1.0f);
  EXPECT_EQ(b->buttonState(), State::None);
  EXPECT_EQ(b->count(), 0);
  EXPECT_EQ(clicks, 1);  // still the one of the enabled tap
}

TEST_F(ButtonTest, OrvButtonGivesABareObjectAPictureAndATouchAreaThatFollowsIt) {
  GameObject* g = GameObject::Create("Bare", root);
  g->AddComponent<OrvViewController::OrvButton>();
  ASSERT_NE(g->GetComponent<engine::ui::Sprite>(), nullptr);
  const auto* box = g->GetComponent<engine::ui::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->autoResize());
}

TEST_F(ButtonTest, TemplatesNameTheButtonsWithTheToolkitButtonsFields) {
  std::vector<std::string> errors;
  const auto t = engine::templates::Template::Parse("Buttons.json", R"({
    "name": "Buttons", "children": [
      { "name": "Ok", "components": [ { "type": "OrvButton", "normalSprite": "btn_ok", "hoverColor": "#FF0000" } ] },
      { "name": "Any", "components": [ { "type": "Widget" }, { "type": "ButtonAnimationScript" } ] } ] })",
                                                    &errors);
  ASSERT_TRUE(t) << (errors.empty() ? "" : errors.front());
  GameObject* g = engine::templates::Instantiate(*t, root);
  const auto* ok = g->FindChild("Ok")->GetComponent<OrvViewController::OrvButton>();
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->normalSprite(), "btn_ok");
  EXPECT_EQ(ok->hoverColor(), engine::Color::FromHex(0xFF0000));
  EXPECT_NE(g->FindChild("Any")->GetComponent<ButtonAnimationScript>(), nullptr);
}

TEST_F(ButtonTest, SlidingOffResetsTheScaleAndComingBackShrinksAgain) {
  auto* b = MakeButton<ButtonAnimationScript>("Button");
  driver->Down(kCentre);
  Frames(3);
  EXPECT_FLOAT_EQ(ScaleOf(b), 0.93f);
  driver->Move(kEmpty);
  EXPECT_EQ(Step(b), 1.0f);
  EXPECT_EQ(b->buttonState(), State::DragOut);
  EXPECT_EQ(Step(b), 1.0f);
  driver->Move(kCentre);
  EXPECT_NEAR(Step(b), 0.972f, 1e-5f);  // the shrink restarts from 1
  EXPECT_NEAR(Step(b), 0.944f, 1e-5f);
  EXPECT_FLOAT_EQ(Step(b), 0.93f);
  // Lifted off the button: no click, back to 1, the routine ends at its next step.
  driver->Move(kEmpty);
  driver->Up(kEmpty);
  EXPECT_EQ(Step(b), 1.0f);
  EXPECT_EQ(b->count(), 0);
}

// A press that follows a release before the old routine has ended still runs one
// animation: the shrink takes the frames of a fresh press.
TEST_F(ButtonTest, AQuickPressAfterAReleaseRunsOneAnimation) {
  auto* b = MakeButton<ButtonAnimationScript>("Button");

  // Straight after the click animation's last step, while its routine waits to end.
  driver->Down(kCentre);
  Frames(2);
  driver->Up(kCentre);
  Frames(static_cast<int>(kTapAfterRelease.size()));
  ASSERT_EQ(b->buttonState(), State::None);
  ASSERT_EQ(b->count(), 1);
  driver->Down(kCentre);
  EXPECT_EQ(Step(b), 1.0f);
  EXPECT_EQ(b->count(), 1);
  EXPECT_NEAR(Step(b), 0.944f, 1e-5f);
  EXPECT_FLOAT_EQ(Step(b), 0.93f);

  // Lifted off the button and pressed again within one frame.
  driver->Move(kEmpty);
  driver->Up(kEmpty);
  driver->Down(kCentre);
  EXPECT_EQ(Step(b), 1.0f);
  EXPECT_EQ(b->count(), 1);
  EXPECT_NEAR(Step(b), 0.944f, 1e-5f);
  driver->Up(kCentre);
  Frames(static_cast<int>(kTapAfterRelease.size()) + 1);
  EXPECT_EQ(b->count(), 0);
  EXPECT_EQ(ScaleOf(b), 1.0f);
}

TEST_F(ButtonTest, APressDuringTheClickAnimationIsIgnored) {
  auto* b = MakeButton<ButtonAnimationScript>("Button");
  driver->Down(kCentre);
  Frames(1);
  driver->Up(kCentre);
  Frames(2);
  driver->Down(kCentre);
  Frames(1);
  EXPECT_EQ(b->buttonState(), State::Click);
  EXPECT_GT(ScaleOf(b), 1.0f);
  Frames(10);
  EXPECT_EQ(ScaleOf(b), 1.0f);  // the click settled and no shrink followed
  EXPECT_EQ(b->buttonState(), State::None);
  // Its release on the button is a click of its own.
  driver->Up(kCentre);
  EXPECT_NEAR(Step(b), kTapAfterRelease[0], 1e-5f);
  Frames(static_cast<int>(kTapAfterRelease.size()));
  EXPECT_EQ(b->count(), 0);
}

// The toolkit tells a button that the held finger merely crossed that the finger left it;
// that must not leave it waiting for a drag back and deaf to its own presses.
TEST_F(ButtonTest, AButtonTheHeldFingerCrossedStillAnswersItsOwnTap) {
  auto* a = MakeButton<ButtonAnimationScript>("A", {160, 640});
  auto* b = MakeButton<ButtonAnimationScript>("B", {560, 640});
  driver->Down({160, 640});
  Frames(1);
  driver->Move({560, 640});
  Frames(1);
  driver->Move(kEmpty);
  Frames(1);
  EXPECT_EQ(b->buttonState(), State::None);
  driver->Up(kEmpty);
  Frames(2);
  EXPECT_EQ(a->count(), 0);

  driver->Down({560, 640});
  Frames(3);
  EXPECT_FLOAT_EQ(ScaleOf(b), 0.93f);
  driver->Up({560, 640});
  Frames(static_cast<int>(kTapAfterRelease.size()) + 1);
  EXPECT_EQ(b->count(), 0);
}

// Hidden while pressed, the button loses its routine without the routine's last step; it
// comes back idle at scale 1 and animates its next tap.
TEST_F(ButtonTest, AButtonHiddenWhilePressedComesBackIdle) {
  auto* b = MakeButton<ButtonAnimationScript>("Button");
  driver->Down(kCentre);
  Frames(3);
  b->gameObject()->SetActive(false);
  Frames(1);
  driver->Up(kCentre);
  Frames(1);
  b->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_EQ(b->buttonState(), State::None);
  EXPECT_EQ(b->count(), 0);
  EXPECT_EQ(ScaleOf(b), 1.0f);
  PlayTap(*this, b, "after showing again");
}

}  // namespace
