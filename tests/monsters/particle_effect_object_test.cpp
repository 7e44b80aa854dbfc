// The pooled particle effect: it plays for its complete time on the scaled clock, then
// stops its particles and hides.
#include "monsters/effects/particle_effect_object.h"
#include "../engine/engine_fixture.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/templates/instantiate.h"

namespace {

using engine::GameObject;

class ParticleEffectObjectTest : public qbtest::EngineTest {
 public:
  void SetUp() override {
    qbtest::EngineTest::SetUp();
    Frames(1);
    GameObject* carrier = engine::templates::Instantiate("Prefab/Object/ParticleEffectObject", nullptr);
    ASSERT_NE(carrier, nullptr);
    effect = carrier->GetComponent<ParticleEffectObject>();
    ASSERT_NE(effect, nullptr);
    effect->Initialize("Prefab/Effect/RunDust");
  }
  void TearDown() override {
    engine::Time::SetTimeScale(1.f);
    qbtest::EngineTest::TearDown();
  }
  void Play(float completeTime) {
    effect->Play({0.5f, 0.25f, 1.f}, {0.15f, 0.15f, 1}, engine::Quat::FromEuler({0, -90, 180}), completeTime);
  }
  bool Shown() const { return effect->gameObject()->activeSelf(); }
  engine::ParticleSystem* Particles() const { return effect->mParticleSystem.get(); }

  ParticleEffectObject* effect = nullptr;
};

TEST_F(ParticleEffectObjectTest, InitializeLoadsTheTemplateAsAHiddenChildOnLayerFive) {
  ASSERT_TRUE(effect->usable());
  EXPECT_EQ(effect->mObject->parent(), effect->gameObject());
  EXPECT_NE(Particles(), nullptr);
  EXPECT_EQ(effect->gameObject()->layer(), 5);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(effect->mEffectState, DefineEnum::EffectState::None);
}

TEST_F(ParticleEffectObjectTest, APlayEndsInTheFirstFrameThatReachesItsTime) {
  Play(1.f);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(effect->mEffectState, DefineEnum::EffectState::Play);
  EXPECT_TRUE(Particles()->isPlaying());
  const engine::Vec3 at = effect->gameObject()->position();
  EXPECT_NEAR(at.x, 0.5f, 1e-5f);
  EXPECT_NEAR(at.y, 0.25f, 1e-5f);
  int frames = 0;
  while (Shown() && frames < 200) {
    Frames(1);
    ++frames;
  }
  EXPECT_FALSE(Shown());
  EXPECT_NEAR(frames, 60, 1);
  EXPECT_EQ(effect->mEffectState, DefineEnum::EffectState::None);
  EXPECT_FLOAT_EQ(effect->mPlayTime, 0.f);
  EXPECT_FALSE(Particles()->isPlaying());
  EXPECT_EQ(Particles()->particleCount(), 0);
}

TEST_F(ParticleEffectObjectTest, AZeroTimeHidesAtTheNextUpdate) {
  Play(0.f);
  EXPECT_TRUE(Shown());
  Frames(1);
  EXPECT_FALSE(Shown());
}

TEST_F(ParticleEffectObjectTest, ASecondPlayStartsAFullTimeOver) {
  Play(1.f);
  Frames(30);
  effect->Play({-0.2f, 0.1f, 1.f}, {0.15f, 0.15f, 1}, engine::Quat::FromEuler({0, -90, 180}), 1.f);
  EXPECT_NEAR(effect->gameObject()->position().x, -0.2f, 1e-5f);
  Frames(55);
  EXPECT_TRUE(Shown());
  Frames(6);
  EXPECT_FALSE(Shown());
}

TEST_F(ParticleEffectObjectTest, APausedGameNeitherAdvancesNorEndsIt) {
  Play(1.f);
  Frames(10);
  engine::Time::SetTimeScale(0.f);
  const float played = effect->mPlayTime;
  const int alive = Particles()->particleCount();
  Frames(300);
  EXPECT_TRUE(Shown());
  EXPECT_FLOAT_EQ(effect->mPlayTime, played);
  EXPECT_EQ(Particles()->particleCount(), alive);
  engine::Time::SetTimeScale(1.f);
  Frames(52);
  EXPECT_FALSE(Shown());
}

// A template that loads nothing leaves the effect idle: playing it shows nothing.
TEST_F(ParticleEffectObjectTest, ATemplateThatLoadsNothingLeavesItIdle) {
  GameObject* carrier = engine::templates::Instantiate("Prefab/Object/ParticleEffectObject", nullptr);
  auto* idle = carrier->GetComponent<ParticleEffectObject>();
  idle->Initialize("Prefab/Effect/NoSuchDust");
  EXPECT_FALSE(idle->usable());
  idle->Play({0, 0, 0}, {1, 1, 1}, engine::Quat(), 1.f);
  EXPECT_FALSE(carrier->activeSelf());
  Frames(2);
  EXPECT_EQ(idle->mEffectState, DefineEnum::EffectState::None);
}

}  // namespace
