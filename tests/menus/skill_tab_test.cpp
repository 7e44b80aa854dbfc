// The skill tab: one row per skill in its locked, unlocked and completed looks, the unlock
// refresh with its new-mark, the gold look and the upgrade.
#include <algorithm>
#include <string>

#include "framework/lists/list_manager.h"
#include "menu_fixture.h"

namespace menutest {
namespace {

using DefineEnum::ListViewType;

// Drives the skill rows in the battle scene and compares what they draw with the data behind them.
// Tests write a level, an unlock flag or gold straight into dm, make the rows redraw through
// SetSkillCellInfo or ListManager's UpgradeAllCell, and then read back sprites, labels and the
// service calls recorded in log. Levels count from zero: a skill is complete at Last(i) - 1, and
// its label shows the level plus one. Writing must come before redrawing, and log is cleared just
// before the action whose calls are counted.
TEST(SkillFiguresTest, TheFreezeShowsAFractionTheOthersAWholeNumber) {
  EXPECT_EQ(engine::ui::FormatList("{0}", {menus::ShownSkillAbility(7, 2.5f)}), "2.5");
  EXPECT_EQ(engine::ui::FormatList("{0}", {menus::ShownSkillAbility(3, 2.5f)}), "2");
  // 2.99 tells cutting from rounding: the whole-number skills cut toward zero and show 2, where
  // rounding would give 3.
  EXPECT_EQ(engine::ui::FormatList("{0}", {menus::ShownSkillAbility(0, 2.99f)}), "2");
}

class SkillTabTest : public MenuTest {
 protected:
  DefineStruct::HeroSkillData& Skill(size_t i) const { return *dm->m_vHeroSkillData[i]; }
  // One past the highest level. With SkillUpgradeMax at 100 the skill is complete at level 99, so
  // a test of the last tap starts from 98.
  int32_t Last(size_t i) const { return dm->SkillUpgradeMax[i]; }
  static bool Shown(const engine::Handle<engine::GameObject>& g) { return g && g->activeInHierarchy(); }
  // Reads the button's own active flag, so the answer also holds in tests that never open the
  // skill tab.
  static bool ButtonShown(const SkillCellObject* row) { return row->UpgradeButton->gameObject()->activeSelf(); }
  // Stat levels high enough to unlock every skill, and the skills' values read again.
  void UnlockEverySkill() {
    dm->m_nHeroAttLevel = dm->m_nHeroSwordLevel = dm->m_nHeroHpLevel = dm->m_nHeroDefLevel = 500;
    dm->m_nHeroCriticalLevel = dm->m_nHeroRecoveryLevel = 500;
    // A test that sets nSkillLevel by hand does so before this call, so that the nSkillUpCost it
    // reads afterwards belongs to that level.
    dm->SetSkillInitialize();
  }
  void OpenSkillTab() { ASSERT_TRUE(Press("UIRoot/Hud/Tabs/SkillTab")); }
  engine::GameObject* NewMark() const { return dm->NewButtonObject[DefineEnum::ToInt(DefineEnum::GameNewButtonUIType::SKILL)].get(); }
};

TEST_F(SkillTabTest, EachTabOpensOnItsFirstRowAtTheTopOfItsView) {
  StartMenus();
  dm->m_nLastPlayWave = 30;
  Frames(2);
  for (const auto& [tab, panel] : {std::pair{"SkillTab", kSkillPanel}, std::pair{"CharacterTab", kCharacterPanel}}) {
    ASSERT_TRUE(Press(std::string("UIRoot/Hud/Tabs/") + tab));
    Frames(2);
    engine::GameObject* first = engine::ui::UiTestDriver::Find(panel)->GetChild(0);
    const auto row = engine::ui::UiTestDriver::RectOf(first->Path());
    // The backdrop hangs beside the panel, so the panel's last path part is cut off first: "A/B"
    // becomes "A/Background/Backdrop".
    const std::string backdrop = std::string(panel).substr(0, std::string(panel).rfind('/')) + "/Background/Backdrop";
    const auto view = engine::ui::UiTestDriver::RectOf(backdrop);
    ASSERT_TRUE(row && view) << tab;
    // y + h is a rect's upper edge here. The two checks bracket the row's top: with the view's top
    // at 500, a row top above 480 and up to 500.5 passes.
    EXPECT_LE(row->y + row->h, view->y + view->h + 0.5f) << tab << ": the first row's top is in view";
    EXPECT_GT(row->y + row->h, view->y + view->h - 20.f) << tab << ": and at the view's top";
  }
}

TEST_F(SkillTabTest, TenRowsInTheirStatesLooks) {
  StartMenus();
  const std::vector<SkillCellObject*> rows = SkillRows();
  ASSERT_EQ(rows.size(), 10u);
  SkillCellObject* row = rows[1];
  EXPECT_EQ(Picture(row->SkillSprite), "skill2");

  // The flag is written by hand, so stat levels play no part, and SetSkillCellInfo makes the row
  // take it up.
  Skill(1).bSkillUnlockStateFlag = false;
  row->SetSkillCellInfo(dm->m_vHeroSkillData[1], dm->vHeroSkillInfo[1]);
  EXPECT_TRUE(row->UnlockSprite->activeSelf());
  EXPECT_FALSE(ButtonShown(row));
  EXPECT_EQ(Text(row->AbilityPlusLabel), "");
  EXPECT_EQ(Text(row->UnlockLabel), engine::ui::Format("Unlocks at Attack Lv.{0}", dm->vHeroSkillInfo[1].nSkillUnlockCondition));

  Skill(1).bSkillUnlockStateFlag = true;
  row->SetSkillCellInfo(dm->m_vHeroSkillData[1], dm->vHeroSkillInfo[1]);
  EXPECT_FALSE(row->UnlockSprite->activeSelf());
  EXPECT_TRUE(ButtonShown(row));
  // Searching backwards from position 0 can match at the very start and nowhere else, so a result
  // of 0 means the text begins with the arrow.
  EXPECT_EQ(Text(row->AbilityPlusLabel).rfind("\u25B6", 0), 0u) << Text(row->AbilityPlusLabel);
  EXPECT_EQ(Text(row->LevelLabel), "LV." + std::to_string(Skill(1).nSkillLevel + 1));

  Skill(1).nSkillLevel = Last(1) - 1;
  dm->SetSkillInitialize();
  row->SetSkillCellInfo(dm->m_vHeroSkillData[1], dm->vHeroSkillInfo[1]);
  EXPECT_TRUE(row->m_bUpgradeComplete);
  EXPECT_TRUE(row->LevelUpCompleteSprite->activeSelf());
  EXPECT_FALSE(row->UnlockSprite->activeSelf());
  EXPECT_FALSE(ButtonShown(row));
  EXPECT_EQ(Text(row->LevelUpCompleteLabel), "Max Level");
  // Completed is final: a lower level read later does not bring the button back.
  Skill(1).nSkillLevel = 0;
  row->SetSkillCellInfo(dm->m_vHeroSkillData[1], dm->vHeroSkillInfo[1]);
  EXPECT_FALSE(ButtonShown(row));
}

TEST_F(SkillTabTest, TheTapToTheLastLevelCompletesAtOnceAndLaterTapsAndHoldsCostNothing) {
  StartMenus();
  dm->m_nLastPlayWave = 30;
  // Two below SkillUpgradeMax, so a single tap reaches the last level.
  Skill(0).nSkillLevel = Last(0) - 2;
  UnlockEverySkill();
  OpenSkillTab();
  SkillCellObject* row = SkillRows()[0];
  // Exactly the cost: the button must already look affordable at equality, and the tap must leave
  // 0 gold.
  dm->m_nGold = Skill(0).nSkillUpCost;
  ListManager::GetInstance()->UpgradeAllCell(ListViewType::SkillGoldCheck);
  EXPECT_EQ(Picture(row->UpgradeButtonSprite), "ui_6") << "gold equal to the cost";
  log->calls.clear();
  ASSERT_TRUE(Press(row->gameObject()->Path() + "/UpgradeButton"));
  EXPECT_EQ(dm->m_nGold, 0);
  EXPECT_EQ(Skill(0).nSkillLevel, Last(0) - 1);
  EXPECT_TRUE(row->m_bUpgradeComplete);
  EXPECT_TRUE(row->LevelUpCompleteSprite->activeSelf());
  EXPECT_FALSE(ButtonShown(row));
  EXPECT_EQ(Count("UIEffect 36"), 1);
  EXPECT_EQ(Count("PlaySound 20"), 1);
  EXPECT_EQ(Count("PlaySound 25"), 0) << "no level-up sound at the last level";
  EXPECT_EQ(Count("PlayEffect 48"), 0);

  // Ample gold, so a refusal cannot be put down to a lack of it. The direct call goes past the
  // hidden button and tests the row's own check.
  dm->m_nGold = 1'000'000'000;
  row->SkillUpgrade();
  EXPECT_EQ(dm->m_nGold, 1'000'000'000);
  // The button is hidden; its hold-to-repeat still asks the row, which refuses.
  auto* hold = row->UpgradeButton->gameObject()->GetComponent<SkillUpButtonAnim>();
  ASSERT_NE(hold, nullptr);
  // Shown again by hand so that the hold has a button to press. What is under test is the row's
  // refusal, not the hiding.
  row->UpgradeButton->gameObject()->SetActive(true);
  engine::ui::UiTestDriver ui(*eng);
  ASSERT_TRUE(ui.Hold(row->gameObject()->Path() + "/UpgradeButton", 120));
  EXPECT_EQ(dm->m_nGold, 1'000'000'000);
  EXPECT_EQ(Skill(0).nSkillLevel, Last(0) - 1);
}

TEST_F(SkillTabTest, AnUpgradeBelowTheLastLevelShowsTheNextCostAndPlaysTheLevelUp) {
  StartMenus();
  dm->m_nLastPlayWave = 30;
  UnlockEverySkill();
  OpenSkillTab();
  SkillCellObject* row = SkillRows()[2];
  const int32_t cost = Skill(2).nSkillUpCost;
  dm->m_nGold = cost - 1;
  ListManager::GetInstance()->UpgradeAllCell(ListViewType::SkillGoldCheck);
  EXPECT_EQ(Picture(row->UpgradeButtonSprite), "buttonpress");
  EXPECT_EQ(row->UpgradeButton->normalSprite(), "buttonpress");
  // Called on the row directly, so the refusal one gold short has to come from SkillUpgrade and
  // not from the button.
  row->SkillUpgrade();
  EXPECT_EQ(Skill(2).nSkillLevel, 0) << "one gold short";
  dm->m_nGold = cost;
  log->calls.clear();
  row->SkillUpgrade();
  EXPECT_EQ(Skill(2).nSkillLevel, 1);
  EXPECT_EQ(dm->m_nGold, 0);
  EXPECT_EQ(Text(row->LevelLabel), "LV.2");
  EXPECT_EQ(Text(row->UpgradeButtonLabel), engine::ui::Format("{0:#,##0}", Skill(2).nSkillUpCost));
  EXPECT_EQ(Count("HudEffect 49"), 1);
  EXPECT_EQ(Count("PlayEffect 48"), 1);
  EXPECT_EQ(Count("PlaySound 25"), 1);
  // The payment left 0 gold, so the button now looks unaffordable unless the next level is free.
  EXPECT_EQ(Picture(row->UpgradeButtonSprite), Skill(2).nSkillUpCost > 0 ? "buttonpress" : "ui_6");
}

TEST_F(SkillTabTest, AnUnlockWhileAnotherTabShowsWaitsForTheTabAndSetsTheNewMarkOnce) {
  StartMenus();
  dm->m_nLastPlayWave = 30;
  SkillCellObject* row = SkillRows()[3];
  Skill(3).bSkillUnlockStateFlag = false;
  row->SetSkillCellInfo(dm->m_vHeroSkillData[3], dm->vHeroSkillInfo[3]);
  ASSERT_TRUE(row->UnlockSprite->activeSelf());
  dm->m_nGold = 1'000'000'000;

  dm->setSkillUpCheckCommonMethod(3);
  ListManager::GetInstance()->UpgradeAllCell(ListViewType::SkillUnlockCheck);
  EXPECT_TRUE(row->UnlockSprite->activeSelf()) << "the character tab is shown";
  ASSERT_NE(NewMark(), nullptr);
  // Switched off so that a mark seen after the tab opens must come from that redraw and not from
  // the unlock before it.
  NewMark()->SetActive(false);

  OpenSkillTab();
  EXPECT_FALSE(row->UnlockSprite->activeSelf());
  EXPECT_TRUE(ButtonShown(row));
  EXPECT_TRUE(row->m_bUnlockFlag);
  EXPECT_TRUE(NewMark()->activeSelf()) << "the first redraw of the unlocked skill sets the mark";
  NewMark()->SetActive(false);
  ListManager::GetInstance()->UpgradeAllCell(ListViewType::SkillUnlockCheck);
  EXPECT_FALSE(NewMark()->activeSelf()) << "later redraws leave it";
}

TEST_F(SkillTabTest, ATapForALevelTheTableLacksKeepsTheGold) {
  StartMenus();
  UnlockEverySkill();
  SkillCellObject* row = SkillRows()[4];
  row->SetSkillCellInfo(dm->m_vHeroSkillData[4], dm->vHeroSkillInfo[4]);
  // The level the next tap would ask for.
  const int32_t level = Skill(4).nSkillLevel + 1;
  auto& table = dm->vHeroSkillUpgradeInfo;
  // Cut after the row was drawn. Just the one table row for skill 4's next level goes, so the
  // current look stands and it is the upgrade's own lookup that fails.
  table.erase(std::remove_if(table.begin(), table.end(),
                             [&](const auto& r) { return r.nSkillIndex == 4 && r.nSkillLevel == level; }),
              table.end());
  dm->m_nGold = 1'000'000'000;
  log->calls.clear();
  row->SkillUpgrade();
  EXPECT_EQ(dm->m_nGold, 1'000'000'000);
  EXPECT_FALSE(row->m_bUpgradeComplete);
  EXPECT_TRUE(ButtonShown(row));
  // No sound or effect either: the upgrade gives up before it makes a recorded call.
  EXPECT_TRUE(log->calls.empty());
}

}  // namespace
}  // namespace menutest
