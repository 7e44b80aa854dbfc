// Runes: level rows, the level-up from stock, crediting, the drop window near the highest
// wave, and the weighted lottery.
#include <string>
#include <vector>

#include "data/common_header.h"
#include "engine/core/random.h"
#include "upgrade_fixture.h"

namespace {

using namespace DefineEnum;
using upgradetest::UpgradeTest;

class RuneTest : public UpgradeTest {
 public:
  void SetUp() override {
    UpgradeTest::SetUp();
    // Critical has 10 levels costing 10 x its 1-based level; Speed 3 levels, the others 2.
    std::string rows;
    const int levels[] = {3, 10, 2, 2, 2};
    for (int type = 0; type < 5; ++type)
      for (int level = 1; level <= levels[type]; ++level)
        rows += "0," + std::to_string(type) + "," + std::to_string(level) + "," + std::to_string(level * 10) + "," +
                std::to_string(type * 100 + level) + "\n";
    tables.SetRows("Rune", rows);
    Reload();
  }
  DefineStruct::RuneInfo& Rune(RuneType type) { return *dm->m_vRuneInfoList.at(type); }
};

TEST_F(RuneTest, ALevelUpTakesItsCostFromTheStockAndNeedsAllOfIt) {
  Rune(RuneType::Critical).nRuneLevel = 3;  // row 3 costs 40
  Rune(RuneType::Critical).nRuneValue = 39;
  EXPECT_FALSE(dm->isPossibleRuneLevelup(RuneType::Critical));
  dm->RuneLevelup(RuneType::Critical);
  EXPECT_EQ(Rune(RuneType::Critical).nRuneLevel, 3);
  EXPECT_EQ(Rune(RuneType::Critical).nRuneValue, 39);
  EXPECT_FALSE(Saved());

  dm->AddRune(RuneType::Critical, 1);
  EXPECT_EQ(lists->cellRefreshes.back(), ListViewType::CharacterStatTab);
  EXPECT_TRUE(dm->isPossibleRuneLevelup(RuneType::Critical));
  dm->RuneLevelup(RuneType::Critical);
  EXPECT_EQ(Rune(RuneType::Critical).nRuneLevel, 4);
  EXPECT_EQ(Rune(RuneType::Critical).nRuneValue, 0);
  EXPECT_TRUE(Saved());

  dm->AddRune(RuneType::Critical, -5);
  EXPECT_EQ(Rune(RuneType::Critical).nRuneValue, 0);
}

TEST_F(RuneTest, TheLastLevelAndAnyLevelPastItAreComplete) {
  for (const int32_t level : {9, 12}) {
    SCOPED_TRACE(level);
    ForgetSave();
    Rune(RuneType::Critical).nRuneLevel = level;
    Rune(RuneType::Critical).nRuneValue = 100000;
    EXPECT_TRUE(dm->isCompleteRuneLevelUp(RuneType::Critical));
    EXPECT_FALSE(dm->isPossibleRuneLevelup(RuneType::Critical));
    dm->RuneLevelup(RuneType::Critical);
    EXPECT_EQ(Rune(RuneType::Critical).nRuneLevel, level);
    EXPECT_EQ(Rune(RuneType::Critical).nRuneValue, 100000);
    EXPECT_FALSE(Saved());
  }
  Rune(RuneType::Critical).nRuneLevel = 8;
  EXPECT_FALSE(dm->isCompleteRuneLevelUp(RuneType::Critical));
  EXPECT_FALSE(dm->isCompleteRuneLevelUp(RuneType::Max));
}

TEST_F(RuneTest, ALevelPastTheRowsReadsTheKindsOwnLastRow) {
  EXPECT_EQ(dm->GetRuneData(RuneType::Critical, 3).nCost, 40);
  EXPECT_EQ(dm->GetRuneData(RuneType::Critical, 12).nCost, 100);  // its level 10, not Speed's first
  EXPECT_FLOAT_EQ(dm->GetRuneData(RuneType::Critical, 12).fAbillity, 110.f);
  EXPECT_EQ(dm->GetRuneData(RuneType::Heal, 2).nCost, 20);
  EXPECT_EQ(dm->GetRuneData(RuneType::Max, 0).nCost, 0);
  EXPECT_EQ(dm->GetRuneData(RuneType::Speed, -1).nCost, 0);
  // The hero's stats read the same rows.
  Rune(RuneType::Heal).nRuneLevel = 1;
  EXPECT_FLOAT_EQ(dm->GetRuneAbillityValue(RuneType::Heal, 1), 402.f);  // one level ahead at the last
}

TEST_F(RuneTest, StonesDropOnlyInTheTenWaveBlockOfTheHighestWave) {
  struct Case {
    int32_t highest;
    int32_t wave;
    bool drops;
  };
  for (const Case c : {Case{37, 31, true}, Case{37, 40, true}, Case{37, 30, false}, Case{37, 41, false},
                       Case{40, 31, true}, Case{40, 40, true}, Case{40, 41, false}, Case{41, 41, true},
                       Case{1, 1, true}, Case{1, 10, true}, Case{1, 11, false}, Case{1000, 991, true}}) {
    dm->m_nLastPlayWave = c.highest;
    dm->m_nNowWave = c.wave;
    EXPECT_EQ(dm->isCreatePossibleRune(), c.drops) << c.highest << " " << c.wave;
  }
}

TEST_F(RuneTest, TheLotteryDrawsByWeight) {
  struct Case {
    std::vector<int32_t> weights;
    int roll;
    int32_t index;
  };
  const auto& lottery = CommonHeader::FreeMagicLottery;  // 9000, 950, 40, 9, 1
  const std::vector<int32_t> freeStones(lottery.begin(), lottery.end());
  for (const Case& c :
       {Case{freeStones, 0, 0}, Case{freeStones, 8999, 0}, Case{freeStones, 9000, 1}, Case{freeStones, 9949, 1},
        Case{freeStones, 9950, 2}, Case{freeStones, 9990, 3}, Case{freeStones, 9999, 4}, Case{{0, 0, 5}, 0, 2},
        Case{{0, 0, 5}, 4, 2}, Case{{-5, 3}, 0, 1}, Case{{0, 0}, 0, 0}, Case{{}, 0, 0}}) {
    engine::Random::Instance().ClearScript();
    engine::Random::Instance().ScriptInts({c.roll});
    EXPECT_EQ(dm->GetLottery(c.weights), c.index) << "roll " << c.roll;
  }
  engine::Random::Instance().ClearScript();
  engine::Random::Instance().ScriptInts({9999});
  EXPECT_EQ(dm->GetLottery(lottery), 4);
}

}  // namespace
