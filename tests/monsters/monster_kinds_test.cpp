// The six special kinds by forced rolls: the friend heal's area, the fade and the projectiles
// it lets pass, the sprint, the heal, the split and the sword clear.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/core/random.h"
#include "monsters/field_fixture.h"

namespace {

using DefineEnum::CharacterState;
using DefineEnum::GameMode;
using DefineEnum::MonsterType;
using fieldtest::FieldTest;

constexpr float kStep = 0.02f;  // game seconds per frame at 1.2

class KindTest : public FieldTest {
 public:
  void SetUp() override {
    FieldTest::SetUp();
    realHero->Stat().SetCharacterState(CharacterState::NONE);  // the world stands still
  }
  // A monster of a kind on lane 3 at design x, its first-step rolls scripted after the lane.
  MonsterObject* Kind(MonsterType kind, float designX = 600.f, std::initializer_list<int> firstRolls = {},
                      bool boss = false) {
    DefineStruct::MonsterStat row = Row(kind);
    row.nHp = 1000;
    engine::Random::Instance().ScriptInts({3});
    MonsterObject* m = Spawn(row, 0, boss);
    engine::GameObject* obj = m->gameObject();
    obj->SetLocalPosition({X(designX), obj->localPosition().y, obj->localPosition().z});
    if (firstRolls.size()) engine::Random::Instance().ScriptInts(firstRolls);
    return m;
  }
  static float Alpha(MonsterObject* m) { return m->AnimationObject->color().a; }
};

TEST_F(KindTest, FriendHealReachesBehindNotInFront) {
  struct Case {
    const char* what;
    float offset;  // the neighbour's local x from the dying monster's
    int64_t hp;
    int roll;
    int64_t after;
  };
  const Case cases[] = {
      {"behind, +20 % above the maximum", 0.09f, 1000, 0, 1200},
      {"in front at the same distance", -0.09f, 1000, 0, 1000},
      {"a neighbour at 0 HP", 0.09f, 0, 0, 0},
      {"the roll of 10 fails", 0.09f, 1000, 10, 1000},
  };
  dm->eGameMode = GameMode::Boss;  // no drops: the gold roll is the only other draw
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MonsterObject* dying = Kind(MonsterType::DieWithFriendHeal);
    MonsterObject* other = Kind(MonsterType::Normal);
    Frames(1);
    const engine::Vec3 at = dying->gameObject()->localPosition();
    other->gameObject()->SetLocalPosition({at.x + c.offset, at.y, at.z});
    other->Stat().SetHP(c.hp);
    effects->placed.clear();
    dying->Stat().SetCharacterState(CharacterState::DYING);
    engine::Random::Instance().ClearScript();
    engine::Random::Instance().ScriptInts({20, c.roll});  // the gold, then the heal
    Frames(1);
    EXPECT_EQ(engine::Random::Instance().scriptedIntsLeft(), 0u);
    EXPECT_EQ(other->Stat().HP(), c.after);
    EXPECT_EQ(effects->Count(DefineEnum::EffectType::MonsterSkill_Heal), c.after > c.hp ? 1 : 0);
    EXPECT_EQ(effects->Said("MonsterSkillText_DieWithFriendHeal"), c.roll < 10);
    dying->DeleteObject();
    other->DeleteObject();
    dm->MonsterManager.clear();
    effects->words.clear();
    Frames(1);
  }
}

TEST_F(KindTest, FadeSpansAndTheProjectilesItLetsPass) {
  MonsterObject* m = Kind(MonsterType::ShowNHide);
  Frames(25);  // 0.5 s of game time
  EXPECT_NEAR(Alpha(m), 0.5f, 0.03f);
  EXPECT_FALSE(m->m_bHideNShow);
  m->MissileDamageMonster(100.f, false, false);
  EXPECT_EQ(m->Stat().HP(), 1000);  // fading out: the sword energy passes
  m->DamageMonster(100.f, false, false, false);
  EXPECT_EQ(m->Stat().HP(), 900);  // a blow does not
  ASSERT_TRUE(RunUntil([&] { return m->m_bHideNShow; }, 30));
  EXPECT_NEAR(Alpha(m), 0.f, 0.03f);
  Frames(25);
  EXPECT_NEAR(Alpha(m), 0.5f, 0.03f);
  m->MissileDamageMonster(100.f, false, false);
  EXPECT_EQ(m->Stat().HP(), 800);
}

TEST_F(KindTest, RunnerSprintsThreeSecondsOnScreenOnly) {
  const float walk = 0.001f * 50.f * kStep;
  {
    SCOPED_TRACE("on screen: twice the walk for 3 s of game time, then the walk");
    MonsterObject* m = Kind(MonsterType::Runner, 600.f, {0});
    m->Stat().SetMoveSpeed(0.001f);  // slow enough to sprint its 3 s before it reaches the hero
    Frames(1);
    EXPECT_TRUE(effects->Said("MonsterSkillText_Runner"));
    const float time = m->AnimationObject->timeScale;
    float x = m->gameObject()->localPosition().x;
    Frames(1);
    EXPECT_NEAR(x - m->gameObject()->localPosition().x, 2.f * walk, 1e-5);
    Frames(160);
    x = m->gameObject()->localPosition().x;
    Frames(1);
    EXPECT_NEAR(x - m->gameObject()->localPosition().x, walk, 1e-5);
    EXPECT_FLOAT_EQ(m->AnimationObject->timeScale, time / 2.f);
    m->DeleteObject();
  }
  {
    SCOPED_TRACE("off screen: no sprint yet");
    effects->words.clear();
    MonsterObject* m = Kind(MonsterType::Runner, 900.f, {0});
    m->Stat().SetMoveSpeed(0.001f);
    Frames(1);
    const float x = m->gameObject()->localPosition().x;
    Frames(1);
    EXPECT_NEAR(x - m->gameObject()->localPosition().x, walk, 1e-5);
    EXPECT_FALSE(effects->Said("MonsterSkillText_Runner"));
  }
}

TEST_F(KindTest, HealerHealsTenPercentCappedAfterTwoSecondsWalking) {
  MonsterObject* healer = Kind(MonsterType::Healer);
  MonsterObject* low = Kind(MonsterType::Normal, 650.f);
  MonsterObject* full = Kind(MonsterType::Normal, 680.f);
  MonsterObject* down = Kind(MonsterType::Normal, 700.f);
  MonsterObject* huge = Kind(MonsterType::Normal, 710.f);
  healer->Stat().SetHP(500);
  low->Stat().SetHP(500);
  full->Stat().SetHP(995);
  down->Stat().SetHP(0);
  huge->Stat().SetHPMax(std::numeric_limits<int64_t>::max());
  huge->Stat().SetHP(std::numeric_limits<int64_t>::max() - 1);
  Frames(100);
  EXPECT_EQ(low->Stat().HP(), 500);  // not yet: the first roll comes after 2 s
  engine::Random::Instance().ScriptInts({0});
  Frames(2);
  EXPECT_TRUE(effects->Said("MonsterSkillText_Healer"));
  EXPECT_EQ(healer->Stat().HP(), 550);
  EXPECT_EQ(low->Stat().HP(), 550);
  EXPECT_EQ(full->Stat().HP(), 1000);
  EXPECT_EQ(down->Stat().HP(), 0);
  EXPECT_EQ(huge->Stat().HP(), std::numeric_limits<int64_t>::max());
}

TEST_F(KindTest, SmallDevilSplitsOnceIntoAHalfCopy) {
  MonsterObject* m = Kind(MonsterType::SmallDevil, 600.f, {}, true);
  m->Stat().SetHPMax(int64_t{10'000'000'000});
  const size_t before = dm->MonsterManager.size();
  const int32_t needed = dm->m_nWaveInMaxMonsterCount;
  Frames(1);  // the first step copies the row
  engine::Random::Instance().ScriptInts({0, 0, 0, 0});
  Frames(26);
  ASSERT_EQ(dm->MonsterManager.size(), before + 1);
  auto* copy = dynamic_cast<MonsterObject*>(dm->MonsterManager.back().lock().get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->m_eMonsterType, MonsterType::SmallDevils);
  EXPECT_EQ(copy->Stat().HP(), 2'147'483'647);
  EXPECT_EQ(copy->Stat().HPMax(), 2'147'483'647);
  EXPECT_EQ(copy->CreateGround, m->CreateGround);
  EXPECT_NEAR(copy->gameObject()->localPosition().x, m->gameObject()->localPosition().x - 0.1f, 0.02f);
  EXPECT_FLOAT_EQ(copy->gameObject()->localScale().x, 0.5f * Util::instance()->FixedRatio);
  EXPECT_EQ(dm->m_nWaveInMaxMonsterCount, needed + 1);
  EXPECT_TRUE(effects->Said("MonsterSkillText_SmallDevil"));
  // Its bar is a copy of a boss's: the boss backdrop is not its own.
  ASSERT_TRUE(copy->HpBar);
  ASSERT_TRUE(copy->BossSpriteObject);
  EXPECT_FALSE(copy->BossSpriteObject->activeSelf());
  Frames(60);
  EXPECT_EQ(dm->MonsterManager.size(), before + 1);  // one split only
}

TEST_F(KindTest, SwordClearHidesEveryEnergyButNotWhileFrozen) {
  ASSERT_EQ(dm->vSwordMissile.size(), 30u);
  const auto allShown = [&] {
    for (const auto& e : dm->vSwordMissile) e.lock()->gameObject()->SetActive(true);
  };
  const auto shown = [&] {
    int n = 0;
    for (const auto& e : dm->vSwordMissile) n += e.lock()->gameObject()->activeSelf();
    return n;
  };
  allShown();
  MonsterObject* m = Kind(MonsterType::SwordClear);
  m->bFreezeFlag = true;
  engine::Random::Instance().ScriptInts({0, 0, 0});
  Frames(60);
  EXPECT_EQ(shown(), 30);
  m->bFreezeFlag = false;
  Frames(27);
  EXPECT_EQ(shown(), 0);
  EXPECT_TRUE(effects->Said("MonsterSkillText_SwordClear"));
}

TEST_F(KindTest, ABossOfTheseKindsPlaysDeadAtSpeedThree) {
  dm->eGameMode = GameMode::Boss;
  for (MonsterType kind :
       {MonsterType::ShowNHide, MonsterType::Healer, MonsterType::LongAttackArc, MonsterType::GroundUp}) {
    SCOPED_TRACE(DefineEnum::ToInt(kind));
    MonsterObject* m = Kind(kind, 600.f, {}, true);
    Frames(60);  // past the ceremony of the rising kind
    m->Stat().SetCharacterState(CharacterState::DYING);
    Frames(1);
    EXPECT_EQ(m->AnimationObject->AnimationName(), "dead");
    EXPECT_FLOAT_EQ(m->AnimationObject->timeScale, 3.f);
  }
}

}  // namespace
