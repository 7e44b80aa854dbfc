// Boss stages: step sums of the stage row and the monster the boss is built on. The
// fixture stage rows have CrayzyStep 10, 10, 20, 20, 30, 50, RewardStep 5, 5, 10, 10, 15,
// 20 and TimeStep 30, 20, 20, 10, 10, 5.
#include "stats_fakes.h"

namespace {

using namespace DefineEnum;
using BossStageTest = dmtest::LoadedDataManagerTest;

TEST_F(BossStageTest, StepSumsAreCumulativeWithEntryFiveForLaterSteps) {
  struct Case {
    int32_t step;
    int32_t time;
    float attack;
    float reward;
  };
  const Case cases[] = {{0, 30, 0.1f, 0.05f}, {2, 70, 0.4f, 0.2f}, {6, 100, 1.9f, 0.85f}, {7, 105, 2.4f, 1.05f}};
  dm->BossStageIndex = 1;
  for (const Case& c : cases) {
    dm->BossStageStep = c.step;
    EXPECT_EQ(dm->GetBossStageUpStepTime(), c.time) << c.step;
    EXPECT_FLOAT_EQ(dm->GetBossStageUpStepAttack(), c.attack) << c.step;
    EXPECT_FLOAT_EQ(dm->GetBossStageUpStepReward(), c.reward) << c.step;
  }
}

TEST_F(BossStageTest, StageRowByIndexAndNoneOutsideTheTable) {
  dm->BossStageIndex = 2;
  EXPECT_EQ(dm->GetBossMonsterStat().nNeedTicketValue, 2);
  EXPECT_EQ(dm->GetBossMonsterStat().strMonsterName, "Monster_11");
  for (const int32_t stage : {0, 3}) {
    dm->BossStageIndex = stage;
    dm->BossStageStep = 4;
    EXPECT_EQ(dm->GetBossMonsterStat().nNeedTicketValue, 0) << stage;
    EXPECT_EQ(dm->GetBossStageUpStepTime(), 0) << stage;
    EXPECT_EQ(dm->GetBossStageUpStepAttack(), 0.f) << stage;
  }
}

TEST_F(BossStageTest, BaseMonsterIsTheLastSpawnOfTheStagesLastWaveInItsTier) {
  // Waves 100 (two spawns), 200, 300 (the last monster, moved to 168) and 1000.
  // Only the waves the stages end on (the load refuses the gaps; the rule reads them anyway).
  LoadWithRows("Wave", "0,100,4,0,0\n1,100,7,0,1\n2,200,12,0,0\n3,300,169,0,0\n4,1000,20,1,0\n", {"Data/Wave"});
  dm->m_nLastPlayWave = 2000;
  dm->NextLevelMonsterStatDataSetting();
  struct Case {
    int32_t stage;
    int32_t row;
  };
  const Case cases[] = {{1, 7}, {2, 12}, {3, 168}, {4, 0}, {10, 20}, {11, 177}, {12, 182}, {14, 170}, {20, 190}};
  for (const Case& c : cases) {
    dm->BossStageIndex = c.stage;
    EXPECT_EQ(dm->GetBossMonsterBasicStat().nIndex, c.row) << "stage " << c.stage;
  }
  dm->BossStageIndex = 21;  // its tier is not generated
  EXPECT_EQ(dm->GetBossMonsterBasicStat().nHp, 0);
}

TEST_F(BossStageTest, WaveButtonHideRaisesItsEvent) {
  dm->WaveButtonHide();
  int raised = 0;
  dm->WaveButtonCallback.Add([&] { ++raised; });
  dm->WaveButtonHide();
  EXPECT_EQ(raised, 1);
}

}  // namespace
