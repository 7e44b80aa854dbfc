// The throwers and their projectiles: the throw by row, the two flights, the hit, the sword
// lock, the thrower's walk while throwing, and the entry ceremonies of the rising and
// falling kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/common_header.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/templates/instantiate.h"
#include "monsters/field_fixture.h"
#include "monsters/missiles/monster_missile.h"

namespace {

using DefineEnum::CharacterState;
using DefineEnum::EffectType;
using DefineEnum::MonsterMissileType;
using DefineEnum::MonsterType;
using fieldtest::FieldTest;

constexpr float kFrame = 1.f / 60.f;

class MissileTest : public FieldTest {
 public:
  void SetUp() override {
    FieldTest::SetUp();
    realHero->Stat().SetDef(0.f);
    realHero->Stat().SetDex(0.f);
    realHero->Stat().SetCharacterState(CharacterState::NONE);  // standing: the world holds still
  }

  // A thrower of a kind and row number on lane 3, not yet run.
  MonsterObject* Thrower(MonsterType kind, int32_t rowNumber) {
    DefineStruct::MonsterStat row = Row(kind);
    row.nIndex = rowNumber;
    row.nCt = 0;  // no critical throws
    engine::Random::Instance().ScriptInts({3});
    return Spawn(row);
  }

  static MonsterMissile* Missile(MonsterObject* thrower, size_t n = 0) {
    if (thrower->MissileList.size() <= n) return nullptr;
    engine::GameObject* obj = thrower->MissileList[n].get();
    return obj ? obj->GetComponent<MonsterMissile>() : nullptr;
  }

  // A projectile of a template placed by hand, for the flights and the hit.
  MonsterMissile* Loose(const std::string& name, engine::Vec3 at, int32_t rowNumber) {
    engine::GameObject* obj = engine::templates::Instantiate("Prefab/Object/MonsterMissile/" + name, characters);
    EXPECT_NE(obj, nullptr);
    obj->SetLocalPosition(at);
    auto* missile = obj->GetComponent<MonsterMissile>();
    missile->MonsterIndex = rowNumber;
    missile->m_fDamage = 100.f;
    return missile;
  }

  // The hero at local x, lifted out of the projectiles' way.
  void HeroAtX(float x) {
    engine::GameObject* node = realHero->gameObject();
    node->SetLocalPosition({x, 3.f, node->localPosition().z});
  }

  void Pause(bool paused) {
    dm->GameSpeed = paused ? 0.f : 1.2f;
    engine::Time::SetTimeScale(paused ? 0.f : 1.f);
  }

  CharacterState State(MonsterObject* m) const { return m->Stat().CharacterState(); }
};

TEST_F(MissileTest, ThrowTableByRow) {
  struct Case {
    int32_t row;
    const char* family;
    float scale, dx, dy;
    int hiddenFrames;  // engine frames at 1/60 s before it shows
  };
  const Case cases[] = {
      {86, "LancerMissile", 0.15f, 0.f, 0.15f, 24},
      {52, "ArcherMissile", 0.2f, 0.f, 0.f, 0},
      {35, "CactusMissile", 0.15f, 0.f, 0.5f, 0},
      {154, "SuccubusMissile", 0.1f, -0.29f, 0.1f, 22},
  };
  const float ratio = Util::instance()->FixedRatio;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family);
    MonsterObject* m = Thrower(MonsterType::LongAttackStraight, c.row);
    const engine::Vec3 at = m->gameObject()->localPosition();
    m->MonsterMissileAttack(MonsterMissileType::Straight);
    MonsterMissile* missile = Missile(m);
    ASSERT_NE(missile, nullptr);
    engine::GameObject* obj = missile->gameObject();
    EXPECT_EQ(obj->name().rfind(c.family, 0), 0u) << obj->name();
    // Shown at once, the flight has taken its first step.
    EXPECT_NEAR(obj->localPosition().x, at.x + c.dx, c.hiddenFrames ? 1e-5 : 0.021);
    EXPECT_NEAR(obj->localPosition().y, at.y + c.dy, 1e-5);
    EXPECT_FLOAT_EQ(obj->localPosition().z, -35.f);
    EXPECT_TRUE(m->MissileAttackFlag);
    EXPECT_FLOAT_EQ(m->Stat().NowCoolTime(), 0.f);
    EXPECT_EQ(missile->eParentMonsterType, MonsterType::LongAttackStraight);
    EXPECT_EQ(missile->MonsterIndex, c.row);
    EXPECT_FLOAT_EQ(missile->m_fDamage, 100.f);
    if (c.hiddenFrames == 0) {
      EXPECT_FLOAT_EQ(obj->localScale().x, c.scale * ratio);
    } else {
      EXPECT_FLOAT_EQ(obj->localScale().x, 0.f);
      Frames(c.hiddenFrames - 1);
      EXPECT_FLOAT_EQ(obj->localScale().x, 0.f);
      Frames(3);
      EXPECT_FLOAT_EQ(obj->localScale().x, c.scale * ratio);
    }
    EXPECT_FLOAT_EQ(obj->localScale().z, 0.f);
    m->DeleteObject();
    Frames(1);
  }
}

TEST_F(MissileTest, ALaterTierThrowerThrowsCoolsDownAndWalksOn) {
  MonsterObject* m = Thrower(MonsterType::LongAttackStraight, 171);
  engine::GameObject* obj = m->gameObject();
  Frames(1);  // the set-up filled the clock: the first step throws
  ASSERT_EQ(m->MissileList.size(), 1u);
  EXPECT_EQ(m->MissileList[0]->name().rfind("HornMissile", 0), 0u);
  EXPECT_TRUE(m->MissileAttackFlag);
  // It stands while its "attack" plays (1 s at speed 1.2), then walks on.
  const float x = obj->localPosition().x;
  Frames(30);
  EXPECT_FLOAT_EQ(obj->localPosition().x, x);
  ASSERT_TRUE(RunUntil([&] { return !m->MissileAttackFlag; }, 60));
  Frames(2);
  EXPECT_LT(obj->localPosition().x, x);
  // The next throw once the 2 s cool-down (game time) is full again.
  ASSERT_TRUE(RunUntil([&] { return m->MissileAttackFlag; }, 120));
  EXPECT_EQ(State(m), CharacterState::MOVE);
}

TEST_F(MissileTest, StraightFlightSpeedExitAndRandomHeight) {
  MonsterObject* m = Thrower(MonsterType::LongAttackStraight, 52);
  m->MonsterMissileAttack(MonsterMissileType::Straight);
  engine::GameObject* obj = Missile(m)->gameObject();
  const float y = obj->localPosition().y;
  float x = obj->localPosition().x;
  Frames(1);
  EXPECT_NEAR(x - obj->localPosition().x, 1.2f * kFrame, 1e-5);
  realHero->AnimationPlayRun();
  x = obj->localPosition().x;
  Frames(1);
  EXPECT_NEAR(x - obj->localPosition().x, 2.4f * kFrame, 1e-5);
  EXPECT_FLOAT_EQ(obj->localPosition().y, y);  // it does not aim

  // Past design x -100 it is destroyed in the frame after.
  const engine::Handle<engine::GameObject> handle(obj);
  obj->SetLocalPosition({X(-99.f), y, -35.f});
  Frames(1);
  ASSERT_TRUE(handle);
  EXPECT_LT(Util::WorldToUserPosition(obj->localPosition()).x, -100.f);
  Frames(1);
  EXPECT_FALSE(handle);

  for (int i = 0; i < 20; ++i) {
    m->MonsterMissileAttack(MonsterMissileType::StraightYRandom);
    const float rise = m->MissileList.back()->localPosition().y - m->gameObject()->localPosition().y;
    EXPECT_GE(rise, 0.01f - 1e-6f);
    EXPECT_LE(rise, 0.07f + 1e-6f);
  }
}

TEST_F(MissileTest, ArcFactorTimeAndPeak) {
  EXPECT_NEAR(MonsterMissile::ArcFactor(-0.5625f, 0.6875f, 1.25f), 1.1125f, 1e-6);
  EXPECT_NEAR(MonsterMissile::ArcFactor(-0.5625f, 0.6875f, 0.f), 0.5625f, 1e-6);  // no gap: no share

  HeroAtX(-0.5625f);
  const engine::Vec3 start{0.6875f, 0.f, -35.f};
  const engine::Vec3 end{-0.5625f, 0.f, 0.f};
  MonsterMissile* missile = Loose("HornMissile", start, 1);
  missile->shoot(start, end, 1.5f / 1.2f, 1.25f, MonsterMissileType::Arc, 0.f);
  engine::GameObject* obj = missile->gameObject();
  // Game time 1.5 / 1.2 x 1.1125 = 1.390625 s: 69.5 frames of 0.02 s; the frame after puts it at the end.
  float peak = 0.f;
  int frames = 0;
  while (obj->localPosition().x != end.x && frames < 200) {
    Frames(1);
    ++frames;
    const float p = (start.x - obj->localPosition().x) / (start.x - end.x);
    peak = std::max(peak, obj->localPosition().y);
    if (std::fabs(p - 0.5f) < 0.01f) {
      EXPECT_NEAR(obj->localPosition().y, 0.2225f, 1e-3);
    }
  }
  EXPECT_NEAR(frames, 71, 1);
  EXPECT_NEAR(peak, 0.2225f, 1e-3);
  EXPECT_FLOAT_EQ(obj->localPosition().y, end.y);
  Frames(5);  // it stays where it landed
  EXPECT_FLOAT_EQ(obj->localPosition().x, end.x);
}

TEST_F(MissileTest, HitAtTheLineOnceWithTheFamilyEffect) {
  struct Case {
    const char* name;
    int32_t row;
    int treeEffects, cactusEffects;
  };
  const Case cases[] = {{"TreeMissile", 18, 1, 0}, {"CactusMissile", 35, 0, 1}, {"HornMissile", 1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    effects->placed.clear();
    realHero->Stat().SetHP(1000);
    MonsterMissile* missile = Loose(c.name, {X(200.f), 0.f, -35.f}, c.row);
    const engine::Handle<engine::GameObject> handle(missile->gameObject());
    missile->shoot({}, {}, 1.f, 1.f, MonsterMissileType::Straight, 0.f);
    // Two contacts (the bodies parting and meeting again) start one hit.
    missile->OnTriggerEnter2D(realHero->gameObject());
    missile->OnTriggerEnter2D(realHero->gameObject());
    int hitFrame = -1;
    for (int i = 0; i < 200 && handle; ++i) {
      Frames(1);
      const bool hit = realHero->Stat().HP() < 1000;
      if (hit && hitFrame < 0) hitFrame = i;
      // The frame of the hit may already have destroyed the missile; while it lives it never
      // stands past the line without having hit.
      if (const engine::GameObject* g = handle.get(); g && !hit) {
        EXPECT_GT(Util::WorldToUserPosition(g->localPosition()).x, 175.f - 0.01f);
      }
    }
    EXPECT_GE(hitFrame, 0);
    EXPECT_FALSE(handle);
    EXPECT_EQ(realHero->Stat().HP(), 900);
    EXPECT_EQ(effects->Count(EffectType::TreeMissileEffect), c.treeEffects);
    EXPECT_EQ(effects->Count(EffectType::CactusMissileEffect), c.cactusEffects);
  }
}

TEST_F(MissileTest, SwordLockOfKind22AndAThrowerThatIsGone) {
  MonsterObject* m = Thrower(MonsterType::LongAttackSwordLock, 0);
  const auto lockBy = [&](MonsterObject* thrower) {
    MonsterMissile* missile = Loose("HornMissile", {X(170.f), 0.f, -35.f}, 1);
    missile->eParentMonsterType = MonsterType::LongAttackSwordLock;
    if (thrower) missile->MonsterObject = engine::MakeHandle(thrower);
    engine::Random::Instance().ScriptInts({50, 0});  // no evasion, then the lock's roll
    missile->OnTriggerEnter2D(realHero->gameObject());
    Frames(1);
  };
  lockBy(m);
  EXPECT_TRUE(gm->swordLocked);
  EXPECT_TRUE(effects->Said("MonsterSkillText_LongAttackSwordLock"));
  Frames(94);  // 2 s of game time at 1.2 is 100 frames
  EXPECT_TRUE(gm->swordLocked);
  Frames(10);
  EXPECT_FALSE(gm->swordLocked);

  effects->words.clear();
  lockBy(nullptr);  // its thrower has gone: the lock without the words
  EXPECT_TRUE(gm->swordLocked);
  EXPECT_TRUE(effects->words.empty());
}

TEST_F(MissileTest, AThrowersEndDestroysItsMissilesInFlight) {
  MonsterObject* m = Thrower(MonsterType::LongAttackArc, 86);
  m->MonsterMissileAttack(MonsterMissileType::Arc);
  m->MonsterMissileAttack(MonsterMissileType::Arc);
  const engine::Handle<engine::GameObject> a = m->MissileList[0], b = m->MissileList[1];
  m->DeleteObject();
  Frames(1);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
}

TEST_F(MissileTest, ThrowerMoveTable) {
  struct Case {
    const char* what;
    bool onePunch, throwing, heroRuns;
    float walks, scrolls;  // shares of walk and scroll in the frame's distance
  };
  const Case cases[] = {
      {"one-punch run", true, true, true, 1, 1},           {"walking, hero runs", false, false, true, 1, 1},
      {"walking, hero stands", false, false, false, 1, 0}, {"throwing, hero runs", false, true, true, 0, 1},
      {"throwing, hero stands", false, true, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MonsterObject* m = Thrower(MonsterType::LongAttackStraight, 52);
    m->Stat().SetNowCoolTime(-100.f);  // no throw in the frames measured
    Frames(1);
    m->MissileAttackFlag = c.throwing;
    if (c.heroRuns || c.onePunch) realHero->AnimationPlayRun();
    else realHero->Stat().SetCharacterState(CharacterState::NONE);
    realHero->OnpunchFlag = c.onePunch;
    realHero->FirstAttackFlag = c.onePunch;
    const float x = m->gameObject()->localPosition().x;
    Frames(1);
    const float walk = 0.0035f * 50.f * 0.02f, scroll = CommonHeader::MonsterAccSpeed * 0.02f;
    EXPECT_NEAR(x - m->gameObject()->localPosition().x, c.walks * walk + c.scrolls * scroll, 1e-5);
    m->DeleteObject();
    realHero->OnpunchFlag = false;
    realHero->FirstAttackFlag = false;
    realHero->Stat().SetCharacterState(CharacterState::NONE);
  }
}

TEST_F(MissileTest, AtTheHeroItThrowsFromAttackAndFrozenItHolds) {
  MonsterObject* m = Thrower(MonsterType::LongAttackStraight, 52);
  PutAtHero(m);
  ASSERT_TRUE(RunUntil([&] { return State(m) == CharacterState::ATTACK; }, 60));
  std::vector<int> throws;
  for (int i = 0; i < 400; ++i) {
    Frames(1);
    EXPECT_NE(State(m), CharacterState::ATTACKING);
    if (m->Stat().NowCoolTime() == 0.f) throws.push_back(i);
  }
  ASSERT_GE(throws.size(), 3u);
  for (size_t i = 1; i < throws.size(); ++i) EXPECT_NEAR(throws[i] - throws[i - 1], 100, 1);  // 2 s of game time
  EXPECT_EQ(State(m), CharacterState::ATTACK);

  // Frozen: the clock runs, nothing is thrown and nothing is clamped.
  m->bFreezeFlag = true;
  const float clock = m->Stat().NowCoolTime();
  const size_t before = m->MissileList.size();
  Frames(150);
  EXPECT_EQ(m->MissileList.size(), before);
  EXPECT_NEAR(m->Stat().NowCoolTime(), clock + 150 * 0.02f, 1e-3);

  m->gameObject()->SetLocalPosition({-6.f, 0.f, 0.f});
  m->SetGaugeBar(nullptr, 1, 0);
  m->Stat().SetCharacterState(CharacterState::MOVE);
  Frames(1);
  EXPECT_LT(m->gameObject()->localPosition().x, -5.f);
  m->bFreezeFlag = false;
  Frames(1);
  EXPECT_FLOAT_EQ(m->gameObject()->localPosition().x, 0.f);
}

class CeremonyTest : public MissileTest {
 public:
  MonsterObject* Riser(MonsterType kind) {
    DefineStruct::MonsterStat row = Row(kind);
    row.strPrefabName = kind == MonsterType::GroundUp ? "Monster03" : "Monster04";
    row.nShowMin = 400;
    row.nShowMax = 401;
    engine::Random::Instance().ScriptInts({3, 400});
    return Spawn(row);
  }
  // Frames until the monster leaves its ceremony.
  int CeremonyFrames(MonsterObject* m) {
    int n = 0;
    while (State(m) == CharacterState::SHOWCEREMONY && n < 500) {
      Frames(1);
      ++n;
    }
    return n;
  }
};

TEST_F(CeremonyTest, LengthByGameSpeedAndWhereItEnds) {
  {
    SCOPED_TRACE("GroundUp at 1.2: 0.8 / 1.2 s");
    MonsterObject* m = Riser(MonsterType::GroundUp);
    EXPECT_FLOAT_EQ(m->gameObject()->localScale().y, 0.f);
    EXPECT_NEAR(CeremonyFrames(m), 41, 1);  // its first frame, then 40 of 0.02 s
    EXPECT_EQ(State(m), CharacterState::MOVE);
    EXPECT_FLOAT_EQ(m->gameObject()->localScale().y, m->scaleY);
    EXPECT_EQ(m->KindRoutineName(), "GroundUpAttackMonster");
    m->DeleteObject();
  }
  {
    SCOPED_TRACE("SkyDown at 2.0: 0.4 s, down to local y 0.09375");
    dm->GameSpeed = 2.f;
    MonsterObject* m = Riser(MonsterType::SkyDown);
    EXPECT_NEAR(m->gameObject()->localPosition().y, Y(960.f), 1e-5);
    EXPECT_NEAR(CeremonyFrames(m), 25, 1);
    EXPECT_NEAR(m->gameObject()->localPosition().y, 0.09375f, 1e-5);
    m->DeleteObject();
  }
}

TEST_F(CeremonyTest, PausedTheMotionEndsInRealTimeAndTheWaitAfterTheResume) {
  MonsterObject* m = Riser(MonsterType::SkyDown);
  Frames(10);
  Pause(true);
  Frames(60);
  EXPECT_NEAR(m->gameObject()->localPosition().y, 0.09375f, 1e-5);  // the fall ran on in real time
  EXPECT_EQ(State(m), CharacterState::SHOWCEREMONY);                // the wait did not
  Pause(false);
  const int rest = CeremonyFrames(m);
  EXPECT_NEAR(rest, 30, 2);
  EXPECT_EQ(State(m), CharacterState::MOVE);
}

TEST_F(CeremonyTest, BegunWhileTheGameStandsItStillEnds) {
  Pause(true);
  MonsterObject* m = Riser(MonsterType::GroundUp);
  Frames(100);
  EXPECT_FLOAT_EQ(m->gameObject()->localScale().y, m->scaleY);
  EXPECT_EQ(State(m), CharacterState::SHOWCEREMONY);
  Pause(false);
  EXPECT_NEAR(CeremonyFrames(m), 41, 1);
  EXPECT_EQ(State(m), CharacterState::MOVE);
}

TEST_F(CeremonyTest, StoppedOrKilledMeanwhile) {
  {
    SCOPED_TRACE("stopped: it stays stopped and resumes in MOVE");
    MonsterObject* m = Riser(MonsterType::GroundUp);
    Frames(10);
    m->MonsterStop();
    CeremonyFrames(m);
    Frames(40);
    EXPECT_NE(State(m), CharacterState::MOVE);
    EXPECT_EQ(m->BackupStat, CharacterState::MOVE);
    m->RevivalStateReset();
    EXPECT_EQ(State(m), CharacterState::MOVE);
    m->DeleteObject();
  }
  {
    SCOPED_TRACE("killed: it dies once");
    dm->m_nWaveInMaxMonsterCount = 100;
    const int32_t died = dm->m_nWaveinDieMonsterCount;
    MonsterObject* m = Riser(MonsterType::SkyDown);
    const engine::Handle<engine::GameObject> handle(m->gameObject());
    Frames(10);
    m->AllAttackDamageMonster(1e12f);
    EXPECT_EQ(State(m), CharacterState::DYING);
    ASSERT_TRUE(RunUntil([&] { return !handle; }, 600));
    EXPECT_EQ(dm->m_nWaveinDieMonsterCount, died + 1);
  }
}

}  // namespace
