// Timed moves on real time and the ring of delayed callbacks.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "framework/framework_fixture.h"
#include "framework/util/pim_util.h"
#include "framework/util/util.h"

namespace {

using engine::GameObject;

class Runner : public engine::Component {
  QB_COMPONENT(Runner)
};

class UtilTimingTest : public fwtest::FrameworkTest {
 public:
  void SetUp() override {
    FrameworkTest::SetUp();
    util = Util::instance();
    runner = GameObject::Create("Runner")->AddComponent<Runner>();
    moved = GameObject::Create("Moved");
  }
  Util* util = nullptr;
  Runner* runner = nullptr;
  GameObject* moved = nullptr;
};

TEST_F(UtilTimingTest, AMoveOvershootsOneFrameThenSnapsToTheEnd) {
  backend->SetFramePeriod(0.3);
  Frames(1);
  moved->SetLocalPosition({0, 0, 5});
  int completes = 0;
  util->Complete.Add([&] { ++completes; });
  engine::Time::SetTimeScale(0);  // real time: a paused game does not stop it
  runner->StartCoroutine(util->MoveToPosition(moved, {0, 0}, {10, 0}, 1.0f));
  std::vector<float> xs;
  for (int i = 0; i < 6 && completes == 0; ++i) {
    Frames(1);
    xs.push_back(moved->localPosition().x);
    EXPECT_FLOAT_EQ(moved->localPosition().z, 0);
  }
  ASSERT_EQ(xs.size(), 5u);
  EXPECT_NEAR(xs[2], 9, 1e-4);
  EXPECT_NEAR(xs[3], 12, 1e-4);  // the fraction 1.2, unclamped
  EXPECT_FLOAT_EQ(xs[4], 10);    // the end, and Complete raised
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(util->Complete.Empty());
}

TEST_F(UtilTimingTest, MovesShareCompleteAndAZeroDurationEndsAtOnce) {
  int completes = 0;
  util->Complete.Add([&] { ++completes; });
  GameObject* other = GameObject::Create("Other");
  runner->StartCoroutine(util->ScaleToScale(moved, {1, 1}, {2, 2}, 0.5f));
  runner->StartCoroutine(util->MoveToPosition(other, {0, 0}, {1, 1}, 1.0f));
  Frames(120);
  EXPECT_EQ(completes, 1);  // the first to end took every subscriber
  EXPECT_FLOAT_EQ(moved->localScale().x, 2);
  EXPECT_FLOAT_EQ(moved->localScale().z, 0);
  EXPECT_FLOAT_EQ(other->localPosition().y, 1);

  util->Complete.Add([&] { ++completes; });
  runner->StartCoroutine(util->MoveToPositionZ(other, {0, 0, 0}, {3, 4, 5}, 0));
  EXPECT_EQ(completes, 2);
  EXPECT_FLOAT_EQ(other->localPosition().z, 5);
}

// The curve helpers' move is the same line, but its Complete keeps its subscribers.
TEST_F(UtilTimingTest, TheCurveHelpersMoveKeepsItsCompleteSubscribers) {
  PimUtill& pim = PimUtill::GetInstance();
  int pimCompletes = 0, utilCompletes = 0;
  const auto pimSubscription = pim.Complete.Add([&] { ++pimCompletes; });
  util->Complete.Add([&] { ++utilCompletes; });
  runner->StartCoroutine(pim.WorldMoveToPosition(moved, {0, 0}, {4, 2}, 0.5f));
  Frames(120);
  EXPECT_FLOAT_EQ(moved->localPosition().x, 4);
  EXPECT_FLOAT_EQ(moved->localPosition().y, 2);
  EXPECT_EQ(pimCompletes, 1);
  EXPECT_EQ(utilCompletes, 0);  // Util's own event is not raised
  runner->StartCoroutine(pim.WorldMoveToPosition(moved, {4, 2}, {0, 0}, 0));
  EXPECT_EQ(pimCompletes, 2);  // still subscribed
  EXPECT_FLOAT_EQ(moved->localPosition().x, 0);
  pim.Complete.Remove(pimSubscription);
}

TEST_F(UtilTimingTest, ADelayedCallbackCountsRealTimeAtTimeScaleZero) {
  backend->SetFramePeriod(0.5);
  Frames(1);
  engine::Time::SetTimeScale(0);
  int fired = 0;
  util->WaitAfterCallback(2.0f, [&] { ++fired; });
  Frames(3);
  EXPECT_EQ(fired, 0);
  Frames(1);
  EXPECT_EQ(fired, 1);
  Frames(4);
  EXPECT_EQ(fired, 1);
  util->WaitAfterCallback(0, [&] { ++fired; });  // within the call
  EXPECT_EQ(fired, 2);
  EXPECT_EQ(util->PendingWaitCallbacks(), 0);
}

TEST_F(UtilTimingTest, ACallbackOfADestroyedOwnerIsSkipped) {
  int fired = 0;
  util->WaitAfterCallback(0.1f, runner, [&] { ++fired; });
  GameObject* keeper = GameObject::Create("Keeper");
  util->WaitAfterCallback(0.1f, keeper->AddComponent<Runner>(), [&] { fired += 10; });
  GameObject::Destroy(runner->gameObject());
  Frames(30);
  EXPECT_EQ(fired, 10);
}

TEST_F(UtilTimingTest, SlotsAreTakenInTurnAndAPendingOneIsNeverOverwritten) {
  std::vector<int> fired(101, 0);
  for (int i = 0; i < 100; ++i) util->WaitAfterCallback(10.0f, [&fired, i] { ++fired[i]; });
  EXPECT_EQ(util->WaitDelegateTicketNumber, 100);
  util->WaitAfterCallback(10.0f, [&fired] { ++fired[100]; });  // all 100 still waiting
  EXPECT_EQ(util->WaitDelegateTicketNumber, 1);
  EXPECT_NE(logged.find("more than 100 delayed callbacks"), std::string::npos);
  EXPECT_EQ(util->PendingWaitCallbacks(), 101);
  backend->SetFramePeriod(1.0);
  Frames(12);
  EXPECT_EQ(fired, std::vector<int>(101, 1));

  // With the ring free again the slots come round in order; an empty callback takes one too.
  util->WaitAfterCallback(0.5f, nullptr);
  EXPECT_TRUE(util->WaitComplete[1].pending);
  Frames(2);
  EXPECT_EQ(util->PendingWaitCallbacks(), 0);
}

TEST_F(UtilTimingTest, TimePercentIsNotClamped) {
  backend->SetFramePeriod(0.5);
  Frames(7);
  const float start = static_cast<float>(engine::Time::realtimeSinceStartup()) - 3;
  EXPECT_NEAR(Util::GetTimePercent(start, 2.0), 1.5, 1e-6);
  engine::Time::SetWallClock(std::make_shared<engine::ManualWallClock>(10'000));
  const OrvModel::DateTime began{OrvModel::kUnixEpochTicks + 4 * OrvModel::kTicksPerSecond};
  EXPECT_NEAR(Util::GetTimePercent(began, 4.0), 1.5, 1e-9);
  engine::Time::SetWallClock(nullptr);
}

}  // namespace
