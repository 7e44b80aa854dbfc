// When events and completions arrive, at the speeds the battle runs (1.2 and 2.0), and
// that nothing arrives while either clock is stopped.
#include <string>
#include <cmath>

#include "engine/core/time.h"
#include "engine/skeleton/animation_state.h"
#include "skeleton_fixture.h"

namespace {

using qbtest::SkeletonTest;

constexpr double kPeriod = 0.0137;  // frame period, chosen so no key falls on a frame edge

struct Speed {
  float engineScale;
  float skeletonScale;
};

class SkeletonSpeedTest : public SkeletonTest, public ::testing::WithParamInterface<Speed> {};

// The frame in which animation time first reaches t, counting frames after the set.
int FrameReaching(double t, double step) { return static_cast<int>(std::ceil(t / step)); }

TEST_P(SkeletonSpeedTest, EventsAndCompletionsLandWhereTheDataPutsThem) {
  const Speed speed = GetParam();
  backend->SetFramePeriod(kPeriod);
  Step(1);  // the engine's first frame has no length
  engine::Time::SetTimeScale(speed.engineScale);
  anim->timeScale = speed.skeletonScale;
  const double step = kPeriod * speed.engineScale * speed.skeletonScale;
  Listen(anim);

  anim->SetAnimation(0, "attack", false);
  frame = 0;
  Step(FrameReaching(1.3, step));
  const std::vector<SkeletonTest::Heard> attack = {{"event hit 2", FrameReaching(0.25, step)},
                                                   {"event hit 3", FrameReaching(0.75, step)},
                                                   {"complete attack", FrameReaching(1.0, step)}};
  ASSERT_EQ(heard.size(), attack.size());
  for (size_t i = 0; i < attack.size(); ++i) {
    EXPECT_EQ(heard[i].what, attack[i].what);
    EXPECT_EQ(heard[i].frame, attack[i].frame) << heard[i].what;
  }

  // A loop: every pass fires its steps and then completes, over 2.6 passes.
  heard.clear();
  anim->SetAnimation(0, "run", true);
  frame = 0;
  Step(FrameReaching(1.3, step) - 1);
  std::vector<SkeletonTest::Heard> run;
  for (double pass = 0; pass < 1.3; pass += 0.5) {
    for (double t : {0.1, 0.35})
      if (pass + t < 1.3)
        run.push_back({"event step " + std::to_string(t < 0.2 ? 0 : 1), FrameReaching(pass + t, step)});
    if (pass + 0.5 < 1.3) run.push_back({"complete run", FrameReaching(pass + 0.5, step)});
  }
  ASSERT_EQ(heard.size(), run.size());
  for (size_t i = 0; i < run.size(); ++i) {
    EXPECT_EQ(heard[i].what, run[i].what);
    EXPECT_EQ(heard[i].frame, run[i].frame) << i << " " << heard[i].what;
  }
}

INSTANTIATE_TEST_SUITE_P(BattleSpeeds, SkeletonSpeedTest,
                         ::testing::Values(Speed{1.0f, 1.2f}, Speed{1.0f, 2.0f}, Speed{1.2f, 1.0f}, Speed{2.0f, 1.0f},
                                           Speed{1.2f, 2.0f}),
                         [](const ::testing::TestParamInfo<Speed>& info) {
                           // Speeds as tenths: "Engine12Skeleton20".
                           const auto tenths = [](float f) { return std::to_string(static_cast<int>(f * 10 + 0.5f)); };
                           return "Engine" + tenths(info.param.engineScale) + "Skeleton" + tenths(info.param.skeletonScale);
                         });

TEST_F(SkeletonTest, NothingAdvancesWhileEitherClockIsStopped) {
  backend->SetFramePeriod(kPeriod);
  Step(1);
  Listen(anim);
  anim->SetAnimation(0, "attack", false);
  Step(5);
  const float before = anim->state().GetCurrent(0)->animationTime();
  ASSERT_GT(before, 0.0f);

  engine::Time::SetTimeScale(0);  // the game paused
  Step(200);
  anim->timeScale = 0;  // and the monster frozen
  engine::Time::SetTimeScale(1);
  Step(200);
  EXPECT_TRUE(heard.empty());
  EXPECT_FLOAT_EQ(anim->state().GetCurrent(0)->animationTime(), before);

  // Resumed, it goes on from where it stood.
  anim->timeScale = 1;
  frame = 5;
  Step(FrameReaching(1.0, kPeriod) - 5);
  EXPECT_EQ(HeardNames(), (std::vector<std::string>{"event hit 2", "event hit 3", "complete attack"}));
  EXPECT_EQ(heard[0].frame, FrameReaching(0.25, kPeriod));
}

// AnimationState on its own: one update may jump over many keys and passes.
class AnimationStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    data = engine::SkeletonData::Parse(qbtest::kTestSkeleton, "Skeleton/Test", &error);
    ASSERT_TRUE(data) << error;
    skeleton = std::make_unique<engine::Skeleton>(data);
    state.Bind(skeleton.get());
    state.Complete.Add([this](const engine::TrackEntry& e) { heard.push_back("complete " + e.animationName()); });
    state.Event.Add([this](const engine::TrackEntry&, const engine::SkeletonEvent& ev) {
      heard.push_back(ev.name + " " + std::to_string(ev.intValue));
    });
  }
  std::shared_ptr<const engine::SkeletonData> data;
  std::unique_ptr<engine::Skeleton> skeleton;
  engine::AnimationState state;
  std::vector<std::string> heard;
};

TEST_F(AnimationStateTest, ALongUpdateFiresEveryKeyOfEveryPassOnce) {
  state.SetAnimation(0, "run", true);
  state.Update(1.3f);
  EXPECT_EQ(heard, (std::vector<std::string>{"step 0", "step 1", "complete run", "step 0", "step 1", "complete run",
                                             "step 0"}));
  EXPECT_NEAR(state.GetCurrent(0)->animationTime(), 0.3f, 1e-5);
  EXPECT_NEAR(state.GetCurrent(0)->trackTime(), 1.3, 1e-5);

  // Updates that end exactly on a key fire it once, in the update that starts there.
  heard.clear();
  state.SetAnimation(0, "attack", false);
  for (int i = 0; i < 4; ++i) state.Update(0.25f);
  EXPECT_EQ(heard, (std::vector<std::string>{"hit 2", "hit 3", "complete attack"}));
  heard.clear();
  state.Update(5.0f);  // a finished animation holds and says nothing more
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(state.GetCurrent(0)->isComplete());
  EXPECT_FLOAT_EQ(state.GetCurrent(0)->animationTime(), 1.0f);
}

TEST_F(AnimationStateTest, AListenerThatChangesTheAnimationEndsTheOldOnesUpdate) {
  state.Event.Add([this](const engine::TrackEntry& e, const engine::SkeletonEvent& ev) {
    if (e.animationName() == "attack" && ev.intValue == 2) state.SetAnimation(0, "run", true);
  });
  state.SetAnimation(0, "attack", false);
  state.Update(2.0f);
  EXPECT_EQ(heard, (std::vector<std::string>{"hit 2"}));  // no second hit, no completion
  EXPECT_EQ(state.GetCurrent(0)->animationName(), "run");
  EXPECT_FLOAT_EQ(state.GetCurrent(0)->animationTime(), 0.0f);
  state.Update(0.2f);
  EXPECT_EQ(heard.back(), "step 0");
}

TEST_F(AnimationStateTest, ZeroLengthAndStoppedClocksAndUnknownNames) {
  EXPECT_EQ(state.SetAnimation(0, "nope", true), nullptr);
  EXPECT_EQ(state.SetAnimation(engine::AnimationState::kMaxTracks, "run", true), nullptr);
  EXPECT_EQ(state.SetAnimation(-1, "run", true), nullptr);
  EXPECT_EQ(state.GetCurrent(0), nullptr);

  state.SetAnimation(0, "run", true);
  for (float bad : {0.0f, -1.0f, std::nanf(""), INFINITY}) state.Update(bad);
  EXPECT_TRUE(heard.empty());
  EXPECT_FLOAT_EQ(state.GetCurrent(0)->animationTime(), 0.0f);

  std::string error;
  auto empty = engine::SkeletonData::Parse(R"({"animations": {"pose": {"duration": 0}}})", "x", &error);
  ASSERT_TRUE(empty) << error;
  engine::Skeleton s(empty);
  state.Bind(&s);
  state.SetAnimation(0, "pose", true);
  state.Update(0.1f);
  state.Update(0.1f);
  EXPECT_EQ(heard, (std::vector<std::string>{"complete pose", "complete pose"}));  // once per update, no hang
}

}  // namespace
