// The row-list registry: which kinds refresh under which tab, replacement, achievement
// marks, and rows that are gone.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "framework/lists/list_manager.h"
#include "game_state_fixture.h"

namespace {

using DefineEnum::ActiveTabType;
using DefineEnum::ListViewType;

// A row that takes both kinds of refresh and writes what it received into a shared log.
class RowProbe : public CellBase, public IFairyCell {
 public:
  // The log belongs to the fixture and is not owned here. Rows that share one vector leave their
  // entries in the order they were refreshed, which is what the order checks rely on.
  RowProbe(std::string name, std::vector<std::string>* log) : m_name(std::move(name)), m_log(log) {}
  // The suffix is the refresh type the registry passed in: "r0:update1" means row r0 got
  // UpdateData(1), while "r0:cell" means it got CellUpdate().
  void UpdateData(int32_t refreshType) override { m_log->push_back(m_name + ":update" + std::to_string(refreshType)); }
  void CellUpdate() override { m_log->push_back(m_name + ":cell"); }

 private:
  std::string m_name;
  std::vector<std::string>* m_log;
};

// Drives the shared registry through lm. A test registers rows, sets dm's active tab, asks for a
// refresh, then compares either the log (probe rows) or the row flags (achievement rows) with what
// it expects.
class ListManagerTest : public fwtest::GameStateTest {
 public:
  void SetUp() override {
    fwtest::GameStateTest::SetUp();
    lm = ListManager::GetInstance().get();
    // The registry is reached through GetInstance(), so lists registered by an earlier test in the
    // same process could still be there.
    lm->ClearList();
  }
  void TearDown() override {
    // Done before the base fixture goes down: the registered rows hold a pointer to this fixture's
    // log and must not stay reachable through the registry.
    lm->ClearList();
    fwtest::GameStateTest::TearDown();
  }

  // Names are the prefix plus the index, so Rows("s", 3) yields s0, s1 and s2 in that order.
  std::shared_ptr<ListManager::RowList> Rows(const std::string& prefix, int count) {
    auto list = std::make_shared<ListManager::RowList>();
    for (int i = 0; i < count; ++i) list->push_back(Row(prefix + std::to_string(i)));
    return list;
  }
  // The returned handle only refers to the object. A list can therefore hold an entry whose object
  // has been destroyed, which RowsThatAreGoneOrHaveNoCellAreSkipped depends on.
  engine::Handle<engine::GameObject> Row(const std::string& name) {
    engine::GameObject* obj = engine::GameObject::Create(name);
    obj->AddComponent<RowProbe>(name, &log);
    return engine::MakeHandle(obj);
  }
  std::shared_ptr<ListManager::AchievementList> AchievementRows(int count) {
    auto list = std::make_shared<ListManager::AchievementList>();
    for (int i = 0; i < count; ++i)
      list->push_back(engine::MakeHandle(engine::GameObject::Create("a")->AddComponent<AchievementCellBase>()));
    return list;
  }
  // Copies the flags in list order, so one comparison shows the rows that were marked and also
  // those that had to stay unmarked.
  static std::vector<bool> Marks(const ListManager::AchievementList& rows) {
    std::vector<bool> out;
    for (const auto& r : rows) out.push_back(r->m_bRefreshFlag);
    return out;
  }

  ListManager* lm = nullptr;
  std::vector<std::string> log;
};

// Each kind is tried under all six tabs, so the table also fixes where nothing may happen.
// CharacterStatTab, for example, has up1 at index 1 only: UpdateData(1) under tab 1, silence
// elsewhere. The fairy kinds refresh whatever the tab, and the achievement kinds and Rune never
// refresh through UpgradeAllCell.
TEST_F(ListManagerTest, EachKindRefreshesOnlyUnderTheTabsItAllows) {
  // What one registered row receives for a kind, by the tab on screen (Story, Character,
  // Skill, Equipment, Store, Achievement).
  struct Case {
    ListViewType kind;
    // Indexed by the numeric value of ActiveTabType, so the order of the entries must match the
    // enum's values 0 to 5.
    std::vector<std::string> byTab[6];
  };
  const std::vector<std::string> none, cell{"r0:cell"}, up0{"r0:update0"}, up1{"r0:update1"};
  const Case cases[] = {
      {ListViewType::FairyAttacker, {cell, cell, cell, cell, cell, cell}},
      {ListViewType::FairyHealer, {cell, cell, cell, cell, cell, cell}},
      {ListViewType::CharacterStatTab, {none, up1, none, none, none, none}},
      {ListViewType::CharacterStatTabGoldCheck, {none, up0, none, none, none, none}},
      {ListViewType::SkillGoldCheck, {none, none, up0, none, none, none}},
      {ListViewType::SkillUnlockCheck, {none, none, up1, none, none, none}},
      {ListViewType::EquipmentAll, {none, none, none, up0, none, none}},
      {ListViewType::EquipmentItemRefresh, {none, none, none, up1, none, none}},
      {ListViewType::AchievementRefresh, {none, none, none, none, none, none}},
      {ListViewType::AchievementSolo, {none, none, none, none, none, none}},
      {ListViewType::Rune, {none, none, none, none, none, none}},
  };
  for (const Case& c : cases) {
    // Leaves the kind under test as the only one registered, so an entry in the log can't come
    // from an earlier case.
    lm->ClearList();
    lm->addList(c.kind, Rows("r", 1));
    for (int tab = 0; tab < 6; ++tab) {
      dm->m_eActiveTabType = static_cast<ActiveTabType>(tab);
      // Emptied for each tab; otherwise the entries of tab 0 would still be there when tab 1 is
      // compared.
      log.clear();
      lm->UpgradeAllCell(c.kind);
      EXPECT_EQ(log, c.byTab[tab]) << "kind " << static_cast<int>(c.kind) << " tab " << tab;
    }
  }
}

TEST_F(ListManagerTest, RowsRefreshInListOrderAndAKindWithoutAListIsIgnored) {
  // The tab is the one SkillGoldCheck needs, so the empty log below is due to the missing list and
  // not to the tab.
  dm->m_eActiveTabType = ActiveTabType::Skill;
  lm->UpgradeAllCell(ListViewType::SkillGoldCheck);
  EXPECT_TRUE(log.empty());
  lm->addList(ListViewType::SkillGoldCheck, Rows("s", 3));
  lm->UpgradeAllCell(ListViewType::SkillGoldCheck);
  EXPECT_EQ(log, (std::vector<std::string>{"s0:update0", "s1:update0", "s2:update0"}));
}

// One list is registered under two kinds, then replaced under the first only. The refreshes give
// b0:update1 from the new list and a0:update0 from the old one, so replacing affects a single
// kind.
TEST_F(ListManagerTest, ASecondListReplacesTheFirstAndTheSharingKindKeepsItsOwn) {
  dm->m_eActiveTabType = ActiveTabType::Character;
  const auto first = Rows("a", 1);
  lm->addList(ListViewType::CharacterStatTab, first);
  lm->addList(ListViewType::CharacterStatTabGoldCheck, first);
  lm->addList(ListViewType::CharacterStatTab, Rows("b", 1));
  lm->UpgradeAllCell(ListViewType::CharacterStatTab);
  lm->UpgradeAllCell(ListViewType::CharacterStatTabGoldCheck);
  EXPECT_EQ(log, (std::vector<std::string>{"b0:update1", "a0:update0"}));

  // The registry shares the tab's list: rows the tab adds later are refreshed too.
  first->push_back(Row("a1"));
  log.clear();
  lm->UpgradeAllCell(ListViewType::CharacterStatTabGoldCheck);
  EXPECT_EQ(log, (std::vector<std::string>{"a0:update0", "a1:update0"}));
}

TEST_F(ListManagerTest, RowsThatAreGoneOrHaveNoCellAreSkipped) {
  dm->m_eActiveTabType = ActiveTabType::Equipment;
  auto rows = Rows("e", 3);
  rows->push_back(engine::MakeHandle(engine::GameObject::Create("plain")));
  lm->addList(ListViewType::EquipmentAll, rows);
  // The same rows go under a second kind so that both ways of refreshing, UpdateData and
  // CellUpdate, meet the destroyed row and the one without a probe.
  lm->addList(ListViewType::FairyHealer, rows);
  // Only the object goes: the list keeps all four entries, and the registry has to step over e1
  // and "plain" while still reaching e2 behind the gap.
  engine::GameObject::Destroy((*rows)[1].get());
  Frames(1);
  lm->UpgradeAllCell(ListViewType::EquipmentAll);
  lm->UpgradeAllCell(ListViewType::FairyHealer);
  EXPECT_EQ(log, (std::vector<std::string>{"e0:update0", "e2:update0", "e0:cell", "e2:cell"}));
}

// For AchievementSolo the second argument is a row index: 3 marks the fourth of five rows, and 5
// and -1 fall outside 0 to 4 and change nothing.
TEST_F(ListManagerTest, AchievementMarksOneRowByConditionOrEveryRow) {
  const auto solo = AchievementRows(5);
  lm->addList(ListViewType::AchievementSolo, AchievementRows(2));
  lm->addList(ListViewType::AchievementSolo, solo);  // replaces the earlier list
  lm->UpgradeAllCellAchievement(ListViewType::AchievementSolo, 3);
  lm->UpgradeAllCellAchievement(ListViewType::AchievementSolo, 5);   // no such row
  lm->UpgradeAllCellAchievement(ListViewType::AchievementSolo, -1);  // no such row
  EXPECT_EQ(Marks(*solo), (std::vector<bool>{false, false, false, true, false}));

  const auto all = AchievementRows(3);
  lm->addList(ListViewType::AchievementRefresh, all);
  // 0 would be a valid index, so three marked rows show that this kind does not use the argument
  // to pick a row.
  lm->UpgradeAllCellAchievement(ListViewType::AchievementRefresh, 0);
  EXPECT_EQ(Marks(*all), (std::vector<bool>{true, true, true}));

  // Another kind marks nothing, even one registered with achievement rows.
  const auto other = AchievementRows(2);
  lm->addList(ListViewType::Rune, other);
  lm->UpgradeAllCellAchievement(ListViewType::Rune, 0);
  EXPECT_EQ(Marks(*other), (std::vector<bool>{false, false}));
}

// Ordinary and achievement lists are looked up by separate calls, FindList and
// FindAchievementList. Deleting one kind leaves the others: after FairyHealer is deleted,
// FairyAttacker still logs g0:cell.
TEST_F(ListManagerTest, DeleteAndClearEmptyTheRegistryThatHoldsTheKind) {
  const auto achievements = AchievementRows(1);
  lm->addList(ListViewType::AchievementRefresh, achievements);
  lm->addList(ListViewType::FairyHealer, Rows("f", 1));
  lm->addList(ListViewType::FairyAttacker, Rows("g", 1));

  lm->deleteList(ListViewType::AchievementRefresh);
  lm->deleteList(ListViewType::FairyHealer);
  lm->deleteList(ListViewType::SkillGoldCheck);  // nothing registered
  EXPECT_EQ(lm->FindAchievementList(ListViewType::AchievementRefresh), nullptr);
  EXPECT_EQ(lm->FindList(ListViewType::FairyHealer), nullptr);
  lm->UpgradeAllCell(ListViewType::FairyHealer);
  lm->UpgradeAllCell(ListViewType::FairyAttacker);
  EXPECT_EQ(log, (std::vector<std::string>{"g0:cell"}));

  // Registered again so that ClearList has both sorts of list to remove, the FairyAttacker rows
  // and these.
  lm->addList(ListViewType::AchievementSolo, achievements);
  lm->ClearList();
  EXPECT_EQ(lm->FindList(ListViewType::FairyAttacker), nullptr);
  EXPECT_EQ(lm->FindAchievementList(ListViewType::AchievementSolo), nullptr);
}

TEST_F(ListManagerTest, UpdateCellRefreshesOneFairyRow) {
  lm->addList(ListViewType::FairyAttacker, Rows("f", 3));
  lm->addList(ListViewType::CharacterStatTab, Rows("c", 3));
  // Puts the tab where CharacterStatTab rows do refresh, so that the silence of the last
  // UpdateCell call comes from the kind itself. Index 3 is one past the three rows and is ignored.
  dm->m_eActiveTabType = ActiveTabType::Character;
  lm->UpdateCell(ListViewType::FairyAttacker, 2);
  lm->UpdateCell(ListViewType::FairyAttacker, 3);
  lm->UpdateCell(ListViewType::CharacterStatTab, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"f2:cell"}));
}

// The test calls neither deleteList nor ClearList between registering and looking up, so the list
// can only have gone through the reset.
TEST_F(ListManagerTest, TheGameStatesFullResetEmptiesTheRegistry) {
  lm->addList(ListViewType::SkillGoldCheck, Rows("s", 1));
  lm->UpgradeAllCell(ListViewType::SkillGoldCheck);  // the registry takes the game state here
  dm->DataAllReset();
  EXPECT_EQ(lm->FindList(ListViewType::SkillGoldCheck), nullptr);
}

}  // namespace
