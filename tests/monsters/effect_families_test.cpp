// The effect families: where each type is placed, at what scale and under which parent,
// when it ends, and that a type asked of the wrong family shows nothing.
#include <optional>

#include "effect_fixture.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/sprite.h"

namespace effecttest {
namespace {

// A follower is placed in the routine phase; its monster walks on in the same frame.
constexpr float kWalk = 0.01f;

struct PlacedCase {
  EffectType type;
  const char* name;
  bool onPanel;
  Vec3 offset;
  std::optional<Vec3> scale;
  float time;
};

// The placed family: a fresh copy at the position plus its offset, destroyed at its time.
TEST_F(EffectTest, PlacedEffectsSitAtTheirOffsetScaleAndParentAndEndOnTime) {
  const Vec3 tenth{0.1f, 0.1f, 1.f};
  const PlacedCase cases[] = {
      {EffectType::HealEffect, "HealEffect", false, {0, 0, 0}, std::nullopt, 1.5f},
      {EffectType::HeroRevival, "HeroRevival", false, {0, 0, 0}, std::nullopt, 1.5f},
      {EffectType::MonsterSkill_Heal, "MonsterHealEffect", false, {0, 0, 0}, std::nullopt, 1.5f},
      {EffectType::Poison, "PoisonEffect", false, {0, 0, 0}, std::nullopt, 1.5f},
      {EffectType::MonsterRevival, "MonsterRevival", false, {0, 0, 0}, std::nullopt, 1.5f},
      {EffectType::MonsterSuperAttack, "MonsterSuperAttack", false, {0, 0.1f, 0}, std::nullopt, 1.5f},
      {EffectType::MonstesrSuicideBombing, "MonstesrSuicideBombing", false, {0, 0.1f, 0}, std::nullopt, 1.5f},
      {EffectType::PotionHeroEffect, "PotionHeroEffect", false, {0, 0.1f, 0}, std::nullopt, 1.5f},
      {EffectType::CriticalParticle, "CriticalParticle", false, {0, 0.1f, 0}, std::nullopt, 1.5f},
      {EffectType::KeyPress, "KeyPress", true, {0, 0.1f, 0}, std::nullopt, 1.5f},
      {EffectType::LevelUpEffect, "LevelUpEffect", false, {0.01f, 0.08f, 0}, std::nullopt, 1.5f},
      {EffectType::GameClearEffect, "WaveClearEffect", true, {0, -0.1f, 0}, std::nullopt, 2.5f},
      {EffectType::TreeMissileEffect, "TreeMissileEffect", false, {0.06f, 0.12f, 0}, Vec3{0.11f, 0.11f, 1}, 0.5f},
      {EffectType::CactusMissileEffect, "CactusMissileEffect", false, {0, 0.05f, 0}, Vec3{0.3f, 0.3f, 1}, 0.5f},
      {EffectType::SkillAreaOfEffectAttack, "AreaOfEffectAttack", false, {0, 0, 0}, tenth, 2.f},
      // The freeze variant shows the area attack's template.
      {EffectType::SkillAreaOfEffectFreeze, "AreaOfEffectAttack", false, {0, 0, 0}, tenth, 2.f},
      {EffectType::SkillAngryFairy, "AngryFairy", false, {0, 0, 0}, tenth, 2.f},
      {EffectType::SkillGoldGetUp, "GoldGetUp", false, {0, 0, 0}, tenth, 1.5f},
  };
  const Vec3 at{0.3f, -0.2f, 0.5f};
  for (const PlacedCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* parent = c.onPanel ? panel : particles;
    manager->PlayEffect(c.type, at);
    GameObject* effect = Only(parent, c.name);
    ASSERT_NE(effect, nullptr);
    ExpectNear(effect->localPosition(), at + c.offset);
    if (c.scale) ExpectNear(effect->localScale(), *c.scale);
    const engine::Handle<GameObject> handle = engine::MakeHandle(effect);
    Seconds(c.time - 0.05f);
    EXPECT_TRUE(handle);
    Seconds(0.1f);
    EXPECT_FALSE(handle);
  }
}

struct AttachedCase {
  EffectType type;
  const char* name;
  Vec3 offset;  // from the target's local position; z is the target's world z
  Vec3 scale;
  float time;
};

TEST_F(EffectTest, AttachedEffectsSitOverTheTargetAndEndOnTime) {
  const AttachedCase cases[] = {
      {EffectType::SuccubusMissileEffect, "SuccubusMissileEffect", {-0.2f, 0.1f, 0}, {0.1f, 0.1f, 1}, 0.5f},
      {EffectType::SkillAttackUp, "AttackUp", {0.001f, 0.1f, 0}, {0.01f, 0.01f, 1}, 2.f},
      {EffectType::SkillSuperAttack, "SuperAttack", {0, 0.1f, 0}, {0.1f, 0.1f, 1}, 3.f},
      {EffectType::SkillAttackSpeed, "AttackSpeed", {0.001f, 0.1f, 0}, {0.1f, 0.1f, 1}, 2.f},
      {EffectType::SkillDefenceUp, "DefenceUp", {0.001f, 0.1f, 0}, {0.1f, 0.1f, 1}, 2.f},
      {EffectType::SkillCriticalUp, "CriticalUp", {0.001f, 0.1f, 0}, {0.1f, 0.1f, 1}, 2.f},
      {EffectType::SkillCriticalPercentUp, "CriticalPercentUp", {0.001f, 0.1f, 0}, {0.1f, 0.1f, 1}, 2.f},
  };
  GameObject* hero = HeroNode();
  const Vec3 o = hero->localPosition();
  for (const AttachedCase& c : cases) {
    SCOPED_TRACE(c.name);
    manager->PlayEffect(c.type, hero, hero);
    GameObject* effect = Only(particles, c.name);
    ASSERT_NE(effect, nullptr);
    ExpectNear(effect->localPosition(), {o.x + c.offset.x, o.y + c.offset.y, hero->position().z});
    ExpectNear(effect->localScale(), c.scale);
    const engine::Handle<GameObject> handle = engine::MakeHandle(effect);
    Seconds(c.time - 0.05f);
    EXPECT_TRUE(handle);
    Seconds(0.1f);
    EXPECT_FALSE(handle);
  }
}

TEST_F(EffectTest, WidgetFlashesAreChildrenOfTheWidgetForTheirTime) {
  const std::pair<EffectType, float> cases[] = {{EffectType::CharacterUpgradeEffect, 1.5f},
                                                {EffectType::SkillUseButtonEffect, 1.5f},
                                                {EffectType::EquipmentUpgrade, 5.f},
                                                {EffectType::PotionButtonEffect, 2.f}};
  GameObject* widget = GameObject::Create("Button", panel);
  widget->SetLocalPosition({100, 200, 0});
  for (const auto& [type, time] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    manager->UIEffect(type, widget);
    ASSERT_EQ(widget->childCount(), 1u);
    GameObject* flash = widget->GetChild(0);
    ExpectNear(flash->localPosition(), {0, 0, 0});
    const engine::Handle<GameObject> handle = engine::MakeHandle(flash);
    Seconds(time - 0.05f);
    EXPECT_TRUE(handle);
    Seconds(0.1f);
    EXPECT_FALSE(handle);
  }
}

// Every type a family does not list shows nothing there and takes no pool slot.
TEST_F(EffectTest, ATypeAskedOfTheWrongFamilyShowsNothing) {
  GameObject* hero = HeroNode();
  GameObject* widget = GameObject::Create("Button");
  const int32_t dust = manager->PoolIndex(2);
  manager->UIEffect(EffectType::PotionHeroEffect, widget);
  manager->UIEffect(EffectType::HealEffect, widget);
  manager->PlayEffect(EffectType::HealEffect, hero, hero);
  manager->PlayEffect(EffectType::SkillAttackUp, {0, 0, 0});
  manager->PlayEffect(EffectType::DamageText, {0, 0, 0});
  manager->SkillUseTextEffect(EffectType::DamageText, hero, "MonsterSkillText_SmallDevils", false);
  manager->SkillUseTextEffect(EffectType::HealEffect, hero, "MonsterSkillText_SmallDevils", true);
  for (const EffectType type : {EffectType::RunDust, EffectType::ItemGetEffect, EffectType::GameClearEffect,
                                EffectType::HealEffect, EffectType::None, EffectType::Max})
    manager->HudEffect(type, hero, 10, false);
  EXPECT_EQ(AddedCount(), 0u);
  EXPECT_EQ(widget->childCount(), 0u);
  EXPECT_EQ(manager->PoolIndex(2), dust);
}

// The rings hand out their slots in turn, advancing first: slot 1 first, slot 0 last.
TEST_F(EffectTest, RingsAdvanceBeforeHandingOutASlot) {
  const std::vector<EffectSlot>& hud = manager->vHudEffect;
  ASSERT_EQ(hud.size(), 5u);
  EXPECT_EQ(manager->vHeroDamageEffectList.size(), 30u);
  EXPECT_EQ(manager->vHeroMissEffectList.size(), 10u);
  EXPECT_EQ(manager->vBonusMissileHudEffect.size(), 30u);
  EXPECT_EQ(manager->vBonusPlusMHEffect.size(), 30u);
  EXPECT_EQ(manager->vBonusMissileEffect.size(), 10u);
  for (const EffectSlot& slot : hud) {
    ASSERT_TRUE(slot.object);
    EXPECT_EQ(slot.object->parent(), panel);
    EXPECT_FALSE(slot.object->activeSelf());
  }
  EXPECT_EQ(manager->vBonusMissileEffect.front().object->parent(), particles);
  EXPECT_EQ(manager->GetHeroHudEffectObject(), hud[1].object.get());
  for (int i = 0; i < 3; ++i) manager->GetHeroHudEffectObject();
  EXPECT_EQ(manager->GetHeroHudEffectObject(), hud[0].object.get());
  EXPECT_EQ(manager->GetHeroHudEffectObject(), hud[1].object.get());
}

// A slot taken over while it still shows stays up for its new use: the earlier use's hide
// does nothing.
TEST_F(EffectTest, ASlotHandedOutAgainIsNotHiddenByItsEarlierUse) {
  GameObject* monster = Spawn(Row())->gameObject();
  for (int i = 0; i < 5; ++i) {
    manager->HudEffect(EffectType::DamageText, monster, -10 - i, false);
    Seconds(0.1f);
  }
  GameObject* slot = manager->vHudEffect[1].object.get();
  manager->HudEffect(EffectType::DamageText, monster, -99, false);  // the sixth takes the first's slot
  EXPECT_EQ(TextOf(slot), "99");
  Seconds(0.2f);  // the first number's 0.6 s are over
  EXPECT_TRUE(slot->activeSelf());
  Seconds(0.45f);
  EXPECT_FALSE(slot->activeSelf());
}

// Six puffs within 1 s: the sixth restarts the first's entry at the new place.
TEST_F(EffectTest, RunDustRingsThroughFivePuffsBehindTheHero) {
  GameObject* hero = HeroNode();
  OrvStorageObject<ParticleEffectObject>* dust = manager->RunDustStorage();
  ASSERT_NE(dust, nullptr);
  ASSERT_EQ(dust->size(), 5);
  for (int i = 0; i < 5; ++i) {
    manager->PlayEffect(EffectType::RunDust, hero, hero);
    Seconds(0.1f);
  }
  ParticleEffectObject* first = dust->GetStorageObject(1);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(dust->GetStorageObject(i)->gameObject()->activeSelf()) << i;
  hero->SetLocalPosition(hero->localPosition() + Vec3{0.2f, 0, 0});
  manager->PlayEffect(EffectType::RunDust, hero, hero);
  const Vec3 p = hero->position();
  ExpectNear(first->gameObject()->position(), {p.x - 0.03f, p.y, p.z});
  ExpectNear(first->gameObject()->localScale(), {0.15f, 0.15f, 1});
  EXPECT_FLOAT_EQ(first->mPlayTime, 0.f);
  Seconds(0.95f);
  EXPECT_TRUE(first->gameObject()->activeSelf());
  EXPECT_FALSE(dust->GetStorageObject(2)->gameObject()->activeSelf());
  Seconds(0.1f);
  EXPECT_FALSE(first->gameObject()->activeSelf());
}

TEST_F(EffectTest, ABonusMissileHitFollowsItsMonsterThenHidesInItsPool) {
  MonsterObject* monster = Spawn(Row());
  GameObject* m = monster->gameObject();
  manager->PlayEffect(EffectType::BonusMissileEffect, m, m);
  GameObject* slot = manager->vBonusMissileEffect[1].object.get();
  EXPECT_TRUE(slot->activeSelf());
  ExpectNear(slot->localPosition(), m->localPosition() + Vec3{0, 0.05f, 0});
  const auto* ps = slot->GetComponentInChildren<engine::ParticleSystem>(true);
  ASSERT_NE(ps, nullptr);
  EXPECT_TRUE(ps->isPlaying());
  m->SetLocalPosition(m->localPosition() + Vec3{-0.1f, 0, 0});
  Frames(2);
  ExpectNear(slot->localPosition(), m->localPosition() + Vec3{0, 0.05f, 0}, kWalk);
  // The monster goes: the hit stays where it was and is hidden at its time.
  GameObject::Destroy(m);
  Frames(1);
  const Vec3 left = slot->localPosition();
  Seconds(0.5f);
  EXPECT_TRUE(slot->activeSelf());
  ExpectNear(slot->localPosition(), left);
  Seconds(0.5f);
  EXPECT_FALSE(slot->activeSelf());
}

TEST_F(EffectTest, AShieldFollowsItsMonsterForItsTimeAndStaysPutWhenTheMonsterGoes) {
  GameObject* m = Spawn(Row())->gameObject();
  manager->PlayEffect(EffectType::MonsterShield, m, m);
  GameObject* shield = Only(particles, "MonsterShield");
  ASSERT_NE(shield, nullptr);
  const engine::Handle<GameObject> handle = engine::MakeHandle(shield);
  m->SetLocalPosition(m->localPosition() + Vec3{-0.2f, 0, 0});
  Frames(2);
  ExpectNear(shield->localPosition(), m->localPosition(), kWalk);
  Seconds(1.f);
  EXPECT_FALSE(handle);

  // Invincibility follows 0.1 above; its monster dies half-way.
  GameObject* m2 = Spawn(Row(), 1)->gameObject();
  manager->PlayEffect(EffectType::MonsterSuperInvinchibleEffect, m2, m2);
  GameObject* mark = Only(particles, "MonsterInvinchibleEffect");
  ASSERT_NE(mark, nullptr);
  const engine::Handle<GameObject> markHandle = engine::MakeHandle(mark);
  Frames(2);
  ExpectNear(mark->localPosition(), m2->localPosition() + Vec3{0, 0.1f, 0}, kWalk);
  GameObject::Destroy(m2);
  Frames(1);
  const Vec3 left = mark->localPosition();
  Seconds(0.5f);
  ASSERT_TRUE(markHandle);
  ExpectNear(mark->localPosition(), left);
  Seconds(0.55f);
  EXPECT_FALSE(markHandle);
}

TEST_F(EffectTest, TheFreezeMarkSitsOverTheMonsterBySizeAndItsOwnerMayTakeItEarly) {
  MonsterObject* monster = Spawn(Row());
  monster->SpriteHeight = 360.f;
  GameObject* m = monster->gameObject();
  m->SetLocalScale({0.5f, 0.5f, 1});
  // Whatever the type, the mark shows.
  GameObject* mark = manager->PlayEffects(EffectType::None, m);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->parent(), particles);
  ExpectNear(mark->localPosition(), m->localPosition() + Vec3{0, 0.2f, 0});
  ExpectNear(mark->localScale(), {0.3f, 0.3f, 1});
  m->SetLocalPosition(m->localPosition() + Vec3{-0.1f, 0, 0});
  Frames(2);
  ExpectNear(mark->localPosition(), m->localPosition() + Vec3{0, 0.2f, 0}, kWalk);
  // The freeze skill's time: 3 s.
  const engine::Handle<GameObject> handle = engine::MakeHandle(mark);
  Seconds(2.9f);
  EXPECT_TRUE(handle);
  Seconds(0.15f);
  EXPECT_FALSE(handle);

  // The monster's own freeze takes the mark at its thaw; the follower leaves it alone.
  monster->Freeze();
  const engine::Handle<GameObject> own = monster->FreezeEffectObject;
  ASSERT_TRUE(own);
  monster->EndFreeze();
  Frames(1);
  EXPECT_FALSE(own);
  Seconds(3.2f);
  EXPECT_TRUE(Added(particles).empty());
}

// A 1.5 s effect asked for 1 s before a pause ends 0.5 s after the resume.
TEST_F(EffectTest, APauseHoldsEveryEffectWhereItIs) {
  GameObject* m = Spawn(Row())->gameObject();
  manager->PlayEffect(EffectType::HealEffect, {0, 0, 0});
  manager->PlayEffect(EffectType::MonsterShield, m, m);
  const engine::Handle<GameObject> heal = engine::MakeHandle(Only(particles, "HealEffect"));
  const engine::Handle<GameObject> shield = engine::MakeHandle(Only(particles, "MonsterShield"));
  Seconds(0.8f);
  engine::Time::SetTimeScale(0.f);
  Seconds(20.f);
  EXPECT_TRUE(heal);
  EXPECT_TRUE(shield);
  engine::Time::SetTimeScale(1.f);
  Seconds(0.65f);
  EXPECT_TRUE(heal);
  Seconds(0.1f);
  EXPECT_FALSE(heal);
}

TEST_F(EffectTest, PickUpIconsShowTheirPictureAndCount) {
  GameObject* hero = HeroNode();
  const auto icon = [&] {
    std::vector<GameObject*> added = Added(panel);
    EXPECT_EQ(added.size(), 1u);
    GameObject* g = added.empty() ? nullptr : added.back();
    const auto* sprite = g ? g->GetComponentInChildren<engine::ui::Sprite>(true) : nullptr;
    const std::string shown = sprite ? sprite->spriteName() + " " + TextOf(g) : "";
    if (g) engine::GameObject::Destroy(g);
    Frames(1);
    return shown;
  };
  const char* materials[] = {"equipment_ui_11", "equipment_ui_12", "equipment_ui_13", "equipment_ui_14"};
  for (int32_t i = 0; i < 4; ++i) {
    manager->ItemGetHudEffect(hero, i, 3);
    EXPECT_EQ(icon(), std::string(materials[i]) + " x3");
  }
  // Outside the table: the template's own icon, with the count.
  const std::string own = "equipment_ui_11";
  manager->ItemGetHudEffect(hero, 4, 2);
  EXPECT_EQ(icon(), own + " x2");
  manager->ItemGetHudEffect(hero, -1, -5);
  EXPECT_EQ(icon(), own + " x-5");
  using R = DefineEnum::RuneType;
  const std::pair<R, const char*> runes[] = {{R::Speed, "ui_runic_1"},
                                             {R::Critical, "ui_runic_5"},
                                             {R::Escape, "ui_runic_2"},
                                             {R::Attack, "ui_runic_3"},
                                             {R::Heal, "ui_runic_4"}};
  for (const auto& [rune, sprite] : runes) {
    manager->RuneGetHudEffect(hero, rune, 1);
    EXPECT_EQ(icon(), std::string(sprite) + " x1");
  }
  // Placed 0.25 over the hero, in interface units, and gone after 0.6 s.
  manager->RuneGetHudEffect(hero, R::Heal, 1);
  GameObject* g = Added(panel).back();
  ExpectNear(g->localPosition(), Util::UbpToUsp(hero->position() + Vec3{0, 0.25f, 0}), 1e-2f);
  ExpectNear(g->localScale(), {0.7f, 0.7f, 1});
  const engine::Handle<GameObject> handle = engine::MakeHandle(g);
  Seconds(0.55f);
  EXPECT_TRUE(handle);
  Seconds(0.1f);
  EXPECT_FALSE(handle);
}

TEST_F(EffectTest, SkillWordsShowTheKeysTextOverTheMonster) {
  GameObject* m = Spawn(Row())->gameObject();
  manager->SkillUseTextEffect(EffectType::SkillUseStartEffect, m, "MonsterSkillText_SmallDevils", false);
  GameObject* words = Only(panel, "SkillUseStartEffect");
  ASSERT_NE(words, nullptr);
  OrvTextLanguage::TextManager* tm = OrvTextLanguage::TextManager::instance();
  ASSERT_NE(tm, nullptr);
  const std::string said = tm->GetText("MonsterSkillText_SmallDevils");
  EXPECT_FALSE(said.empty());
  EXPECT_EQ(TextOf(words), said);
  ExpectNear(words->localPosition(), Util::UbpToUsp(m->position()), 1e-2f);
  ExpectNear(words->localScale(), {0.5f, 0.5f, 1});
  const engine::Handle<GameObject> handle = engine::MakeHandle(words);
  Seconds(0.65f);
  EXPECT_FALSE(handle);
  // A key the table lacks gives an empty label.
  manager->SkillUseTextEffect(EffectType::SkillUseStartEffect, m, "NoSuchKey", true);
  EXPECT_EQ(TextOf(Added(panel).back()), "");
}

}  // namespace
}  // namespace effecttest
