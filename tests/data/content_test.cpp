// The game's own tables, as the build compiles them into its asset folder: they load without
// a reported problem and hold what the rules index into.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/tables/data_tables.h"
#include "engine/core/resources.h"
#include "engine/skeleton/atlas.h"

namespace {

using data::DataTables;
using DefineEnum::MonsterStrongType;
using DefineEnum::MonsterType;
using DefineEnum::ToInt;

constexpr int kWaves = 1000;
constexpr int kRowsPerWorld = 17;

std::optional<std::vector<uint8_t>> LoadBuilt(const std::string& path) {
  std::ifstream in(std::string(QB_BINARY_ROOT) + "/assets/" + path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

class ContentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tables = new DataTables;
    result = new data::TableLoadResult(tables->LocalDataRead(LoadBuilt));
  }
  static void TearDownTestSuite() {
    delete tables;
    delete result;
  }

  // The spawn rows of each wave, in table order.
  static std::map<int, std::vector<DefineStruct::WaveData>> RowsByWave() {
    std::map<int, std::vector<DefineStruct::WaveData>> out;
    for (const DefineStruct::WaveData& w : tables->vWaveData) out[w.nWave].push_back(w);
    return out;
  }

  static DataTables* tables;
  static data::TableLoadResult* result;
};

DataTables* ContentTest::tables = nullptr;
data::TableLoadResult* ContentTest::result = nullptr;

TEST_F(ContentTest, EveryTableLoadsWithoutAProblem) { EXPECT_TRUE(result->ok()) << result->ToString(); }

TEST_F(ContentTest, RowCountsTheRulesIndexInto) {
  EXPECT_EQ(tables->vHeroStat.size(), 1u);
  EXPECT_EQ(tables->vCharacterUpgradeData.size(), 1u);
  EXPECT_EQ(tables->vMonsterStat.size(), static_cast<size_t>(data::kMonsterRowsPerTier));
  EXPECT_EQ(tables->vStoryInfo.size(), 100u);
  EXPECT_EQ(tables->vFairyTipInfo.size(), 30u);
  EXPECT_EQ(tables->vHeroSkillInfo.size(), static_cast<size_t>(data::kSkillCount));
  EXPECT_EQ(tables->vDropItemInfo.size(), 4u);
  EXPECT_EQ(tables->vOnlineAchievementInfo.size(), 45u);
  EXPECT_EQ(tables->m_vAchievementData.size(), static_cast<size_t>(ToInt(DefineEnum::AchievementConditionType::Max)));
  EXPECT_FALSE(tables->vAchievementTitleInfo.empty());
  EXPECT_FALSE(tables->m_vSpecialMissionList.empty());
  EXPECT_FALSE(tables->m_vPlayRewardData.empty());
  // Stages 1-10 of the first tier and the locked 11th that the stage list shows; the ticket
  // cap of any wave up to 1,000 reads stages up to 10.
  EXPECT_GE(tables->vWorldBossMonsterInfo.size(), 11u);
  EXPECT_EQ(tables->vWorldBossStageData.size(), tables->vWorldBossMonsterInfo.size());
}

TEST_F(ContentTest, TableRowNumbersAreTheirPositions) {
  for (size_t r = 0; r < tables->vMonsterStat.size(); ++r) EXPECT_EQ(tables->vMonsterStat[r].nIndex, int(r));
  for (size_t r = 0; r < tables->vFairyTipInfo.size(); ++r) EXPECT_EQ(tables->vFairyTipInfo[r].nIndex, int(r));
  for (size_t r = 0; r < tables->vStoryInfo.size(); ++r) EXPECT_EQ(tables->vStoryInfo[r]->nIndex, int(r));
  for (size_t r = 0; r < tables->vHeroSkillInfo.size(); ++r) EXPECT_EQ(tables->vHeroSkillInfo[r].nSkillIndex, int(r));
  for (size_t r = 0; r < tables->vOnlineAchievementInfo.size(); ++r)
    EXPECT_EQ(tables->vOnlineAchievementInfo[r]->nIndex, int(r));
}

TEST_F(ContentTest, EveryWaveSpawnsInAscendingTimeWithABossEveryTenthWave) {
  const auto waves = RowsByWave();
  ASSERT_EQ(waves.size(), static_cast<size_t>(kWaves));
  EXPECT_EQ(waves.begin()->first, 1);
  EXPECT_EQ(waves.rbegin()->first, kWaves);
  for (const auto& [wave, rows] : waves) {
    // The chest comes with the third spawn; the spawner walks each wave's rows in time order.
    EXPECT_GE(rows.size(), 3u) << "wave " << wave;
    for (size_t i = 1; i < rows.size(); ++i)
      EXPECT_LE(rows[i - 1].fCreateTime, rows[i].fCreateTime) << "wave " << wave << " row " << i;
    const bool boss =
        std::any_of(rows.begin(), rows.end(), [](const auto& w) { return w.eStrongType != MonsterStrongType::Normal; });
    EXPECT_EQ(boss, wave % 10 == 0) << "wave " << wave;
  }
  // Boss stage k is built on the last spawn of wave 100k: that wave's world boss.
  for (int stage = 1; stage <= kWaves / 100; ++stage) {
    const DefineStruct::WaveData& last = waves.at(stage * 100).back();
    EXPECT_EQ(last.eStrongType, MonsterStrongType::Best) << "stage " << stage;
    EXPECT_EQ(last.nMonsterIndex / kRowsPerWorld, stage - 1) << "stage " << stage;
  }
}

TEST_F(ContentTest, TheWavesSpawnEveryMonsterKind) {
  std::set<int> kinds;
  std::set<int> rows;
  for (const DefineStruct::WaveData& w : tables->vWaveData) {
    rows.insert(w.nMonsterIndex);
    kinds.insert(ToInt(tables->vMonsterStat.at(static_cast<size_t>(w.nMonsterIndex)).eType));
  }
  for (int kind = ToInt(MonsterType::Normal); kind < ToInt(MonsterType::MAX); ++kind)
    EXPECT_TRUE(kinds.count(kind)) << "kind " << kind << " never spawns";
  // SmallDevils (-1) are the copies that SmallDevil monsters split off; no row has that kind,
  // since a spawned row of it would not be placed on a lane.
  EXPECT_FALSE(kinds.count(ToInt(MonsterType::SmallDevils)));
  EXPECT_EQ(rows.size(), static_cast<size_t>(data::kMonsterRowsPerTier)) << "every row spawns somewhere";
}

TEST_F(ContentTest, MonsterRowsFitTheirKinds) {
  // The rows the game gives a missile template; a thrower anywhere else would throw nothing.
  const std::set<int> missileRows = {1,   3,   6,   11,  13,  18,  20,  23,  28,  30,  35,  37,  40,  45,  47,  52,
                                     54,  57,  62,  64,  69,  71,  74,  79,  81,  86,  88,  91,  96,  98,  101, 103,
                                     105, 108, 113, 115, 118, 120, 122, 125, 130, 134, 154, 156, 159, 164, 166};
  const std::set<MonsterType> throwers = {MonsterType::LongAttackArc, MonsterType::LongAttackStraight,
                                          MonsterType::LongAttackYRandom, MonsterType::Escape,
                                          MonsterType::LongAttackSwordLock};
  for (const DefineStruct::MonsterStat& m : tables->vMonsterStat) {
    SCOPED_TRACE("row " + std::to_string(m.nIndex));
    EXPECT_EQ(throwers.count(m.eType) == 1, missileRows.count(m.nIndex) == 1);
    const bool rising = m.eType == MonsterType::GroundUp || m.eType == MonsterType::SkyDown;
    if (rising) {
      EXPECT_GT(m.nShowMin, 0);
      EXPECT_LT(m.nShowMin, m.nShowMax);
    } else {
      EXPECT_EQ(m.nShowMin, 0);  // walkers with another value would keep the spawn point off the lanes
    }
    EXPECT_GT(m.nHp, 0);
    EXPECT_GT(m.nAtt, 0);
    EXPECT_LE(m.nGoldMin, m.nGoldMax);
    EXPECT_LT(m.nDropItemIndex, 4);
    EXPECT_FALSE(m.strPrefabName.empty());
  }
}

TEST_F(ContentTest, EveryChapterHuntsMonstersItsWavesSpawn) {
  const auto waves = RowsByWave();
  for (const auto& chapter : tables->vStoryInfo) {
    std::set<int> spawned;
    for (int w = chapter->nIndex * 10 + 1; w <= chapter->nIndex * 10 + 10; ++w)
      for (const auto& row : waves.at(w)) spawned.insert(row.nMonsterIndex);
    for (int wanted : chapter->nWantedIndex)
      EXPECT_TRUE(spawned.count(wanted)) << "chapter " << chapter->nIndex << " hunts row " << wanted;
    EXPECT_GT(chapter->nWantedMaxCount, 0);
  }
}

TEST_F(ContentTest, StoryScenesThatCanPlayHaveSteps) {
  std::set<int> scenarios;
  for (const DefineStruct::StoryStepData& s : tables->m_vStoryStepList) scenarios.insert(s.nScenarioIndex);
  EXPECT_TRUE(scenarios.count(0)) << "the first start plays scenario 0";
  // Chapter 100 (the first of the second tier) is row 0 again and plays scenario 11 when
  // row 0 names a scene.
  EXPECT_NE(tables->vStoryInfo.at(0)->nScenarioIndex, 0);
  EXPECT_TRUE(scenarios.count(11));
  for (const auto& chapter : tables->vStoryInfo) {
    if (chapter->nScenarioIndex != 0) {
      EXPECT_TRUE(scenarios.count(chapter->nScenarioIndex - 1)) << "chapter " << chapter->nIndex;
    }
  }
}

TEST_F(ContentTest, AchievementChainsStepOnWithoutGaps) {
  std::map<int, std::vector<int>> orders;
  for (const auto& a : tables->vAchievementInfo) orders[a->nIndex].push_back(a->nOrder);
  ASSERT_EQ(orders.size(), static_cast<size_t>(ToInt(DefineEnum::AchievementConditionType::Max)));
  for (const auto& [chain, steps] : orders) {
    // The next step is the row of order + 1; a gap would end the chain early.
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], int(i) + 1) << "chain " << chain;
  }
  for (size_t r = 1; r < tables->vAchievementTitleInfo.size(); ++r)
    EXPECT_LT(tables->vAchievementTitleInfo[r - 1].nNeedAchievementCount,
              tables->vAchievementTitleInfo[r].nNeedAchievementCount);
}

TEST_F(ContentTest, EquipmentChainsRunPastTheGlow) {
  std::map<int, std::vector<const DefineStruct::EquipmentData*>> slots;
  for (const DefineStruct::EquipmentData& e : tables->vEquipmentData) slots[e.nType].push_back(&e);
  ASSERT_EQ(slots.size(), 4u);
  for (const auto& [slot, items] : slots) {
    SCOPED_TRACE("slot " + std::to_string(slot));
    EXPECT_GE(items.size(), 171u);  // items from 170 on glow
    for (size_t n = 0; n < items.size(); ++n) {
      EXPECT_EQ(items[n]->nTypeIndex, int(n));
      EXPECT_EQ(items[n]->nMaterialsIndex, slot);
      EXPECT_FALSE(items[n]->nImageIndex.empty());
      if (n + 1 < items.size()) {
        EXPECT_GT(items[n]->nMaterialNeedCount, 0) << "item " << n;
      }
      if (n > 0) {
        EXPECT_GT(items[n]->nAbilityValue, items[n - 1]->nAbilityValue) << "item " << n;
      }
    }
  }
}

// The hero wears every item's picture: its atlas, cut by the picture's name, and the two
// fallbacks the missing ones fall back to.
TEST_F(ContentTest, EveryEquipmentPictureHasItsAtlasAndRegion) {
  const std::string previous = engine::Resources::Root();
  engine::Resources::SetRoot(std::string(QB_BINARY_ROOT) + "/assets");
  engine::Atlas::ClearCache();
  std::set<std::string> pictures = {"weapon170", "armor17", "shield170", "helmet17"};
  for (const auto& e : tables->vEquipmentData) pictures.insert(e.nImageIndex);
  for (const std::string& name : pictures) {
    const auto atlas = engine::Atlas::Load("Skeleton/weapon/" + name + "_atlas");
    ASSERT_NE(atlas, nullptr) << name;
    const engine::AtlasRegion* region = atlas->FindRegion(name);
    ASSERT_NE(region, nullptr) << name;
    EXPECT_GT(region->originalWidth * region->originalHeight, 0) << name;
    EXPECT_TRUE(std::ifstream(std::string(QB_BINARY_ROOT) + "/assets/Sprite/" + atlas->path + "/" + name + ".png"))
        << name << " is not drawn";
  }
  engine::Resources::SetRoot(previous);
  engine::Atlas::ClearCache();
}

TEST_F(ContentTest, UpgradeLaddersHaveEveryLevelTheRulesReach) {
  // Skills: levels 1 to the last one, in order, for each skill; a missing level would fall
  // back to the table's first row.
  std::map<int, std::vector<int>> skillLevels;
  for (const auto& u : tables->vHeroSkillUpgradeInfo) skillLevels[u.nSkillIndex].push_back(u.nSkillLevel);
  ASSERT_EQ(skillLevels.size(), static_cast<size_t>(data::kSkillCount));
  for (const auto& [skill, levels] : skillLevels) {
    for (size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(levels[i], int(i) + 1) << "skill " << skill;
    EXPECT_GE(tables->SkillUpgradeMax.at(static_cast<size_t>(skill)), 2);
  }
  for (int type = 0; type < data::kRuneTypeCount; ++type) EXPECT_GE(tables->RuneDataList(type)->size(), 2u);

  // Fairies: six per kind in order; each level-scaled one (skill type 1) has levels 1..n.
  for (const auto* list : {&tables->vHealerFairyInfo, &tables->vAttackerFairyInfo}) {
    ASSERT_EQ(list->size(), 6u);
    for (size_t i = 0; i < list->size(); ++i) {
      const auto& f = (*list)[i];
      EXPECT_EQ(f->nFairyIndex, int(i));
      if (f->nFairySkillType != 1) continue;
      int expected = 1;
      for (const auto& level : tables->vFairyLevelData) {
        if (level.nFairyType == f->nFairyType && level.nFairySkillType == f->nFairyIndex) {
          EXPECT_EQ(level.nFairyLevel, expected++) << "fairy " << f->nIndex;
        }
      }
      EXPECT_GT(expected, 2) << "fairy " << f->nIndex << " has no levels";
    }
  }
}

TEST_F(ContentTest, StoreBuffRowsNameTheirBuffAndPayment) {
  // Stone rows grant buff nIndex, video rows buff nIndex - 5.
  std::multiset<int> byStones, byVideo;
  for (const DefineStruct::StoreBuffInfo& b : tables->vStoreBuffInfo) {
    if (b.nType == ToInt(DefineEnum::BuffBuyType::Ad)) byVideo.insert(b.nIndex - 5);
    else byStones.insert(b.nIndex);
    EXPECT_GT(b.nTime, 0);
  }
  const std::multiset<int> buffs = {0, 1, 2, 3, 4};
  EXPECT_EQ(byStones, buffs);
  EXPECT_EQ(byVideo, buffs);
}

TEST_F(ContentTest, BossStagesCanBeEnteredAndRewarded) {
  for (size_t r = 0; r < tables->vWorldBossMonsterInfo.size(); ++r) {
    const auto& b = tables->vWorldBossMonsterInfo[r];
    SCOPED_TRACE("stage " + std::to_string(r + 1));
    EXPECT_GT(b.nNeedTicketValue, 0);
    EXPECT_FALSE(b.strPrefabName.empty());
    for (const DefineStruct::M2* m : {&b.WeaponMaterial, &b.ArmorMaterial, &b.ShieldMaterial, &b.HelmetMaterial,
                                      &b.SRune, &b.CRune, &b.ERune, &b.ARune, &b.HRune, &b.Gold})
      EXPECT_LE(m->Min, m->Max);
    EXPECT_GT(*std::min_element(b.TimeStep.begin(), b.TimeStep.end()), 0);
  }
}

TEST_F(ContentTest, TheTextKeyListNamesEveryKeyTheTablesUse) {
  std::ifstream in(std::string(QB_SOURCE_ROOT) + "/assets/Tables/text_keys_from_tables.txt");
  ASSERT_TRUE(in);
  std::set<std::string> listed;
  for (std::string line; std::getline(in, line);) listed.insert(line);
  std::vector<std::string> used;
  for (const auto& m : tables->vMonsterStat) used.push_back(m.strMonsterName);
  for (const auto& t : tables->vFairyTipInfo) used.push_back(t.strTextCode);
  for (const auto& e : tables->vEquipmentData) used.push_back(e.strName);
  for (const auto& a : tables->vAchievementInfo) used.insert(used.end(), {a->strName, a->strText});
  for (const auto& t : tables->vAchievementTitleInfo) used.push_back(t.strText);
  for (const auto& s : tables->vStoryInfo) used.insert(used.end(), {s->strTitleText, s->strText, s->strQuestText});
  for (const auto& s : tables->vHeroSkillInfo)
    used.insert(used.end(), {s.strSkillName, s.strSkillText, s.strSkillNextText, s.strSkillUnlockText});
  for (const auto& d : tables->vDropItemInfo) used.insert(used.end(), {d->strItemName, d->strItemText});
  for (const auto& b : tables->vStoreBuffInfo) used.insert(used.end(), {b.strBuffName, b.strBuffText});
  for (const auto* list : {&tables->vHealerFairyInfo, &tables->vAttackerFairyInfo})
    for (const auto& f : *list) used.insert(used.end(), {f->strName, f->strSkillComment});
  for (const std::string& key : used) {
    EXPECT_FALSE(key.empty());
    EXPECT_TRUE(listed.count(key)) << key;
  }
}

}  // namespace
