// The hero's projectiles on the field, from their templates: the bonus missile's homing
// flight, its hit and its ends, and the sword energy's straight flight through the monsters.
#include <gtest/gtest.h>

#include "battle/projectiles/bonus_missile.h"
#include "battle/projectiles/sword_energy.h"
#include "engine/core/random.h"
#include "monsters/field_fixture.h"

namespace {

using DefineEnum::CharacterState;
using DefineEnum::EffectType;
using fieldtest::FieldTest;
using fieldtest::kHeroDesignY;

constexpr float kSwordDamage = 100.f;
constexpr int64_t kMonsterHp = 1000000;

class ProjectilesTest : public FieldTest {
 public:
  void SetUp() override {
    FieldTest::SetUp();
    realHero->Stat().SetSwordEnergyAtt(kSwordDamage);
  }

  // A monster that stands where it is put (design space), taking every hit in full.
  MonsterObject* StandingMonster(float designX, float designY, int32_t number) {
    DefineStruct::MonsterStat row = Row();
    row.nMove = 0.f;
    row.nHp = kMonsterHp;
    MonsterObject* m = Spawn(row, number, false, false);
    m->Stat().SetDex(0.f);
    engine::GameObject* obj = m->gameObject();
    Util::instance()->setPosition(obj, {designX, designY, obj->localPosition().z});
    return m;
  }
  static int64_t Lost(MonsterObject* m) { return kMonsterHp - m->Stat().HP(); }

  // A missile from its template as the ring hands it out: under the character layer,
  // scaled, at a design-space start, wobbling up by the smallest amount.
  battle::BonusMissile* Missile(float designX, float designY) {
    engine::GameObject* obj = engine::templates::Instantiate("Prefab/Object/BonusMissile", characters);
    EXPECT_NE(obj, nullptr);
    obj->SetActive(false);
    obj->SetLocalScale({0.18f, 0.18f, 0.f});
    Util::instance()->setPosition(obj, {designX, designY, 0.f});
    return obj->GetComponent<battle::BonusMissile>();
  }
  void Shoot(battle::BonusMissile* missile, MonsterObject* target) {
    engine::Random::Instance().ScriptInts({1});
    engine::Random::Instance().ScriptFloats({1.f});
    missile->ShootMissile(target->SharedMonster());
  }

  battle::SwordEnegy* Sword() {
    engine::GameObject* obj = engine::templates::Instantiate("Prefab/Object/SwordEnergy", characters);
    EXPECT_NE(obj, nullptr);
    const engine::Vec3 hero = realHero->gameObject()->localPosition();
    obj->SetLocalPosition({hero.x, hero.y + battle::SwordEnegy::kRaise, battle::SwordEnegy::kDepth});
    Util::instance()->setScale(obj, {0.2f, 0.2f, 1.f});
    return obj->GetComponent<battle::SwordEnegy>();
  }
  static float DesignX(const engine::GameObject* obj) { return Util::WorldToUserPosition(obj->localPosition()).x; }
};

TEST_F(ProjectilesTest, AMissileReachesAStandingTargetInHalfAGameSecondAndHitsItOnce) {
  dm->GameSpeed = 2.0f;
  MonsterObject* target = StandingMonster(520.f, kHeroDesignY, 1);
  battle::BonusMissile* missile = Missile(100.f, kHeroDesignY + 60.f);
  Shoot(missile, target);
  ASSERT_TRUE(missile->gameObject()->activeSelf());
  // 0.5 s of game time is 0.25 s of real time (15 frames) under the speed buff.
  int frames = 0;
  while (missile->gameObject()->activeSelf() && frames < 60) {
    Frames(1);
    ++frames;
  }
  EXPECT_GE(frames, 8) << "the curve closes in only near its end";
  EXPECT_LE(frames, 17);
  EXPECT_EQ(Lost(target), static_cast<int64_t>(1.5f * kSwordDamage));
  EXPECT_EQ(effects->Count(EffectType::BonusMissileEffect), 1);
  Frames(60);
  EXPECT_EQ(Lost(target), static_cast<int64_t>(1.5f * kSwordDamage)) << "one hit only";
  EXPECT_FALSE(missile->flying());
}

TEST_F(ProjectilesTest, AMissileWhoseTargetIsDestroyedHidesWithoutDamage) {
  MonsterObject* target = StandingMonster(600.f, kHeroDesignY, 1);
  battle::BonusMissile* missile = Missile(100.f, kHeroDesignY + 60.f);
  Shoot(missile, target);
  Frames(5);
  ASSERT_TRUE(missile->flying());
  target->DeleteObject();
  dm->MonsterManager.clear();
  Frames(2);
  EXPECT_FALSE(missile->gameObject()->activeSelf());
  EXPECT_FALSE(missile->flying());
  EXPECT_EQ(effects->Count(EffectType::BonusMissileEffect), 0);
}

TEST_F(ProjectilesTest, TheMonsterTouchedFirstTakesTheHitNotTheTarget) {
  MonsterObject* target = StandingMonster(600.f, kHeroDesignY, 1);
  MonsterObject* inTheWay = StandingMonster(110.f, kHeroDesignY + 40.f, 2);
  battle::BonusMissile* missile = Missile(100.f, kHeroDesignY + 60.f);
  Shoot(missile, target);
  ASSERT_TRUE(RunUntil([&] { return !missile->gameObject()->activeSelf(); }, 60));
  EXPECT_GT(Lost(inTheWay), 0);
  EXPECT_EQ(Lost(target), 0);
}

TEST_F(ProjectilesTest, AMissileHandedOutAgainInFlightFliesOnlyItsNewFlight) {
  MonsterObject* first = StandingMonster(600.f, kHeroDesignY, 1);
  MonsterObject* second = StandingMonster(400.f, kHeroDesignY - 100.f, 2);
  battle::BonusMissile* missile = Missile(100.f, kHeroDesignY + 60.f);
  Shoot(missile, first);
  Frames(6);
  ASSERT_TRUE(missile->flying());
  const float before = missile->curve().progress();
  Shoot(missile, second);
  EXPECT_LT(missile->curve().progress(), before) << "the new flight starts from its own beginning";
  ASSERT_TRUE(RunUntil([&] { return !missile->gameObject()->activeSelf(); }, 60));
  EXPECT_GT(Lost(second), 0);
  EXPECT_EQ(Lost(first), 0);
}

TEST_F(ProjectilesTest, PausedMissileAndSwordEnergyStandStillAndResume) {
  MonsterObject* target = StandingMonster(650.f, kHeroDesignY, 1);
  battle::BonusMissile* missile = Missile(100.f, kHeroDesignY + 60.f);
  battle::SwordEnegy* sword = Sword();
  Shoot(missile, target);
  Frames(4);
  dm->GameSpeed = 0.f;
  const engine::Vec3 missileAt = missile->gameObject()->localPosition();
  const engine::Vec3 swordAt = sword->gameObject()->localPosition();
  Frames(30);
  EXPECT_EQ(missile->gameObject()->localPosition(), missileAt);
  EXPECT_EQ(sword->gameObject()->localPosition(), swordAt);
  EXPECT_TRUE(missile->flying());
  dm->GameSpeed = 1.2f;
  Frames(2);
  EXPECT_NE(missile->gameObject()->localPosition(), missileAt);
  EXPECT_GT(sword->gameObject()->localPosition().x, swordAt.x);
  ASSERT_TRUE(RunUntil([&] { return !missile->gameObject()->activeSelf(); }, 60));
  EXPECT_GT(Lost(target), 0);
}

TEST_F(ProjectilesTest, TheFixedPointFlightRunsOnRealTimeAndShowsNothing) {
  battle::BonusMissile* missile = Missile(100.f, kHeroDesignY);
  missile->gameObject()->SetActive(true);  // something else showed it; the flight does not
  dm->GameSpeed = 0.f;                     // nor does the game speed hold it
  missile->ShootMissile(Util::UserToWorldPosition({500.f, 900.f, 0.f}));
  EXPECT_TRUE(missile->flying());
  Frames(29);
  EXPECT_TRUE(missile->flying()) << "0.5 s of real time have not passed";
  Frames(3);
  EXPECT_FALSE(missile->flying());
  EXPECT_FALSE(missile->gameObject()->activeSelf());
}

TEST_F(ProjectilesTest, SwordEnergyHitsEachLivingMonsterOnceAndPassesTheDying) {
  MonsterObject* near = StandingMonster(300.f, kHeroDesignY, 1);
  MonsterObject* dying = StandingMonster(420.f, kHeroDesignY, 2);
  MonsterObject* far = StandingMonster(560.f, kHeroDesignY, 3);
  dying->Stat().SetCharacterState(CharacterState::DYING);
  // The dying one plays out its death and is gone soon after the energy passed it.
  const engine::Handle<engine::GameObject> dyingObject = engine::MakeHandle(dying->gameObject());
  bool passedTheDying = false;
  battle::SwordEnegy* sword = Sword();
  engine::GameObject* obj = sword->gameObject();
  const engine::Vec3 start = obj->localPosition();
  float lastX = DesignX(obj);
  // At 1.2 world units per real second it crosses the 570 design units to the edge in
  // about 0.75 s; it never turns back before it is hidden.
  ASSERT_TRUE(RunUntil(
      [&] {
        if (!obj->activeSelf()) return true;
        if (dyingObject.get()) {
          EXPECT_EQ(Lost(dying), 0);
          passedTheDying = passedTheDying || DesignX(obj) > 460.f;
        }
        EXPECT_GE(DesignX(obj), lastX);
        EXPECT_LE(DesignX(obj), 720.f + 15.f);
        lastX = DesignX(obj);
        return false;
      },
      120));
  EXPECT_GT(lastX, 700.f);
  EXPECT_EQ(Lost(near), static_cast<int64_t>(kSwordDamage));
  EXPECT_EQ(Lost(far), static_cast<int64_t>(kSwordDamage));
  EXPECT_TRUE(passedTheDying);
  // Hidden past the edge, it waits back at the hero.
  EXPECT_FLOAT_EQ(obj->localPosition().x, start.x);
  EXPECT_FLOAT_EQ(obj->localPosition().y, start.y);
  EXPECT_FLOAT_EQ(obj->localPosition().z, battle::SwordEnegy::kDepth);
}

}  // namespace
