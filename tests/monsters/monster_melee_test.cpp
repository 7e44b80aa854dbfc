// The melee routine: contact, blows on the cool-down, stops around the hero's death, the
// freeze, the wind-up's guards and the order of a death.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/random.h"
#include "monsters/field_fixture.h"

namespace {

using DefineEnum::CharacterState;
using DefineEnum::GameMode;
using DefineEnum::GameState;
using DefineEnum::SkillType;
using fieldtest::FieldTest;

class MeleeTest : public FieldTest {
 public:
  void SetUp() override {
    FieldTest::SetUp();
    realHero->Stat().SetDef(0.f);
    realHero->Stat().SetDex(0.f);
  }

  // A monster on the middle lane, already at the hero: it attacks from the next step on.
  MonsterObject* Attacker(DefineStruct::MonsterStat row = Row()) {
    engine::Random::Instance().ScriptInts({3});
    MonsterObject* m = Spawn(row);
    PutAtHero(m);
    return m;
  }

  // Frames, counted from now, at which the hero lost HP, over n frames.
  std::vector<int> BlowFrames(int n) {
    std::vector<int> at;
    int64_t hp = realHero->Stat().HP();
    for (int i = 1; i <= n; ++i) {
      Frames(1);
      if (realHero->Stat().HP() < hp) at.push_back(i);
      hp = realHero->Stat().HP();
    }
    return at;
  }

  bool Contains(const std::vector<std::weak_ptr<data::IMonster>>& list, MonsterObject* m) const {
    for (const auto& entry : list)
      if (entry.lock().get() == static_cast<data::IMonster*>(m)) return true;
    return false;
  }

  CharacterState State(MonsterObject* m) const { return m->Stat().CharacterState(); }
};

TEST_F(MeleeTest, FirstBlowAtContactThenOneEveryCoolDown) {
  MonsterObject* m = Attacker();
  ASSERT_TRUE(RunUntil([&] { return m->isTrigger(); }));
  // The swing starts in the frame of the contact: the set-up filled the cool-down clock.
  EXPECT_EQ(State(m), CharacterState::ATTACKING);
  EXPECT_TRUE(Contains(dm->MonsterAttackList, m));
  const std::vector<int> blows = BlowFrames(400);
  ASSERT_GE(blows.size(), 2u);
  // Its blow lands after the 0.7 s wind-up at game speed 1.2 (35 frames).
  EXPECT_NEAR(blows[0], 35, 1);
  // The swing lasts 1.0 / 1.2 s, then the clock restarts: 2 / 1.2 s more to the next one.
  EXPECT_NEAR(blows[1] - blows[0], 150, 2);
  EXPECT_EQ(realHero->Stat().HP(), 1000 - 100 * static_cast<int64_t>(blows.size()));
}

TEST_F(MeleeTest, WalkingAndScrolling) {
  engine::Random::Instance().ScriptInts({3});
  MonsterObject* m = Spawn(Row());
  engine::GameObject* obj = m->gameObject();
  realHero->Stat().SetCharacterState(CharacterState::NONE);  // the world stands still
  float x = obj->localPosition().x;
  Frames(1);
  EXPECT_NEAR(x - obj->localPosition().x, 0.0035f * 50.f * 0.02f, 1e-5);

  realHero->AnimationPlayRun();  // a running hero brings the monsters in faster
  x = obj->localPosition().x;
  Frames(1);
  EXPECT_NEAR(x - obj->localPosition().x, 0.0035f * 50.f * 0.02f + 0.49f * 0.02f, 1e-5);

  obj->SetLocalPosition({-4.999f, obj->localPosition().y, obj->localPosition().z});
  Frames(1);
  EXPECT_FLOAT_EQ(obj->localPosition().x, 0.f);  // walked off the far side: back to the middle
}

TEST_F(MeleeTest, StopsAroundTheHerosDeathAndTheRevival) {
  {
    SCOPED_TRACE("an attacking monster stands, then attacks again without walking");
    MonsterObject* m = Attacker();
    ASSERT_TRUE(RunUntil([&] { return State(m) == CharacterState::ATTACK; }));
    m->MonsterStop();
    EXPECT_EQ(State(m), CharacterState::STOP);
    Frames(1);
    EXPECT_EQ(State(m), CharacterState::NONE);
    EXPECT_EQ(m->BackupStat, CharacterState::ATTACK);
    m->MonsterStop();  // the wave's end stops it once more: the state to resume stays
    m->RevivalStateReset();
    EXPECT_EQ(State(m), CharacterState::ATTACK);
    m->DeleteObject();
  }
  {
    SCOPED_TRACE("a walking monster stops where it is and walks on after the revival");
    MonsterObject* m = Spawn(Row());
    m->MonsterStop();
    Frames(2);
    const float x = m->gameObject()->localPosition().x;
    Frames(10);
    EXPECT_FLOAT_EQ(m->gameObject()->localPosition().x, x);
    m->MonsterStop();
    m->RevivalStateReset();
    EXPECT_EQ(State(m), CharacterState::MOVE);
    Frames(2);
    EXPECT_LT(m->gameObject()->localPosition().x, x);
    m->DeleteObject();
  }
}

TEST_F(MeleeTest, MonsterStoppedDuringItsSwingStaysStopped) {
  MonsterObject* m = Attacker();
  ASSERT_TRUE(RunUntil([&] { return State(m) == CharacterState::ATTACKING; }));
  m->MonsterStop();
  // The swing's blow still lands; its end does not put the monster back to attacking.
  ASSERT_TRUE(RunUntil([&] {
    return m->AnimationObject->AnimationName() == "attack" && m->AnimationObject->state().GetCurrent(0)->isComplete();
  }));
  Frames(200);
  EXPECT_EQ(State(m), CharacterState::NONE);
  m->RevivalStateReset();
  EXPECT_EQ(State(m), CharacterState::ATTACK);
}

TEST_F(MeleeTest, DyingAndDeadMonstersAreLeftAlone) {
  MonsterObject* m = Attacker();
  ASSERT_TRUE(RunUntil([&] { return m->isTrigger(); }));
  m->DamageMonster(2e6f, false, false, false);
  ASSERT_EQ(State(m), CharacterState::DYING);
  m->MonsterStop();
  m->RevivalStateReset();
  EXPECT_EQ(State(m), CharacterState::DYING);
  Frames(1);
  ASSERT_EQ(State(m), CharacterState::DIE);
  m->MonsterStop();
  m->RevivalStateReset();
  EXPECT_EQ(State(m), CharacterState::DIE);
}

TEST_F(MeleeTest, MonsterKilledDuringItsWindUpLandsNoBlow) {
  MonsterObject* m = Attacker();
  ASSERT_TRUE(RunUntil([&] { return State(m) == CharacterState::ATTACKING; }));
  Frames(10);
  m->DamageMonster(2e6f, false, false, false);
  Frames(60);
  EXPECT_EQ(realHero->Stat().HP(), 1000);
}

TEST_F(MeleeTest, WindUpStaysFiniteForEveryAttackSpeedAndFreezeAbility) {
  struct Case {
    const char* name;
    float attSpeed;
    float freezeAbility;  // 0: the freeze skill is not running
    int landsAfter;       // frames from the swing's start
  };
  const Case cases[] = {
      {"plain", 1.f, 0.f, 35},
      {"the freeze skill's ability of 2 triples the wind-up", 1.f, 2.f, 105},
      {"an attack speed of 0 counts as 0.1", 0.f, 0.f, 350},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& freeze = *dm->m_vHeroSkillData[DefineEnum::ToInt(SkillType::AreaOfEffectFreeze)];
    freeze.bSkillUseFlag = c.freezeAbility > 0.f;
    freeze.fSkillAbility = c.freezeAbility;
    realHero->Stat().SetHP(1000);
    DefineStruct::MonsterStat row = Row();
    row.fAttSpeed = c.attSpeed;
    MonsterObject* m = Attacker(row);
    ASSERT_TRUE(RunUntil([&] { return State(m) == CharacterState::ATTACKING; }));
    const std::vector<int> blows = BlowFrames(c.landsAfter + 10);
    ASSERT_FALSE(blows.empty());
    EXPECT_NEAR(blows[0], c.landsAfter, 2);
    // The swing ends and the monster goes on attacking.
    EXPECT_TRUE(RunUntil([&] { return State(m) == CharacterState::ATTACK; }, 1200));
    m->DeleteObject();
    Frames(1);
    dm->MonsterManager.clear();
    dm->MonsterAttackList.clear();
  }
}

TEST_F(MeleeTest, SecondFreezeExtendsTheFirstAndThawsToTheWalkingSpeed) {
  RunSkill(SkillType::AreaOfEffectFreeze, 2.f);
  MonsterObject* m = Spawn(Row());
  const float speed = m->Stat().MoveSpeed();
  m->Freeze();
  EXPECT_TRUE(m->bFreezeFlag);
  EXPECT_FLOAT_EQ(m->Stat().MoveSpeed(), 0.f);
  EXPECT_FLOAT_EQ(m->AnimationObject->timeScale, 0.f);
  Frames(60);
  m->Freeze();  // one second in: the thaw moves to three seconds from the start
  Frames(75);
  EXPECT_TRUE(m->bFreezeFlag);
  Frames(50);
  EXPECT_FALSE(m->bFreezeFlag);
  EXPECT_FLOAT_EQ(m->Stat().MoveSpeed(), speed);
  EXPECT_FLOAT_EQ(m->fFreezeMoveSpeedAnimationBackup, 1.f);
  EXPECT_GT(m->AnimationObject->timeScale, 0.f);
}

TEST_F(MeleeTest, FrozenAttackerHoldsItsBlowUntilTheThaw) {
  RunSkill(SkillType::AreaOfEffectFreeze, 2.f);
  MonsterObject* m = Attacker();
  m->Freeze();
  ASSERT_TRUE(RunUntil([&] { return m->isTrigger(); }));
  ASSERT_EQ(State(m), CharacterState::ATTACK);
  const std::vector<int> blows = BlowFrames(130);
  EXPECT_TRUE(blows.empty());
  EXPECT_FALSE(m->bFreezeFlag);
  EXPECT_FALSE(BlowFrames(200).empty());
}

TEST_F(MeleeTest, DeathLeavesTheListsDropsGoldThenCountsTheWaveAndTheKill) {
  struct Case {
    GameMode mode;
    bool coins;
  };
  for (const Case c : {Case{GameMode::Single, true}, Case{GameMode::Boss, false}}) {
    SCOPED_TRACE(c.mode == GameMode::Single ? "normal mode" : "boss mode");
    dm->eGameMode = c.mode;
    dm->m_nWaveinDieMonsterCount = 0;
    dm->m_nWaveInMaxMonsterCount = 1;
    dm->m_eGameState = GameState::PLAY;
    sound->played.clear();
    MonsterObject* m = Attacker();
    ASSERT_TRUE(RunUntil([&] { return m->isTrigger(); }));
    ASSERT_TRUE(Contains(dm->MonsterAttackList, m));
    engine::Handle<engine::GameObject> node(m->gameObject());
    engine::Handle<engine::GameObject> bar = m->HpBar;

    // Boss mode takes no HP; the death comes from outside the hits there.
    m->Stat().SetHP(0);
    m->Stat().SetCharacterState(CharacterState::DYING);
    Frames(1);
    EXPECT_EQ(State(m), CharacterState::DIE);
    EXPECT_FALSE(Contains(dm->MonsterManager, m));
    EXPECT_FALSE(Contains(dm->MonsterAttackList, m));
    const bool goldDropped = std::any_of(sound->played.begin(), sound->played.end(),
                                         [](const dmtest::PlayedSound& s) { return s.sound == 13 || s.sound == 14; });
    EXPECT_EQ(goldDropped, c.coins);
    EXPECT_EQ(dm->m_nWaveinDieMonsterCount, 0);

    // "dead" plays at 3 (0.5 s), then 0.2 s, then the wave counts the monster. (The kill
    // count goes through the battle controller's rules; the battle's wave tests show it.)
    ASSERT_TRUE(RunUntil([&] { return !node; }, 120));
    EXPECT_FALSE(bar);
    EXPECT_EQ(dm->m_nWaveinDieMonsterCount, 1);
    EXPECT_EQ(dm->m_eGameState, c.mode == GameMode::Single ? GameState::WINCEREMONY : GameState::PLAY);
  }
}

TEST_F(MeleeTest, KillingHitCountsItsScoreAndItsDrops) {
  DefineStruct::MonsterStat row = Row();
  row.nIndex = 41;
  row.nDropItemPercent = 100;
  row.nDropItemIndex = 2;
  MonsterObject* m = Attacker(row);
  ASSERT_TRUE(RunUntil([&] { return m->isTrigger(); }));
  dm->m_nMonsterKillScore = 0;
  m->MissileDamageMonster(2e6f, false, false);
  EXPECT_EQ(State(m), CharacterState::DYING);
  EXPECT_EQ(dm->m_nMonsterKillScore, 42);
  ASSERT_EQ(dm->m_vItemObjectList.size(), 1u);
  EXPECT_EQ(dm->m_vItemObjectList[0]->GetComponent<dmtest::FakeItem>()->material, 2);
}

TEST_F(MeleeTest, WaveResetRemovesAMonsterWithoutCountingIt) {
  MonsterObject* m = Attacker();
  engine::Handle<engine::GameObject> node(m->gameObject());
  engine::Handle<engine::GameObject> bar = m->HpBar;
  dm->m_nWaveinDieMonsterCount = 0;
  dm->GameResetDataInit();
  Frames(1);
  EXPECT_FALSE(node);
  EXPECT_FALSE(bar);
  EXPECT_EQ(dm->m_nWaveinDieMonsterCount, 0);
}

TEST_F(MeleeTest, ResumingRestoresTheAnimationSpeedByName) {
  MonsterObject* m = Spawn(Row());
  dm->GamePause(true);
  EXPECT_FLOAT_EQ(dm->GameSpeed, 0.f);
  m->AnimationObject->timeScale = 0.f;
  dm->GamePause(false);
  EXPECT_FLOAT_EQ(m->AnimationObject->timeScale, 1.2f);  // "walking" at its row's speed
}

}  // namespace
