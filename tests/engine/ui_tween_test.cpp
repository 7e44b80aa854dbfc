#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "ui_fixture.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using namespace engine::ui;

class UiTweenTest : public qbtest::UiTest {
 public:
  // Frames until the tween switches itself off (capped).
  int RunToEnd(Tweener* t, int cap = 1000) {
    int n = 0;
    while (t->enabled() && n < cap) {
      Frames(1);
      ++n;
    }
    return n;
  }
  template <class T>
  T* Make(const char* name, float duration, TweenTime base = TweenTime::Scaled) {
    GameObject* g = GameObject::Create(name, root);
    g->AddComponent<Sprite>();
    auto* t = g->AddComponent<T>();
    t->duration = duration;
    t->timeBase = base;
    t->SetEnabled(false);
    return t;
  }
};

TEST_F(UiTweenTest, EachKindReachesItsEndsForwardAndBackward) {
  backend->SetFramePeriod(0.02);
  Frames(1);
  struct Case {
    const char* title;
    Tweener* tween;
    std::function<float()> read;  // the driven value, 0 at from and 10 at to
  };
  auto* pos = Make<TweenPosition>("Pos", 0.5f);
  pos->to = {10, 0, 0};
  auto* scale = Make<TweenScale>("Scale", 0.5f);
  scale->from = {0, 0, 0};
  scale->to = {10, 10, 10};
  auto* rot = Make<TweenRotation>("Rot", 0.5f);
  rot->to = {0, 0, 10};
  auto* alpha = Make<TweenAlpha>("Alpha", 0.5f);
  alpha->from = 0;
  alpha->to = 1;
  const std::vector<Case> cases = {
      {"position", pos, [pos] { return pos->gameObject()->localPosition().x; }},
      {"scale", scale, [scale] { return scale->gameObject()->localScale().y; }},
      {"rotation", rot, [rot] { return rot->gameObject()->localEulerAngles().z; }},
      {"alpha", alpha, [alpha] { return alpha->gameObject()->GetComponent<Sprite>()->alpha() * 10; }},
  };
  for (const auto& c : cases) {
    int finished = 0;
    c.tween->onFinished.Add([&finished] { ++finished; });
    c.tween->PlayForward();
    EXPECT_FLOAT_EQ(c.read(), 0) << c.title;
    EXPECT_EQ(RunToEnd(c.tween), 25) << c.title;
    EXPECT_FLOAT_EQ(c.read(), 10) << c.title;
    EXPECT_EQ(finished, 1) << c.title;

    c.tween->PlayReverse();
    EXPECT_EQ(RunToEnd(c.tween), 25) << c.title;
    EXPECT_NEAR(c.read(), 0, 1e-4) << c.title;
    EXPECT_EQ(finished, 2) << c.title;

    // From where it stands: ten frames on, then back the same ten.
    c.tween->PlayForward();
    Frames(10);
    EXPECT_NEAR(c.read(), 4, 1e-3) << c.title;
    c.tween->PlayReverse();
    EXPECT_EQ(RunToEnd(c.tween), 10) << c.title;
    EXPECT_NEAR(c.read(), 0, 1e-4) << c.title;
  }
}

TEST_F(UiTweenTest, FixedStepTweensTakeTheSameFramesAtAnyFrameRate) {
  engine::Time::SetFixedDeltaTime(0.02f);
  auto* fixed = Make<TweenScale>("Fixed", 0.3f, TweenTime::FixedStepPerFrame);
  auto* scaled = Make<TweenScale>("Scaled", 0.3f, TweenTime::Scaled);
  struct Result {
    int fixedFrames, scaledFrames;
  };
  auto run = [&](double period) {
    backend->SetFramePeriod(period);
    Frames(1);
    fixed->ResetToBeginning();
    scaled->ResetToBeginning();
    fixed->PlayForward();
    scaled->PlayForward();
    Result r{0, 0};
    for (int n = 1; n <= 100 && (fixed->enabled() || scaled->enabled()); ++n) {
      Frames(1);
      if (!fixed->enabled() && !r.fixedFrames) r.fixedFrames = n;
      if (!scaled->enabled() && !r.scaledFrames) r.scaledFrames = n;
    }
    return r;
  };
  const Result at30 = run(1.0 / 30), at60 = run(1.0 / 60);
  EXPECT_EQ(at30.fixedFrames, 15);  // 0.3 s of 0.02 s steps, one per frame
  EXPECT_EQ(at60.fixedFrames, 15);
  EXPECT_EQ(at30.scaledFrames, 9);
  EXPECT_EQ(at60.scaledFrames, 18);

  // Paused game: scaled time stands still, the fixed-step tween runs on.
  engine::Time::SetTimeScale(0);
  fixed->ResetToBeginning();
  scaled->ResetToBeginning();
  fixed->PlayForward();
  scaled->PlayForward();
  Frames(15);
  EXPECT_FALSE(fixed->enabled());
  EXPECT_TRUE(scaled->enabled());
  EXPECT_FLOAT_EQ(scaled->tweenFactor(), 0);
  engine::Time::SetTimeScale(1);
}

TEST_F(UiTweenTest, DelayCurveAndEasing) {
  auto* t = Make<TweenPosition>("Delayed", 0.2f, TweenTime::FixedStepPerFrame);
  t->to = {100, 0, 0};
  t->delay = 0.1f;
  t->curve = AnimationCurve::FromPoints({{0, 0}, {0.5f, 1}, {1, 1}});  // up, then hold
  t->PlayForward();
  Frames(5);
  EXPECT_FLOAT_EQ(t->gameObject()->localPosition().x, 0);  // still in the delay
  Frames(5);
  EXPECT_NEAR(t->gameObject()->localPosition().x, 100, 1e-3);  // curve at 0.5 already 1
  EXPECT_EQ(RunToEnd(t), 5);

  const AnimationCurve lin = AnimationCurve::Linear();
  EXPECT_FLOAT_EQ(lin.Evaluate(0.25f), 0.25f);
  EXPECT_FLOAT_EQ(lin.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(lin.Evaluate(2), 1);

  t->curve = AnimationCurve::Linear();
  t->delay = 0;
  t->method = TweenMethod::EaseInOut;
  t->SetFactor(0.25f);
  EXPECT_LT(t->gameObject()->localPosition().x, 25);  // slow start
  t->SetFactor(0.5f);
  EXPECT_NEAR(t->gameObject()->localPosition().x, 50, 1e-3);
}

}  // namespace
