#include <gtest/gtest.h>

#include "../engine/engine_fixture.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "framework/test_scripts/test_script.h"

namespace {

class TestScriptTest : public qbtest::EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    m_strRoot = engine::Resources::Root();
    engine::Resources::SetRoot(QB_TEST_SOURCE_DIR "/framework/fixtures");
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Resources::SetRoot(m_strRoot);
  }
  std::string m_strRoot;
};

TEST_F(TestScriptTest, PlaysWaitingThenAttackForASecondThenWaitingOnGameTime) {
  auto* obj = engine::GameObject::Create("Tester");
  auto* ani = obj->AddComponent<engine::SkeletonAnimation>("Skeleton/Tester");
  auto* script = obj->AddComponent<TestScript>();
  script->SAni = engine::MakeHandle(ani);
  Frames(1);
  EXPECT_EQ(ani->AnimationName(), "waiting");
  Frames(70);  // a little over one second at 60 fps
  EXPECT_EQ(ani->AnimationName(), "attack1");
  engine::Time::SetTimeScale(0);
  Frames(120);  // game time stands still
  EXPECT_EQ(ani->AnimationName(), "attack1");
  engine::Time::SetTimeScale(1);
  Frames(60);
  EXPECT_EQ(ani->AnimationName(), "waiting");
}

}  // namespace
