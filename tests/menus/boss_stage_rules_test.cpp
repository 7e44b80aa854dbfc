// The boss stage list's rules apart from its widgets, and the result's rewards and records.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "menus/boss/boss_rewards.h"
#include "menus/boss/boss_stage_rules.h"

namespace {

using menus::BossStageRow;

std::vector<std::pair<int32_t, bool>> Rows(int32_t wave, int32_t tableRows) {
  std::vector<std::pair<int32_t, bool>> out;
  for (const BossStageRow& r : menus::BossStageRows(wave, tableRows)) out.emplace_back(r.stage, r.locked);
  return out;
}

TEST(BossStageRules, RowsFromTheNextLockedStageDownToStageOne) {
  using R = std::vector<std::pair<int32_t, bool>>;
  EXPECT_EQ(Rows(21, 41), (R{{2, true}, {1, false}}));
  EXPECT_EQ(Rows(100, 41), (R{{2, true}, {1, false}}));
  EXPECT_EQ(Rows(101, 41), (R{{3, true}, {2, false}, {1, false}}));
  EXPECT_EQ(Rows(4000, 41).front(), (std::pair<int32_t, bool>{41, true}));
  // Past the table's end only stages with a row are listed, the last one open.
  for (const int32_t wave : {4001, 4100, 4101, 9999}) {
    SCOPED_TRACE(wave);
    const R rows = Rows(wave, 41);
    ASSERT_EQ(rows.size(), 41u);
    EXPECT_EQ(rows.front(), (std::pair<int32_t, bool>{41, false}));
    EXPECT_EQ(rows.back(), (std::pair<int32_t, bool>{1, false}));
  }
}

TEST(BossStageRules, StarsPicturesAndFit) {
  struct StarCase {
    int32_t bestStep;
    std::array<std::string, 3> stars;
  };
  const std::vector<StarCase> stars = {
      {3, {"ui_boss_26", "ui_boss_26", "ui_boss_26"}}, {4, {"ui_boss_27", "", ""}},
      {8, {"ui_boss_27", "", ""}},                     {9, {"ui_boss_27", "ui_boss_27", ""}},
      {18, {"ui_boss_27", "ui_boss_27", ""}},          {19, {"ui_boss_28", "ui_boss_28", "ui_boss_28"}},
  };
  for (const StarCase& c : stars) EXPECT_EQ(menus::BossStageStars(c.bestStep + 1), c.stars) << c.bestStep;

  EXPECT_EQ(menus::BossPictureName(10), "bossSprite10");
  EXPECT_EQ(menus::BossPictureName(20), "bossSprite10");
  EXPECT_EQ(menus::BossPictureName(11), "bossSprite1");
  EXPECT_EQ(menus::BossPictureName(7), "bossSprite7");

  // Wider than tall: by the frame's height less 0.05; taller: by its width less 0.05, and as
  // that leaves it higher than the frame, once more down to the frame's height. Products are
  // truncated, so a pixel either way is the float's.
  const menus::PictureSize wide = menus::FitBossPicture({200, 160}, {170, 150});
  EXPECT_NEAR(wide.width, 177, 1);  // s = 150 / 160 - 0.05 = 0.8875
  EXPECT_NEAR(wide.height, 142, 1);
  const menus::PictureSize tall = menus::FitBossPicture({100, 250}, {170, 150});
  EXPECT_NEAR(tall.height, 150, 1);  // 1.65 x 250 = 412, then x 150 / 412
  EXPECT_NEAR(tall.width, 59, 1);
  const menus::PictureSize none = menus::FitBossPicture({0, 0}, {170, 150});
  EXPECT_EQ(none.width, 0);
}

// Rolls handed out in order; each is checked against the range it was drawn from.
class ScriptedRolls {
 public:
  explicit ScriptedRolls(std::deque<int32_t> values) : m_values(std::move(values)) {}
  menus::BossRoll Roll() {
    return [this](int32_t min, int32_t maxExclusive) {
      ranges.emplace_back(min, maxExclusive);
      const int32_t v = m_values.empty() ? min : m_values.front();
      if (!m_values.empty()) m_values.pop_front();
      return v;
    };
  }
  std::vector<std::pair<int32_t, int32_t>> ranges;

 private:
  std::deque<int32_t> m_values;
};

DefineStruct::WorldBossMonsterInfo Stage() {
  DefineStruct::WorldBossMonsterInfo s;
  s.WeaponMaterial = {10, 10};
  s.ArmorMaterial = {3, 3};
  s.ShieldMaterial = {0, 0};
  s.HelmetMaterial = {1, 5};
  s.SRune = s.CRune = s.ERune = s.ARune = s.HRune = {0, 0};
  s.Gold = {100, 200};
  s.MagicStone = {20, 30};  // 20 % for 30 stones
  return s;
}

TEST(BossRewards, RangedRewardsTakeTheStepBonusAndTheInclusiveRange) {
  EXPECT_EQ(menus::StepBonusReward(0, 0.5f), 0);
  EXPECT_EQ(menus::StepBonusReward(10, 0.5f), 15);
  EXPECT_EQ(menus::StepBonusReward(3, 0.5f), 4);  // floor of 1.5
  EXPECT_EQ(menus::StepBonusReward(7, 0.f), 7);

  ScriptedRolls rolls({10, 3, 0, 5, 0, 0, 0, 0, 0, 150});
  const menus::BossResult r = menus::DecideBossResult(Stage(), {}, 500, 4, 0.5f, rolls.Roll());
  EXPECT_EQ(r.rewards[0], 15);
  EXPECT_EQ(r.rewards[1], 4);
  EXPECT_EQ(r.rewards[2], 0);
  EXPECT_EQ(r.rewards[3], 7);
  EXPECT_EQ(r.rewards[menus::kBossGoldReward], 225);
  ASSERT_GE(rolls.ranges.size(), 10u);
  EXPECT_EQ(rolls.ranges[0], (std::pair{10, 11}));  // Max + 1: the top is reachable
  EXPECT_EQ(rolls.ranges[3], (std::pair{1, 6}));
  EXPECT_EQ(rolls.ranges[9], (std::pair{100, 201}));
}

TEST(BossRewards, MagicStonesAndRecords) {
  // The first result of a stage, even a lost fight: Max, and the flag; no stone roll.
  ScriptedRolls first({});
  const menus::BossResult a = menus::DecideBossResult(Stage(), {}, 0, 0, 0.f, first.Roll());
  EXPECT_EQ(a.rewards[menus::kBossStoneReward], 30);
  EXPECT_TRUE(a.records.bStageClearFlag);
  EXPECT_EQ(first.ranges.size(), 10u);

  DefineStruct::WorldBossStageData seen{1000, 6, true};
  struct Case {
    int32_t stoneRoll;
    int32_t stones;
  };
  for (const Case& c : {Case{19, 30}, Case{20, 0}, Case{99, 0}, Case{0, 30}}) {
    std::deque<int32_t> values(10, 0);
    values.push_back(c.stoneRoll);
    ScriptedRolls rolls(values);
    const menus::BossResult r = menus::DecideBossResult(Stage(), seen, 1000, 3, 0.f, rolls.Roll());
    EXPECT_EQ(r.rewards[menus::kBossStoneReward], c.stones) << c.stoneRoll;
    EXPECT_EQ(rolls.ranges.back(), (std::pair{0, 100}));
    // An equal score is no record; a lower step keeps the best step.
    EXPECT_FALSE(r.newRecord);
    EXPECT_EQ(r.records.nBestScore, 1000);
    EXPECT_EQ(r.records.nBestStep, 6);
  }
  ScriptedRolls more({});
  const menus::BossResult better = menus::DecideBossResult(Stage(), seen, 1001, 7, 0.f, more.Roll());
  EXPECT_TRUE(better.newRecord);
  EXPECT_EQ(better.prevBestScore, 1000);
  EXPECT_EQ(better.records.nBestScore, 1001);
  EXPECT_EQ(better.records.nBestStep, 7);
}

}  // namespace
