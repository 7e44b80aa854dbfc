// What each table reader fills, from the fixture tables and small variations of them.
#include <gtest/gtest.h>

#include "data/tables/data_tables.h"
#include "data/tables/table_lookup.h"
#include "table_test_util.h"

namespace {

using data::DataTables;
using DefineEnum::AchievementConditionType;
using DefineEnum::FairyState;
using DefineEnum::FairyType;

DataTables LoadOk(const tabletest::TableSet& set, const std::vector<std::string>& refusedTables = {}) {
  DataTables t;
  EXPECT_TRUE(tabletest::OkApartFrom(t.LocalDataRead(set.Loader()), refusedTables));
  return t;
}

TEST(DataTablesRead, FixturesFillEveryContainer) {
  const DataTables t = LoadOk(tabletest::TableSet::Fixtures());
  EXPECT_EQ(t.vHeroStat.size(), 1u);
  EXPECT_EQ(t.vWaveData.size(), 1003u);  // 7 cases, then one row for each other wave
  EXPECT_EQ(t.vFairyTipInfo.size(), 30u);
  EXPECT_EQ(t.vCharacterUpgradeData.size(), 1u);
  EXPECT_EQ(t.vEquipmentData.size(), 20u);
  EXPECT_EQ(t.m_vStoryStepList.size(), 4u);
  EXPECT_EQ(t.vOnlineAchievementInfo.size(), 45u);
  EXPECT_EQ(t.vAchievementInfo.size(), 32u);
  EXPECT_EQ(t.m_vAchievementData.size(), 16u);
  EXPECT_EQ(t.vAchievementTitleInfo.size(), 4u);
  EXPECT_EQ(t.vStoryInfo.size(), 100u);
  EXPECT_EQ(t.vHeroSkillInfo.size(), 10u);
  EXPECT_EQ(t.vHeroSkillUpgradeInfo.size(), 30u);
  EXPECT_EQ(t.vStoreBuffInfo.size(), 10u);
  EXPECT_EQ(t.m_vPlayRewardData.size(), 3u);
  EXPECT_EQ(t.m_vSpecialMissionList.size(), 3u);
  EXPECT_EQ(t.vFairyLevelData.size(), 7u);

  // 170 monster rows and a kill count of 0 for each row number.
  ASSERT_EQ(t.vMonsterStat.size(), 170u);
  ASSERT_EQ(t.m_vMonsterDeathCountData.size(), 170u);
  EXPECT_EQ(t.m_vMonsterDeathCountData.begin()->first, 0);
  EXPECT_EQ(t.m_vMonsterDeathCountData.rbegin()->first, 169);
  for (const auto& [row, kills] : t.m_vMonsterDeathCountData) EXPECT_EQ(kills, 0) << row;
}

TEST(DataTablesRead, FractionsStringsAndWideFields) {
  const DataTables t = LoadOk(tabletest::TableSet::Fixtures());
  const DefineStruct::HeroStat& hero = t.vHeroStat[0];
  // Thousandths times 0.001 in single precision, as the game has always computed them.
  EXPECT_EQ(hero.fAttSpeed, 1500.0f * 0.001f);
  EXPECT_FLOAT_EQ(hero.fAttSpeed, 1.5f);
  EXPECT_FLOAT_EQ(hero.nCtPower, 150.0f);
  EXPECT_TRUE(hero.strComment.empty());
  EXPECT_FLOAT_EQ(t.vWaveData[6].fCreateTime, -0.25f);
  EXPECT_FLOAT_EQ(t.vWaveData[5].fCreateTime, 0.001f);

  const DefineStruct::MonsterStat& m0 = t.vMonsterStat[0];
  EXPECT_EQ(m0.eType, DefineEnum::MonsterType::SmallDevils);
  EXPECT_EQ(m0.strPrefabSkinName, "");  // a string of length 0
  EXPECT_EQ(m0.strComment, "Says \"hi\", loudly");
  EXPECT_EQ(t.vMonsterStat[1].strComment, "two\nlines");
  EXPECT_EQ(t.vMonsterStat[2].strMonsterMent, "슬라임이다!");
  EXPECT_EQ(t.vMonsterStat[24].eType, DefineEnum::MonsterType::SwordClear);
}

TEST(DataTablesRead, NegativeAttackAndHitPointsWidenWithTheirSign) {
  tabletest::TableSet set = tabletest::TableSet::Fixtures();
  std::string rows;
  for (int r = 0; r < 170; ++r)
    rows += std::to_string(r) + ",0,-7,1,1,-2147483648,0,0,0,0,0,0,0,0,0,0,0,0,0,1,,,,,,,,0,0,0\n";
  set.SetRows("Monster", rows);
  const DataTables t = LoadOk(set);
  EXPECT_EQ(t.vMonsterStat[5].nAtt, int64_t{-7});
  EXPECT_EQ(t.vMonsterStat[5].nHp, int64_t{INT32_MIN});
}

TEST(DataTablesRead, BossRowsAndStageRecords) {
  const DataTables t = LoadOk(tabletest::TableSet::Fixtures());
  ASSERT_EQ(t.vWorldBossMonsterInfo.size(), 2u);
  const DefineStruct::WorldBossMonsterInfo& b = t.vWorldBossMonsterInfo[1];
  static_assert(std::is_same_v<decltype(b.nAtt), int32_t>);
  static_assert(std::is_same_v<decltype(b.nHp), int64_t>);
  EXPECT_EQ(b.nIndex, 1);
  EXPECT_EQ(b.nNeedTicketValue, 2);
  EXPECT_EQ(b.WeaponMaterial.Min, 1);
  EXPECT_EQ(b.WeaponMaterial.Max, 6);
  EXPECT_EQ(b.MagicStone.Min, 11);
  EXPECT_EQ(b.MagicStone.Max, 26);
  EXPECT_EQ(b.CrayzyStep, (std::array<int32_t, 6>{10, 10, 20, 20, 30, 50}));
  EXPECT_EQ(b.RewardStep, (std::array<int32_t, 6>{5, 5, 10, 10, 15, 20}));
  EXPECT_EQ(b.TimeStep, (std::array<int32_t, 6>{30, 20, 20, 10, 10, 5}));
  ASSERT_EQ(t.vWorldBossStageData.size(), 2u);
  for (const auto& [stage, record] : t.vWorldBossStageData) {
    ASSERT_TRUE(record);
    EXPECT_EQ(record->nBestScore, 0);
    EXPECT_EQ(record->nBestStep, 0);
    EXPECT_FALSE(record->bStageClearFlag);
  }
  EXPECT_NE(t.vWorldBossStageData.at(0), t.vWorldBossStageData.at(1));
}

TEST(DataTablesRead, RuneRowsGoToTheirTypeUnderLevelMinusOne) {
  const DataTables t = LoadOk(tabletest::TableSet::Fixtures());
  // The fixture also has a row of rune type 7, which is skipped.
  for (int32_t type = 0; type < data::kRuneTypeCount; ++type) EXPECT_EQ(t.RuneDataList(type)->size(), 3u);
  EXPECT_EQ(t.RuneDataList(7), nullptr);
  const DefineStruct::RuneData& escape1 = t.m_vRuneEscapeDataList.at(0);
  EXPECT_EQ(escape1.nCost, 10);
  EXPECT_FLOAT_EQ(escape1.fAbillity, 0.5f);
  EXPECT_FLOAT_EQ(t.m_vRuneHealDataList.at(2).fAbillity, 1.75f);
  EXPECT_EQ(t.RuneDataList(2), &t.m_vRuneEscapeDataList);
}

TEST(DataTablesRead, SkillMaximumIsTheLevelOfTheSkillsLastRow) {
  struct Case {
    const char* rows;
    int32_t expected;
  };
  const Case cases[] = {{"0,3,5,0,1,0\n1,3,9,0,1,0\n", 9}, {"0,3,9,0,1,0\n1,3,5,0,1,0\n", 5}};
  for (const Case& c : cases) {
    tabletest::TableSet set = tabletest::TableSet::Fixtures();
    set.SetRows("Skill_Upgrade", c.rows);
    const DataTables t = LoadOk(set, {"Data/Skill_Upgrade"});  // levels and skills missing
    EXPECT_EQ(t.SkillUpgradeMax[3], c.expected) << c.rows;
    EXPECT_EQ(t.SkillUpgradeMax[2], 0);
  }
  const DataTables fixture = LoadOk(tabletest::TableSet::Fixtures());
  for (int32_t level : fixture.SkillUpgradeMax) EXPECT_EQ(level, 3);
}

TEST(DataTablesRead, SkillStatesOnePerSkillRow) {
  const DataTables t = LoadOk(tabletest::TableSet::Fixtures());
  ASSERT_EQ(t.m_vHeroSkillData.size(), 10u);
  for (size_t i = 0; i < t.m_vHeroSkillData.size(); ++i) {
    const DefineStruct::HeroSkillData& s = *t.m_vHeroSkillData[i];
    EXPECT_EQ(s.nIndex, t.vHeroSkillInfo[i].nSkillIndex);
    EXPECT_EQ(s.nSkillLevel, 0);
    EXPECT_EQ(s.nSkillUnlockType, 0);
    EXPECT_FALSE(s.bSkillUnlockStateFlag);
  }
}

TEST(DataTablesRead, AchievementSlotsOpenOnlyForChainsInOrder) {
  tabletest::TableSet set = tabletest::TableSet::Fixtures();
  // Chains 0, 1 and 3: when chain 3's first row is read only 2 slots exist, so it opens none.
  set.SetRows("Achievement", "0,0,0,0,1,10,a,b,5\n0,0,0,0,2,20,a,b,10\n0,1,1,1,1,10,c,d,7\n0,3,0,0,1,10,e,f,3\n");
  DataTables t;
  const data::TableLoadResult r = t.LocalDataRead(set.Loader());
  EXPECT_EQ(t.vAchievementInfo.size(), 4u);
  ASSERT_EQ(t.m_vAchievementData.size(), 2u);
  EXPECT_TRUE(t.m_vAchievementData.count(AchievementConditionType::AchievementClear));
  EXPECT_TRUE(t.m_vAchievementData.count(AchievementConditionType::MonsterKill));
  EXPECT_EQ(tabletest::ErrorsOf(r, "Data/Achievement").size(), 1u) << r.ToString();

  // A slot is its own copy of the chain's first row.
  const auto& slot = t.m_vAchievementData.at(AchievementConditionType::AchievementClear);
  EXPECT_NE(slot, t.vAchievementInfo[0]);
  EXPECT_EQ(slot->nOrder, 1);
  EXPECT_EQ(slot->nRewardConditionCountMax, 5);
  EXPECT_EQ(slot->nRewardConditionCount, 0);
  EXPECT_FALSE(slot->bCompleteFlag);
}

TEST(DataTablesRead, TotalGoldTargetsAreStoredInTenThousands) {
  const DataTables t = LoadOk(tabletest::TableSet::Fixtures());
  const auto& gold = t.m_vAchievementData.at(AchievementConditionType::GetTotalGold);
  EXPECT_EQ(gold->nRewardConditionCountMax, 500000);  // the file holds 50
  EXPECT_EQ(t.m_vAchievementData.at(AchievementConditionType::GetItem)->nRewardConditionCountMax, 10);
}

TEST(DataTablesRead, FairiesSplitByTypeAndTheFirstOfEachIsInUse) {
  tabletest::TableSet set = tabletest::TableSet::Fixtures();
  set.SetRows("Fairy", "0,0,0,1,h0,s,0\n1,1,0,1,a0,s,0\n2,5,1,2,odd,s,10\n3,1,1,3,a1,s,20\n4,0,2,3,h2,s,30\n");
  const DataTables t = LoadOk(set);
  ASSERT_EQ(t.vAttackerFairyInfo.size(), 2u);
  ASSERT_EQ(t.vHealerFairyInfo.size(), 3u);
  EXPECT_EQ(t.vAttackerFairyInfo[0]->strName, "a0");
  EXPECT_EQ(t.vAttackerFairyInfo[1]->strName, "a1");
  EXPECT_EQ(t.vHealerFairyInfo[1]->strName, "odd");  // neither family: a healer
  EXPECT_EQ(t.vHealerFairyInfo[1]->nFairyType, static_cast<FairyType>(5));
  EXPECT_EQ(t.vAttackerFairyInfo[0]->ePurchaseState, FairyState::Use);
  EXPECT_EQ(t.vHealerFairyInfo[0]->ePurchaseState, FairyState::Use);
  EXPECT_EQ(t.vAttackerFairyInfo[1]->ePurchaseState, FairyState::Purchase);
  EXPECT_EQ(t.vHealerFairyInfo[2]->ePurchaseState, FairyState::Purchase);
}

TEST(DataTablesRead, FairyLevelStatesOnePerRunOfTypeAndSkill) {
  struct Case {
    const char* rows;
    std::vector<std::pair<int32_t, int32_t>> states;  // (type, skill type)
  };
  const Case cases[] = {
      // The remembered pair starts as (1, 0): a first run of (1, 0) opens no state.
      {"0,1,0,1,10,100\n1,1,0,2,20,200\n2,1,1,1,15,150\n3,0,0,1,10,110\n4,0,1,1,30,300\n", {{1, 1}, {0, 0}, {0, 1}}},
      {"0,0,0,1,10,100\n1,1,0,1,10,100\n2,1,0,2,10,100\n", {{0, 0}, {1, 0}}},
      // A pair that comes back after another opens a second state.
      {"0,0,2,1,1,1\n1,0,3,1,1,1\n2,0,2,2,1,1\n", {{0, 2}, {0, 3}, {0, 2}}},
  };
  for (const Case& c : cases) {
    tabletest::TableSet set = tabletest::TableSet::Fixtures();
    set.SetRows("Fairy_Upgrade", c.rows);
    const DataTables t = LoadOk(set);
    std::vector<std::pair<int32_t, int32_t>> got;
    for (const auto& s : t.vFairyLevelInfo) {
      got.emplace_back(DefineEnum::ToInt(s->nFiaryType), s->nFiarySkillType);
      EXPECT_EQ(s->nFairyNowLevel, 0);
    }
    EXPECT_EQ(got, c.states) << c.rows;
  }
}

TEST(DataTablesRead, HurdleRewardsAreOneGroupForWaveHundred) {
  DataTables t;
  t.ReadHudleData();
  ASSERT_EQ(t.vHudleRewardInfo.size(), 6u);
  ASSERT_EQ(t.vHudleRewardData.size(), 1u);
  const DefineStruct::HudleRewardData& h = *t.vHudleRewardData[0];
  EXPECT_EQ(h.nWaveIndex, 100);
  EXPECT_FALSE(h.bCompleteFlag);
  ASSERT_EQ(h.RewardInfo.size(), 6u);
  EXPECT_EQ(h.RewardInfo[0].eRewardType, DefineEnum::HudleRewardType::Gold);
  EXPECT_EQ(h.RewardInfo[0].eRewardValue, 2000000);
  EXPECT_EQ(h.RewardInfo[4].eRewardType, DefineEnum::HudleRewardType::HelmetMaterial);
  EXPECT_EQ(h.RewardInfo[5].eRewardType, DefineEnum::HudleRewardType::MagicStone);
  EXPECT_EQ(h.RewardInfo[5].eRewardValue, 10);
}

TEST(DataTablesRead, SharedRecordsAreTheSameObjectsInBothLists) {
  const DataTables t = LoadOk(tabletest::TableSet::Fixtures());
  ASSERT_EQ(t.vDropItemInfo.size(), 4u);
  ASSERT_EQ(t.m_vHeroItemData.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(t.vDropItemInfo[i], t.m_vHeroItemData[i]);
  t.m_vHeroItemData[2]->nItemCount = 7;
  EXPECT_EQ(t.vDropItemInfo[2]->nItemCount, 7);
}

TEST(DataTablesRead, RecordsNotInTheFileStartEmpty) {
  const DataTables t = LoadOk(tabletest::TableSet::Fixtures());
  EXPECT_FALSE(t.vOnlineAchievementInfo[0]->bCompleteFlag);
  EXPECT_EQ(t.vOnlineAchievementInfo[44]->strCode, "CgkI_44");
  const DefineStruct::StoryInfo& s = *t.vStoryInfo[11];
  EXPECT_EQ(s.nWantedIndex, (std::array<int32_t, 5>{11, 12, 13, 14, 15}));
  EXPECT_EQ(s.nScenarioIndex, 2);
  EXPECT_EQ(s.nWantedNowCount, 0);
  EXPECT_FALSE(s.bStoryScenePlayFlag);
  EXPECT_FALSE(t.m_vPlayRewardData[0]->bRewardCompleteFlag);
  EXPECT_EQ(t.m_vPlayRewardData[2]->eRewardType, DefineEnum::PlayRewardType::BuffAutoSkill);
  EXPECT_EQ(t.m_vStoryStepList[3].nScenarioIndex, 1);
  EXPECT_EQ(t.m_vStoryStepList[3].strImageName, "");
  EXPECT_EQ(t.m_vSpecialMissionList.at(2).eMissionRewardType, DefineEnum::SpecialMissionRewardType::RuneS);
}

TEST(DataTablesRead, EmptyTableAndBytesAfterTheLastRow) {
  tabletest::TableSet set = tabletest::TableSet::Fixtures();
  set.SetRows("Equipment", "");
  const std::vector<uint8_t> junk = {0xFF, 0xFF, 0xFF, 0x7F, 0x01};
  auto& hero = set.Bytes("Data/Hero");
  hero.insert(hero.end(), junk.begin(), junk.end());
  const DataTables t = LoadOk(set, {"Data/Equipment"});  // no slot has its item 0
  EXPECT_TRUE(t.vEquipmentData.empty());
  EXPECT_EQ(t.vHeroStat.size(), 1u);
}

TEST(DataTablesRead, ReadingTwiceWithoutClearingDuplicatesRows) {
  const tabletest::TableSet set = tabletest::TableSet::Fixtures();
  DataTables t;
  t.LocalDataRead(set.Loader());
  t.LocalDataRead(set.Loader());
  EXPECT_EQ(t.vMonsterStat.size(), 340u);
  EXPECT_EQ(t.vHudleRewardData.size(), 2u);
  t.ClearTables();
  EXPECT_TRUE(t.vMonsterStat.empty());
  EXPECT_TRUE(t.m_vAchievementData.empty());
  EXPECT_EQ(t.SkillUpgradeMax[0], 0);
  EXPECT_TRUE(t.LocalDataRead(set.Loader()).ok());
  EXPECT_EQ(t.vMonsterStat.size(), 170u);
}

TEST(DataTablesRead, LookupsMissToTheEmptyRecord) {
  const DataTables t = LoadOk(tabletest::TableSet::Fixtures());
  EXPECT_EQ(data::RowOrEmpty(t.vHeroStat, 0).nAtt, 20);
  EXPECT_EQ(data::RowOrEmpty(t.vHeroStat, 1).nAtt, 0);
  EXPECT_EQ(data::RowOrEmpty(t.vHeroStat, -1).nAtt, 0);
  EXPECT_EQ(data::EntryOrEmpty(t.m_vRuneSpeedDataList, 9).nCost, 0);
  EXPECT_EQ(data::EntryOrEmpty(t.vWorldBossStageData, 5), nullptr);
  const auto* row = data::FindFirstRow(t.vWaveData, [](const auto& w) { return w.nWave == 2; });
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->nIndex, 3);
  EXPECT_EQ(data::FindFirstRow(t.vWaveData, [](const auto& w) { return w.nWave == 1001; }), nullptr);
}

}  // namespace
