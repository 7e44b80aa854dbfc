// Damaged or unusable tables are reported by name at load, never half read.
#include <gtest/gtest.h>

#include "data/tables/data_tables.h"
#include "table_test_util.h"

namespace {

using data::DataTables;
using tabletest::ErrorsOf;

TEST(DataTablesChecks, FixturesLoadWithoutErrors) {
  DataTables t;
  const data::TableLoadResult r = t.LocalDataRead(tabletest::TableSet::Fixtures().Loader());
  EXPECT_TRUE(r.ok()) << r.ToString();
  EXPECT_EQ(r.ToString(), "");
}

// Cutting one table anywhere fails the load for that table only, and the table adds nothing.
TEST(DataTablesChecks, TruncatedTableAtEveryOffsetIsReportedAndAddsNothing) {
  tabletest::TableSet set = tabletest::TableSet::Fixtures();
  const std::vector<uint8_t> whole = set.Bytes("Data/Wave");
  for (size_t cut = 0; cut < whole.size(); ++cut) {
    set.Bytes("Data/Wave").assign(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
    DataTables t;
    const data::TableLoadResult r = t.LocalDataRead(set.Loader());
    ASSERT_FALSE(r.ok()) << "cut at " << cut;
    ASSERT_EQ(r.errors.size(), 1u) << r.ToString();
    EXPECT_EQ(r.errors[0].strTable, "Data/Wave");
    EXPECT_NE(r.errors[0].strError.find("at byte"), std::string::npos) << r.errors[0].strError;
    EXPECT_TRUE(t.vWaveData.empty());
    EXPECT_EQ(t.vMonsterStat.size(), 170u);
  }
}

TEST(DataTablesChecks, MissingResourceIsReported) {
  tabletest::TableSet set = tabletest::TableSet::Fixtures();
  set.Remove("Data/Online_Achievement");
  DataTables t;
  const data::TableLoadResult r = t.LocalDataRead(set.Loader());
  ASSERT_EQ(ErrorsOf(r, "Data/Online_Achievement"), std::vector<std::string>{"resource not found"});
  EXPECT_EQ(r.errors.size(), 1u);
}

TEST(DataTablesChecks, TablesWithFewerRowsThanTheRulesUseAreReported) {
  struct Case {
    const char* table;
    size_t keep;
  };
  const Case cases[] = {{"Hero", 0},           {"Monster", 169},           {"Tip", 29},
                        {"Hero_Upgrade", 0},   {"Online_Achievement", 44}, {"Title", 0},
                        {"Map_Change", 99},    {"Skill_Des", 9},           {"Item", 3},
                        {"SpecialMission", 0}, {"WorldBossMonster", 0},    {"Store_Buff", 9},
                        {"PlayReward", 0}};
  for (const Case& c : cases) {
    tabletest::TableSet set = tabletest::TableSet::Fixtures();
    set.KeepRows(c.table, c.keep);
    DataTables t;
    const data::TableLoadResult r = t.LocalDataRead(set.Loader());
    const std::vector<std::string> errors = ErrorsOf(r, std::string("Data/") + c.table);
    ASSERT_EQ(errors.size(), 1u) << c.table << "\n" << r.ToString();
    EXPECT_NE(errors[0].find(std::to_string(c.keep) + " rows, at least"), std::string::npos) << errors[0];
    EXPECT_EQ(r.errors.size(), 1u) << r.ToString();
  }
}

struct BadRows {
  const char* table;
  std::string rows;
  const char* mentions;
};

// The errors naming the table after the fixtures are loaded with its rows replaced.
std::vector<std::string> ErrorsWithRows(const BadRows& c) {
  tabletest::TableSet set = tabletest::TableSet::Fixtures();
  set.SetRows(c.table, c.rows);
  DataTables t;
  return ErrorsOf(t.LocalDataRead(set.Loader()), std::string("Data/") + c.table);
}

// Each case is refused with exactly one error, the one it mentions.
template <size_t N>
void ExpectOneErrorEach(const BadRows (&cases)[N]) {
  for (const BadRows& c : cases) {
    const std::vector<std::string> errors = ErrorsWithRows(c);
    ASSERT_EQ(errors.size(), 1u) << c.mentions;
    EXPECT_NE(errors[0].find(c.mentions), std::string::npos) << errors[0];
  }
}

std::string MonsterRows(const std::string& kindOfRow7) {
  std::string rows;
  for (int r = 0; r < 170; ++r)
    rows +=
        std::to_string(r) + "," + (r == 7 ? kindOfRow7 : "0") + ",1,1,1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,1,,,,,,,,0,0,0\n";
  return rows;
}

TEST(DataTablesChecks, ValuesTheRulesCannotUseAreReported) {
  const BadRows cases[] = {
      {"Monster", MonsterRows("24"), "row 7: unknown monster kind 24"},
      {"Monster", MonsterRows("-2"), "row 7: unknown monster kind -2"},
      {"Wave", "0,1,170,0,0\n", "row 0: nMonsterIndex 170"},
      {"Wave", "0,1,-1,0,0\n", "row 0: nMonsterIndex -1"},
      {"Wave", "0,1,0,4,0\n", "row 0: unknown eStrongType 4"},
      {"Skill_Upgrade", "0,0,1,1,1,1\n1,10,1,1,1,1\n", "row 1: nSkillIndex 10"},
      {"Skill_Upgrade", "0,-1,1,1,1,1\n", "row 0: nSkillIndex -1"},
  };
  for (const BadRows& c : cases) {
    const std::vector<std::string> errors = ErrorsWithRows(c);
    ASSERT_FALSE(errors.empty()) << c.mentions;
    EXPECT_NE(errors[0].find(c.mentions), std::string::npos) << errors[0];
  }
}

// Rows the rules look up by number: a gap would leave the battle waiting for a wave that
// never spawns, an upgrade taking gold for nothing, or a fairy bought in another's place.
TEST(DataTablesChecks, RowsTheRulesLookUpMustAllBeThere) {
  const auto waves = [](int32_t from, int32_t to) {
    std::string rows;
    for (int32_t w = from; w <= to; ++w) rows += "0," + std::to_string(w) + ",0,0,0\n";
    return rows;
  };
  const auto equipment = [](const std::string& slot0Items) {
    std::string rows = slot0Items;
    for (int slot = 1; slot < 4; ++slot)
      for (int item = 0; item < 5; ++item)
        rows +=
            "0," + std::to_string(slot) + "," + std::to_string(item) + "," + std::to_string(item) + ",1,p,0,1,0,n\n";
    return rows;
  };
  const auto skills = [](const std::string& skill0Rows) {
    std::string rows = skill0Rows;
    for (int skill = 1; skill < 10; ++skill) rows += "0," + std::to_string(skill) + ",1,1,1,1\n";
    return rows;
  };
  const std::string fiveGrades = "0,0,0,0,1,p,0,1,0,n\n0,0,1,1,1,p,0,1,0,n\n0,0,2,2,1,p,0,1,0,n\n0,0,3,3,1,p,0,1,0,n\n";
  const BadRows cases[] = {
      {"Wave", waves(2, 1000), "no rows for wave 1 (every wave 1-1000 needs at least one)"},
      {"Wave", waves(1, 1), "no rows for wave 2-1000"},
      {"Wave", waves(1, 4) + waves(6, 999), "no rows for wave 5, 1000"},
      {"Equipment", equipment(fiveGrades), "slot 0 has no item of grade 4"},
      {"Equipment", equipment(fiveGrades + "0,0,4,4,1,p,0,1,0,n\n0,0,4,4,1,p,0,1,0,n\n"), "slot 0: item 4 twice"},
      {"Equipment", equipment(fiveGrades + "0,0,6,4,1,p,0,1,0,n\n"), "slot 0: no item 4 between 3 and 6"},
      {"Equipment",
       equipment(
           "0,0,1,0,1,p,0,1,0,n\n0,0,2,1,1,p,0,1,0,n\n0,0,3,2,1,p,0,1,0,n\n0,0,4,3,1,p,0,1,0,n\n0,0,5,4,1,p,0,1,0,n\n"),
       "slot 0 has no item 0"},
      {"Skill_Upgrade", skills("0,0,1,1,1,1\n0,0,3,1,1,1\n"), "skill 0 has no row for level 2 of 1-3"},
      {"Skill_Upgrade", skills("0,0,0,1,1,1\n"), "skill 0 has no levels"},
      {"Skill_Upgrade", skills(""), "skill 0 has no levels"},
      {"Fairy", "0,0,0,1,h,s,0\n1,1,0,1,a,s,0\n2,0,2,1,h,s,0\n",
       "row 2: nFairyIndex 2 where its family's fairy 1 belongs"},
      {"Fairy", "0,0,0,1,h,s,0\n", "no attacker fairy"},
      {"Fairy_Upgrade", "0,1,0,1,1,1\n1,1,0,3,1,1\n", "row 1: level 3 without level 2 of the same fairy"},
      {"Fairy_Upgrade", "0,1,0,0,1,1\n", "row 0: level 0 is below 1"},
      {"Story", "0,1,a,0\n", "no pages for scenario 0"},
      {"PlayReward", "0,60,11,1\n", "row 0: unknown eRewardType 11"},
      {"PlayReward", "0,60,-1,1\n", "row 0: unknown eRewardType -1"},
  };
  ExpectOneErrorEach(cases);
}

TEST(DataTablesChecks, KindsAtBothEndsAreAccepted) {
  for (const char* kind : {"-1", "23"}) {
    tabletest::TableSet set = tabletest::TableSet::Fixtures();
    set.SetRows("Monster", MonsterRows(kind));
    DataTables t;
    EXPECT_TRUE(t.LocalDataRead(set.Loader()).ok()) << kind;
  }
}

TEST(DataTablesChecks, TotalGoldTargetsKeepTheirSizePast32Bits) {
  for (const auto& [stored, target] : {std::pair<int32_t, int64_t>{214748, 2147480000},
                                       {214749, 2147490000},
                                       {2147483647, int64_t{2147483647} * 10000}}) {
    tabletest::TableSet set = tabletest::TableSet::Fixtures();
    std::string rows;
    for (int c = 0; c < 16; ++c)
      rows += "0," + std::to_string(c) + ",0,0,1,1,a,b," + (c == 11 ? std::to_string(stored) : "1") + "\n";
    set.SetRows("Achievement", rows);
    DataTables t;
    const data::TableLoadResult r = t.LocalDataRead(set.Loader());
    EXPECT_TRUE(r.ok()) << r.ToString();
    EXPECT_EQ(t.m_vAchievementData.at(DefineEnum::AchievementConditionType::GetTotalGold)->nRewardConditionCountMax,
              target);
  }
}

TEST(DataTablesChecks, RuneLevelsMustRunFromOneWithoutGapsOrRepeats) {
  const std::string full = "0,0,1,1,1\n0,1,1,1,1\n0,2,1,1,1\n0,3,1,1,1\n0,4,1,1,1\n";
  const BadRows cases[] = {
      {"Rune", full + "0,2,0,5,1\n", "level 0 is below 1"},
      {"Rune", full + "0,2,1,5,1\n", "rune type 2 has level 1 twice"},
      {"Rune", full + "0,3,3,5,1\n", "rune type 3 needs levels 1 to n without a gap"},
      {"Rune", "0,0,1,1,1\n0,1,1,1,1\n0,2,1,1,1\n0,3,1,1,1\n", "rune type 4 needs levels"},
  };
  ExpectOneErrorEach(cases);
  // The first of a repeated level is kept.
  tabletest::TableSet set = tabletest::TableSet::Fixtures();
  set.SetRows("Rune", full + "0,2,1,5,1\n");
  DataTables t;
  t.LocalDataRead(set.Loader());
  EXPECT_EQ(t.m_vRuneEscapeDataList.at(0).nCost, 1);
}

}  // namespace
