// Monster rows of the tiers past the first, from the fixture table (row n of the first
// block: attack 100 + n, hit points 1000 + 10 n, one material per drop, gold revision 1.5).
#include <limits>

#include "stats_fakes.h"

namespace {

using namespace DefineEnum;
using MonsterTiersTest = dmtest::LoadedDataManagerTest;

TEST_F(MonsterTiersTest, TheFirstTierNeedsNoNewRows) {
  dm->m_nLastPlayWave = 1000;
  dm->NextLevelMonsterStatDataSetting();
  EXPECT_EQ(dm->vMonsterStat.size(), 170u);
}

TEST_F(MonsterTiersTest, TierTwoBlockGrowsFromTheFirst) {
  dm->m_nLastPlayWave = 1001;
  dm->NextLevelMonsterStatDataSetting();
  ASSERT_EQ(dm->vMonsterStat.size(), 340u);
  const auto& t = dm->vMonsterStat;

  // Attack: a run of 17 starts at 269 - trunc(0.4 x 268), then 2 %, 2.5 % at position 5.
  EXPECT_EQ(t[170].nAtt, 162);
  EXPECT_EQ(t[171].nAtt, 165);
  EXPECT_EQ(t[175].nAtt, 178);
  // Hit points chain through the rows at 1.05 (single precision, truncated).
  EXPECT_EQ(t[170].nHp, 2824);
  EXPECT_EQ(t[171].nHp, 2965);
  // One more material on every row number divisible by 4.
  EXPECT_EQ(t[170].nDropItemCount, 1);
  EXPECT_EQ(t[171].nDropItemCount, 1);
  EXPECT_EQ(t[172].nDropItemCount, 2);
  EXPECT_EQ(t[173].nDropItemCount, 2);
  EXPECT_EQ(t[176].nDropItemCount, 3);
  // Gold from the base row's revision and the row number.
  EXPECT_EQ(t[170].nGoldMin, 2560);
  EXPECT_EQ(t[170].nGoldMax, 6425);
  EXPECT_EQ(t[200].nGoldMin, 3010);
  EXPECT_EQ(t[200].nGoldMax, 7550);

  for (size_t n = 170; n < 340; ++n) {
    const auto& base = t[n - 170];
    EXPECT_EQ(t[n].nIndex, static_cast<int32_t>(n));
    EXPECT_EQ(t[n].eType, base.eType);
    EXPECT_EQ(t[n].strPrefabName, base.strPrefabName);
    EXPECT_EQ(t[n].strComment, base.strComment);
    EXPECT_EQ(t[n].fAttSpeed, base.fAttSpeed);
    EXPECT_EQ(t[n].nDef, base.nDef);
    EXPECT_EQ(t[n].AttRevisionValue, base.AttRevisionValue);
    EXPECT_EQ(t[n].HpRevisionValue, base.HpRevisionValue);
    EXPECT_EQ(t[n].GoldRevisionValue, 0.f);
    EXPECT_GT(t[n].nHp, t[n - 1].nHp);
  }
}

TEST_F(MonsterTiersTest, SeveralTiersAtOnceEqualOneTierAtATime) {
  for (const int32_t wave : {1001, 2500, 3001}) {
    dm->m_nLastPlayWave = wave;
    dm->NextLevelMonsterStatDataSetting();
  }
  const std::vector<DefineStruct::MonsterStat> stepwise = dm->vMonsterStat;
  ASSERT_EQ(stepwise.size(), 680u);

  Load(tabletest::TableSet::Fixtures());
  dm->m_nLastPlayWave = 3500;
  dm->NextLevelMonsterStatDataSetting();
  ASSERT_EQ(dm->vMonsterStat.size(), 680u);
  for (size_t n = 0; n < stepwise.size(); ++n) {
    EXPECT_EQ(dm->vMonsterStat[n].nAtt, stepwise[n].nAtt) << n;
    EXPECT_EQ(dm->vMonsterStat[n].nHp, stepwise[n].nHp) << n;
    EXPECT_EQ(dm->vMonsterStat[n].nDropItemCount, stepwise[n].nDropItemCount) << n;
    EXPECT_EQ(dm->vMonsterStat[n].nGoldMax, stepwise[n].nGoldMax) << n;
  }
  EXPECT_EQ(dm->vMonsterStat[340].nHp, static_cast<int64_t>(static_cast<float>(dm->vMonsterStat[339].nHp) * 1.05f));
}

TEST_F(MonsterTiersTest, AttackOfTheNextRowByPositionInItsRunOf17) {
  dm->vMonsterStat.resize(2);
  dm->vMonsterStat[0].nAtt = 900;
  dm->vMonsterStat[1].nAtt = 1000;
  const std::pair<int32_t, int64_t> cases[] = {{0, 640},   {17, 640},  {5, 1025}, {10, 1025}, {22, 1025},
                                               {15, 1110}, {16, 1110}, {3, 1020}, {169, 1110}};
  for (const auto& [index, attack] : cases) EXPECT_EQ(dm->MonsterAttCalulate(index), attack) << index;
}

TEST_F(MonsterTiersTest, FarTiersSaturateInsteadOfWrapping) {
  // Hit points leave the 64-bit range in tier 6 and attack the 32-bit range in tier 38.
  dm->m_nLastPlayWave = 40000;
  dm->NextLevelMonsterStatDataSetting();
  ASSERT_EQ(dm->vMonsterStat.size(), 6800u);
  const auto& t = dm->vMonsterStat;
  int64_t highestAttack = 0;
  for (size_t n = 170; n < t.size(); ++n) {
    ASSERT_GE(t[n].nHp, t[n - 1].nHp) << n;
    ASSERT_GT(t[n].nAtt, 0) << n;
    ASSERT_LE(t[n].nAtt, std::numeric_limits<int32_t>::max()) << n;
    highestAttack = std::max(highestAttack, t[n].nAtt);
  }
  EXPECT_EQ(t[6 * 170 - 1].nHp, std::numeric_limits<int64_t>::max());
  EXPECT_EQ(t.back().nHp, std::numeric_limits<int64_t>::max());
  EXPECT_EQ(highestAttack, std::numeric_limits<int32_t>::max());
}

TEST_F(MonsterTiersTest, WithoutAWholeFirstBlockNothingIsGenerated) {
  dm->vMonsterStat.resize(100);
  dm->m_nLastPlayWave = 5000;
  dm->NextLevelMonsterStatDataSetting();
  EXPECT_EQ(dm->vMonsterStat.size(), 100u);
}

TEST_F(MonsterTiersTest, BossClassMonsterOfTheTenWaveBlock) {
  // The fixture waves: wave 10 has a Best monster 9, wave 1000 a Better monster 169.
  dm->m_nLastPlayWave = 1001;
  dm->NextLevelMonsterStatDataSetting();
  struct Case {
    int32_t wave;
    int32_t row;  // -1: the all-zero row
  };
  const Case cases[] = {{1, 9}, {10, 9}, {995, 169}, {1001, 179}, {11, -1}};
  for (const Case& c : cases) {
    dm->m_nNowWave = c.wave;
    dm->m_nTotalLevel = data::TierOfWave(c.wave);
    const DefineStruct::MonsterStat boss = dm->GetNowWorldBossInfo();
    if (c.row < 0) {
      EXPECT_EQ(boss.nHp, 0) << c.wave;
      EXPECT_TRUE(boss.strPrefabName.empty()) << c.wave;
    } else {
      EXPECT_EQ(boss.nIndex, c.row) << c.wave;
    }
  }
}

TEST_F(MonsterTiersTest, SpawnCountAndSkeletonPreload) {
  dm->m_nNowWave = 1;
  dm->GameResetDataInit();
  EXPECT_EQ(dm->GetWaveMaxMonsterCount(), 3);

  struct FakeTemplates : data::IMonsterTemplates {
    size_t MonsterTemplateCount() const override { return 3; }
    void LoadSkeletonData(size_t i) override { loaded.push_back(i); }
    std::vector<size_t> loaded;
  };
  auto templates = std::make_shared<FakeTemplates>();
  dm->StatsPorts.monsterTemplates = templates;
  dm->UseMonsterSkeletonDataLoad();
  EXPECT_EQ(templates->loaded, (std::vector<size_t>{0, 1, 2}));
}

}  // namespace
