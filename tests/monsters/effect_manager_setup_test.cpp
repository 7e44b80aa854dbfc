// The effect manager's set-up: one manager per scene, what it reports when its scene
// objects are missing, the thrown text's one push and the fade-out.
#include <algorithm>

#include "effect_fixture.h"
#include "engine/physics/rigidbody2d.h"
#include "monsters/effects/hud_effect_scripts.h"

namespace effecttest {
namespace {

using SetupTest = fieldtest::FieldTest;

TEST_F(SetupTest, TheInstanceIsTheScenesManagerOrANewOne) {
  EffectManager* made = EffectManager::instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name(), "EffectManager");
  EXPECT_EQ(EffectManager::instance(), made);
  GameObject::Destroy(made->gameObject());
  Frames(1);
  EffectManager* next = EffectManager::instance();
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, made);
  // A manager already in the scene is the one found.
  GameObject::Destroy(next->gameObject());
  Frames(1);
  auto* placed = GameObject::Create("EffectManager")->AddComponent<EffectManager>();
  EXPECT_EQ(EffectManager::instance(), placed);
}

// Without its two scene objects the manager names them, and its effects do nothing.
TEST_F(SetupTest, MissingSceneObjectsAreNamedAndTheirEffectsDoNothing) {
  EffectManager* manager = EffectManager::instance();
  manager->EffectInitialize();
  const std::vector<std::string>& missing = manager->MissingResources();
  for (const char* name : {"DamageEffectPanel", "ParticleParent"})
    EXPECT_NE(std::find(missing.begin(), missing.end(), name), missing.end()) << name;
  GameObject* hero = realHero->gameObject();
  manager->HudEffect(EffectType::DamageText, hero, -5, false);
  manager->HudEffect(EffectType::HeroCriticalEffect, hero, -5, false);
  manager->PlayEffect(EffectType::HealEffect, {0, 0, 0});
  manager->PlayEffect(EffectType::RunDust, hero, hero);
  manager->PlayEffect(EffectType::MonsterShield, hero, hero);
  manager->ItemGetHudEffect(hero, 1, 1);
  EXPECT_EQ(manager->PlayEffects(EffectType::FreezeEffect, hero), nullptr);
  Frames(2);
  EXPECT_EQ(GameObject::Find("HudEffect(Clone)"), nullptr);
  EXPECT_EQ(GameObject::Find("HeroCriticalEffect(Clone)"), nullptr);
}

// A manager that goes with its scene leaves the fighters' port empty, so their
// requests reach nothing.
TEST_F(SetupTest, TheFightersPortEmptiesWithTheManager) {
  GameObject::Create("DamageEffectPanel");
  GameObject::Create("ParticleParent");
  EffectManager* manager = EffectManager::instance();
  manager->EffectInitialize();
  dm->BattlePorts.effects = manager->Shared();
  EXPECT_FALSE(dm->BattlePorts.effects.expired());
  GameObject::Destroy(manager->gameObject());
  Frames(1);
  EXPECT_TRUE(dm->BattlePorts.effects.expired());
}

TEST_F(SetupTest, AThrownTextIsPushedOnceWhenItStarts) {
  GameObject* text = GameObject::Create("Thrown");
  auto* body = text->AddComponent<engine::Rigidbody2D>();
  body->SetGravityScale(0.f);
  auto* script = text->AddComponent<HeroDashHudEffectScript>();
  Frames(3);
  EXPECT_EQ(script->m_Rigidbody.get(), body);
  const engine::Vec2 v = body->velocity();
  EXPECT_LT(v.x, 0.f);
  EXPECT_GT(v.y, 0.f);
  EXPECT_NEAR(v.y / v.x, 60.f / -25.f, 0.05f);
  Frames(3);
  EXPECT_NEAR(body->velocity().x, v.x, 1e-4f);
}

}  // namespace
}  // namespace effecttest

namespace effecttest {
namespace {

// The fade offered for effects that fade out: it waits, then fades the effect over 1 s and
// destroys it.
TEST_F(EffectTest, AFadeOutWaitsThenFadesOverASecondAndDestroys) {
  GameObject* text = GameObject::Create("Fading", panel);
  auto* label = text->AddComponent<engine::ui::Label>();
  label->SetText("fade");
  const engine::Handle<GameObject> handle = engine::MakeHandle(text);
  manager->StartCoroutine(manager->FadeOutFinish(handle, 0.5f));
  Seconds(0.45f);
  EXPECT_FLOAT_EQ(label->alpha(), 1.f);
  Seconds(0.55f);
  EXPECT_NEAR(label->alpha(), 0.5f, 0.05f);
  Seconds(0.4f);
  EXPECT_TRUE(handle);
  Seconds(0.15f);
  EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace effecttest
