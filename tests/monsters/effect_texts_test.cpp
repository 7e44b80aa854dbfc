// The floating numbers and labels: what each kind shows, where, how it moves and when it
// goes; the hero texts' drift and bob.
#include <cstdint>
#include <limits>

#include "effect_fixture.h"
#include "engine/ui/tween.h"
#include "monsters/effects/hud_effect_scripts.h"

namespace effecttest {
namespace {

struct SignCase {
  EffectType type;
  int32_t damage;
  const char* shown;
};

// Every damage number reads as a positive number where the requester passes it negated.
TEST_F(EffectTest, NumbersShowTheirDamageWithTheRightSign) {
  GameObject* m = Spawn(Row())->gameObject();
  const int32_t kMin = std::numeric_limits<int32_t>::min();
  const SignCase cases[] = {
      {EffectType::DamageText, -125, "125"},
      {EffectType::MonsterFairyDamageText, -125, "125"},
      {EffectType::BonusMissileEffect, -125, "125"},
      {EffectType::HeroCriticalEffect, -125, "125"},
      {EffectType::HeroDashEffect, -125, "125"},
      {EffectType::HeroCrashEffect, -125, "125"},
      {EffectType::MonsterFairyCriticalEffect, -125, "125"},
      {EffectType::MonsterCriticalEffect, 125, "125"},
      {EffectType::HeroDamageText, -125, "-125"},
      {EffectType::HealText, 40, "+40"},
      // A damage past the int32 range is saturated, never wrapped to a negative number.
      {EffectType::DamageText, kMin, "2147483647"},
      {EffectType::HeroCriticalEffect, kMin, "2147483647"},
  };
  for (const SignCase& c : cases) {
    for (const bool critical : {false, true}) {  // the flag changes nothing
      SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + (critical ? " critical" : ""));
      const size_t before = AddedCount();
      manager->HudEffect(c.type, m, c.damage, critical);
      GameObject* text = nullptr;
      if (c.type == EffectType::DamageText)
        text = manager->vHudEffect[static_cast<size_t>(manager->nHeroHudEffectIndex)].object.get();
      else if (c.type == EffectType::MonsterFairyDamageText)
        text = manager->vBonusPlusMHEffect[static_cast<size_t>(manager->nBonusPlusMHEffectIndex)].object.get();
      else if (c.type == EffectType::BonusMissileEffect)
        text = manager->vBonusMissileHudEffect[static_cast<size_t>(manager->nBonusMissileHudEffectIndex)].object.get();
      else if (c.type == EffectType::HeroDamageText)
        text = manager->vHeroDamageEffectList[static_cast<size_t>(manager->nHeroDamageEffectIndex)].object.get();
      else {
        ASSERT_EQ(AddedCount(), before + 1);
        text = Added(panel).back();
      }
      ASSERT_NE(text, nullptr);
      EXPECT_TRUE(text->activeSelf());
      EXPECT_EQ(TextOf(text), c.shown);
    }
  }
}

TEST_F(EffectTest, AHealNumberIsGreenAndGoesAfterItsFade) {
  GameObject* hero = HeroNode();
  manager->HudEffect(EffectType::HealText, hero, 40, false);
  GameObject* text = Only(panel, "HudEffect");
  ASSERT_NE(text, nullptr);
  const engine::Color green = LabelOf(text)->color();
  EXPECT_EQ(green.r, 0.f);
  EXPECT_EQ(green.g, 1.f);
  EXPECT_EQ(green.b, 0.f);
  ExpectNear(text->localScale(), {0.7f, 0.7f, 1});
  ExpectNear(text->localPosition(), Util::UbpToUsp(hero->position() + Vec3{0, 0.1f, 0}), 1e-2f);
  const engine::Handle<GameObject> handle = engine::MakeHandle(text);
  Seconds(0.35f);
  EXPECT_TRUE(handle);
  Seconds(0.1f);
  EXPECT_FALSE(handle);
}

TEST_F(EffectTest, MarksAndLabelsKeepTheirTemplatesWords) {
  GameObject* hero = HeroNode();
  GameObject* m = Spawn(Row())->gameObject();
  manager->HudEffect(EffectType::HeroMissEffect, hero, 777, false);
  EXPECT_EQ(TextOf(manager->vHeroMissEffectList[1].object.get()), "MISS");
  manager->HudEffect(EffectType::MonsterMissEffect, m, 777, true);
  GameObject* miss = Only(panel, "MonsterMissEffect");
  ASSERT_NE(miss, nullptr);
  EXPECT_EQ(TextOf(miss), "MISS");
  EXPECT_EQ(miss->GetComponent<HudEffectScript>()->m_pOjbect.get(), m);
  manager->HudEffect(EffectType::LevelUpEffect, hero, 0, false);
  GameObject* level = Only(panel, "HeroLevelUp");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(TextOf(level), "LEVEL UP");
  ExpectNear(level->localPosition(), Util::UbpToUsp(hero->position() + Vec3{0.02f, 0.15f, 0}), 1e-2f);
}

// The skill-up label is the text of its key, in the language in force.
TEST_F(EffectTest, TheSkillUpLabelIsATextKey) {
  OrvTextLanguage::TextManager* tm = OrvTextLanguage::TextManager::instance();
  const std::string text = tm->GetText("SkillUpEffectText");
  EXPECT_FALSE(text.empty());
  manager->HudEffect(EffectType::SkillUpEffect, HeroNode(), 0, false);
  GameObject* label = Only(panel, "HeroLevelUp");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(TextOf(label), text);
}

struct PlaceCase {
  EffectType type;
  Vec3 offset;
  Vec3 scale;
  float time;
};

// Where each kind shows (interface units over the target) and when it goes.
TEST_F(EffectTest, TextsSitOverTheirTargetAndEndOnTime) {
  GameObject* m = Spawn(Row())->gameObject();
  const PlaceCase cases[] = {
      {EffectType::DamageText, {0, 0.08f, 0}, {1, 1, 1}, 0.6f},
      {EffectType::MonsterFairyDamageText, {0, 0.08f, 0}, {1, 1, 1}, 0.6f},
      {EffectType::BonusMissileEffect, {0, 0.08f, 0}, {1, 1, 1}, 0.6f},
      {EffectType::HeroCriticalEffect, {0, 0.21f, 0}, {0.75f, 0.75f, 1}, 0.6f},
      {EffectType::HeroDashEffect, {0, 0.18f, 0}, {0.78f, 0.78f, 1}, 0.6f},
      {EffectType::HeroCrashEffect, {0, 0.18f, 0}, {0.8f, 0.8f, 1}, 0.6f},
      {EffectType::MonsterMissEffect, {0, 0.08f, 0}, {0.8f, 0.8f, 1}, 0.6f},
      {EffectType::MonsterCriticalEffect, {0, 0.15f, 0}, {1, 1, 1}, 0.5f},
      {EffectType::MonsterFairyCriticalEffect, {0, 0.08f, 0}, {1, 1, 1}, 0.6f},
      {EffectType::LevelUpEffect, {0.02f, 0.15f, 0}, {1, 1, 1}, 0.6f},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    const size_t before = AddedCount();
    manager->HudEffect(c.type, m, -5, false);
    GameObject* text = nullptr;
    if (AddedCount() == before + 1) text = Added(panel).back();
    else if (c.type == EffectType::DamageText) text = manager->vHudEffect[1].object.get();
    else if (c.type == EffectType::MonsterFairyDamageText) text = manager->vBonusPlusMHEffect[1].object.get();
    else text = manager->vBonusMissileHudEffect[1].object.get();
    ASSERT_NE(text, nullptr);
    ExpectNear(text->localPosition(), Util::UbpToUsp(m->position() + c.offset), 1e-2f);
    ExpectNear(text->localScale(), c.scale);
    const engine::Handle<GameObject> handle = engine::MakeHandle(text);
    Seconds(c.time - 0.05f);
    EXPECT_TRUE(handle && text->activeSelf());
    Seconds(0.1f);
    EXPECT_TRUE(!handle || !text->activeSelf());
  }
  // The critical spark sits in the battle's own frame, unconverted.
  manager->HudEffect(EffectType::CriticalText, m, 0, false);
  GameObject* spark = Only(particles, "CriticalEffectParticle");
  ASSERT_NE(spark, nullptr);
  ExpectNear(spark->localPosition(), m->position() + Vec3{0, 0.05f, 0});
  ExpectNear(spark->localScale(), {0.15f, 0.15f, 1});
}

TEST_F(EffectTest, PooledNumbersRestartTheirTweens) {
  GameObject* m = Spawn(Row())->gameObject();
  manager->HudEffect(EffectType::DamageText, m, -1, false);
  GameObject* text = manager->vHudEffect[1].object.get();
  auto* ta = text->GetComponentInChildren<engine::ui::TweenAlpha>(true);
  auto* tp = text->GetComponentInChildren<engine::ui::TweenPosition>(true);
  ASSERT_TRUE(ta && tp);
  EXPECT_FLOAT_EQ(ta->duration, 0.4f);
  EXPECT_FLOAT_EQ(ta->delay, 0.2f);
  EXPECT_FLOAT_EQ(tp->duration, 0.4f);
  EXPECT_TRUE(ta->enabled() && tp->enabled());
  Seconds(0.3f);
  EXPECT_GT(tp->tweenFactor(), 0.f);
  // The companion's numbers: faster, and lifted to (0, 20, 0).
  manager->HudEffect(EffectType::MonsterFairyDamageText, m, -1, false);
  const auto* script = manager->vBonusPlusMHEffect[1].object->GetComponent<HudEffectScript>();
  ASSERT_TRUE(script && script->TA && script->TP);
  EXPECT_FLOAT_EQ(script->TA->duration, 0.2f);
  EXPECT_FLOAT_EQ(script->TA->delay, 0.1f);
  EXPECT_FLOAT_EQ(script->TP->duration, 0.2f);
  ExpectNear(script->TP->to, {0, 20, 0});
  EXPECT_EQ(script->m_pOjbect.get(), m);
}

// The hero's numbers drift left by fixed steps and bob on real time: 0, 100 and 50 at
// 0, 0.3 and 0.5 s; a reuse restarts the bob about the height of the first showing.
TEST_F(EffectTest, HeroTextsDriftAndBob) {
  GameObject* hero = HeroNode();
  manager->HudEffect(EffectType::HeroDamageText, hero, -10, false);
  GameObject* text = manager->vHeroDamageEffectList[1].object.get();
  auto* bob = text->GetComponent<HeroHudEffectScript>();
  ASSERT_NE(bob, nullptr);
  const Vec3 placed = text->localPosition();
  ExpectNear(placed, Util::UbpToUsp(hero->position() + Vec3{0, 0.15f, 0}), 1e-2f);
  ExpectNear(text->localScale(), {1.2f, 1.2f, 1});
  Frames(1);
  const float y = bob->Y;
  EXPECT_NEAR(y, placed.y, 1e-3f);
  EXPECT_NEAR(text->localPosition().x, placed.x - 350.f * engine::Time::fixedDeltaTime(), 1e-2f);
  // Hidden with its pool's routine after 0.5 s.
  Seconds(0.5f);
  EXPECT_FALSE(text->activeSelf());
  // Reused much later, higher up: the bob restarts about the first height.
  hero->SetLocalPosition(hero->localPosition() + Vec3{0, 0.2f, 0});
  for (int i = 0; i < 30; ++i) manager->HudEffect(EffectType::HeroDamageText, hero, -10, false);
  EXPECT_TRUE(text->activeSelf());
  EXPECT_NEAR(bob->StartTime, engine::Time::realtimeSinceStartup(), 1e-3);
  Frames(1);
  EXPECT_FLOAT_EQ(bob->Y, y);
}

// The bob and drift run on while the game is paused; the hide waits for the resume.
TEST_F(EffectTest, HeroTextsMoveButDoNotEndWhilePaused) {
  manager->HudEffect(EffectType::HeroMissEffect, HeroNode(), 0, false);
  GameObject* text = manager->vHeroMissEffectList[1].object.get();
  Frames(1);
  engine::Time::SetTimeScale(0.f);
  const float x = text->localPosition().x;
  Seconds(1.f);
  EXPECT_LT(text->localPosition().x, x - 100.f);
  EXPECT_TRUE(text->activeSelf());
  engine::Time::SetTimeScale(1.f);
  Seconds(0.55f);
  EXPECT_FALSE(text->activeSelf());
}

TEST_F(EffectTest, TheBobIsZeroAHundredAndFiftyAtZeroAThirdAndAHalfSecond) {
  GameObject* text = GameObject::Create("Text", panel);
  text->SetLocalPosition({0, 40, 0});
  auto* bob = text->AddComponent<HeroHudEffectScript>();
  bob->mTrans = engine::MakeHandle(text);
  Frames(1);  // starts: the clock and the height are taken
  EXPECT_FLOAT_EQ(bob->Y, 40.f);
  const auto bobAt = [&](double seconds) {
    while (engine::Time::realtimeSinceStartup() - bob->StartTime < seconds - 1e-4) Frames(1);
    return text->localPosition().y - bob->Y;
  };
  EXPECT_NEAR(bobAt(0), 0.f, 0.5f);
  EXPECT_NEAR(bobAt(0.3), 100.f, 0.5f);
  EXPECT_NEAR(bobAt(0.5), 50.f, 0.5f);
  bob->Reset();
  EXPECT_FLOAT_EQ(bob->Y, 40.f);
  EXPECT_NEAR(bobAt(0.3), 100.f, 0.5f);
}

TEST_F(EffectTest, AHeroTextWithoutAPlacementStaysWhereItWasPut) {
  GameObject* text = GameObject::Create("Text", panel);
  auto* bob = text->AddComponent<HeroHudEffectScript>();
  text->SetLocalPosition({10, 20, 0});
  Seconds(0.3f);
  ExpectNear(text->localPosition(), {10, 20, 0});
  bob->mTrans = engine::MakeHandle(text);
  Frames(1);
  EXPECT_LT(text->localPosition().x, 10.f);
}

}  // namespace
}  // namespace effecttest
