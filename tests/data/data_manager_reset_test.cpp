// The creation step, the full reset and the per-run reset with its spawn list.
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "data/common_header.h"
#include "data_manager_fakes.h"
#include "engine/core/time.h"
#include "table_test_util.h"

namespace {

using namespace DefineEnum;
using dmtest::DataManagerTest;

template <class T>
double AsNumber(T value) {
  if constexpr (std::is_enum_v<T>) return static_cast<double>(static_cast<int64_t>(value));
  else return static_cast<double>(value);
}

// A value no step sets, so that a field the full reset keeps is told from one it resets.
constexpr int kDirty = 7;
constexpr double kKept = kDirty;

struct FieldRow {
  const char* name;
  std::function<double(const DataManager&)> get;
  std::function<void(DataManager&)> dirty;
  double atCreation;
  double afterFullReset;
};

#define FIELD(f, creation, reset)                                                                                                    \
  FieldRow {                                                                                                                         \
#f, [](const DataManager&                                                                                                        \
               d) { return AsNumber(d.f); },                                                                                         \
                                          [](DataManager &                                                                           \
                                             d) { d.f = static_cast<std::remove_reference_t<decltype(d.f)>>(kDirty); },              \
                                                                                                                     static_cast <   \
                                                                                                                         double>     \
                                                                                                                         (creation), \
                                                                                                                     static_cast <   \
                                                                                                                         double>     \
                                                                                                                         (reset)     \
  }

const std::vector<FieldRow>& Fields() {
  static const std::vector<FieldRow> rows = {
      FIELD(m_nNowWave, 1, 1),
      FIELD(m_nLastPlayWave, 1, 1),
      FIELD(m_nTotalLevel, 1, 1),
      FIELD(LocalTime, 0, 0),
      FIELD(TotalPlayTime, 0, 0),
      FIELD(PlayRewardTime, 0, kKept),
      FIELD(m_fWaveStartTime, 0, 0),
      FIELD(m_nWaveInMaxMonsterCount, 0, 0),
      FIELD(m_eGameState, ToInt(GameState::NONE), ToInt(GameState::NONE)),
      FIELD(m_eGameResultType, ToInt(GameResultType::NONE), ToInt(GameResultType::NONE)),
      FIELD(eGameMode, ToInt(GameMode::Single), kKept),
      FIELD(PerfectClearFlag, 1, 1),  // kept: a dirty bool reads true
      FIELD(BossTicket, 0, kKept),
      FIELD(m_nGold, 0, 0),
      FIELD(m_nAccGold, 0, 0),
      FIELD(m_nMagicStone, 0, 0),
      FIELD(m_nAccMagicStone, 0, 0),
      FIELD(PosionUseMagicGold, 3, 0),
      FIELD(m_nHeroAttLevel, 0, 1),
      FIELD(m_nHeroSwordLevel, 0, 1),
      FIELD(m_nHeroHpLevel, 0, 1),
      FIELD(m_nHeroDefLevel, 0, 1),
      FIELD(m_nHeroCriticalLevel, 0, 1),
      FIELD(m_nHeroRecoveryLevel, 0, 1),
      FIELD(m_nMonsterKillCount, 0, 0),
      FIELD(m_nAchievementCompleteCount, 0, 0),
      FIELD(m_fStoryGoldBonus, 0, kKept),
      FIELD(GameSpeed, 1.2f, kKept),
      FIELD(GameSpeedBackup, 1.2f, kKept),
      FIELD(m_bGamePause, 0, 0),
      FIELD(m_eGameTouchType, ToInt(GameTouchType::Push), kKept),
      FIELD(nNowMissionIndex, 0, 0),
      FIELD(m_bFirstPlayFlag, 1, 1),
      FIELD(m_bBGMFlag, 1, 1),
      FIELD(m_eCountryCode, ToInt(OrvCountryCode::None), kKept),
      FIELD(nReviewPopupActiveCount, 0, 0),
      FIELD(NotSaveFlag, 0, 0),
      FIELD(LoadDataFileCompleteFlag, 0, 0),
      FIELD(BuffPopupDepth, 7, 7),
      FIELD(fStoryNewButtonTime, 0, kKept),
      FIELD(m_nFairyTipOrderIndex, 0, 0),
  };
  return rows;
}

TEST_F(DataManagerTest, CreationAndFullResetValues) {
  DataManager& dm = *DataManager::instance();
  for (const FieldRow& row : Fields()) EXPECT_FLOAT_EQ(row.get(dm), row.atCreation) << row.name << " at creation";
  EXPECT_EQ(dm.m_vEquipStorage.size(), 4u);
  EXPECT_EQ(dm.vSkillUsedInfo.size(), 10u);
  EXPECT_TRUE(dm.m_vRuneInfoList.empty());
  for (const auto& buff : dm.m_vStoreBuffData) ASSERT_NE(buff, nullptr);
  EXPECT_EQ(dm.CH, &CommonHeader::GetInstance());
  EXPECT_EQ(dm.FreeHeartFactoryDate, data::kUnixEpochDate);
  EXPECT_EQ(dm.HeroCurrentPosition[0].y, 880.f);

  for (const FieldRow& row : Fields()) row.dirty(dm);
  dm.m_vEquipStorage[EquipmentType::Armor] = 9;
  dm.m_vStoreBuffData[3]->fTime = 50.f;
  dm.m_vStoreBuffData[3]->bUseFlag = true;
  dm.m_vStoreBuffAddData[3] = 2;
  dm.vCouponUseData[0] = "CODE";
  dm.vWaveData.push_back({});
  dm.vMonsterStat.push_back({});
  dm.vGameWaveData.push_back({});
  dm.m_vAchievementData[AchievementConditionType::Death] = std::make_shared<DefineStruct::AchievementInfo>();
  dm.m_vStoryData.push_back(std::make_shared<DefineStruct::StoryInfo>());
  dm.UniqueID = "player";

  dm.DataAllReset();
  for (const FieldRow& row : Fields())
    EXPECT_FLOAT_EQ(row.get(dm), row.afterFullReset) << row.name << " after full reset";
  EXPECT_EQ(dm.m_vEquipStorage.at(EquipmentType::Armor), 0);
  EXPECT_EQ(dm.m_vStoreBuffData[3]->fTime, 0.f);
  EXPECT_FALSE(dm.m_vStoreBuffData[3]->bUseFlag);
  EXPECT_EQ(dm.m_vStoreBuffAddData[3], 0);
  EXPECT_TRUE(dm.vCouponUseData.empty());
  EXPECT_TRUE(dm.vWaveData.empty());
  EXPECT_TRUE(dm.vMonsterStat.empty());
  EXPECT_TRUE(dm.vGameWaveData.empty());
  EXPECT_TRUE(dm.m_vAchievementData.empty());
  EXPECT_TRUE(dm.m_vStoryData.empty());
  EXPECT_EQ(dm.UniqueID, "player");
  ASSERT_EQ(dm.m_vRuneInfoList.size(), 5u);
  for (const RuneType rune : data::kRuneTypes) {
    const auto& info = dm.m_vRuneInfoList.at(rune);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->nRuneLevel, 0);
    EXPECT_EQ(info->nRuneValue, 0);
  }
}

TEST_F(DataManagerTest, FullResetDropsEveryEventHandlerAndResetsTheInterface) {
  DataManager& dm = *DataManager::instance();
  auto ui = std::make_shared<dmtest::FakeInterface>();
  dm.Ports.popupService = ui;
  dm.Ports.listRefresher = ui;
  int calls = 0;
  const auto count = [&calls] { ++calls; };
  dm.SkillButtonRefreshCallback.Add(count);
  dm.WaveButtonCallback.Add(count);
  dm.SuperAttackSkillCallback.Add(count);
  dm.AchievementTitleCallback.Add(count);
  dm.SpecialMissionCallback.Add(count);

  dm.DataAllReset();
  dm.SkillButtonRefreshCallback.Invoke();
  dm.WaveButtonCallback.Invoke();
  dm.SuperAttackSkillCallback.Invoke();
  dm.AchievementTitleCallback.Invoke();
  dm.SpecialMissionCallback.Invoke();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(ui->popupResets, 1);
  EXPECT_EQ(ui->listClears, 1);
}

TEST_F(DataManagerTest, SuperAttackEventFiresEachSubscriptionOnce) {
  DataManager& dm = *DataManager::instance();
  int superAttacks = 0, titles = 0;
  dm.SuperAttackSkillCallback.Add([&] { ++superAttacks; });
  dm.AchievementTitleCallback.Add([&] { ++titles; });
  dm.SuperAttackSkillCallback.Invoke();
  dm.SuperAttackSkillCallback.Invoke();
  dm.AchievementTitleCallback.Invoke();
  dm.AchievementTitleCallback.Invoke();
  EXPECT_EQ(superAttacks, 1);
  EXPECT_EQ(titles, 2);
}

// Tables read from the fixtures, with a wave table of known spawns and a second monster
// tier whose gold tells its rows from the first tier's.
class SpawnListTest : public DataManagerTest {
 public:
  void SetUp() override {
    DataManagerTest::SetUp();
    tabletest::TableSet tables = tabletest::TableSet::Fixtures();
    tables.SetRows("Wave",
                   "0,1,0,0,0\n"
                   "1,1,5,0,1.5\n"
                   "2,2,7,0,0\n"
                   "3,1000,169,0,0\n"
                   "4,1000,0,1,2.25\n");
    dm = DataManager::instance();
    dm->DataAllReset();
    // Waves 3-999 have no rows: the load refuses that, the spawn list is built all the same.
    ASSERT_TRUE(tabletest::OkApartFrom(dm->LocalDataRead(tables.Loader()), {"Data/Wave"}));
    ASSERT_EQ(dm->vMonsterStat.size(), 170u);
    for (int32_t i = 0; i < data::kMonsterRowsPerTier; ++i) {
      DefineStruct::MonsterStat row = dm->vMonsterStat[static_cast<size_t>(i)];
      row.nIndex = 170 + i;
      row.nGoldMin = 1000 + i;
      row.nGoldMax = 5000 + i;
      dm->vMonsterStat.push_back(row);
    }
  }

  int32_t GoldMin(size_t row) const { return dm->vMonsterStat[row].nGoldMin; }
  int32_t GoldMax(size_t row) const { return dm->vMonsterStat[row].nGoldMax; }
  std::vector<int32_t> SpawnIndexes() const {
    std::vector<int32_t> out;
    for (const auto& spawn : dm->vGameWaveData) out.push_back(spawn.nIndex);
    return out;
  }

  DataManager* dm = nullptr;
};

TEST_F(SpawnListTest, Wave1000TakesItsOwnRowsFromTheFirstTier) {
  dm->m_nNowWave = 1000;
  dm->GameResetDataInit();
  EXPECT_EQ(SpawnIndexes(), (std::vector<int32_t>{3, 4}));
  EXPECT_EQ(dm->vGameWaveData[1].eStrongType, MonsterStrongType::Good);
  EXPECT_FLOAT_EQ(dm->vGameWaveData[1].fCreateTime, 2.25f);
  EXPECT_EQ(dm->m_nWaveInMaxMonsterCount, 2);
  EXPECT_EQ(dm->m_nWaveInMinGoldCount, GoldMin(169) + GoldMin(0));
  EXPECT_EQ(dm->m_nWaveInMaxGoldCount, GoldMax(169) + GoldMax(0));
  EXPECT_EQ(dm->m_nTotalLevel, 1);
}

TEST_F(SpawnListTest, Wave1001RepeatsWave1WithTheSecondTier) {
  dm->m_nNowWave = 1001;
  dm->GameResetDataInit();
  EXPECT_EQ(SpawnIndexes(), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(dm->m_nWaveInMaxMonsterCount, 2);
  EXPECT_EQ(dm->m_nWaveInMinGoldCount, 1000 + 1005);
  EXPECT_EQ(dm->m_nWaveInMaxGoldCount, 5000 + 5005);
  EXPECT_EQ(dm->m_nTotalLevel, 2);
}

TEST_F(SpawnListTest, ARebuildReplacesTheLastWavesCounts) {
  dm->m_nNowWave = 1;
  dm->GameResetDataInit();
  dm->m_nWaveinDieMonsterCount = 2;
  dm->m_nNowWave = 3;  // no rows in the table
  dm->GameResetDataInit();
  EXPECT_TRUE(dm->vGameWaveData.empty());
  EXPECT_EQ(dm->m_nWaveInMaxMonsterCount, 0);
  EXPECT_EQ(dm->m_nWaveInMinGoldCount, 0);
  EXPECT_EQ(dm->m_nWaveInMaxGoldCount, 0);
  EXPECT_EQ(dm->m_nWaveinDieMonsterCount, 0);
}

TEST_F(SpawnListTest, ATierTheMonsterTableLacksCountsSpawnsWithoutGold) {
  dm->m_nNowWave = 2001;  // tier 3: rows 340 and 345 are not there
  dm->GameResetDataInit();
  EXPECT_EQ(SpawnIndexes(), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(dm->m_nWaveInMaxMonsterCount, 2);
  EXPECT_EQ(dm->m_nWaveInMaxGoldCount, 0);
  EXPECT_EQ(dm->m_nTotalLevel, 3);
}

TEST_F(DataManagerTest, PerRunResetClearsTheBattleAndSetsTheRunValues) {
  DataManager& dm = *DataManager::instance();
  auto hero = std::make_shared<dmtest::FakeHero>();
  hero->stat.SetHPMax(500);
  hero->stat.SetHP(120);
  auto monster = std::make_shared<dmtest::FakeMonster>(1);
  dm.HeroManager.push_back(hero);
  dm.MonsterManager.push_back(monster);
  dm.MonsterAttackList.push_back(monster);
  dm.PosionUseMagicGold = 11;
  dm.NotSaveFlag = true;
  Frames(3);
  const float now = static_cast<float>(engine::Time::realtimeSinceStartup());
  ASSERT_GT(now, 0.f);

  dm.GameResetDataInit();
  EXPECT_EQ(hero->runs, 1);
  EXPECT_EQ(hero->stat.HP(), 120);  // a normal wave leaves the hero's hit points
  EXPECT_EQ(monster->deletes, 1);
  EXPECT_TRUE(dm.MonsterManager.empty());
  EXPECT_TRUE(dm.MonsterAttackList.empty());
  EXPECT_EQ(dm.PosionUseMagicGold, 3);
  EXPECT_FALSE(dm.NotSaveFlag);
  EXPECT_FLOAT_EQ(dm.m_fWaveStartTime, now);
  EXPECT_EQ(dm.MonsterZlayer, (std::array<float, 5>{-0.2f, -0.1f, 0.3f, 0.4f, 0.5f}));

  auto boss = std::make_shared<dmtest::FakeMonster>(2);
  dm.MonsterManager.push_back(boss);
  dm.vGameWaveData.push_back({});
  dm.BossStageScore = 900;
  dm.m_nNowWave = 1500;
  dm.eGameMode = GameMode::Boss;
  dm.GameResetDataInit();
  EXPECT_EQ(hero->runs, 2);
  EXPECT_EQ(hero->stat.HP(), 500);
  EXPECT_EQ(boss->deletes, 1);
  EXPECT_TRUE(dm.MonsterManager.empty());
  EXPECT_EQ(dm.BossStageScore, 0);
  EXPECT_EQ(dm.vGameWaveData.size(), 1u);  // a boss run has no spawn list
  EXPECT_EQ(dm.m_nTotalLevel, 2);
}

}  // namespace
