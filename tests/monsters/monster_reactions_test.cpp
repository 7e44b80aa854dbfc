// The blows of the special kinds, their effects on the hero, their reactions to hits, the
// self-destruction and the attacker fairy's gold.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"
#include "monsters/field_fixture.h"

namespace {

using DefineEnum::CharacterState;
using DefineEnum::EffectType;
using DefineEnum::GameMode;
using DefineEnum::GameState;
using DefineEnum::MonsterType;
using fieldtest::FieldTest;

class ReactionTest : public FieldTest {
 public:
  void SetUp() override {
    FieldTest::SetUp();
    realHero->Stat().SetDef(0.f);
    realHero->Stat().SetDex(0.f);
    realHero->Stat().SetHP(100000);
    realHero->Stat().SetHPMax(100000);
    dm->m_nLastPlayWave = 30;  // outside the rune block: kills draw no rune rolls
    dm->m_nNowWave = 1;
  }

  // A monster of the kind far from the hero, standing still, with no defence or evasion.
  MonsterObject* Target(MonsterType kind) {
    DefineStruct::MonsterStat row = Row(kind);
    engine::Random::Instance().ScriptInts({3});
    MonsterObject* m = Spawn(row);
    engine::Random::Instance().ClearScript();
    m->Stat().SetDef(0.f);
    m->Stat().SetDex(0.f);
    m->Stat().SetDropItemPercent(0.f);
    m->Stat().SetCharacterState(CharacterState::NONE);
    m->Stat().SetCriticalPercent(0.f);
    effects->Clear();
    sound->played.clear();
    return m;
  }
  void Script(std::initializer_list<int> rolls) { engine::Random::Instance().ScriptInts(rolls); }

  // Runs one blow of the monster to its end; what the hero lost.
  int64_t Blow(MonsterObject* m) {
    const int64_t hp = realHero->Stat().HP();
    m->StartCoroutine(m->AttackProcess());
    EXPECT_TRUE(RunUntil([&] { return realHero->Stat().HP() != hp; }, 120));
    return hp - realHero->Stat().HP();
  }

  int GoldDrops() const {
    return static_cast<int>(std::count_if(sound->played.begin(), sound->played.end(),
                                          [](const dmtest::PlayedSound& s) { return s.sound == 13 || s.sound == 14; }));
  }
  int32_t BonusGold() const {
    float sum = 0.f;
    for (const auto& entry : dm->vBonusCoinStorage)
      if (const auto coin = entry.lock(); coin && coin->gameObject()->activeSelf()) sum += coin->Gold();
    return static_cast<int32_t>(sum);
  }
};

TEST_F(ReactionTest, HeavyBlowsOfTheirKinds) {
  struct Case {
    MonsterType kind;
    int roll;
    int64_t lost;
    const char* words;
  };
  const Case cases[] = {
      {MonsterType::EarthQuake, 7, 400, "MonsterSkillText_EarthQuake"},
      {MonsterType::EarthQuake, 8, 100, nullptr},
      {MonsterType::SuperAttack, 0, 300, "MonsterSkillText_SuperAttack"},
      {MonsterType::AngryMonster, 29, 200, "MonsterSkillText_AngryMonster"},
      {MonsterType::AngryMonster, 30, 100, nullptr},
      {MonsterType::Normal, 0, 100, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << DefineEnum::ToInt(c.kind) << " roll " << c.roll);
    MonsterObject* m = Target(c.kind);
    // The critical roll, the kind's roll, the hero's evasion roll.
    Script({99, c.roll, 100});
    EXPECT_EQ(Blow(m), c.lost);
    EXPECT_EQ(effects->words.size(), c.words ? 1u : 0u);
    if (c.words) {
      EXPECT_TRUE(effects->Said(c.words));
    }
    const bool quake = c.words && c.kind != MonsterType::AngryMonster;
    EXPECT_EQ(effects->Count(EffectType::MonsterSuperAttack), quake ? 1 : 0);
    if (quake) {
      EXPECT_EQ(effects->placed[0].at, realHero->gameObject()->localPosition());
      EXPECT_TRUE(std::any_of(sound->played.begin(), sound->played.end(),
                              [](const dmtest::PlayedSound& s) { return s.sound == 21 && s.volume == 0.6f; }));
    }
    engine::Random::Instance().ClearScript();
  }
}

TEST_F(ReactionTest, AngryBlowComesOnce) {
  MonsterObject* m = Target(MonsterType::AngryMonster);
  Script({99, 0, 100});
  EXPECT_EQ(Blow(m), 200);
  Script({99, 100});  // no angry roll any more: critical roll, then the hero's evasion
  EXPECT_EQ(Blow(m), 100);
  EXPECT_TRUE(m->isAngryAttack);
}

// At its stop line an Escape monster runs back to design x 700 on a roll under 40 and leaves
// the fight (out of the attack list, its contact undone); otherwise it attacks.
TEST_F(ReactionTest, AnEscaperRunsBackFromTheHeroOnItsRoll) {
  for (const auto& [roll, escapes] : {std::pair{39, true}, std::pair{40, false}}) {
    SCOPED_TRACE(roll);
    MonsterObject* m = Target(MonsterType::Escape);
    realHero->Stat().SetCharacterState(CharacterState::ATTACK);
    PutAtHero(m);
    Script({roll});
    m->OnTriggerEnter2D(realHero->gameObject());
    Frames(1);
    engine::Random::Instance().ClearScript();
    const bool listed = std::any_of(dm->MonsterAttackList.begin(), dm->MonsterAttackList.end(),
                                    [&](const auto& e) { return e.lock().get() == static_cast<data::IMonster*>(m); });
    EXPECT_EQ(listed, !escapes);
    EXPECT_EQ(m->isTrigger(), !escapes);
    EXPECT_NEAR(m->gameObject()->localPosition().x, escapes ? X(700.f) : X(290.f), 1e-4f);
    EXPECT_EQ(m->Stat().CharacterState() == CharacterState::ATTACK, !escapes);
    m->DeleteObject();
    dm->MonsterAttackList.clear();
    Frames(1);
  }
}

TEST_F(ReactionTest, StunAndPoisonOnALandedBlow) {
  {
    MonsterObject* m = Target(MonsterType::Stun);
    Script({4});
    m->SkillAttack();
    EXPECT_TRUE(effects->Said("MonsterSkillText_Stun"));
    Script({5});
    effects->Clear();
    m->SkillAttack();
    EXPECT_TRUE(effects->words.empty());
  }
  MonsterObject* m = Target(MonsterType::Poison);
  Script({19});
  m->SkillAttack();
  EXPECT_TRUE(effects->Said("MonsterSkillText_Poison"));
}

TEST_F(ReactionTest, RevivalByAHeroBlowNeedsItsRollAndShowsItself) {
  for (const auto& [roll, revives] : {std::pair{10, false}, std::pair{9, true}}) {
    SCOPED_TRACE(roll);
    MonsterObject* m = Target(MonsterType::Revival);
    // Evasion, item roll, revival roll.
    Script({100, 99, roll});
    m->DamageMonster(2e6f, false, false, false);
    EXPECT_EQ(m->Stat().CharacterState(), revives ? CharacterState::NONE : CharacterState::DYING);
    EXPECT_EQ(effects->Said("MonsterSkillText_Revival"), revives);
    EXPECT_EQ(effects->Count(EffectType::MonsterRevival), revives ? 1 : 0);
    EXPECT_EQ(std::any_of(sound->played.begin(), sound->played.end(),
                          [](const dmtest::PlayedSound& s) { return s.sound == 27; }),
              revives);
  }
}

TEST_F(ReactionTest, InvincibilityIgnoresEveryHitForItsRealTime) {
  struct Case {
    MonsterType kind;
    EffectType effect;
    int framesAt60;
  };
  for (const Case c : {Case{MonsterType::Invinchible, EffectType::MonsterInvinchibleEffect, 30},
                       Case{MonsterType::EarthQuakeUpgrade, EffectType::MonsterSuperInvinchibleEffect, 60}}) {
    SCOPED_TRACE(DefineEnum::ToInt(c.kind));
    MonsterObject* m = Target(c.kind);
    Script({100, 1});  // evasion, then the reaction roll (below 2)
    m->DamageMonster(10.f, false, false, false);
    ASSERT_TRUE(m->isInvinchible);
    EXPECT_EQ(effects->Count(c.effect), 1);
    EXPECT_EQ(effects->words.size(), 1u);

    // Nothing lands meanwhile, whatever its path: no number, no sound, no HP.
    effects->Clear();
    sound->played.clear();
    const int64_t hp = m->Stat().HP();
    m->DamageMonster(10.f, false, false, false);
    m->MissileDamageMonster(10.f, false, false);
    m->AllAttackDamageMonster(10.f);
    EXPECT_EQ(m->Stat().HP(), hp);
    EXPECT_TRUE(effects->texts.empty());
    EXPECT_TRUE(sound->played.empty());

    // The moment counts real seconds: a pause does not hold it.
    dm->GamePause(true);
    Frames(c.framesAt60 + 2);
    dm->GamePause(false);
    EXPECT_FALSE(m->isInvinchible);
    m->AllAttackDamageMonster(10.f);
    EXPECT_EQ(m->Stat().HP(), hp - 10);
  }
}

TEST_F(ReactionTest, ProjectilesTurnedAwayByTheShieldAndTheFade) {
  MonsterObject* m = Target(MonsterType::SwordMissileAbsorb);
  const int64_t hp = m->Stat().HP();
  Script({4});
  m->MissileDamageMonster(10.f, false, false);
  EXPECT_EQ(m->Stat().HP(), hp);
  EXPECT_TRUE(effects->Said("MonsterSkillText_SwordMissileAbsorb"));
  EXPECT_EQ(effects->Count(EffectType::MonsterShield), 1);
  EXPECT_TRUE(effects->texts.empty());
  Script({5});
  m->MissileDamageMonster(10.f, false, false);
  EXPECT_EQ(m->Stat().HP(), hp - 10);

  MonsterObject* fading = Target(MonsterType::ShowNHide);
  const int64_t fadingHp = fading->Stat().HP();
  fading->MissileDamageMonster(10.f, false, false);
  EXPECT_EQ(fading->Stat().HP(), fadingHp);
  fading->m_bHideNShow = true;  // coming back into view
  fading->MissileDamageMonster(10.f, false, false);
  EXPECT_EQ(fading->Stat().HP(), fadingHp - 10);
}

class SuicideTest : public ReactionTest {
 public:
  MonsterObject* Bomber(int64_t hp = 1000) {
    MonsterObject* m = Target(MonsterType::SuicideBombing);
    m->Stat().SetHPMax(1000);
    m->Stat().SetHP(hp);
    m->Stat().SetCharacterState(CharacterState::ATTACK);
    dm->eGameMode = GameMode::Single;
    dm->m_eGameState = GameState::PLAY;
    dm->m_nWaveinDieMonsterCount = 0;
    dm->m_nWaveInMaxMonsterCount = 5;
    dm->m_vTicketObjectList.clear();
    dm->TotalPlayTime = 1e6f;  // long past the last ticket
    dm->CreateTicketTime = 0.f;
    return m;
  }
};

TEST_F(SuicideTest, BelowATenthItExplodesOnceOnTheHeroAndLeavesItsLootOnce) {
  MonsterObject* m = Bomber();
  engine::Handle<engine::GameObject> node(m->gameObject());
  engine::Handle<engine::GameObject> bar = m->HpBar;
  m->AllAttackDamageMonster(950.f);  // 50 of 1000 left
  ASSERT_TRUE(m->isSuicideBombingFlag);
  EXPECT_TRUE(effects->Said("MonsterSkillText_SuicideBombing"));
  m->AllAttackDamageMonster(10.f);  // a second hit starts no second fuse

  const int64_t heroHp = realHero->Stat().HP();
  // The fuse burns 0.7 s of game time (35 frames at game speed 1.2).
  Frames(30);
  EXPECT_EQ(realHero->Stat().HP(), heroHp);
  ASSERT_TRUE(RunUntil([&] { return !node; }, 20));
  EXPECT_EQ(heroHp - realHero->Stat().HP(), 400);  // four times its attack
  EXPECT_EQ(effects->Count(EffectType::MonstesrSuicideBombing), 1);
  EXPECT_FALSE(bar);
  EXPECT_EQ(GoldDrops(), 1);
  EXPECT_EQ(dm->m_vTicketObjectList.size(), 1u);
  EXPECT_EQ(dm->m_nWaveinDieMonsterCount, 1);
  Frames(120);
  EXPECT_EQ(GoldDrops(), 1);
  EXPECT_EQ(dm->m_nWaveinDieMonsterCount, 1);
}

TEST_F(SuicideTest, KilledDuringItsFuseItIsCountedOnce) {
  MonsterObject* m = Bomber();
  engine::Handle<engine::GameObject> node(m->gameObject());
  m->AllAttackDamageMonster(950.f);
  ASSERT_TRUE(m->isSuicideBombingFlag);
  Frames(10);
  m->AllAttackDamageMonster(1000.f);  // the ordinary death takes it from here
  const int64_t heroHp = realHero->Stat().HP();
  ASSERT_TRUE(RunUntil([&] { return !node; }, 200));
  Frames(60);
  EXPECT_EQ(heroHp - realHero->Stat().HP(), 400);  // the blast still goes off
  EXPECT_EQ(GoldDrops(), 1);
  EXPECT_EQ(dm->m_vTicketObjectList.size(), 1u);
  EXPECT_EQ(dm->m_nWaveinDieMonsterCount, 1);
}

TEST_F(SuicideTest, NoExplosionWhenKilledOutrightWhileWalkingOrWithoutHitPoints) {
  {
    MonsterObject* m = Bomber();
    m->AllAttackDamageMonster(2000.f);
    EXPECT_FALSE(m->isSuicideBombingFlag);
  }
  {
    MonsterObject* m = Bomber();
    m->Stat().SetCharacterState(CharacterState::MOVE);
    m->AllAttackDamageMonster(950.f);
    EXPECT_FALSE(m->isSuicideBombingFlag);
    m->Stat().SetCharacterState(CharacterState::ATTACK);  // stopped at the hero: the next hit sets it off
    m->AllAttackDamageMonster(1.f);
    EXPECT_TRUE(m->isSuicideBombingFlag);
  }
  MonsterObject* m = Bomber(5);
  m->Stat().SetHPMax(0);
  m->AllAttackDamageMonster(1.f);
  EXPECT_FALSE(m->isSuicideBombingFlag);
}

TEST_F(ReactionTest, FairyGoldPaysGatheredSharesUpToThirtyPoints) {
  // HP 1280 makes the shares exact in single precision: 50 points are 3.90625 %.
  const auto fresh = [&] {
    MonsterObject* m = Target(MonsterType::Normal);
    m->Stat().SetHPMax(1280);
    m->Stat().SetDropGoldMax(1550);
    for (const auto& e : dm->vBonusCoinStorage)
      if (const auto coin = e.lock()) coin->gameObject()->SetActive(false);
    return m;
  };
  MonsterObject* m = fresh();
  m->FairyDamageBonusGold(50.f);
  m->FairyDamageBonusGold(50.f);
  EXPECT_EQ(BonusGold(), 0);
  m->FairyDamageBonusGold(50.f);  // 11.71875 % gathered: paid, ceil(11.71875 x 1.55)
  EXPECT_EQ(BonusGold(), 19);
  EXPECT_EQ(m->nFairyDamageTotalAcc, 12);
  m->FairyDamageBonusGold(320.f);  // 25 % more would pass 30: only the 18 left, ceil(27.9)
  EXPECT_EQ(BonusGold(), 19 + 28);
  EXPECT_EQ(m->nFairyDamageTotalAcc, 30);
  m->FairyDamageBonusGold(640.f);
  EXPECT_EQ(BonusGold(), 19 + 28);

  MonsterObject* big = fresh();
  big->FairyDamageBonusGold(320.f);  // one big hit pays at once: ceil(25 x 1.55)
  EXPECT_EQ(BonusGold(), 39);
  EXPECT_EQ(big->nFairyDamageTotalAcc, 25);

  MonsterObject* none = fresh();
  none->Stat().SetHPMax(0);
  none->FairyDamageBonusGold(250.f);
  EXPECT_EQ(none->nFairyDamageTotalAcc, 0);
  EXPECT_EQ(BonusGold(), 0);
}

TEST_F(ReactionTest, ProjectileHitsEarnFairyGold) {
  MonsterObject* m = Target(MonsterType::Normal);
  m->Stat().SetHPMax(1280);
  m->Stat().SetHP(1280);
  m->Stat().SetDropGoldMax(1550);
  m->MissileDamageMonster(320.f, false, false);
  EXPECT_EQ(BonusGold(), 39);
  m->AllAttackDamageMonster(320.f);  // the area skill earns none
  EXPECT_EQ(BonusGold(), 39);
}

}  // namespace
