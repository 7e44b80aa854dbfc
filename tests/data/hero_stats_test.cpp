// Hero and companion stats: values and prices by level, level-ups, the automatic upgrade
// and the refresh of the hero's stat record. The fixture hero row has attack 20, sword 10,
// attack speed 1.5, cool time 0.8, hit points 500, defence 5, critical power 150, critical
// chance 5, evasion 3 and heal 50; the upgrade row prices 100, 120, 90, 110, 200 and 130.
#include <limits>

#include "data/orv_status.h"
#include "stats_fakes.h"

namespace {

using namespace DefineEnum;
using HeroStatsTest = dmtest::LoadedDataManagerTest;

TEST_F(HeroStatsTest, ValueOfEachStatByLevel) {
  struct Case {
    HeroStatType type;
    int32_t level;
    int64_t value;
  };
  const Case cases[] = {
      {HeroStatType::Att, 1, 20},
      {HeroStatType::Att, 10, 128},
      {HeroStatType::Hp, 1, 500},
      {HeroStatType::Hp, 3, 1400},
      {HeroStatType::Def, 1, 5},
      {HeroStatType::Def, 2, 15},
      // Every full ten levels add 2 % of the sword energy.
      {HeroStatType::SwordAtt, 1, 10},
      {HeroStatType::SwordAtt, 9, 34},
      {HeroStatType::SwordAtt, 10, 38},
      {HeroStatType::SwordAtt, 11, 41},
      {HeroStatType::SwordAtt, 25, 86},
      {HeroStatType::SwordAtt, 100, 369},
      // Every full fifteen levels add 1 % of the heal.
      {HeroStatType::Heal, 1, 50},
      {HeroStatType::Heal, 14, 180},
      {HeroStatType::Heal, 15, 192},
      {HeroStatType::Heal, 100, 1103},
      {HeroStatType::CtPower, 1, 150},
      {HeroStatType::CtPower, 2, 150},
      {HeroStatType::CtPower, 4, 150},
      {HeroStatType::CtPower, 11, 153},
      {HeroStatType::CtPercent, 7, 5},
      {HeroStatType::Dex, 7, 3},
      {HeroStatType::AttSpeed, 7, 0},
      {HeroStatType::AttCoolTime, 7, 0},
  };
  for (const Case& c : cases) {
    for (const HeroStatType levelled : data::kLevelledHeroStats) *dm->HeroStatLevel(levelled) = c.level;
    EXPECT_EQ(dm->GetHeroStatToLevel(c.type), c.value) << ToInt(c.type) << " at level " << c.level;
  }
  dm->m_nHeroCriticalLevel = 4;
  EXPECT_FLOAT_EQ(dm->GetHeroStatToLevel(), 150.9f);
}

TEST_F(HeroStatsTest, ValueAfterTheNextLevelAndTheTimedValues) {
  struct Case {
    HeroStatType type;
    int32_t level;
    float next;
    float timed;
  };
  const Case cases[] = {
      {HeroStatType::Att, 1, 32.f, 0.f},       {HeroStatType::Hp, 2, 1400.f, 0.f},
      {HeroStatType::SwordAtt, 9, 38.f, 34.f}, {HeroStatType::SwordAtt, 10, 41.f, 37.f},
      {HeroStatType::Heal, 14, 192.f, 0.f},    {HeroStatType::CtPower, 1, 150.3f, 0.f},
      {HeroStatType::AttSpeed, 1, 0.f, 1.5f},  {HeroStatType::AttCoolTime, 1, 0.f, 0.8f},
      {HeroStatType::Dex, 1, 0.f, 0.f},        {HeroStatType::CtPercent, 1, 0.f, 0.f},
  };
  for (const Case& c : cases) {
    for (const HeroStatType levelled : data::kLevelledHeroStats) *dm->HeroStatLevel(levelled) = c.level;
    EXPECT_FLOAT_EQ(dm->GetHeroStatToUpgradeData(c.type), c.next) << ToInt(c.type) << " at level " << c.level;
    EXPECT_FLOAT_EQ(dm->GetHeroAttTimeToLevel(c.type), c.timed) << ToInt(c.type) << " at level " << c.level;
  }
}

TEST_F(HeroStatsTest, GoldPriceOfTheNextLevel) {
  struct Case {
    HeroStatType type;
    int32_t level;  // the level being left
    int32_t price;
  };
  const Case cases[] = {
      {HeroStatType::Att, 1, 100},
      {HeroStatType::Att, 5, 204},
      {HeroStatType::SwordAtt, 2, 150},
      {HeroStatType::Hp, 3, 142},
      {HeroStatType::Def, 2, 144},
      {HeroStatType::Heal, 2, 160},
      {HeroStatType::CtPower, 1, 200},
      {HeroStatType::CtPower, 2, 225},
      {HeroStatType::CtPower, 3, 150},
      {HeroStatType::CtPower, 4, 260},
      {HeroStatType::CtPower, 5, 370},
      {HeroStatType::CtPower, 175, 19070},
      {HeroStatType::CtPower, 176, 19180},
      {HeroStatType::CtPower, 675, 221275},
      {HeroStatType::CtPower, 676, 221680},
      {HeroStatType::CtPower, 1175, 773075},
      {HeroStatType::CtPower, 1176, 774180},
      {HeroStatType::AttSpeed, 1, 0},
      {HeroStatType::Dex, 9, 0},
  };
  for (const Case& c : cases) {
    // The same price from the level itself and from level 1 plus extra levels.
    for (const HeroStatType levelled : data::kLevelledHeroStats) *dm->HeroStatLevel(levelled) = 1;
    EXPECT_EQ(dm->GetHeroStatToUpgradeCostData(c.type, c.level - 1), c.price) << ToInt(c.type) << " L " << c.level;
    for (const HeroStatType levelled : data::kLevelledHeroStats) *dm->HeroStatLevel(levelled) = c.level;
    EXPECT_EQ(dm->GetHeroStatToUpgradeCostData(c.type, 0), c.price) << ToInt(c.type) << " L " << c.level;
  }
}

TEST_F(HeroStatsTest, PricesAndValuesHoldAtTheTopOf32Bits) {
  for (const HeroStatType levelled : data::kLevelledHeroStats)
    *dm->HeroStatLevel(levelled) = std::numeric_limits<int32_t>::max();
  for (const HeroStatType levelled : data::kLevelledHeroStats) {
    EXPECT_EQ(dm->GetHeroStatToUpgradeCostData(levelled, 0), std::numeric_limits<int32_t>::max()) << ToInt(levelled);
    EXPECT_GT(dm->GetHeroStatToLevel(levelled), 0) << ToInt(levelled);
  }
  dm->m_nGold = std::numeric_limits<int32_t>::max();
  EXPECT_TRUE(dm->isUpgradePossible());
  EXPECT_EQ(dm->GetHowManyStatUpgradeToGold(HeroStatType::Att, std::numeric_limits<int32_t>::max()), 1);
}

TEST_F(HeroStatsTest, LevelsAnAmountOfGoldBuys) {
  struct Case {
    HeroStatType type;
    int32_t gold;
    int32_t levels;
  };
  // Att costs 100, then 126, then 152.
  const Case cases[] = {{HeroStatType::Att, 100, 1}, {HeroStatType::Att, 99, 0},       {HeroStatType::Att, 0, 0},
                        {HeroStatType::Att, -5, 0},  {HeroStatType::Att, 225, 1},      {HeroStatType::Att, 226, 2},
                        {HeroStatType::Att, 378, 3}, {HeroStatType::AttSpeed, 1000, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(dm->GetHowManyStatUpgradeToGold(c.type, c.gold), c.levels) << ToInt(c.type) << " " << c.gold;
}

TEST_F(HeroStatsTest, UpgradeIsPossibleFromTheCheapestPrice) {
  EXPECT_EQ(dm->GetUpgradePossibleLowCostStat(), HeroStatType::Hp);
  dm->m_nGold = 89;
  EXPECT_FALSE(dm->isUpgradePossible());
  dm->m_nGold = 90;
  EXPECT_TRUE(dm->isUpgradePossible());
}

TEST_F(HeroStatsTest, LevelUpPaysAndUpdatesTheBareRecord) {
  auto hero = std::make_shared<dmtest::FakeHero>();
  dm->HeroManager.push_back(hero);
  hero->stat.SetHP(300);
  hero->stat.SetHPMax(500);
  dm->m_nGold = 1000;

  dm->CharacterStatLevelUp(HeroStatType::Hp);
  EXPECT_EQ(dm->m_nGold, 910);
  EXPECT_EQ(dm->m_nAccGold, 0) << "spending leaves the gold ever gained";
  EXPECT_EQ(dm->m_nHeroHpLevel, 2);
  EXPECT_EQ(hero->stat.HP(), 750);
  EXPECT_EQ(hero->stat.HPMax(), 950);

  hero->stat.SetCharacterState(CharacterState::DYING);
  dm->CharacterStatLevelUp(HeroStatType::Hp);
  EXPECT_EQ(hero->stat.HP(), 750) << "a dying hero gains no hit points";
  EXPECT_EQ(hero->stat.HPMax(), 1400);

  dm->CharacterStatLevelUp(HeroStatType::CtPower);
  EXPECT_FLOAT_EQ(hero->stat.Critical(), 1.5f);
  dm->CharacterStatLevelUp(HeroStatType::Att);
  EXPECT_EQ(hero->stat.Att(), 32);
  dm->CharacterStatLevelUp(HeroStatType::SwordAtt);
  EXPECT_FLOAT_EQ(hero->stat.SwordEnergyAtt(), 13.f);

  const int64_t before = dm->m_nGold;
  EXPECT_EQ(dm->CharacterStatLevelUp(HeroStatType::Dex), 0);
  EXPECT_EQ(dm->m_nGold, before) << "a stat without a level is not bought";
}

TEST_F(HeroStatsTest, AutomaticUpgradeBuysTheCheapestLevelUntilNoneIsAffordable) {
  auto hero = std::make_shared<dmtest::FakeHero>();
  dm->HeroManager.push_back(hero);
  EXPECT_FALSE(dm->HeroStatAutoUpgrade());

  // Hp 90, Att 100, Def 110, Hp 116, Sword 120, Att 126, Heal 130, Hp 142; then Def's 144
  // is more than the 66 left.
  dm->m_nGold = 1000;
  EXPECT_TRUE(dm->HeroStatAutoUpgrade());
  EXPECT_EQ(dm->m_nGold, 66);
  EXPECT_EQ(dm->m_nHeroAttLevel, 3);
  EXPECT_EQ(dm->m_nHeroSwordLevel, 2);
  EXPECT_EQ(dm->m_nHeroHpLevel, 4);
  EXPECT_EQ(dm->m_nHeroDefLevel, 2);
  EXPECT_EQ(dm->m_nHeroCriticalLevel, 1);
  EXPECT_EQ(dm->m_nHeroRecoveryLevel, 2);
  // The record is refreshed with the armour of item 0 (10 %).
  EXPECT_EQ(hero->stat.HPMax(), 2035);

  // Equal prices keep the earlier stat.
  dm->DataAllReset();
  LoadWithRows("Hero_Upgrade", "0,90,120,90,110,200,130\n");
  dm->m_nGold = 90;
  EXPECT_TRUE(dm->HeroStatAutoUpgrade());
  EXPECT_EQ(dm->m_nHeroAttLevel, 2);
  EXPECT_EQ(dm->m_nHeroHpLevel, 1);
}

TEST_F(HeroStatsTest, AutomaticUpgradeWithAHugeHoardEndsAndGoesOnNextCall) {
  dm->HeroManager.push_back(std::make_shared<dmtest::FakeHero>());
  dm->m_nGold = INT64_MAX;
  EXPECT_TRUE(dm->HeroStatAutoUpgrade());  // returns instead of running for billions of steps
  const int32_t levels = dm->m_nHeroAttLevel + dm->m_nHeroSwordLevel + dm->m_nHeroHpLevel + dm->m_nHeroDefLevel +
                         dm->m_nHeroCriticalLevel + dm->m_nHeroRecoveryLevel;
  EXPECT_GT(dm->m_nGold, 0);
  EXPECT_TRUE(dm->HeroStatAutoUpgrade());  // the next call goes on
  EXPECT_GT(dm->m_nHeroAttLevel + dm->m_nHeroSwordLevel + dm->m_nHeroHpLevel + dm->m_nHeroDefLevel +
                dm->m_nHeroCriticalLevel + dm->m_nHeroRecoveryLevel,
            levels);
}

TEST_F(HeroStatsTest, EquipmentBonusOfTheHeldItem) {
  struct Case {
    EquipmentType slot;
    int32_t held;
    float bonus;
  };
  const Case cases[] = {{EquipmentType::Weapon, 0, 0.1f},  {EquipmentType::Weapon, 1, 0.2f},
                        {EquipmentType::Shield, 1, 0.2f},  {EquipmentType::Helmet, 0, 0.01f},
                        {EquipmentType::Helmet, 1, 0.02f}, {EquipmentType::Armor, 5, 0.f}};
  for (const Case& c : cases) {
    dm->m_vEquipStorage[c.slot] = c.held;
    EXPECT_FLOAT_EQ(dm->GetEquipAbility(c.slot), c.bonus) << ToInt(c.slot) << " item " << c.held;
  }
}

TEST_F(HeroStatsTest, RefreshAfterALostWaveRefillsWithArmourAndAfterAWonWaveKeepsHitPoints) {
  auto hero = std::make_shared<dmtest::FakeGearedHero>();
  dm->HeroManager.push_back(hero);
  dm->m_eGameResultType = GameResultType::LOSE;

  // Item 0 of every slot: 10 x 0.01 in single precision is just under 0.1, so the armour
  // adds 49 to 500 hit points and the weapon 1 to an attack of 20.
  dm->GameHeroDataInit(false);
  const OrvStatus& s = hero->stat;
  EXPECT_EQ(s.HP(), 549);
  EXPECT_EQ(s.HPMax(), 549);
  EXPECT_EQ(dm->PerfectClearHP, 495);
  EXPECT_EQ(s.Att(), 21);
  EXPECT_FLOAT_EQ(s.SwordEnergyAtt(), 10.f);
  EXPECT_FLOAT_EQ(s.Def(), 5.5f);
  EXPECT_FLOAT_EQ(s.Critical(), 1.5001f);
  EXPECT_FLOAT_EQ(s.Recovery(), 50.f);
  EXPECT_FLOAT_EQ(s.CoolTime(), 0.8f);
  // The level-0 rune rows add 0.5 each.
  EXPECT_FLOAT_EQ(s.AttSpeed(), 2.f);
  EXPECT_FLOAT_EQ(s.CriticalPercent(), 5.5f);
  EXPECT_FLOAT_EQ(s.Dex(), 3.5f);
  EXPECT_FALSE(hero->poisoned);

  hero->stat.SetHP(123);
  hero->stat.SetHPMax(456);
  hero->poisoned = true;
  dm->m_eGameResultType = GameResultType::WIN;
  dm->GameHeroDataInit(false);
  EXPECT_EQ(s.HP(), 123);
  EXPECT_EQ(s.HPMax(), 456);
  EXPECT_FALSE(hero->poisoned);

  hero->poisoned = true;
  dm->GameHeroDataInit(true);
  EXPECT_EQ(s.HP(), 123) << "a refresh keeps the hit points";
  EXPECT_EQ(s.HPMax(), 550) << "trunc(0.099999994 x 500 + 500) in single precision";
  EXPECT_TRUE(hero->poisoned);
}

TEST_F(HeroStatsTest, SlotsGlowFromItem170) {
  auto hero = std::make_shared<dmtest::FakeGearedHero>();
  dm->HeroManager.push_back(hero);
  dm->m_vEquipStorage[EquipmentType::Weapon] = 170;
  dm->m_vEquipStorage[EquipmentType::Helmet] = 169;
  dm->GameHeroDataInit(true);
  EXPECT_TRUE(hero->glow.at(EquipmentType::Weapon));
  EXPECT_FALSE(hero->glow.at(EquipmentType::Helmet));
  EXPECT_FALSE(hero->glow.at(EquipmentType::Armor));
  EXPECT_FALSE(hero->glow.at(EquipmentType::Shield));
}

}  // namespace
