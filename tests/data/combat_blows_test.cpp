// Blows between the hero and the monsters: dodge, defence, critical hits, boss score, the
// melee target, missiles, area skills and the nearest monster.
#include <cstdint>
#include <limits>
#include <vector>

#include "combat_fakes.h"
#include "data/combat_rules.h"

namespace {

using namespace DefineEnum;
using dmtest::CombatTest;
using dmtest::HudText;
using dmtest::MonsterHit;

struct HeroBlowCase {
  const char* name;
  GameMode mode;
  bool defenceSkill;  // HeroDefUp running
  float defence;
  float dex;
  int roll;  // the dodge roll, 0 to 100
  float damage;
  bool dodged;
  int64_t hpLost;
};

// The hero starts each case with 1000 HP.
const HeroBlowCase kHeroBlows[] = {
    {"excess over defence", GameMode::Single, false, 8.f, 0.f, 0, 15.f, false, 7},
    {"blow equal to defence takes 10", GameMode::Single, false, 8.f, 0.f, 0, 8.f, false, 10},
    {"blow below defence takes 10", GameMode::Single, false, 8.f, 0.f, 0, 5.f, false, 10},
    {"excess below 10 is no floor", GameMode::Single, false, 8.f, 0.f, 0, 9.f, false, 1},
    {"fraction truncated", GameMode::Single, false, 8.f, 0.f, 0, 15.9f, false, 7},
    {"defence skill doubles defence", GameMode::Single, true, 8.f, 0.f, 0, 20.f, false, 4},
    {"defence skill: doubled defence reached", GameMode::Single, true, 8.f, 0.f, 0, 15.f, false, 10},
    {"boss mode ignores the defence skill", GameMode::Boss, true, 8.f, 0.f, 0, 20.f, false, 12},
    {"boss mode: blow equal to defence", GameMode::Boss, false, 8.f, 0.f, 0, 8.f, false, 10},
    {"dex 100 dodges roll 99", GameMode::Single, false, 8.f, 100.f, 99, 15.f, true, 0},
    {"dex 100 lets roll 100 through", GameMode::Single, false, 8.f, 100.f, 100, 15.f, false, 7},
    {"dex 0 never dodges", GameMode::Single, false, 8.f, 0.f, 0, 15.f, false, 7},
    {"dex 10 dodges roll 9", GameMode::Boss, false, 8.f, 10.f, 9, 15.f, true, 0},
    {"dex 10 lets roll 10 through", GameMode::Boss, false, 8.f, 10.f, 10, 15.f, false, 7},
};

TEST_F(CombatTest, MonsterBlowsOnTheHeroFollowDodgeAndDefence) {
  for (const HeroBlowCase& c : kHeroBlows) {
    SCOPED_TRACE(c.name);
    dm->eGameMode = c.mode;
    dm->m_vHeroSkillData[ToInt(SkillType::HeroDefUp)]->bSkillUseFlag = c.defenceSkill;
    hero->stat.SetHP(1000);
    hero->stat.SetDef(c.defence);
    hero->stat.SetDex(c.dex);
    effects->texts.clear();
    engine::Random::Instance().ScriptInts({c.roll});

    dm->AttackHeroToMonster(c.damage, nullptr, false);

    EXPECT_EQ(hero->stat.HP(), 1000 - c.hpLost);
    const HudText expected = c.dodged ? HudText{EffectType::HeroMissEffect, hero->node, 0}
                                      : HudText{EffectType::HeroDamageText, hero->node, static_cast<int32_t>(c.hpLost)};
    EXPECT_EQ(effects->texts, std::vector<HudText>{expected});
    EXPECT_EQ(engine::Random::Instance().scriptedIntsLeft(), 0u);
  }
}

TEST_F(CombatTest, DodgeRollCoversZeroToOneHundred) {
  // 101 values: a Dex of 100 still lets exactly one of them through.
  int landed = 0;
  for (int roll = 0; roll <= 100; ++roll) {
    engine::Random::Instance().ScriptInts({roll});
    landed += data::RollDodge(100.f) ? 0 : 1;
  }
  EXPECT_EQ(landed, 1);
}

TEST_F(CombatTest, CriticalMonsterBlowShowsTheCriticalTextAndMissilesNever) {
  hero->stat.SetHP(1000);
  hero->stat.SetDef(8.f);
  engine::Random::Instance().ScriptInts({50, 50});
  dm->AttackHeroToMonster(15.f, nullptr, true);
  dm->AttackHeroToMonsterMissile(15.f);
  EXPECT_EQ(effects->texts, (std::vector<HudText>{{EffectType::MonsterCriticalEffect, hero->node, 7},
                                                  {EffectType::HeroDamageText, hero->node, 7}}));
  EXPECT_EQ(hero->stat.HP(), 986);
}

TEST_F(CombatTest, MeleeBlowThatEmptiesTheHeroMakesItDyingWithoutTheMonsterSkill) {
  auto monster = AddMonster(1);
  hero->stat.SetDef(0.f);
  hero->stat.SetCharacterState(CharacterState::ATTACK);

  hero->stat.SetHP(31);
  dm->AttackHeroToMonster(30.f, monster, false);  // leaves 1 HP
  EXPECT_EQ(monster->skillAttacks, 1);
  EXPECT_EQ(hero->stat.CharacterState(), CharacterState::ATTACK);

  dm->AttackHeroToMonster(1.f, monster, false);  // exactly 0 left
  EXPECT_EQ(hero->stat.HP(), 0);
  EXPECT_EQ(hero->stat.CharacterState(), CharacterState::DYING);
  EXPECT_EQ(monster->skillAttacks, 1);

  // A hero already dying still gets the monster's special attack.
  dm->AttackHeroToMonster(30.f, monster, false);
  EXPECT_EQ(monster->skillAttacks, 2);
}

TEST_F(CombatTest, MissileThatEmptiesTheHeroMakesItDyingOnce) {
  hero->stat.SetDef(0.f);
  hero->stat.SetHP(20);
  hero->stat.SetCharacterState(CharacterState::ATTACK);
  dm->AttackHeroToMonsterMissile(20.f);
  EXPECT_EQ(hero->stat.HP(), 0);
  EXPECT_EQ(hero->stat.CharacterState(), CharacterState::DYING);
  hero->stat.SetCharacterState(CharacterState::DIE);
  dm->AttackHeroToMonsterMissile(20.f);
  EXPECT_EQ(hero->stat.CharacterState(), CharacterState::DIE);
}

TEST_F(CombatTest, HugeBlowSaturatesInsteadOfOverflowing) {
  hero->stat.SetHP(100);
  dm->AttackHeroToMonsterMissile(1e30f);
  EXPECT_EQ(hero->stat.HP(), 100 - std::numeric_limits<int64_t>::max());
  ASSERT_EQ(effects->texts.size(), 1u);
  EXPECT_EQ(effects->texts[0].value, std::numeric_limits<int32_t>::max());
}

TEST_F(CombatTest, PerfectClearIsLostBelowItsHitPoints) {
  dm->PerfectClearHP = 900;
  hero->stat.SetHP(1000);
  dm->AttackHeroToMonsterMissile(100.f);  // 900 left: not below
  EXPECT_TRUE(dm->PerfectClearFlag);
  dm->AttackHeroToMonsterMissile(11.f);  // 889
  EXPECT_FALSE(dm->PerfectClearFlag);
}

struct MonsterHitCase {
  const char* name;
  GameMode mode;
  int32_t stage;
  float damage;
  float defence;
  int32_t taken;
  int64_t hpLost;
  int64_t score;
};

// Monsters start with 10,000 HP and the boss score at 0.
const MonsterHitCase kMonsterHits[] = {
    {"excess over defence", GameMode::Single, 1, 15.f, 8.f, 7, 7, 0},
    {"hit equal to defence takes 1", GameMode::Single, 1, 8.f, 8.f, 1, 1, 0},
    {"excess below 1 takes 0", GameMode::Single, 1, 8.5f, 8.f, 0, 0, 0},
    {"boss: 1000 scores 1", GameMode::Boss, 1, 1000.f, 0.f, 1000, 0, 1},
    {"boss: 999 scores 1", GameMode::Boss, 1, 999.f, 0.f, 999, 0, 1},
    {"boss: 3000 scores 4 in single precision", GameMode::Boss, 1, 3000.f, 0.f, 3000, 0, 4},
    {"boss stage 5: 2000 scores 10", GameMode::Boss, 5, 2008.f, 8.f, 2000, 0, 10},
    {"boss: blow within defence still scores", GameMode::Boss, 3, 5.f, 8.f, 1, 0, 1},
};

TEST_F(CombatTest, HeroHitsOnMonstersTakeHitPointsOrScoreTheBoss) {
  for (const MonsterHitCase& c : kMonsterHits) {
    SCOPED_TRACE(c.name);
    dm->eGameMode = c.mode;
    dm->BossStageIndex = c.stage;
    dm->BossStageScore = 0;
    OrvStatus stat;
    stat.SetHP(10000);
    stat.SetDef(c.defence);
    EXPECT_EQ(dm->ApplyHitToMonster(stat, c.damage), c.taken);
    EXPECT_EQ(stat.HP(), 10000 - c.hpLost);
    EXPECT_EQ(dm->BossStageScore, c.score);
  }
}

TEST_F(CombatTest, MeleeBlowsGoToEveryEntryOfTheHeadOfTheAttackList) {
  EXPECT_FALSE(dm->AttackOnePunchMonster(1e9f));
  dm->AttackOneMonster(10.f, true, false);  // empty list: nothing

  auto head = AddMonster(7);
  auto other = AddMonster(8);
  auto twin = AddMonster(7);  // a second entry with the head's number
  dm->MonsterAttackList = {head, other};
  head->stat.SetHP(50);
  twin->stat.SetHP(50);

  EXPECT_FALSE(dm->AttackOnePunchMonster(50.f));
  EXPECT_TRUE(dm->AttackOnePunchMonster(50.5f));

  dm->AttackOneMonster(12.f, true, true);
  const std::vector<MonsterHit> blow{{MonsterHit::Kind::Melee, 12.f, true, true}};
  EXPECT_EQ(head->hits, blow);
  EXPECT_EQ(twin->hits, blow);
  EXPECT_TRUE(other->hits.empty());
}

struct SwordCase {
  const char* name;
  GameMode mode;
  bool angrySkill;  // SwordisAngry running with ability 50
  float criticalSlot;
  std::vector<int> rolls;
  bool bonus;
  float damage;
  bool critical;
};

// Sword energy 100, no Attack rune level.
const SwordCase kSwordHits[] = {
    {"plain shot", GameMode::Single, false, 0.f, {}, false, 100.f, false},
    {"angry sword adds its ability", GameMode::Single, true, 0.f, {}, false, 150.f, false},
    {"boss mode leaves the angry sword out", GameMode::Boss, true, 0.f, {}, false, 100.f, false},
    {"fairy critical at roll 19", GameMode::Single, false, 1.f, {19}, false, 200.f, true},
    {"no fairy critical at roll 20", GameMode::Single, false, 1.f, {20}, false, 100.f, false},
    {"critical angry sword", GameMode::Single, true, 1.f, {0}, false, 300.f, true},
    {"bonus missile is half as strong again", GameMode::Single, false, 0.f, {}, true, 150.f, false},
    {"critical bonus missile in boss mode", GameMode::Boss, true, 1.f, {5}, true, 300.f, true},
};

TEST_F(CombatTest, SwordEnergyAndBonusMissilesCarryTheirCriticalFactor) {
  hero->stat.SetSwordEnergyAtt(100.f);
  for (const SwordCase& c : kSwordHits) {
    SCOPED_TRACE(c.name);
    auto target = AddMonster(static_cast<int32_t>(monsters.size()) + 1);
    dm->eGameMode = c.mode;
    auto& angry = *dm->m_vHeroSkillData[ToInt(SkillType::SwordisAngry)];
    angry.bSkillUseFlag = c.angrySkill;
    angry.fSkillAbility = 50.f;
    dm->FairyAttacker(ToInt(FairyAbilityType::SwordCritical), c.criticalSlot);
    for (int roll : c.rolls) engine::Random::Instance().ScriptInts({roll});

    if (c.bonus) dm->AttackBonusMissileMonster(target);
    else dm->AttackMonster(target);

    EXPECT_EQ(target->hits, (std::vector<MonsterHit>{{MonsterHit::Kind::Missile, c.damage, c.critical, c.bonus}}));
    // Without the fairy's critical slot no roll is drawn.
    EXPECT_EQ(engine::Random::Instance().scriptedIntsLeft(), 0u);
  }
}

TEST_F(CombatTest, MissileHitOnNoMonsterDoesNothing) {
  auto monster = AddMonster(3);
  dm->AttackOneMonsters(10.f, nullptr, false, false);
  EXPECT_TRUE(monster->hits.empty());
}

TEST_F(CombatTest, AreaSkillsReachOnlyMonstersOnScreen) {
  auto shownA = AddMonster(1);
  auto hidden = AddMonster(2);
  auto shownB = AddMonster(3);
  screen->shown = {shownA->node, shownB->node};
  hero->stat.SetAtt(200);
  RunSkill(SkillType::AreaOfEffectAttack, 1.5f);

  EXPECT_FALSE(dm->isPossibleAllMonsterAttackInScreen());  // three monsters, two shown
  dm->AttackAllMonsterInScreen();
  dm->FreezeAllMonsterInScreen();
  const std::vector<MonsterHit> area{{MonsterHit::Kind::Area, 300.f}};
  EXPECT_EQ(shownA->hits, area);
  EXPECT_EQ(shownB->hits, area);
  EXPECT_TRUE(hidden->hits.empty());
  EXPECT_EQ(shownA->freezes + shownB->freezes + hidden->freezes, 2);

  screen->shown.insert(hidden->node);
  EXPECT_TRUE(dm->isPossibleAllMonsterAttackInScreen());
}

TEST_F(CombatTest, AutomaticAreaSkillNeedsThreeMonsters) {
  auto a = AddMonster(1);
  auto b = AddMonster(2);
  screen->shown = {a->node, b->node};
  EXPECT_FALSE(dm->isPossibleAllMonsterAttackInScreen());
}

TEST_F(CombatTest, AttackPossibleWhileAMonsterAttacksOrTouchesTheHero) {
  auto monster = AddMonster(1);
  monster->stat.SetCharacterState(CharacterState::MOVE);
  EXPECT_FALSE(dm->GetAttackPossibleMonster());
  monster->touched = true;
  EXPECT_TRUE(dm->GetAttackPossibleMonster());
  monster->touched = false;
  monster->stat.SetCharacterState(CharacterState::ATTACKING);
  EXPECT_TRUE(dm->GetAttackPossibleMonster());
}

TEST_F(CombatTest, NearestMonsterHasTheSmallestLocalXBelow3000) {
  EXPECT_EQ(dm->GetNearMonsterObject(), nullptr);
  EXPECT_EQ(dm->GetNearMonsterPosition().x, 3000.f);

  auto far = AddMonster(1, 3000.f);
  EXPECT_EQ(dm->GetNearMonsterObject(), nullptr);
  EXPECT_EQ(dm->GetNearMonsterPosition().x, 3000.f);

  auto first = AddMonster(2, 1.5f);
  auto tie = AddMonster(3, 1.5f);
  auto behind = AddMonster(4, 2.f);
  EXPECT_EQ(dm->GetNearMonsterObject(), first);
  EXPECT_EQ(dm->GetNearMonsterPosition().x, 1.5f);
}

TEST_F(CombatTest, BonusMissileFliesAtTheNearestMonsterOrNotAtAll) {
  dm->CreateBonusMissile(0.4f, -0.2f, 5.f, 9.f, 9.f, 9.f);  // no monster: not launched
  auto near = AddMonster(1, 0.5f);
  AddMonster(2, 0.9f);
  dm->CreateBonusMissile(0.3f, 0.1f, 5.f, 9.f, 9.f, 9.f);

  // The ring hands out element 1, then 2.
  for (size_t slot : {1u, 2u}) {
    SCOPED_TRACE(slot);
    const auto pooled = dm->vBonusMissileStorage[slot].lock();
    ASSERT_TRUE(pooled);
    engine::GameObject* obj = pooled->gameObject();
    EXPECT_EQ(obj->parent(), pools->characterLayer);
    EXPECT_EQ(obj->localScale().x, 0.18f);
    EXPECT_EQ(obj->localPosition().z, 0.f);
  }
  auto* idle = dm->vBonusMissileStorage[1].lock()->gameObject()->GetComponent<dmtest::FakeBonusMissile>();
  auto* shot = dm->vBonusMissileStorage[2].lock()->gameObject()->GetComponent<dmtest::FakeBonusMissile>();
  EXPECT_TRUE(idle->targets.empty());
  ASSERT_EQ(shot->targets.size(), 1u);
  EXPECT_EQ(shot->targets[0].lock(), near);
  EXPECT_EQ(shot->gameObject()->localPosition().x, 0.3f);
}

}  // namespace
