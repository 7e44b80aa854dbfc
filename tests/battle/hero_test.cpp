// The hero on the field: its swings and hits, poison, stun, the stuck guard, contact and
// the revival flag of a new battle scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "monsters/field_fixture.h"

namespace {

using DefineEnum::CharacterState;
using DefineEnum::GameMode;
using DefineEnum::SkillType;
using fieldtest::FieldTest;

class HeroTest : public FieldTest {
 public:
  OrvStatus& Stat() { return realHero->Stat(); }
  CharacterState State() { return Stat().CharacterState(); }
  engine::SkeletonAnimation& Anim() { return *realHero->AnimationObject; }

  // HP after each of the next n game seconds (50 frames at game speed 1.2), read a few
  // frames past each tick.
  std::vector<int64_t> HpEverySecond(int n) {
    std::vector<int64_t> hp;
    Frames(5);
    for (int i = 0; i < n; ++i) {
      Frames(50);
      hp.push_back(Stat().HP());
    }
    return hp;
  }

  // The hero engaged and ready to swing on the next frame.
  void ReadyToSwing(bool afterRun) {
    Stat().SetCharacterState(CharacterState::ATTACK);
    Stat().SetNowCoolTime(10.f);
    realHero->m_bMoveAfterAttackFlag = afterRun;
  }
};

TEST_F(HeroTest, PoisonTakesSixPercentOfWhatIsLeftFiveTimes) {
  realHero->SetHeroPoison();
  EXPECT_TRUE(realHero->m_bPoisonFlag);
  EXPECT_FLOAT_EQ(Anim().color().g, 0.5f);
  EXPECT_EQ(HpEverySecond(6), (std::vector<int64_t>{940, 884, 831, 782, 736, 736}));
  EXPECT_FALSE(realHero->m_bPoisonFlag);
  EXPECT_FLOAT_EQ(Anim().color().g, 1.f);
}

TEST_F(HeroTest, PoisonStandsStillWhilePausedAndANewOneCountsAfresh) {
  dm->GameSpeed = 0.f;
  realHero->SetHeroPoison();
  Frames(200);
  EXPECT_EQ(Stat().HP(), 1000);
  dm->GameSpeed = 1.2f;
  const std::vector<int64_t> firstFour = HpEverySecond(4);
  EXPECT_EQ(firstFour.back(), 782);
  realHero->SetHeroPoison();  // four seconds in: five more ticks from here
  const std::vector<int64_t> more = HpEverySecond(6);
  EXPECT_EQ(more, (std::vector<int64_t>{736, 692, 651, 612, 576, 576}));
}

TEST_F(HeroTest, PoisonClearedByARefreshThenGivenAgainTicksOnce) {
  realHero->SetHeroPoison();
  Frames(30);
  realHero->ClearPoisonFlag();  // the stat refresh of a wave set-up
  realHero->SetHeroPoison();    // before the old routine has noticed
  EXPECT_EQ(HpEverySecond(1), (std::vector<int64_t>{940}));
}

TEST_F(HeroTest, APoisonTickFindingNoHpLeftLetsTheHeroDie) {
  // 6 % of a little HP truncates to nothing, so the tick that kills finds the HP gone.
  realHero->AnimationPlayRun();
  realHero->SetHeroPoison();
  Stat().SetHP(0);
  ASSERT_TRUE(RunUntil([&] { return State() != CharacterState::MOVE; }, 60));
  EXPECT_EQ(State(), CharacterState::DYING);
  EXPECT_FALSE(realHero->m_bPoisonFlag);
  Frames(1);
  EXPECT_EQ(State(), CharacterState::DIE);
  EXPECT_EQ(Anim().AnimationName(), "dead");
}

TEST_F(HeroTest, StunHoldsTheHeroForTwoGameSeconds) {
  {
    SCOPED_TRACE("no monster at it: it runs on");
    realHero->AnimationPlayRun();
    realHero->SetHeroStun();
    EXPECT_EQ(State(), CharacterState::STUN);
    EXPECT_EQ(Anim().AnimationName(), "stun");
    Frames(95);
    EXPECT_EQ(State(), CharacterState::STUN);
    Frames(10);
    EXPECT_EQ(State(), CharacterState::MOVE);
    EXPECT_EQ(Anim().AnimationName(), "run");
  }
  {
    SCOPED_TRACE("a monster engaged: it attacks");
    AddMonster(1)->touched = true;
    realHero->SetHeroStun();
    Frames(105);
    EXPECT_EQ(State(), CharacterState::ATTACK);
  }
  {
    SCOPED_TRACE("a hero that died meanwhile stays dead");
    realHero->SetHeroStun();
    Stat().SetHP(0);
    Stat().SetCharacterState(CharacterState::DYING);
    Frames(105);
    EXPECT_EQ(State(), CharacterState::DIE);
    realHero->SetHeroStun();  // no stun for the dead
    EXPECT_EQ(State(), CharacterState::DIE);
  }
}

TEST_F(HeroTest, SwingAnimationsSpeedsAndCriticals) {
  struct Case {
    const char* name;
    bool afterRun;
    bool superAttack;
    float criticalPercent;
    std::initializer_list<int> rolls;  // the critical roll, then the coin for the animation
    const char* animation;
    float factor;
    bool critical;
    bool criticalPercentUp = false;  // the skill that doubles the chance
    GameMode mode = GameMode::Single;
  };
  const Case cases[] = {
      {"the first swing after a run", true, false, 0.f, {99}, "attack2", 0.4f, true},
      {"an armed super attack", false, true, 0.f, {99}, "attack1", 0.3f, false},
      {"a critical roll", false, false, 50.f, {10}, "attack1", 0.3f, true},
      {"a roll equal to the chance is not critical", false, false, 50.f, {50, 0}, "attack1", 0.3f, false},
      {"no chance, roll 0: not critical", false, false, 0.f, {0, 1}, "attack2", 0.3f, false},
      {"plain, the coin shows 1", false, false, 0.f, {99, 1}, "attack2", 0.3f, false},
      {"plain, the coin shows 0", false, false, 0.f, {99, 0}, "attack1", 0.3f, false},
      {"the skill doubles the chance", false, false, 30.f, {50}, "attack1", 0.3f, true, true},
      {"the skill counts in normal mode only",
       false,
       false,
       30.f,
       {50, 0},
       "attack1",
       0.3f,
       false,
       true,
       GameMode::Boss},
  };
  Stat().SetAttSpeed(1.5f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dm->eGameMode = c.mode;
    dm->m_vHeroSkillData[DefineEnum::ToInt(SkillType::SuperAttack)]->bSkillUseFlag = c.superAttack;
    auto& percentUp = *dm->m_vHeroSkillData[DefineEnum::ToInt(SkillType::CriticalPercentUp)];
    percentUp.bSkillUseFlag = c.criticalPercentUp;
    percentUp.fSkillAbility = 0.f;
    Stat().SetCriticalPercent(c.criticalPercent);
    engine::Random::Instance().ClearScript();
    engine::Random::Instance().ScriptInts(c.rolls);
    ReadyToSwing(c.afterRun);
    Frames(1);
    EXPECT_EQ(State(), CharacterState::ATTACKING);
    EXPECT_EQ(Anim().AnimationName(), c.animation);
    EXPECT_FLOAT_EQ(Anim().timeScale, c.factor * 1.5f * 1.2f);
    EXPECT_EQ(realHero->m_bisCritical, c.critical);
    EXPECT_FALSE(realHero->m_bMoveAfterAttackFlag);
  }
}

TEST_F(HeroTest, HitsOnTheEventsWithTheSkills) {
  struct Case {
    const char* name;
    GameMode mode;
    SkillType skill;
    float ability;
    bool critical;
    float damage;
  };
  // Attack 100, critical factor 1.5.
  const Case cases[] = {
      {"plain", GameMode::Single, SkillType::Max, 0.f, false, 100.f},
      {"critical", GameMode::Single, SkillType::Max, 0.f, true, 150.f},
      {"attack up adds its ability", GameMode::Single, SkillType::AttackUp, 44.f, false, 144.f},
      {"super attack adds its percent", GameMode::Single, SkillType::SuperAttack, 250.f, false, 350.f},
      {"critical up doubles the factor", GameMode::Single, SkillType::CriticalUp, 0.f, true, 300.f},
      {"boss mode counts the stat alone", GameMode::Boss, SkillType::AttackUp, 44.f, true, 150.f},
  };
  Stat().SetAtt(100);
  Stat().SetCritical(1.5f);
  auto target = AddMonster(7);
  target->stat.SetHP(1000000);
  dm->MonsterAttackList.push_back(target);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto& skill : dm->m_vHeroSkillData) skill->bSkillUseFlag = false;
    if (c.skill != SkillType::Max) RunSkill(c.skill, c.ability);
    dm->eGameMode = c.mode;
    realHero->m_bisCritical = c.critical;
    target->hits.clear();
    realHero->AttackFromEvent();
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_FLOAT_EQ(target->hits[0].damage, c.damage);
    EXPECT_EQ(target->hits[0].critical, c.critical);
  }
  // The armed super attack fires once: the hit disarms it (normal mode only).
  EXPECT_TRUE(dm->m_vHeroSkillData[DefineEnum::ToInt(SkillType::AttackUp)]->bSkillUseFlag);
  dm->eGameMode = GameMode::Single;
  RunSkill(SkillType::SuperAttack, 10.f);
  int fired = 0;
  dm->SuperAttackSkillCallback.Add([&fired] { ++fired; });
  realHero->AttackFromEvent();
  EXPECT_FALSE(dm->m_vHeroSkillData[DefineEnum::ToInt(SkillType::SuperAttack)]->bSkillUseFlag);
  EXPECT_EQ(fired, 1);
}

TEST_F(HeroTest, AKillingFirstHitKeepsTheWorldScrolling) {
  auto target = AddMonster(3);
  target->stat.SetHP(50);
  dm->MonsterAttackList.push_back(target);
  Stat().SetAtt(100);
  realHero->FirstAttackFlag = true;
  realHero->AttackFromEvent();
  EXPECT_TRUE(target->hits[0].oneShotOrBonus);
  EXPECT_TRUE(realHero->OnePunchRunningFlag());
  realHero->AnimationPlayRun();
  EXPECT_TRUE(realHero->isMoving());
  Stat().SetHP(0);
  EXPECT_FALSE(realHero->isMoving());  // running at 0 HP is no run
}

TEST_F(HeroTest, SwingEndsOnTheEngagedMonsterOrRunsOn) {
  auto monster = AddMonster(2);
  monster->touched = true;
  ReadyToSwing(true);
  Frames(1);
  ASSERT_EQ(State(), CharacterState::ATTACKING);
  ASSERT_TRUE(RunUntil([&] { return State() != CharacterState::ATTACKING; }, 300));
  EXPECT_EQ(State(), CharacterState::ATTACK);
  EXPECT_FALSE(realHero->FirstAttackFlag);
  EXPECT_LT(Stat().NowCoolTime(), 0.1f);

  monster->touched = false;
  dm->MonsterManager.clear();
  ASSERT_TRUE(RunUntil([&] { return State() == CharacterState::MOVE; }, 300));
  EXPECT_TRUE(realHero->m_bMoveAfterAttackFlag);
}

TEST_F(HeroTest, StuckGuardEndsASwingThatNeverCompletes) {
  ReadyToSwing(false);
  Frames(1);
  ASSERT_EQ(State(), CharacterState::ATTACKING);
  Anim().timeScale = 0.f;  // the swing will never end by itself
  Frames(145);
  EXPECT_EQ(State(), CharacterState::ATTACKING);
  Frames(10);  // 3 game seconds
  EXPECT_EQ(State(), CharacterState::MOVE);
}

TEST_F(HeroTest, ResumingRestoresTheSwingAtItsPlainSpeed) {
  ReadyToSwing(true);
  Frames(1);
  ASSERT_EQ(Anim().AnimationName(), "attack2");
  dm->GamePause(true);
  dm->GamePause(false);
  EXPECT_FLOAT_EQ(Anim().timeScale, 0.3f * 1.2f);
}

TEST_F(HeroTest, ContactStartsTheFightUnlessTheHeroIsBusy) {
  engine::GameObject* body = engine::GameObject::Create("Body");
  body->SetTag("Monster");
  realHero->AnimationPlayRun();
  realHero->OnTriggerEnter2D(body);
  EXPECT_EQ(State(), CharacterState::ATTACK);
  EXPECT_TRUE(realHero->FirstAttackFlag);
  for (const CharacterState busy : {CharacterState::ATTACKING, CharacterState::STUN, CharacterState::DIE}) {
    Stat().SetCharacterState(busy);
    realHero->OnTriggerEnter2D(body);
    EXPECT_EQ(State(), busy);
  }
}

TEST_F(HeroTest, AnEquipmentGlowShowsOnItsPiece) {
  realHero->EquipmentEffect(DefineEnum::EquipmentType::Weapon, true);
  EXPECT_TRUE(realHero->SwordEffect1->activeSelf());
  EXPECT_TRUE(realHero->SwordEffect2->activeSelf());
  EXPECT_FALSE(realHero->HeadEffect->activeSelf());
  realHero->EquipmentEffect(DefineEnum::EquipmentType::Weapon, false);
  EXPECT_FALSE(realHero->SwordEffect1->activeSelf());
}

TEST_F(HeroTest, ANewBattleSceneStartsWithTheRevivalReady) {
  dm->m_bHeroRevivalFlag = true;  // left by a revival in an earlier scene
  engine::templates::Instantiate("Prefab/Object/Hero01", characters);
  EXPECT_FALSE(dm->m_bHeroRevivalFlag);
}

}  // namespace
