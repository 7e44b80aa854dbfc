// Skills: unlocking by stat level, values by level, upgrades and their limits, the
// automatic upgrade, the super attack and readiness.
#include <array>
#include <string>
#include <utility>

#include "upgrade_fixture.h"

namespace {

using namespace DefineEnum;
using upgradetest::UpgradeTest;

// Skill_Des rows for the ten skills, each unlocked by (unlock type, stat level).
std::string SkillDesRows(const std::array<std::pair<int, int>, 10>& unlocks) {
  std::string csv;
  for (int i = 0; i < 10; ++i)
    csv += std::to_string(i) + ",S,T,N," + std::to_string(i) + ",U," + std::to_string(unlocks[i].first) + "," +
           std::to_string(unlocks[i].second) + "\n";
  return csv;
}

class SkillTest : public UpgradeTest {
 public:
  DefineStruct::HeroSkillData& Skill(int i) { return *dm->m_vHeroSkillData[static_cast<size_t>(i)]; }
  void AllStatLevels(int32_t level) {
    dm->m_nHeroAttLevel = dm->m_nHeroSwordLevel = dm->m_nHeroHpLevel = level;
    dm->m_nHeroDefLevel = dm->m_nHeroCriticalLevel = dm->m_nHeroRecoveryLevel = level;
  }
};

TEST_F(SkillTest, UnlocksAtExactlyItsUnlockCountNotOneBelow) {
  int refreshes = 0;
  dm->SkillButtonRefreshCallback.Add([&] { ++refreshes; });
  // Skill 0 is unlocked by the attack level 10.
  dm->m_nHeroAttLevel = 9;
  dm->SetSkillInitialize();
  dm->CheckSkillUnlock();
  EXPECT_FALSE(Skill(0).bSkillUnlockStateFlag);
  EXPECT_EQ(refreshes, 0);

  dm->m_nHeroAttLevel = 10;
  dm->CheckSkillUnlock();
  EXPECT_TRUE(Skill(0).bSkillUnlockStateFlag);
  EXPECT_EQ(refreshes, 1);
  dm->CheckSkillUnlock();  // once only
  EXPECT_EQ(refreshes, 1);

  // The derivation sets the flag from the stat levels, quietly.
  dm->m_vHeroSkillData[0]->bSkillUnlockStateFlag = false;
  dm->SetSkillInitialize();
  EXPECT_TRUE(Skill(0).bSkillUnlockStateFlag);
  dm->m_nHeroAttLevel = 9;
  dm->SetSkillInitialize();
  EXPECT_FALSE(Skill(0).bSkillUnlockStateFlag);
  EXPECT_EQ(refreshes, 1);
}

TEST_F(SkillTest, AStatRaiseThatUnlocksTwoSkillsRefreshesTheButtonsTwice) {
  std::array<std::pair<int, int>, 10> unlocks;
  unlocks.fill({3, 99});             // defence 99
  unlocks[2] = unlocks[7] = {0, 2};  // attack 2
  unlocks[4] = {6, 0};               // an unknown stat never unlocks
  tables.SetRows("Skill_Des", SkillDesRows(unlocks));
  Reload();
  dm->SetSkillInitialize();
  int refreshes = 0;
  dm->SkillButtonRefreshCallback.Add([&] { ++refreshes; });

  dm->m_nGold = 1'000'000;
  dm->CharacterStatLevelUp(HeroStatType::Att);  // 1 -> 2
  EXPECT_EQ(refreshes, 2);
  EXPECT_TRUE(Skill(2).bSkillUnlockStateFlag);
  EXPECT_TRUE(Skill(7).bSkillUnlockStateFlag);
  EXPECT_FALSE(Skill(4).bSkillUnlockStateFlag);
  dm->SetSkillInitialize();
  EXPECT_EQ(refreshes, 2);
}

TEST_F(SkillTest, UpgradeReturnsOneBelowTheLastLevelAndZeroOnReachingOrPassingIt) {
  // Every skill of the fixture has table levels 1 to 3; skill 3 costs 103, 203, 303.
  AllStatLevels(1000);
  struct Case {
    int32_t from;
    int32_t result;
    int32_t to;
  };
  for (const Case c : {Case{0, 1, 1}, Case{1, 0, 2}, Case{2, 0, 2}, Case{7, 0, 7}}) {
    SCOPED_TRACE(c.from);
    Skill(3).nSkillLevel = c.from;
    dm->SetSkillInitialize();
    EXPECT_EQ(dm->SkillUpgrade(3, c.from + 1), c.result);
    EXPECT_EQ(Skill(3).nSkillLevel, c.to);
  }
  // A level past the table keeps the skill's own last values, not another skill's.
  EXPECT_EQ(Skill(3).nSkillUpCost, 303);
  EXPECT_FLOAT_EQ(Skill(3).fSkillAbility, 2.75f);
  EXPECT_EQ(dm->GetSkillUpgradeInfoToLevel(3, 8).nIndex, 11);
  EXPECT_EQ(dm->GetSkillUpgradeInfoToLevel(3, 0).nSkillUpCost, 0);
  EXPECT_EQ(dm->GetSkillUpgradeInfoToLevel(10, 1).nSkillUpCost, 0);

  EXPECT_FLOAT_EQ(dm->GetSkillAbilityNow(3, 2), 2.f);
  EXPECT_FLOAT_EQ(dm->GetSkillAbilityNow(3, 4), -1.f);
  EXPECT_FLOAT_EQ(dm->GetSkillAbilityNow(10, 1), -1.f);
}

TEST_F(SkillTest, NoUpgradeIsPossibleAtTheLastLevelWhateverTheGold) {
  AllStatLevels(1000);
  dm->m_nGold = 1'000'000;
  for (auto& skill : dm->m_vHeroSkillData) skill->nSkillLevel = 2;
  dm->SetSkillInitialize();
  EXPECT_FALSE(dm->isSkillUpgradePossible());
  Skill(6).nSkillLevel = 1;
  dm->SetSkillInitialize();
  EXPECT_TRUE(dm->isSkillUpgradePossible());
  EXPECT_FLOAT_EQ(Skill(6).fSkillAbility, 0.02f);  // kept in hundredths
}

class SkillAutoUpgradeTest : public SkillTest {
 public:
  void SetUp() override {
    SkillTest::SetUp();
    // Skill 2: 50, 60, 70 (last level 4); skill 5: 50 (last level 2). The others have no rows.
    refusedTables = {"Data/Skill_Upgrade"};
    tables.SetRows("Skill_Upgrade",
                   "0,2,1,50,1,10\n1,2,2,60,1,10\n2,2,3,70,1,10\n3,2,4,0,1,10\n"
                   "4,5,1,50,1,10\n5,5,2,0,1,10\n");
    Reload();
    AllStatLevels(1000);
    dm->SetSkillInitialize();
  }
};

TEST_F(SkillAutoUpgradeTest, TiesGoToTheEarlierSkill) {
  dm->m_nGold = 50;
  dm->SkillAutoUpgrade();
  EXPECT_EQ(Skill(2).nSkillLevel, 1);
  EXPECT_EQ(Skill(5).nSkillLevel, 0);
  EXPECT_EQ(dm->m_nGold, 0);
}

TEST_F(SkillAutoUpgradeTest, BuysCheapestFirstWithinTheGoldAndStopsAtTheLastLevels) {
  dm->m_nGold = 175;  // 50 (skill 2), 50 (skill 5), 60 (skill 2); 70 is out of reach
  dm->SkillAutoUpgrade();
  EXPECT_EQ(Skill(2).nSkillLevel, 2);
  EXPECT_EQ(Skill(5).nSkillLevel, 1);
  EXPECT_EQ(dm->m_nGold, 15);
  EXPECT_EQ(lists->cellRefreshes.back(), ListViewType::SkillUnlockCheck);

  dm->m_nGold = 1'000'000;
  dm->SkillAutoUpgrade();
  EXPECT_EQ(Skill(2).nSkillLevel, 3);
  EXPECT_EQ(Skill(5).nSkillLevel, 1);
  EXPECT_EQ(dm->m_nGold, 1'000'000 - 70);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Skill(i).nSkillLevel, i == 2 ? 3 : i == 5 ? 1 : 0) << i;
}

TEST_F(SkillAutoUpgradeTest, PaysNothingForALevelTheTableLacks) {
  Skill(2).nSkillLevel = 5;  // past its rows, from a damaged save, below a damaged maximum
  dm->SkillUpgradeMax[2] = 9;
  dm->SetSkillInitialize();
  dm->m_nGold = 1'000;
  dm->SkillAutoUpgrade();
  EXPECT_EQ(Skill(2).nSkillLevel, 5);
  EXPECT_EQ(dm->m_nGold, 1'000 - 50);  // only skill 5 was bought
}

TEST_F(SkillTest, SuperAttackReachesEachSubscriberOnce) {
  dm->SuperSkillAttack();  // no subscriber: nothing happens

  int first = 0, second = 0, late = 0;
  dm->SuperAttackSkillCallback.Add([&] {
    ++first;
    dm->SuperAttackSkillCallback.Add([&] { ++late; });
  });
  dm->SuperAttackSkillCallback.Add([&] { ++second; });
  dm->SuperSkillAttack();
  dm->SuperSkillAttack();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(late, 0);
  EXPECT_TRUE(dm->SuperAttackSkillCallback.Empty());
}

TEST_F(SkillTest, ASkillIsReadyWhenUnlockedUnusedAndItsButtonShows) {
  dm->m_nHeroAttLevel = 10;  // unlocks skill 0
  dm->SetSkillInitialize();
  buttons->ready = {0};
  dm->m_nLastPlayWave = 4;
  EXPECT_FALSE(dm->isSkillUsePossible());
  dm->m_nLastPlayWave = 5;
  EXPECT_TRUE(dm->isSkillUsePossible());

  dm->eGameMode = GameMode::Boss;
  EXPECT_FALSE(dm->isSkillUsePossible());
  dm->eGameMode = GameMode::Single;
  dm->vSkillUsedInfo[0]->eNowUsedState = SkillUseDataSaveState::CoolTimeWait;
  EXPECT_FALSE(dm->isSkillUsePossible());
  dm->vSkillUsedInfo[0]->eNowUsedState = SkillUseDataSaveState::NotUse;
  Skill(0).bSkillUseFlag = true;
  EXPECT_FALSE(dm->isSkillUsePossible());
  Skill(0).bSkillUseFlag = false;
  buttons->ready = {1};  // skill 1 is still locked
  EXPECT_FALSE(dm->isSkillUsePossible());
}

}  // namespace
