// Achievement chains: counting into the open steps, the banner, claims one by one and all
// at once, moving on, titles, the refresh after a load, 64-bit gold targets and the
// online achievements with their reports.
#include <string>

#include "data/save/save_loader.h"
#include "data/save/save_writer.h"
#include "progress_fakes.h"
#include "save_game_fixture.h"

namespace {

using namespace DefineEnum;
using Condition = AchievementConditionType;

// An achievement table of three gold steps per chain, targets 10, 20, 30 and rewards 100,
// 250, 400; GetTotalGold's targets are read in 10,000s.
std::string ThreeStepChains() {
  std::string rows;
  for (int c = 0; c < ToInt(Condition::Max); ++c)
    for (int step = 1; step <= 3; ++step)
      rows += "7," + std::to_string(c) + ",0,0," + std::to_string(step) + "," +
              std::to_string(step == 1   ? 100
                             : step == 2 ? 250
                                         : 400) +
              ",Ach_" + std::to_string(c) + "_" + std::to_string(step) + ",AchText," + std::to_string(10 * step) + "\n";
  return rows;
}

class AchievementTest : public dmtest::ProgressTest {
 public:
  void SetUp() override {
    dmtest::ProgressTest::SetUp();
    factory = std::make_shared<dmtest::FakePoolFactory>();
    dm->StatsPorts.poolFactory = factory;
    dm->MakePools();
  }
  DefineStruct::AchievementInfo& Slot(Condition c) { return *dm->m_vAchievementData.at(c); }

  std::shared_ptr<dmtest::FakePoolFactory> factory;
};

TEST_F(AchievementTest, AnEventLandingOnTheTargetLightsTheMarkAndShowsTheBannerOnce) {
  dm->m_nMonsterKillCount = 9;  // the chain's first step wants 10
  dm->UpAddAchievementCount(Condition::MonsterKill);
  EXPECT_EQ(dm->m_nMonsterKillCount, 10);
  EXPECT_EQ(Slot(Condition::MonsterKill).nRewardConditionCount, 10);
  EXPECT_TRUE(Mark(GameNewButtonUIType::ACHIEVEMENT));
  EXPECT_EQ(hud->banners, (std::vector<std::string>{"\"[Ach_1_1]\" [Common_Complete]"}));
  EXPECT_EQ(sound->played, (std::vector<dmtest::PlayedSound>{{16, 0.6f}}));
  EXPECT_EQ(rows->refreshes.back(), (std::pair{ListViewType::AchievementSolo, ToInt(Condition::MonsterKill)}));

  // The recorded count stops at the target; the counter goes on.
  dm->UpAddAchievementCount(Condition::MonsterKill);
  EXPECT_EQ(dm->m_nMonsterKillCount, 11);
  EXPECT_EQ(Slot(Condition::MonsterKill).nRewardConditionCount, 10);
  EXPECT_EQ(hud->banners.size(), 1u);
  EXPECT_EQ(rows->refreshes.size(), 2u);
}

TEST_F(AchievementTest, ABannerWhileAnotherShowsIsDropped) {
  dm->AchievementPopFlag = true;
  dm->m_nSkillUseCount = 9;
  dm->UpAddAchievementCount(Condition::SkillUse);
  EXPECT_TRUE(hud->banners.empty());
  EXPECT_TRUE(sound->played.empty());
  EXPECT_TRUE(Mark(GameNewButtonUIType::ACHIEVEMENT));  // the step is still reached
}

TEST_F(AchievementTest, ACountJumpingOverTheTargetIsClaimableWithoutABanner) {
  dm->m_nLastPlayWave = 31;
  dm->UpAddAchievementCount(Condition::WaveClear);
  EXPECT_EQ(Slot(Condition::WaveClear).nRewardConditionCount, 30);
  EXPECT_TRUE(hud->banners.empty());
  EXPECT_TRUE(dm->isCompleteAchievement());
  EXPECT_TRUE(dm->GetIsPossibleAchievementReward());
}

TEST_F(AchievementTest, AClaimPaysMovesTheChainToACopyOfItsNextStepAndCountsOnce) {
  int titleEvents = 0;
  dm->AchievementTitleCallback.Add([&] { ++titleEvents; });
  dm->m_nMonsterKillCount = 25;  // the kill chain pays magic stones

  dm->GetAchievementReward(Condition::MonsterKill);
  EXPECT_EQ(dm->m_nMagicStone, 100);
  EXPECT_EQ(Slot(Condition::MonsterKill).nOrder, 2);
  EXPECT_EQ(dm->m_nAchievementCompleteCount, 1);
  EXPECT_EQ(titleEvents, 1);
  EXPECT_EQ(dm->FairyTipTime[ToInt(FairyTipType::Achievement)], 0.f);
  for (const auto& row : dm->vAchievementInfo) EXPECT_NE(row.get(), &Slot(Condition::MonsterKill));

  // The slot's own memo changes; the table row it came from does not.
  Slot(Condition::MonsterKill).nRewardConditionCount = 20;
  for (const auto& row : dm->vAchievementInfo) EXPECT_EQ(row->nRewardConditionCount, 0);

  // The last step finishes the chain.
  dm->GetAchievementReward(Condition::MonsterKill);
  EXPECT_EQ(dm->m_nMagicStone, 300);
  EXPECT_TRUE(dm->GetAchievementCompleteFlag(Condition::MonsterKill));
  EXPECT_EQ(dm->m_nAchievementCompleteCount, 1);
  dm->GetAchievementReward(Condition::MonsterKill);
  EXPECT_EQ(dm->m_nMagicStone, 300);
  EXPECT_EQ(dm->m_nAchievementCompleteCount, 1);
}

TEST_F(AchievementTest, AStepNotReachedPaysNothing) {
  dm->m_nMonsterKillCount = 9;
  dm->GetAchievementReward(Condition::MonsterKill);
  EXPECT_EQ(dm->m_nMagicStone, 0);
  EXPECT_EQ(Slot(Condition::MonsterKill).nOrder, 1);
  EXPECT_EQ(dm->GetAchievementReward(nullptr, false), 0);
}

TEST_F(AchievementTest, ClaimAllTakesEveryReachedStepOfEveryChain) {
  LoadWithRows("Achievement", ThreeStepChains());
  dm->m_nCharacterUpgradeCount = 25;  // steps 10 and 20 reached
  dm->m_nSkillUseCount = 12;          // step 10 reached
  const int64_t before = dm->m_nGold;
  dm->GetCompleteAchievement(nullptr, false);
  EXPECT_EQ(dm->m_nGold - before, 100 + 250 + 100);
  EXPECT_EQ(Slot(Condition::CharacterUpgrade).nOrder, 3);
  EXPECT_EQ(Slot(Condition::SkillUse).nOrder, 2);
  EXPECT_EQ(dm->m_nAchievementCompleteCount, 3);
  EXPECT_FALSE(dm->isCompleteAchievement());
  EXPECT_FALSE(Mark(GameNewButtonUIType::ACHIEVEMENT));
}

TEST_F(AchievementTest, ClaimAllWithTheFlyFlagStreamsTheGoldAsOneStreamAndStonesAsStones) {
  // Fixture chains: even conditions pay gold, odd ones magic stones.
  dm->m_nCharacterUpgradeCount = 10;  // 100 gold
  dm->m_nTreasureBoxGetCount = 10;    // 100 gold
  dm->m_nSkillUpgradeCount = 10;      // 100 stones
  engine::GameObject* button = engine::GameObject::Create("CollectAll");
  dm->GetCompleteAchievement(button, true);
  EXPECT_EQ(dm->m_nGold, 0);  // nothing yet: the coins fly first
  Frames(12);
  std::map<CoinGetType, float> carried;
  for (const auto& coin : factory->coins)
    if (coin->obj->activeSelf()) carried[coin->kind] += coin->gold;
  EXPECT_FLOAT_EQ(carried[CoinGetType::Achievement], 200.f);
  EXPECT_FLOAT_EQ(carried[CoinGetType::MagicStone], 100.f);
  factory->ArriveAll(*dm);
  EXPECT_EQ(dm->m_nGold, 200);
  EXPECT_EQ(dm->m_nMagicStone, 100);
}

TEST_F(AchievementTest, TitlesFollowTheClaims) {
  // Titles need 0, 5, 10 and 20 completed achievements.
  const struct {
    int32_t completed;
    int32_t workingToward;  // need of the title worked toward; -1: none left
    const char* reached;
  } cases[] = {{0, 5, "Title_0"},   {3, 5, "Title_0"},   {5, 10, "Title_0"},
               {12, 20, "Title_1"}, {20, -1, "Title_1"}, {21, -1, "Title_2"}};
  for (const auto& c : cases) {
    dm->m_nAchievementCompleteCount = c.completed;
    const DefineStruct::AchievementTitleInfo title = dm->GetAchievementTitle();
    if (c.workingToward < 0) {
      EXPECT_TRUE(title.strText.empty()) << c.completed;
      EXPECT_EQ(title.nNeedAchievementCount, 0);
    } else {
      EXPECT_EQ(title.nNeedAchievementCount, c.workingToward) << c.completed;
    }
    EXPECT_EQ(dm->GetAchievementTitleString(), c.reached) << c.completed;
  }

  // Five first steps claimed: the title worked toward moves from need 5 to need 10.
  dm->m_nAchievementCompleteCount = 0;
  dm->m_nCharacterUpgradeCount = dm->m_nSkillUseCount = dm->m_nTreasureBoxGetCount = 10;
  dm->m_nDeathAfterLiveCount = dm->m_nGetItemCount = 10;
  dm->GetCompleteAchievement(nullptr, false);
  EXPECT_EQ(dm->m_nAchievementCompleteCount, 5);
  EXPECT_EQ(dm->GetAchievementTitle().nNeedAchievementCount, 10);
}

TEST_F(AchievementTest, GoldTargetsAndCountsStaySixtyFourBit) {
  auto& gold = Slot(Condition::GetTotalGold);
  EXPECT_EQ(gold.nRewardConditionCountMax, 500'000);  // 50 in the table, in 10,000s
  gold.nRewardConditionCountMax = 3'000'000'000;
  dm->m_nAccGold = 2'999'999'000;
  dm->StoreAndAchievAddGold(1000);
  EXPECT_EQ(gold.nRewardConditionCount, 3'000'000'000);
  EXPECT_EQ(dm->GetAchievementNowCount(Condition::GetTotalGold), 3'000'000'000);
  EXPECT_EQ(hud->banners.size(), 1u);
  EXPECT_TRUE(dm->isCompleteAchievement());
}

TEST_F(AchievementTest, AnOnlineAchievementUnlockedWhileSignedOutIsReportedAtTheNextSignIn) {
  dm->m_nMonsterKillCount = 9;
  dm->UpAddAchievementCount(Condition::MonsterKill);  // online row 0 wants 10 kills
  EXPECT_TRUE(dm->vOnlineAchievementInfo[0]->bCompleteFlag);
  EXPECT_FALSE(dm->vOnlineAchievementInfo[1]->bCompleteFlag);
  EXPECT_TRUE(social->reported.empty());

  social->SetSignedIn(true);
  dm->ReportOnlineAchievements();
  EXPECT_EQ(social->reported, (std::vector<std::string>{"CgkI_00"}));
  dm->ReportOnlineAchievements();
  EXPECT_EQ(social->reported.size(), 1u);

  // Signed in, an unlock is reported at once.
  dm->m_nMonsterKillCount = 19;
  dm->UpAddAchievementCount(Condition::MonsterKill);
  EXPECT_EQ(social->reported, (std::vector<std::string>{"CgkI_00", "CgkI_01"}));
}

TEST_F(AchievementTest, EachCountedConditionUnlocksItsOwnOnlineRows) {
  const struct {
    Condition condition;
    int32_t firstRow;
  } cases[] = {{Condition::WaveClear, 10},
               {Condition::Death, 20},
               {Condition::TotalPlayTime, 25},
               {Condition::BuyEquipment, 35}};
  dm->m_nLastPlayWave = 100'000;
  dm->m_nDeathCount = dm->m_nEquipmentUpgradeCount = 100'000;
  dm->TotalPlayTime = 1e7f;
  for (const auto& c : cases) {
    dm->UpAddAchievementCount(c.condition);
    EXPECT_TRUE(dm->vOnlineAchievementInfo[static_cast<size_t>(c.firstRow)]->bCompleteFlag) << c.firstRow;
  }
  size_t complete = 0;
  for (const auto& row : dm->vOnlineAchievementInfo) complete += row->bCompleteFlag;
  EXPECT_EQ(complete, 35u);                           // every row but the ten of the kills
  dm->OnlineAchievementCheck(40, 99, 1'000'000'000);  // an end past the table stops at it
}

using AchievementSaveTest = dmtest::ProgressFixture<qbtest::SaveGameTest>;

TEST_F(AchievementSaveTest, AReachedStepStaysClaimableAfterAReload) {
  dm->LoadDataFileCompleteFlag = true;
  dm->m_nSkillUseCount = 25;
  dm->GetAchievementReward(AchievementConditionType::SkillUse);  // now on step 2, target 20
  dm->UpAddAchievementCount(AchievementConditionType::SkillUse);
  ASSERT_EQ(dm->m_vAchievementData.at(Condition::SkillUse)->nRewardConditionCount, 26);
  ASSERT_EQ(dm->SaveDataFile(), data::SaveOutcome::Saved);

  FreshGame();
  dm->ReadDataFile();
  dm->AchievementInitialize();
  const auto& slot = *dm->m_vAchievementData.at(Condition::SkillUse);
  EXPECT_EQ(slot.nOrder, 2);
  EXPECT_EQ(slot.nRewardConditionCount, 26);
  EXPECT_EQ(slot.strName, "Ach_4_2");
  EXPECT_TRUE(dm->GetIsPossibleAchievementReward());
  for (const auto& row : dm->vAchievementInfo) {
    EXPECT_NE(row.get(), &slot);
    EXPECT_EQ(row->nRewardConditionCount, 0);
  }
}

}  // namespace
