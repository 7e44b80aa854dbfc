#include <vector>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine_fixture.h"

namespace {

using qbtest::EngineTest;

class Waiter : public engine::Component {
 public:
  std::vector<long> marks;  // frame numbers at which steps ran
  int fixedSteps = 0;
  void FixedUpdate() override { ++fixedSteps; }
  engine::Routine Scaled(double s) {
    marks.push_back(engine::Time::frameCount());
    co_await engine::WaitForSeconds(s);
    marks.push_back(engine::Time::frameCount());
  }
  engine::Routine Real(double s) {
    co_await engine::WaitForSecondsRealtime(s);
    marks.push_back(engine::Time::frameCount());
  }
  engine::Routine Forever(int* counter) {
    while (true) {
      ++*counter;
      co_await engine::NextFrame();
    }
  }
  engine::Routine Outer(engine::RoutineHandle inner, int* after) {
    co_await inner;
    *after = static_cast<int>(engine::Time::frameCount());
  }
};

TEST_F(EngineTest, FirstStepRunsAtOnceAndNextFrameResumesOncePerFrame) {
  auto* w = engine::GameObject::Create("w")->AddComponent<Waiter>();
  int n = 0;
  w->StartCoroutine(w->Forever(&n));
  EXPECT_EQ(n, 1);
  Frames(3);
  EXPECT_EQ(n, 4);
}

TEST_F(EngineTest, TimeScaleZeroStopsFixedStepsAndScaledWaitsButNotRealTime) {
  auto* w = engine::GameObject::Create("w")->AddComponent<Waiter>();
  Frames(1);
  engine::Time::SetTimeScale(0);
  w->StartCoroutine(w->Scaled(0.5));
  w->StartCoroutine(w->Real(0.5));
  const int fixedBefore = w->fixedSteps;
  Frames(120);  // two seconds of real time
  EXPECT_EQ(w->fixedSteps, fixedBefore);
  ASSERT_EQ(w->marks.size(), 2u);  // the scaled start mark and the real-time completion
  engine::Time::SetTimeScale(1);
  Frames(40);
  EXPECT_EQ(w->marks.size(), 3u);
  EXPECT_GT(w->fixedSteps, fixedBefore);
}

TEST_F(EngineTest, RoutinesEndWithTheirOwnerAndStopOnDeactivation) {
  auto* g = engine::GameObject::Create("w");
  auto* w = g->AddComponent<Waiter>();
  int n = 0;
  auto h = w->StartCoroutine(w->Forever(&n));
  Frames(2);
  g->SetActive(false);
  EXPECT_FALSE(h.running());
  const int stopped = n;
  g->SetActive(true);
  Frames(2);
  EXPECT_EQ(n, stopped);

  auto h2 = w->StartCoroutine(w->Forever(&n));
  engine::GameObject::Destroy(g);
  Frames(1);
  EXPECT_FALSE(h2.running());
  EXPECT_EQ(eng->world().RoutineCount(), 0u);
}

TEST_F(EngineTest, StopByNameAndAwaitAnotherRoutine) {
  auto* w = engine::GameObject::Create("w")->AddComponent<Waiter>();
  int n = 0;
  w->StartCoroutine(w->Forever(&n), "Loop");
  auto inner = w->StartCoroutine(w->Scaled(0.1));
  int after = -1;
  w->StartCoroutine(w->Outer(inner, &after));
  w->StopCoroutine("Loop");
  Frames(30);
  EXPECT_EQ(n, 1);
  EXPECT_GT(after, 0);
  EXPECT_GE(after, static_cast<int>(w->marks.back()));
}

TEST_F(EngineTest, RoutineStartedOnAnotherComponentBelongsToIt) {
  auto* keeper = engine::GameObject::Create("keeper")->AddComponent<Waiter>();
  auto* g = engine::GameObject::Create("short");
  auto* w = g->AddComponent<Waiter>();
  int n = 0;
  auto h = keeper->StartCoroutine(w->Forever(&n));  // body of w, owned by keeper
  (void)h;
  engine::GameObject::Destroy(g);
  Frames(1);
  // The routine's owner is keeper: it keeps running after w's object is gone only if
  // it does not touch w. This one touches only n.
  EXPECT_GE(n, 2);
}

TEST_F(EngineTest, EndOfFrameWaitResumesInTheSameFrame) {
  struct Eof : engine::Component {
    long at = -1;
    engine::Routine R() {
      co_await engine::WaitForEndOfFrame();
      at = engine::Time::frameCount();
    }
  };
  auto* c = engine::GameObject::Create("e")->AddComponent<Eof>();
  Frames(1);
  c->StartCoroutine(c->R());
  Frames(1);
  EXPECT_EQ(c->at, 2);
}

}  // namespace
