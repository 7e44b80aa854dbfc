// A monster's stats from its row, its lane and depth, its HP bar's depths, and the routine of
// its kind.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/random.h"
#include "monsters/field_fixture.h"
#include "monsters/monster_kinds.h"

namespace {

using DefineEnum::CharacterState;
using DefineEnum::GameMode;
using DefineEnum::MonsterType;
using fieldtest::FieldTest;

class MonsterSetupTest : public FieldTest {};

TEST_F(MonsterSetupTest, StatsFromARowByModeBossMarkAndRage) {
  struct Case {
    const char* name;
    GameMode mode;
    bool boss;
    int crazyRoll;  // the rage roll, below 10 succeeds
    int64_t hp, att;
    int32_t goldMin, goldMax;
    float scale;
  };
  const Case cases[] = {
      {"normal mode takes the revisions", GameMode::Single, false, 50, 1500, 100, 10, 50, 0.8f},
      {"boss mode keeps the row", GameMode::Boss, false, 50, 1000, 100, 10, 50, 0.88f},
      {"a crazy monster triples attack and HP", GameMode::Single, false, 3, 4500, 300, 20, 100, 0.8f * 1.1f},
      {"a boss is never crazy", GameMode::Single, true, 0, 1500, 100, 10, 50, 0.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Random::Instance().ClearScript();
    dm->eGameMode = c.mode;
    DefineStruct::MonsterStat row = Row();
    row.nHp = 1000;
    row.HpRevisionValue = 1.5f;
    engine::Random::Instance().ScriptInts({c.crazyRoll, 5});  // the rage roll, then lane 5
    engine::GameObject* obj = engine::templates::Instantiate("Prefab/Object/Monster/Monster00", characters);
    auto* monster = obj->GetComponent<MonsterObject>();
    monster->bBossMonsterFlag = c.boss;
    monster->CrazySetting();
    monster->SetGaugeBar(MakeBar(), 1, 0);
    monster->SetUpStat(row);
    const OrvStatus& stat = monster->Stat();
    EXPECT_EQ(stat.HP(), c.hp);
    EXPECT_EQ(stat.HPMax(), c.hp);
    EXPECT_EQ(stat.Att(), c.att);
    EXPECT_EQ(stat.DropGoldMin(), c.goldMin);
    EXPECT_EQ(stat.DropGoldMax(), c.goldMax);
    EXPECT_FLOAT_EQ(obj->localScale().x, c.scale);
    EXPECT_FLOAT_EQ(stat.NowCoolTime(), 2.f);        // the first blow is ready at once
    EXPECT_EQ(monster->AttackLabel->text(), "100");  // the attack before the rage
    EXPECT_EQ(monster->GaugeForground->spriteName(), "ui_hpbar_3");
    engine::GameObject::Destroy(obj);
    Frames(1);
  }
}

TEST_F(MonsterSetupTest, LanesPlaceWalkersAtTheRightEdgeEachNextOneDeeper) {
  // Lane 5 is the back row: highest, smallest, deepest.
  engine::Random::Instance().ScriptInts({5, 5, 1});
  MonsterObject* first = Spawn(Row(), 0);
  MonsterObject* second = Spawn(Row(), 1);
  MonsterObject* front = Spawn(Row(), 2);

  const engine::Vec3 at = first->gameObject()->localPosition();
  EXPECT_EQ(first->CreateGround, 5);
  EXPECT_FLOAT_EQ(at.x, X(800.f));
  EXPECT_FLOAT_EQ(at.y, Y(930.f));
  EXPECT_FLOAT_EQ(at.z, 0.5f);
  EXPECT_FLOAT_EQ(first->gameObject()->localScale().x, 0.8f);
  EXPECT_FLOAT_EQ(first->gameObject()->localScale().z, 1.f);
  EXPECT_FLOAT_EQ(second->gameObject()->localPosition().z, 0.501f);
  EXPECT_FLOAT_EQ(front->gameObject()->localPosition().y, Y(842.f));
  EXPECT_FLOAT_EQ(front->gameObject()->localScale().x, 0.96f);
  EXPECT_FLOAT_EQ(dm->MonsterZlayer[4], 0.502f);
  EXPECT_EQ(first->Stat().CharacterState(), CharacterState::MOVE);
}

TEST_F(MonsterSetupTest, RisingAndShownMonstersAndTheBossLane) {
  {
    SCOPED_TRACE("a walker with a show range keeps the spawner's place but gets the lane scale");
    DefineStruct::MonsterStat row = Row();
    row.nShowMin = 400;
    row.nShowMax = 500;
    engine::Random::Instance().ScriptInts({2});
    MonsterObject* m = Spawn(row);
    EXPECT_FLOAT_EQ(m->gameObject()->localPosition().y, Y(700.f));
    EXPECT_FLOAT_EQ(m->gameObject()->localScale().x, 0.92f);
  }
  {
    SCOPED_TRACE("a GroundUp monster starts flat at its show x, in its ceremony");
    DefineStruct::MonsterStat row = Row(MonsterType::GroundUp);
    row.strPrefabName = "Monster03";
    row.nShowMin = 300;
    row.nShowMax = 301;
    engine::Random::Instance().ScriptInts({1, 300});
    engine::GameObject* obj = engine::templates::Instantiate("Prefab/Object/Monster/Monster03", characters);
    auto* m = obj->GetComponent<MonsterObject>();
    m->SetUpStat(row);
    EXPECT_FLOAT_EQ(obj->localPosition().x, X(300.f));
    EXPECT_FLOAT_EQ(obj->localScale().y, 0.f);
    EXPECT_FLOAT_EQ(m->scaleY, 1.f);
    EXPECT_EQ(m->Stat().CharacterState(), CharacterState::SHOWCEREMONY);
    EXPECT_EQ(m->KindRoutineName(), "GroundUpAttackMonster");
  }
  {
    SCOPED_TRACE("the boss stage has one lane");
    dm->eGameMode = GameMode::Boss;
    MonsterObject* m = Spawn(Row(), 0, true, false);
    EXPECT_EQ(m->CreateGround, 3);
  }
}

TEST_F(MonsterSetupTest, MonsterPlacedWhileTheHeroIsDeadStartsStopped) {
  realHero->Stat().SetCharacterState(CharacterState::DIE);
  MonsterObject* m = Spawn(Row());
  EXPECT_EQ(m->Stat().CharacterState(), CharacterState::STOP);
  EXPECT_EQ(m->BackupStat, CharacterState::MOVE);

  // A rising monster placed then waits flat and plays its ceremony only after the revival.
  DefineStruct::MonsterStat row = Row(MonsterType::GroundUp);
  row.strPrefabName = "Monster03";
  row.nShowMin = 400;
  row.nShowMax = 500;
  MonsterObject* riser = Spawn(row, 1);
  EXPECT_EQ(riser->Stat().CharacterState(), CharacterState::STOP);
  EXPECT_EQ(riser->BackupStat, CharacterState::SHOWCEREMONY);
  Frames(60);
  EXPECT_FLOAT_EQ(riser->gameObject()->localScale().y, 0.f);
  riser->RevivalStateReset();
  EXPECT_EQ(riser->Stat().CharacterState(), CharacterState::SHOWCEREMONY);
  Frames(60);
  EXPECT_FLOAT_EQ(riser->gameObject()->localScale().y, riser->scaleY);
  EXPECT_EQ(riser->Stat().CharacterState(), CharacterState::MOVE);
}

TEST_F(MonsterSetupTest, BarDepthsOfAWaveOfTenPutEarlierSpawnsOnTop) {
  for (int32_t u = 0; u < 10; ++u) {
    SCOPED_TRACE("spawn " + std::to_string(u));
    MonsterObject* m = Spawn(Row(), u, u == 4, true, 10);
    const int d = 30 - 3 * u;
    EXPECT_EQ(m->GaugeForground->depth(), d - 1);
    EXPECT_EQ(m->GaugeBakcground->depth(), d - 2);
    EXPECT_EQ(m->GaugeLabel->depth(), d - 3);
    EXPECT_EQ(m->AttackLabel->depth(), d - 4);
    EXPECT_FALSE(m->GaugeLabel->gameObject()->activeSelf());  // labels only under the developer switch
    if (u == 4) {
      EXPECT_TRUE(m->BossSpriteObject->activeSelf());
      EXPECT_EQ(m->BossSpriteObject->GetComponent<engine::ui::Widget>()->depth(), d - 5);
      EXPECT_TRUE(m->BossEffect1);
      EXPECT_TRUE(m->BossEffect2);
    } else {
      EXPECT_FALSE(m->BossSpriteObject->activeSelf());
    }
  }
  // The hero's target draws above them all.
  auto* target = dynamic_cast<MonsterObject*>(dm->MonsterManager[6].lock().get());
  dm->MonsterAttackList.push_back(target->SharedMonster());
  dm->ViewUpMonster();
  EXPECT_EQ(target->GaugeForground->depth(), 101);
  EXPECT_EQ(target->GaugeBakcground->depth(), 100);
  EXPECT_EQ(target->GaugeLabel->depth(), 102);
  EXPECT_EQ(target->AttackLabel->depth(), 103);
}

TEST_F(MonsterSetupTest, TheBarFollowsItsMonsterAndShowsItsHp) {
  dm->GaugeOnOffFlag = true;
  MonsterObject* m = Spawn(Row());
  EXPECT_TRUE(m->GaugeLabel->gameObject()->activeSelf());
  m->Stat().SetHP(m->Stat().HPMax() / 4);
  Frames(1);
  EXPECT_FLOAT_EQ(m->GaugeBar->value(), 0.25f);
  const engine::Vec3 world = m->gameObject()->position();
  const engine::Vec3 bar = m->HpBar->localPosition();
  EXPECT_NEAR(bar.x, world.x / 0.5625f * 360.f, 1e-3);
  EXPECT_NEAR(bar.y, (world.y - 0.022f) * 640.f, 1e-3);
}

TEST_F(MonsterSetupTest, EveryKindHasARoutineAndAnUnknownKindFightsInMelee) {
  for (int kind = -1; kind < 24; ++kind) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    const auto type = static_cast<MonsterType>(kind);
    EXPECT_NE(monster_kind::RoutineOf(type), monster_kind::Routine::None);
    const bool thrower = kind == 1 || kind == 2 || kind == 9 || kind == 15 || kind == 22;
    EXPECT_EQ(monster_kind::MissileKind(type), thrower);
  }
  EXPECT_EQ(monster_kind::RoutineName(monster_kind::RoutineOf(MonsterType::Healer)), "HealMonster");

  // A kind the tables refused still walks in on a lane and fights, so its wave can end.
  engine::Random::Instance().ScriptInts({3});
  MonsterObject* stray = Spawn(Row(static_cast<MonsterType>(24)));
  EXPECT_EQ(stray->KindRoutineName(), "NormalAttackMonster");
  EXPECT_FLOAT_EQ(stray->gameObject()->localPosition().y, Y(886.f));
  const float x = stray->gameObject()->localPosition().x;
  Frames(10);
  EXPECT_LT(stray->gameObject()->localPosition().x, x);
}

TEST_F(MonsterSetupTest, MissileTemplatesByRowAlsoInLaterTiers) {
  struct Case {
    int32_t row;
    bool thrower;
  };
  for (const Case c : {Case{1, true}, Case{0, false}, Case{154, true}, Case{171, true}, Case{340, false}}) {
    SCOPED_TRACE("row " + std::to_string(c.row));
    DefineStruct::MonsterStat row = Row();
    row.nIndex = c.row;
    MonsterObject* m = Spawn(row, 0, false, false);
    EXPECT_EQ(m->MissileObject != nullptr, c.thrower);
    EXPECT_EQ(m->m_nIndex, c.row);
  }
}

}  // namespace

namespace {

TEST_F(MonsterSetupTest, ACopySplitOffTakesItsRowBareAndStaysWhereItsMakerPutsIt) {
  DefineStruct::MonsterStat row = Row(DefineEnum::MonsterType::SmallDevils);
  row.nHp = 1000;
  row.HpRevisionValue = 1.5f;
  engine::GameObject* obj = engine::templates::Instantiate("Prefab/Object/Monster/Monster20", characters);
  obj->SetLocalPosition({0.1f, 0.2f, 0.3f});
  auto* copy = obj->GetComponent<MonsterObject>();
  copy->CrazyMonster = true;  // no rage bonus for a copy either
  copy->AddCharacterSetUpStat(row);
  EXPECT_EQ(copy->Stat().HP(), 1000);
  EXPECT_EQ(copy->Stat().HPMax(), 1000);
  EXPECT_EQ(copy->Stat().Att(), 100);
  EXPECT_FLOAT_EQ(copy->Stat().NowCoolTime(), 0.f);
  EXPECT_EQ(obj->localPosition(), (engine::Vec3{0.1f, 0.2f, 0.3f}));
  EXPECT_EQ(copy->CreateGround, 0);
  EXPECT_EQ(copy->AnimationObject->AnimationName(), "walking");
}

}  // namespace
