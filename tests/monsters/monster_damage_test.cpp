// The hits a monster takes: damage against defence, the boss score, evasion, the death
// step's drops and score, and the presentation of a hero blow.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"
#include "monsters/field_fixture.h"

namespace {

using DefineEnum::CharacterState;
using DefineEnum::EffectType;
using DefineEnum::GameMode;
using DefineEnum::RuneType;
using DefineEnum::SkillType;
using fieldtest::FieldTest;

class DamageTest : public FieldTest {
 public:
  // A monster far from the hero, standing still, with its rage rolled off and no defence,
  // evasion or drops unless a test sets them.
  MonsterObject* Target(DefineStruct::MonsterStat row = Row(), bool boss = false) {
    engine::Random::Instance().ScriptInts({3});
    MonsterObject* m = Spawn(row, 0, boss);
    engine::Random::Instance().ClearScript();
    m->Stat().SetDef(0.f);
    m->Stat().SetDex(0.f);
    m->Stat().SetDropItemPercent(0.f);
    m->Stat().SetCharacterState(CharacterState::NONE);
    dm->m_nLastPlayWave = 1;
    dm->m_nNowWave = 1;
    effects->Clear();
    return m;
  }
  void Script(std::initializer_list<int> rolls) { engine::Random::Instance().ScriptInts(rolls); }
  int32_t LastText() const { return effects->texts.empty() ? 99999 : effects->texts.back().value; }
  size_t ScriptLeft() const { return engine::Random::Instance().scriptedIntsLeft(); }
};

TEST_F(DamageTest, DamageAgainstDefenceAndTheBossScore) {
  struct Case {
    GameMode mode;
    float damage;
    float defence;
    int64_t hpLost;
    int64_t bossPoints;
    int32_t text;
  };
  const Case cases[] = {
      {GameMode::Single, 50.f, 10.f, 40, 0, -40},
      {GameMode::Single, 10.f, 10.f, 1, 0, -1},     // no excess still takes one point
      {GameMode::Single, 10.5f, 10.f, 0, 0, 0},     // an excess below one takes nothing
      {GameMode::Boss, 1010.f, 10.f, 0, 1, -1000},  // the boss keeps its HP; stage 1 scores
      {GameMode::Boss, 1009.f, 10.f, 0, 1, -999},
      {GameMode::Boss, 3010.f, 10.f, 0, 4, -3000},  // float(3000) x 0.001 lies above 3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.damage << " against " << c.defence);
    dm->eGameMode = c.mode;
    dm->BossStageIndex = 1;
    dm->BossStageScore = 0;
    MonsterObject* m = Target();
    m->Stat().SetDef(c.defence);
    const int64_t hp = m->Stat().HP();
    m->DamageMonster(c.damage, false, false, false);
    EXPECT_EQ(hp - m->Stat().HP(), c.hpLost);
    EXPECT_EQ(dm->BossStageScore, c.bossPoints);
    EXPECT_EQ(LastText(), c.text);
  }
}

TEST_F(DamageTest, HeroBlowsAreEvadedByTheRollOnlyWithoutTheSuperAttack) {
  struct Case {
    float dex;
    int roll;
    bool superAttack;
    bool evaded;
  };
  const Case cases[] = {
      {10.f, 9, false, true},     {10.f, 10, false, false},  {100.f, 99, false, true},
      {100.f, 100, false, false}, {101.f, 100, false, true}, {101.f, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dex " << c.dex << " roll " << c.roll << (c.superAttack ? " super" : ""));
    dm->m_vHeroSkillData[static_cast<size_t>(DefineEnum::ToInt(SkillType::SuperAttack))]->bSkillUseFlag = c.superAttack;
    MonsterObject* m = Target();
    m->Stat().SetDex(c.dex);
    sound->played.clear();
    const int64_t hp = m->Stat().HP();
    Script({c.roll});
    m->DamageMonster(100.f, false, false, false);
    EXPECT_EQ(m->Stat().HP() == hp, c.evaded);
    ASSERT_FALSE(effects->texts.empty());
    EXPECT_EQ(effects->texts.back().type == EffectType::MonsterMissEffect, c.evaded);
    EXPECT_EQ(sound->played.empty(), c.evaded);  // an evaded blow plays no hit sound
  }
  // Projectiles and the area skill are never evaded.
  MonsterObject* m = Target();
  m->Stat().SetDex(1000.f);
  const int64_t hp = m->Stat().HP();
  m->MissileDamageMonster(100.f, false, false);
  m->AllAttackDamageMonster(100.f);
  EXPECT_EQ(hp - m->Stat().HP(), 200);
}

TEST_F(DamageTest, KillingHitRollsRunesOnlyInTheBlockOfTheFurthestWave) {
  struct Case {
    int32_t nowWave;
    int32_t lastWave;
    bool runes;
  };
  for (const Case c : {Case{12, 15, true}, Case{11, 20, true}, Case{5, 15, false}, Case{21, 20, false}}) {
    SCOPED_TRACE(testing::Message() << "wave " << c.nowWave << " of " << c.lastWave);
    MonsterObject* m = Target();
    dm->m_nNowWave = c.nowWave;
    dm->m_nLastPlayWave = c.lastWave;
    dm->m_vRuneObjectList.clear();
    // The item roll, then every rune roll succeeds.
    Script({99, 0, 0, 0, 0, 0});
    m->AllAttackDamageMonster(2e6f);
    EXPECT_EQ(m->Stat().CharacterState(), CharacterState::DYING);
    if (!c.runes) {
      EXPECT_TRUE(dm->m_vRuneObjectList.empty());
      EXPECT_EQ(ScriptLeft(), 5u);  // no rune roll was drawn
      engine::Random::Instance().ClearScript();
      continue;
    }
    ASSERT_EQ(dm->m_vRuneObjectList.size(), 5u);
    const RuneType order[] = {RuneType::Speed, RuneType::Critical, RuneType::Escape, RuneType::Attack, RuneType::Heal};
    for (size_t i = 0; i < 5; ++i)
      EXPECT_EQ(dm->m_vRuneObjectList[i]->GetComponent<dmtest::FakeRune>()->type, order[i]);
  }
}

TEST_F(DamageTest, MaterialsByTheItemRollAndFourFromEveryBoss) {
  struct Case {
    bool boss;
    float percent;
    int roll;
    std::vector<int32_t> materials;
  };
  const Case cases[] = {
      {false, 30.f, 29, {2}},
      {false, 30.f, 30, {}},
      {true, 0.f, 99, {0, 1, 2, 3}},  // a boss never rolls its own material
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.boss ? "boss" : "monster") << " roll " << c.roll);
    DefineStruct::MonsterStat row = Row();
    row.nIndex = 17;
    row.nDropItemIndex = 2;
    MonsterObject* m = Target(row, c.boss);
    m->Stat().SetDropItemPercent(c.percent);
    dm->m_vItemObjectList.clear();
    dm->m_nLastPlayWave = 30;  // outside the rune block: no rune rolls
    Script({c.roll});
    m->AllAttackDamageMonster(2e6f);
    std::vector<int32_t> got;
    for (const auto& item : dm->m_vItemObjectList) {
      const auto* fake = item->GetComponent<dmtest::FakeItem>();
      got.push_back(fake->material);
      EXPECT_EQ(fake->monsterRow, 17);
      EXPECT_EQ(fake->boss, c.boss);
    }
    EXPECT_EQ(got, c.materials);
  }
}

TEST_F(DamageTest, KillScoreCountsRowsBelowOneThousandAndEachDeathOfARevivedMonster) {
  for (const auto& [index, added] : {std::pair{0, 1}, std::pair{998, 999}, std::pair{999, 0}, std::pair{1169, 0}}) {
    SCOPED_TRACE(index);
    MonsterObject* m = Target();
    m->m_nIndex = index;
    dm->m_nMonsterKillScore = 10;
    m->AllAttackDamageMonster(2e6f);
    EXPECT_EQ(dm->m_nMonsterKillScore, 10 + added);
  }

  DefineStruct::MonsterStat row = Row(DefineEnum::MonsterType::Revival);
  MonsterObject* m = Target(row);
  m->m_nIndex = 4;
  dm->m_nMonsterKillScore = 0;
  m->Stat().SetCharacterState(CharacterState::ATTACKING);
  m->MissileDamageMonster(2e6f, false, false);
  // A projectile always brings it back, at half HP, silently, in the state it had.
  EXPECT_EQ(m->Stat().CharacterState(), CharacterState::ATTACK);
  EXPECT_EQ(m->Stat().HP(), m->Stat().HPMax() / 2);
  EXPECT_TRUE(m->isRevival);
  EXPECT_TRUE(effects->words.empty());
  EXPECT_EQ(dm->m_nMonsterKillScore, 5);
  m->MissileDamageMonster(2e6f, false, false);
  EXPECT_EQ(m->Stat().CharacterState(), CharacterState::DYING);  // only once
  EXPECT_EQ(dm->m_nMonsterKillScore, 10);
}

TEST_F(DamageTest, SecondHitInTheFrameOfADeathDoesNotKillAgain) {
  MonsterObject* m = Target();
  m->m_nIndex = 9;
  dm->m_nMonsterKillScore = 0;
  Script({99});
  m->AllAttackDamageMonster(2e6f);
  const size_t texts = effects->texts.size();
  m->MissileDamageMonster(2e6f, false, false);
  EXPECT_EQ(effects->texts.size(), texts + 1);  // the number still shows
  EXPECT_EQ(dm->m_nMonsterKillScore, 10);
}

TEST_F(DamageTest, HeroBlowPresentationByHowTheFightBegan) {
  struct Case {
    const char* name;
    bool critical;
    bool firstHit;
    bool oneShot;
    bool superAttack;
    EffectType text;
    int particles;
    bool shake;
    int32_t sound;
  };
  const Case cases[] = {
      {"plain", false, true, true, false, EffectType::DamageText, 0, false, -1},
      {"critical", true, false, false, false, EffectType::HeroCriticalEffect, 1, true, 23},
      {"critical dash", true, true, false, false, EffectType::HeroDashEffect, 2, true, 23},
      {"critical crash", true, true, true, false, EffectType::HeroCrashEffect, 3, false, 23},
      {"super attack", true, true, true, true, EffectType::DamageText, 0, false, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dm->m_vHeroSkillData[static_cast<size_t>(DefineEnum::ToInt(SkillType::SuperAttack))]->bSkillUseFlag = c.superAttack;
    realHero->FirstAttackFlag = c.firstHit;
    MonsterObject* m = Target();
    sound->played.clear();
    m->DamageMonster(100.f, c.critical, c.oneShot, false);
    ASSERT_EQ(effects->texts.size(), 1u);
    EXPECT_EQ(effects->texts[0].type, c.text);
    EXPECT_EQ(effects->texts[0].value, -100);
    EXPECT_EQ(effects->Count(EffectType::CriticalParticle), c.particles);
    EXPECT_EQ(effects->Count(EffectType::SkillSuperAttack), c.superAttack ? 1 : 0);
    for (const auto& placed : effects->placed) {
      const engine::Vec3 at = m->gameObject()->localPosition();
      EXPECT_LE(std::abs(placed.at.x - at.x), 0.03f + 1e-6f);
      EXPECT_LE(std::abs(placed.at.y - at.y), 0.03f + 1e-6f);
    }
    ASSERT_FALSE(sound->played.empty());
    EXPECT_EQ(sound->played[0].sound, 9);  // the hit itself
    const bool extra = sound->played.size() > 1;
    EXPECT_EQ(extra ? sound->played[1].sound : -1, c.sound);
    // The camera shakes over the next frames.
    gm->camera->SetLocalPosition({0.f, 0.f, 0.f});
    Frames(1);
    EXPECT_EQ(gm->camera->localPosition() != engine::Vec3{}, c.shake);
    Frames(30);
  }
}

TEST_F(DamageTest, HitFlashTurnsTheTintOrangeAndBackKeepingItsAlpha) {
  MonsterObject* m = Target();
  engine::SkeletonAnimation* skeleton = m->AnimationObject.get();
  ASSERT_NE(skeleton, nullptr);
  skeleton->SetColor({1.f, 1.f, 1.f, 0.5f});
  Script({100});
  m->DamageMonster(100.f, false, false, false);
  float lowestGreen = 1.f;
  float lowestBlue = 1.f;
  for (int i = 0; i < 20; ++i) {
    Frames(1);
    lowestGreen = std::min(lowestGreen, skeleton->color().g);
    lowestBlue = std::min(lowestBlue, skeleton->color().b);
    EXPECT_FLOAT_EQ(skeleton->color().a, 0.5f);
  }
  EXPECT_NEAR(lowestGreen, 100.f / 255.f, 0.1f);
  EXPECT_NEAR(lowestBlue, 0.f, 0.2f);
  EXPECT_EQ(skeleton->color(), (engine::Color{1.f, 1.f, 1.f, 0.5f}));
}

TEST_F(DamageTest, KnockBackGoesOutAndBackAndHoldsWhilePaused) {
  MonsterObject* m = Target();
  engine::GameObject* node = m->gameObject();
  const float x = node->localPosition().x;
  m->StartCoroutine(m->AttackNuckBackAnimation());
  EXPECT_TRUE(m->bDamagingFlag);
  dm->m_bGamePause = true;
  Frames(5);
  EXPECT_FLOAT_EQ(node->localPosition().x, x);
  dm->m_bGamePause = false;
  float furthest = x;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    furthest = std::max(furthest, node->localPosition().x);
  }
  EXPECT_NEAR(furthest, x + 0.1f, 1e-5f);
  EXPECT_NEAR(node->localPosition().x, x, 1e-5f);
  EXPECT_FALSE(m->bDamagingFlag);
}

}  // namespace
