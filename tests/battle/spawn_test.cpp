// Spawning from the wave table: stats by tier and strong type, rows out of create-time
// order, and rows whose monster is missing.
#include <algorithm>
#include <set>

#include "battle_fixture.h"
#include "data/common_header.h"

namespace battletest {
namespace {

using DefineEnum::GameState;
using DefineEnum::MonsterStrongType;

DefineStruct::WaveData Row(int32_t index, int32_t monster, float createTime,
                           MonsterStrongType strong = MonsterStrongType::Normal) {
  DefineStruct::WaveData w;
  w.nIndex = index;
  w.nWave = 1;
  w.nMonsterIndex = monster;
  w.eStrongType = strong;
  w.fCreateTime = createTime;
  return w;
}

class SpawnTest : public BattleTest {
 protected:
  // Wave 1 started, with its spawn list replaced before anything spawned.
  void PlayRows(std::vector<DefineStruct::WaveData> rows) {
    StartScene();
    PressStart();
    ASSERT_EQ(dm->m_nMonsterCreatedIndex, 0);
    dm->vGameWaveData = std::move(rows);
    dm->m_nWaveInMaxMonsterCount = static_cast<int32_t>(dm->vGameWaveData.size());
  }
  std::vector<MonsterObject*> Monsters() const {
    std::vector<MonsterObject*> out;
    for (const auto& m : data::LiveEntries(dm->MonsterManager)) out.push_back(dynamic_cast<MonsterObject*>(m.get()));
    return out;
  }
};

TEST_F(SpawnTest, RowsOutOfCreateTimeOrderSpawnOnceEachWhenTheirTimeComes) {
  // Monster indexes 0 and 1 are the ones wave 1 caches.
  PlayRows({Row(0, 1, 1.0f), Row(1, 0, 0.3f), Row(2, 1, 0.6f), Row(3, 0, 0.2f)});
  std::vector<std::pair<float, int32_t>> spawned;  // (clock, row by create time)
  std::set<MonsterObject*> known;
  ASSERT_TRUE(RunUntil(
      [&] {
        for (MonsterObject* m : Monsters())
          if (known.insert(m).second) spawned.emplace_back(dm->m_fWaveStartTime, m->m_nUnitCreateNumber);
        return dm->m_nMonsterCreatedIndex == 4;
      },
      120));
  Frames(120);
  EXPECT_EQ(dm->m_nMonsterCreatedIndex, 4) << "no row spawns twice";
  ASSERT_EQ(spawned.size(), 4u);
  // In the order of their create times, numbered as they came.
  EXPECT_GT(spawned[0].first, 0.2f);
  EXPECT_LT(spawned[0].first, 0.3f);
  EXPECT_GT(spawned[3].first, 1.0f);
  std::set<int32_t> numbers;
  for (const auto& [clock, number] : spawned) numbers.insert(number);
  EXPECT_EQ(numbers, (std::set<int32_t>{0, 1, 2, 3}));
}

TEST_F(SpawnTest, ARowWithoutItsMonsterIsSkippedAndCountsDeadSoTheWaveCanEnd) {
  // Index 9 is not among the templates cached for wave 1.
  PlayRows({Row(0, 0, 0.1f), Row(1, 9, 0.2f), Row(2, 1, 0.3f)});
  ASSERT_TRUE(RunUntil([&] { return dm->m_nMonsterCreatedIndex == 3; }, 60));
  EXPECT_EQ(Monsters().size(), 2u);
  EXPECT_EQ(dm->m_nWaveinDieMonsterCount, 1);
  ASSERT_TRUE(WinRunningWave());
  EXPECT_EQ(State(), GameState::WINCEREMONY);
}

TEST_F(SpawnTest, StrongRowsMultiplyAttackHitPointsAndSize) {
  PlayRows({Row(0, 0, 0.1f, MonsterStrongType::Best), Row(1, 0, 0.1f, MonsterStrongType::Good)});
  ASSERT_TRUE(RunUntil([&] { return dm->m_nMonsterCreatedIndex == 2; }, 60));
  const DefineStruct::MonsterStat& base = dm->vMonsterStat[0];
  const auto monsters = Monsters();
  ASSERT_EQ(monsters.size(), 2u);
  for (MonsterObject* m : monsters) {
    const size_t k = m->m_nUnitCreateNumber == 0 ? 2 : 0;
    EXPECT_TRUE(m->bBossMonsterFlag);
    EXPECT_FALSE(m->CrazyMonster) << "a strong monster is never crazy";
    EXPECT_EQ(m->sMonsterStat.nAtt,
              static_cast<int64_t>(static_cast<float>(base.nAtt) * CommonHeader::BossMonsterAttackAcc[k]));
    EXPECT_EQ(m->sMonsterStat.nHp,
              static_cast<int64_t>(static_cast<float>(base.nHp) * CommonHeader::BossMonsterHpAcc[k]));
    const float lane = 1.f - CommonHeader::MonsterScaleToGround * static_cast<float>(m->CreateGround);
    EXPECT_NEAR(m->gameObject()->localScale().x, base.fMonsterScale * CommonHeader::BossMonstserScaleAcc[k] * lane,
                1e-5f);
  }
}

TEST_F(BattleTest, WaveOneThousandAndOneTakesWaveOnesRowsFromTheSecondTier) {
  StartScene();
  StartAtWave(1001, 1001);
  EXPECT_EQ(dm->m_nTotalLevel, 2);
  ASSERT_FALSE(dm->vGameWaveData.empty());
  EXPECT_EQ(dm->vGameWaveData.front().nWave, 1);
  ASSERT_TRUE(RunUntil([&] { return dm->m_nMonsterCreatedIndex >= 1; }, 120));
  const auto first = data::LiveEntries(dm->MonsterManager).front();
  const auto* m = dynamic_cast<MonsterObject*>(first.get());
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->m_nIndex, dm->vGameWaveData.front().nMonsterIndex + 170);
}

TEST_F(BattleTest, NoChestBeforeTheThirdWave) {
  StartScene();
  StartAtWave(2, 2);
  dm->GameLoseTreasureBoxFlag = true;
  ASSERT_TRUE(RunUntil(
      [&] {
        KillAllMonsters();
        return dm->m_nMonsterCreatedIndex >= 3;
      },
      60 * 20));
  EXPECT_FALSE(gm->TreasureBackupObject);
}

}  // namespace
}  // namespace battletest
