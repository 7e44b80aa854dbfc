// The particle component: emission by burst and rate, lifetime, stop, the scaled clock,
// drawing, templates and copies.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/template.h"
#include "engine_fixture.h"
#include "temp_assets.h"

namespace {

using engine::ParticleSystem;

class ParticleTest : public qbtest::EngineTest {
 public:
  void SetUp() override {
    qbtest::EngineTest::SetUp();
    Frames(1);
    object = engine::GameObject::Create("Puff");
    ps = object->AddComponent<ParticleSystem>();
    ps->maxParticles = 10;
    ps->burst = 4;
    ps->rate = 30;
    ps->emitTime = 0.1f;
    ps->lifetime = 0.5f;
  }
  void TearDown() override {
    engine::Time::SetTimeScale(1.f);
    qbtest::EngineTest::TearDown();
  }
  std::vector<engine::DrawCommand> Drawn(engine::RenderModule* render) const {
    std::vector<engine::DrawCommand> out;
    for (const auto& c : render->lastFrame().commands())
      if (c.renderQueue == ps->renderQueue) out.push_back(c);
    return out;
  }

  engine::GameObject* object = nullptr;
  ParticleSystem* ps = nullptr;
};

TEST_F(ParticleTest, AnEmitterBurstsThenEmitsAtItsRateForItsTimeAndItsParticlesDie) {
  EXPECT_FALSE(ps->isPlaying());
  Frames(3);
  EXPECT_EQ(ps->particleCount(), 0);  // not played on awake
  ps->Play();
  EXPECT_EQ(ps->particleCount(), 4);
  Frames(12);  // 0.2 s: 0.1 s of emission at 30 a second adds three
  EXPECT_EQ(ps->emittedCount(), 7);
  EXPECT_EQ(ps->particleCount(), 7);
  Frames(20);  // the burst is older than its 0.5 s
  EXPECT_LT(ps->particleCount(), 7);
  Frames(20);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleTest, NoMoreParticlesLiveThanTheBufferHolds) {
  ps->burst = 50;
  ps->rate = 1000;
  ps->loop = true;
  ps->Play();
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    ASSERT_LE(ps->particleCount(), 10);
  }
  EXPECT_EQ(ps->particleCount(), 10);
  EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleTest, StopClearsAndAPausedGameHoldsTheParticles) {
  ps->Play();
  Frames(2);
  engine::Time::SetTimeScale(0.f);
  const int alive = ps->particleCount();
  Frames(120);
  EXPECT_EQ(ps->particleCount(), alive);
  EXPECT_EQ(ps->emittedCount(), alive);
  ps->Stop();
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  engine::Time::SetTimeScale(1.f);
  Frames(5);
  EXPECT_EQ(ps->particleCount(), 0);
}

// Particles draw as quads round the object's position, sized by its scale, their colour
// blending from start to end over their life.
TEST_F(ParticleTest, ParticlesDrawAtTheObjectInItsScaleAndFade) {
  engine::RenderModule* render = engine::RenderModule::Install();
  render->SetListWanted(true);
  ps->burst = 1;
  ps->rate = 0;
  ps->speed = 0;
  ps->speedSpread = 0;
  ps->startSize = 0.1f;
  ps->endSize = 0.1f;
  ps->startColor = {1, 0, 0, 1};
  ps->endColor = {1, 0, 0, 0};
  ps->lifetime = 1.f;
  object->SetPosition({0.5f, 0.25f, 0});
  object->SetLocalScale({2, 2, 1});
  ps->Play();
  Frames(1);
  std::vector<engine::DrawCommand> cmds = Drawn(render);
  ASSERT_EQ(cmds.size(), 1u);
  const float u = engine::kViewUnitsPerWorldUnit;
  const engine::DrawCommand& c = cmds[0];
  EXPECT_EQ(c.kind, engine::DrawCommand::Kind::Shape);
  EXPECT_EQ(c.shape, 1);
  EXPECT_NEAR(c.corners[0].x, (0.5f - 0.1f) * u, 0.01f);
  EXPECT_NEAR(c.corners[2].y, (0.25f + 0.1f) * u, 0.01f);
  EXPECT_NEAR(c.color.a, 1.f, 0.05f);
  Frames(30);
  cmds = Drawn(render);
  ASSERT_EQ(cmds.size(), 1u);
  EXPECT_NEAR(cmds[0].color.a, 0.5f, 0.05f);
  // Hidden, nothing is drawn.
  object->SetActive(false);
  Frames(1);
  EXPECT_TRUE(Drawn(render).empty());
}

TEST_F(ParticleTest, ATemplatePlaysOnAwakeAndACopyHasBuffersOfItsOwn) {
  qbtest::TempAssets assets;
  assets.Write("Prefab/Effect/Spark.json", R"({"name": "Spark", "components": [
      {"type": "ParticleSystem", "playOnAwake": true, "maxParticles": 6, "burst": 6, "rate": 0,
       "lifetime": 2, "shape": "Rect", "startColor": "#FFE040FF", "endColor": "#FFE04000",
       "direction": [0, 1, 0], "renderQueue": 3400}]})");
  engine::GameObject* spark = engine::templates::Instantiate("Prefab/Effect/Spark", nullptr);
  ASSERT_NE(spark, nullptr);
  auto* sparks = spark->GetComponent<ParticleSystem>();
  ASSERT_NE(sparks, nullptr);
  EXPECT_EQ(sparks->shape, engine::ParticleShape::Rect);
  EXPECT_EQ(sparks->renderQueue, 3400);
  Frames(1);
  EXPECT_EQ(sparks->particleCount(), 6);
  engine::GameObject* copy = engine::GameObject::Instantiate(spark);
  auto* copied = copy->GetComponent<ParticleSystem>();
  EXPECT_EQ(copied->particleCount(), 0);
  Frames(1);
  EXPECT_EQ(copied->particleCount(), 6);
  sparks->Stop();
  EXPECT_EQ(copied->particleCount(), 6);
}

}  // namespace
