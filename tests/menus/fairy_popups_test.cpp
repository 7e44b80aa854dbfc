// The fairy change popup from a companion row: its rows by state, buying, using and the
// upgrade popup, through the game's own templates and the real popup stack.
#include <string>

#include "menus/fairy/fairy_cell_object.h"
#include "menus/fairy/fairy_change_popup.h"
#include "menus/fairy/fairy_upgrade_popup.h"
#include "shop_fixture.h"

namespace menutest {
namespace {

using DefineEnum::FairyState;
using DefineEnum::FairyType;
using DefineEnum::PopupType;

constexpr const char* kChange = "UIRoot/PopupParent/FairyChangePopup(Clone)";
constexpr const char* kUpgrade = "UIRoot/PopupParent/FairyUpgradePopup(Clone)";

// Tests call StartShop first, then put fairy states and levels into the game data, and open the
// popup last, so that its rows are drawn from the prepared data. Popups are looked up by path and
// come back null when absent, which is why each test asserts the pointer before using it.
class FairyPopupsTest : public ShopTest {
 protected:
  // Opens the kind's popup from its companion row, as the row's button does.
  FairyChangePopup* Open(FairyType kind) {
    ScrollTo(CharacterRow(4));
    // Slot 4 of the character rows is the attack companion and slot 5 the healer. The click
    // handler is called on the component itself, so the row's button does not have to be within
    // reach here; the first test below presses the real button.
    PetCellObject* row = CharacterRow(kind == FairyType::Attaker ? 4 : 5)->GetComponent<PetCellObject>();
    row->FairyChangePopupClick();
    // The popup is searched for by path only after these frames, which give it time to come up.
    Frames(30);
    engine::GameObject* g = engine::ui::UiTestDriver::Find(kChange);
    return g ? g->GetComponent<FairyChangePopup>() : nullptr;
  }
  // Row i belongs to fairy i, the same index that Attacker(i) uses, so the two can be compared
  // directly. An index past the list throws from at().
  static FairyCellObject* Row(FairyChangePopup* popup, size_t i) {
    return popup->CellObjectList->at(i)->GetComponent<FairyCellObject>();
  }
  // An empty handle counts as not shown, so EXPECT_FALSE(Shown(...)) also passes for an unset
  // reference. activeSelf looks at the object's own flag and does not notice a hidden parent.
  static bool Shown(const engine::Handle<engine::GameObject>& g) { return g && g->activeSelf(); }
  // The same question for a label, sprite or button handle, answered by the object that carries
  // the component.
  template <class W>
  static bool Shown(const engine::Handle<W>& w) {
    return w && w->gameObject()->activeSelf();
  }
  // Brings the row into the list's view, then taps the named child on it. The result is the tap's
  // own, so callers assert it.
  bool PressRow(FairyCellObject* row, const std::string& button) {
    engine::GameObject* panel = row->gameObject()->parent();
    auto* view = panel->GetComponent<engine::ui::ScrollView>();
    // Goes back to the list's start first, so the offset does not depend on the row pressed
    // before.
    view->ResetPosition();
    // Rows lie at falling y, so the sign is turned: a row at y -316 needs an offset of 316.
    view->SetScrollOffset(-row->gameObject()->localPosition().y);
    Frames(1);
    return Tap(row->gameObject()->FindChild(button));
  }
  // Gives a reference into the live game data, so writing through it changes the state that the
  // popup reads.
  DefineStruct::FairyInfo& Attacker(size_t i) const { return *dm->vAttackerFairyInfo.at(i); }
};

// Goes through the row's own button instead of Open, so the button's link to the popup is covered
// as well.
TEST_F(FairyPopupsTest, TheCompanionRowOpensTheKindsListWithItsRowsAndIcons) {
  StartShop();
  ASSERT_TRUE(PressOnRow(CharacterRow(4), "SkinChangeButton"));
  Frames(30);
  engine::GameObject* g = engine::ui::UiTestDriver::Find(kChange);
  ASSERT_NE(g, nullptr);
  FairyChangePopup* popup = g->GetComponent<FairyChangePopup>();
  EXPECT_EQ(popup->eFairyType, FairyType::Attaker);
  EXPECT_EQ(Text(popup->TitleLabel), "Attack Fairies");
  EXPECT_EQ(Text(popup->AbilityOnLabel), "Owned effects");
  EXPECT_FLOAT_EQ(g->localPosition().y, menus::kFairyChangePopupY);
  // Six attack fairies, with indexes 0 to 5.
  ASSERT_EQ(popup->CellObjectList->size(), 6u);
  EXPECT_EQ(popup->CellObjectList->front()->name(), "FairyCellObject(Clone)");
  // The list manager must hold the very list the popup shows, not a copy; a refresh that goes
  // through the manager then reaches these rows.
  EXPECT_EQ(ListManager::GetInstance()->FindList(DefineEnum::ListViewType::FairyAttacker), popup->CellObjectList);
  // Gap 8 between rows of 150.
  EXPECT_FLOAT_EQ(popup->CellObjectList->at(1)->localPosition().y - popup->CellObjectList->at(2)->localPosition().y, 158);

  // Fairy 0 in use: no ability, its caption; the others to buy with their price.
  FairyCellObject* first = Row(popup, 0);
  EXPECT_TRUE(Shown(first->FirstFairyTextLabelObject));
  EXPECT_FALSE(Shown(first->FairySkillSprite));
  EXPECT_TRUE(Shown(first->FairyUseButtonLabel));
  EXPECT_EQ(Text(first->FairyUseButtonLabel), "In use");
  EXPECT_FALSE(Shown(first->BuyButton));
  // Picture names count from 1 while fairies count from 0: fairy 0 has fairyattack1, and fairy 1
  // has fairyattack2.
  EXPECT_EQ(Picture(first->FairySprite), "fairyattack1");
  EXPECT_EQ(first->FairySprite->width(), first->FairyBackgroundRect->width());
  FairyCellObject* second = Row(popup, 1);
  EXPECT_TRUE(Shown(second->BuyButton));
  EXPECT_FALSE(Shown(second->FairyUseButton));
  EXPECT_FALSE(Shown(second->FairyUpgradeButton));
  // This price of 50 is the one that the buying test reads from the data instead of writing it
  // out.
  EXPECT_EQ(Text(second->MGLabel), "x 50");
  EXPECT_EQ(Text(second->FairyNameLabel), "Blaze");
  EXPECT_EQ(Text(second->FairySkillLabel), "Sword energy damage up");
  // Not owned, levelled: no level and the first level's figure.
  EXPECT_EQ(Text(second->LevelLabel), "");
  EXPECT_EQ(Text(second->FairySkillCommentLabel), "Raises sword energy damage by 10%.");
  // Fairy 4 has no levels, so its text carries no figure, unlike fairy 1's 10%.
  EXPECT_EQ(Text(Row(popup, 4)->FairySkillCommentLabel), "Sword energy hits can be critical.");
  EXPECT_EQ(Picture(Row(popup, 4)->FairySkillSprite), "fairyattackupgrade_2");
  EXPECT_TRUE(Shown(Row(popup, 5)->FairyBackgroundEffect));
  EXPECT_FALSE(Shown(Row(popup, 4)->FairyBackgroundEffect));
  // Header icons for fairies 1-5, grey while not owned.
  EXPECT_EQ(Picture(popup->SkillSprite[0]), "fairyattackupgrade_1_gray");
  // Header slot k stands for fairy k + 1, because fairy 0 has no ability: slot 4 is fairy 5, and
  // slot 3 below is fairy 4.
  EXPECT_EQ(Picture(popup->SkillSprite[4]), "fairyattackupgrade_3_gray");
  EXPECT_EQ(Text(popup->SkillLabel[3]), "Sword Critical");
}

// The refusal comes first on the same row, so the later purchase also proves that a refused press
// leaves the row usable.
TEST_F(FairyPopupsTest, BuyingALevelledFairyWithItsExactPricePutsItInUseAtLevelOne) {
  StartShop();
  FairyChangePopup* popup = Open(FairyType::Attaker);
  ASSERT_NE(popup, nullptr);
  FairyCellObject* row = Row(popup, 1);
  // One stone short, 49 for a price of 50: the store popup is asked for, and neither the fairy nor
  // the stones change.
  dm->m_nMagicStone = Attacker(1).nFairyPrice - 1;
  ASSERT_TRUE(PressRow(row, "BuyButton"));
  EXPECT_EQ(Asked(PopupType::GotoStorePopup), 1);
  // Purchase is the state of a fairy still to be bought. Open means owned but not chosen, and Use
  // means owned and chosen.
  EXPECT_EQ(Attacker(1).ePurchaseState, FairyState::Purchase);
  EXPECT_EQ(dm->m_nMagicStone, Attacker(1).nFairyPrice - 1);

  // The boundary case: a stock equal to the price is enough, and 50 - 50 leaves 0.
  dm->m_nMagicStone = Attacker(1).nFairyPrice;
  // Drops what was saved earlier, so that Saved() below answers for this purchase alone.
  ForgetSave();
  ASSERT_TRUE(PressRow(row, "BuyButton"));
  EXPECT_EQ(dm->m_nMagicStone, 0);
  EXPECT_EQ(Attacker(1).ePurchaseState, FairyState::Use);
  // One attack fairy is in use at a time, so buying fairy 1 moves fairy 0 from Use to Open.
  EXPECT_EQ(Attacker(0).ePurchaseState, FairyState::Open);
  EXPECT_EQ(dm->GetFairyNowLevel(FairyType::Attaker, 1), 1);
  EXPECT_TRUE(Saved());
  EXPECT_TRUE(Shown(row->FairyUseButtonLabel));
  EXPECT_FALSE(Shown(row->BuyButton));
  EXPECT_TRUE(Shown(row->FairyUpgradeButton));
  EXPECT_EQ(Text(row->LevelLabel), "Lv.1");
  // The list refresh turned the fairy used before into one to choose.
  EXPECT_TRUE(Shown(Row(popup, 0)->FairyUseButton));
  EXPECT_FALSE(Shown(Row(popup, 0)->FairyUseButtonLabel));
  // Slot 0 is fairy 1, now owned, so its icon loses the _gray ending.
  EXPECT_EQ(Picture(popup->SkillSprite[0]), "fairyattackupgrade_1");
  // The companion row behind the popup follows the change too: fairy 1 has picture 2.
  EXPECT_EQ(Picture(CharacterRow(4)->GetComponent<PetCellObject>()->PetSprite), "fairyattack2");
}

TEST_F(FairyPopupsTest, FairiesWithoutLevelsTurnTheirAbilityOnWhenBought) {
  StartShop();
  FairyChangePopup* popup = Open(FairyType::Attaker);
  ASSERT_NE(popup, nullptr);
  struct Case {
    size_t fairy;
    DefineEnum::FairyAbilityType ability;
  } const cases[] = {{4, DefineEnum::FairyAbilityType::SwordCritical}, {5, DefineEnum::FairyAbilityType::AutoAttack}};
  // Both purchases run in the same open popup and in this order; the check after the loop depends
  // on it.
  for (const Case& c : cases) {
    dm->m_nMagicStone = Attacker(c.fairy).nFairyPrice;
    ASSERT_TRUE(PressRow(Row(popup, c.fairy), "BuyButton"));
    EXPECT_EQ(Attacker(c.fairy).ePurchaseState, FairyState::Use) << c.fairy;
    // Buying does not give these fairies a level 1 as it does fairy 1. Their level stays 0 and the
    // ability reads 1, which serves as "on".
    EXPECT_EQ(dm->GetFairyNowLevel(FairyType::Attaker, static_cast<int32_t>(c.fairy)), 0) << c.fairy;
    EXPECT_EQ(dm->GetFairyAbility(FairyType::Attaker, c.ability), 1.f) << c.fairy;
    EXPECT_FALSE(Shown(Row(popup, c.fairy)->FairyUpgradeButton)) << c.fairy;
  }
  // Fairy 5 was bought last and took over, so fairy 4 is owned but no longer in use.
  EXPECT_EQ(Attacker(4).ePurchaseState, FairyState::Open);
}

TEST_F(FairyPopupsTest, TheUseButtonSwitchesAndTheOneInUseDoesNothing) {
  StartShop();
  // Made owned before the popup opens, so its row is drawn with the use button in place of the
  // price.
  Attacker(2).ePurchaseState = FairyState::Open;
  FairyChangePopup* popup = Open(FairyType::Attaker);
  ASSERT_NE(popup, nullptr);
  ForgetSave();
  // Clicking the fairy already in use must neither write a save nor change a state, so both are
  // checked before the real switch.
  Row(popup, 0)->ButtonClick();  // the one in use
  EXPECT_FALSE(Saved());
  EXPECT_EQ(Attacker(0).ePurchaseState, FairyState::Use);
  ASSERT_TRUE(PressRow(Row(popup, 2), "UseButton"));
  EXPECT_EQ(Attacker(2).ePurchaseState, FairyState::Use);
  // The switch is a swap: the fairy chosen before falls back to Open and stays owned.
  EXPECT_EQ(Attacker(0).ePurchaseState, FairyState::Open);
  EXPECT_TRUE(Saved());
  EXPECT_TRUE(Shown(Row(popup, 2)->FairyUseButtonLabel));
  EXPECT_TRUE(Shown(Row(popup, 0)->FairyUseButton));
}

TEST_F(FairyPopupsTest, AFairyAtItsHighestLevelShowsMaxAndNoUpgrade) {
  StartShop();
  Attacker(3).ePurchaseState = FairyState::Open;
  int32_t highest = 0;
  // The top level is taken from the level table, so the test holds when the table gets more or
  // fewer levels.
  for (const auto& r : dm->vFairyLevelData)
    if (r.nFairyType == FairyType::Attaker && r.nFairySkillType == 3) highest = std::max(highest, r.nFairyLevel);
  // Set before Open, so that the row is already at its last level when it is first drawn.
  for (auto& s : dm->vFairyLevelInfo)
    if (s->nFiaryType == FairyType::Attaker && s->nFiarySkillType == 3) s->nFairyNowLevel = highest;
  FairyChangePopup* popup = Open(FairyType::Attaker);
  ASSERT_NE(popup, nullptr);
  FairyCellObject* row = Row(popup, 3);
  EXPECT_EQ(Text(row->LevelLabel), "Lv.Max");
  EXPECT_FALSE(Shown(row->FairyUpgradeButton));
  // The last argument counts levels from the current one: 0 is the level held now, and 1 would be
  // the next.
  const int32_t v = menus::ShownFairyAbility(dm->GetFairyLevelAbility(FairyType::Attaker, 3, 0));
  EXPECT_EQ(Text(row->FairySkillCommentLabel), "Raises sword energy damage by " + std::to_string(v) + "%.");
}

TEST_F(FairyPopupsTest, ClosingTheHealerListUnregistersItsRows) {
  StartShop();
  FairyChangePopup* popup = Open(FairyType::Healer);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(popup->TitleLabel), "Healing Fairies");
  EXPECT_EQ(Picture(Row(popup, 1)->FairySprite), "fairyheal2");
  EXPECT_NE(ListManager::GetInstance()->FindList(DefineEnum::ListViewType::FairyHealer), nullptr);
  ASSERT_TRUE(Press(std::string(kChange) + "/Window/CloseButton"));
  // Closing takes some frames; only then are the popup and its list registration expected to be
  // gone.
  Frames(60);
  EXPECT_EQ(engine::ui::UiTestDriver::Find(kChange), nullptr);
  // The registration has to end with the popup, or a later refresh would go to rows that no longer
  // exist. The FairyChange call below runs in exactly that situation.
  EXPECT_EQ(ListManager::GetInstance()->FindList(DefineEnum::ListViewType::FairyHealer), nullptr);
  dm->FairyChange(FairyType::Healer, 0);  // refreshes no rows, and nothing breaks
}

// Adds the second popup, which opens on top of the change popup. Both stay open together, so a
// test can upgrade in one and read the result from the row in the other.
class FairyUpgradeTest : public FairyPopupsTest {
 protected:
  // Fairy 1 owned at level 1 and its upgrade popup open.
  FairyUpgradePopup* OpenUpgrade() {
    // Ownership and level 1 come before Open, because the row offers its upgrade button only for
    // an owned fairy below the highest level.
    Attacker(1).ePurchaseState = FairyState::Open;
    dm->LevelupFairy(FairyType::Attaker, 1);
    popup = Open(FairyType::Attaker);
    // Null stands for a failure at either step; the tests assert the result before they use it.
    if (!popup || !PressRow(Row(popup, 1), "UpgradeButton")) return nullptr;
    Frames(30);
    engine::GameObject* g = engine::ui::UiTestDriver::Find(kUpgrade);
    return g ? g->GetComponent<FairyUpgradePopup>() : nullptr;
  }
  // Kept by OpenUpgrade so that the tests can look at the rows behind the upgrade popup.
  FairyChangePopup* popup = nullptr;
};

TEST_F(FairyUpgradeTest, ThePriceBuysOneLevelAndCloses) {
  StartShop();
  FairyUpgradePopup* up = OpenUpgrade();
  ASSERT_NE(up, nullptr);
  // Read while the fairy is at level 1. After the upgrade the same call would speak of another
  // level.
  const int32_t price = dm->GetFairyUpgradePrice(FairyType::Attaker, 1);
  ASSERT_GT(price, 0);
  EXPECT_EQ(Text(up->TitleLabel), "Upgrade Blaze");
  EXPECT_EQ(Text(up->PriceLabel), std::to_string(price));
  const int32_t now = menus::ShownFairyAbility(dm->GetFairyLevelAbility(FairyType::Attaker, 1, 0));
  // Offset 1 is the level after the current one. Both figures are read before the upgrade, so that
  // next can be compared with the row's text afterwards.
  const int32_t next = menus::ShownFairyAbility(dm->GetFairyLevelAbility(FairyType::Attaker, 1, 1));
  EXPECT_EQ(Text(up->TextLabel), "Sword energy +" + std::to_string(now) + "%\n[fe410c]→[-]Sword energy +" +
                                     std::to_string(next) + "%");

  // One stone short: level and stones stay, the popup remains open, and a toast tells the player.
  // No store popup is checked here, unlike when buying a fairy.
  dm->m_nMagicStone = price - 1;
  ASSERT_TRUE(Press(std::string(kUpgrade) + "/Window/UpgradeButton"));
  EXPECT_EQ(dm->GetFairyNowLevel(FairyType::Attaker, 1), 1);
  EXPECT_EQ(dm->m_nMagicStone, price - 1);
  EXPECT_FALSE(up->isClosing());
  EXPECT_FALSE(pm->ToastPopupList.empty());

  dm->m_nMagicStone = price;
  ASSERT_TRUE(Press(std::string(kUpgrade) + "/Window/UpgradeButton"));
  EXPECT_EQ(dm->GetFairyNowLevel(FairyType::Attaker, 1), 2);
  EXPECT_EQ(dm->m_nMagicStone, 0);
  // Read straight after the press, with no frames in between, while the popup is closing but still
  // there.
  EXPECT_TRUE(up->isClosing());
  EXPECT_EQ(Text(Row(popup, 1)->LevelLabel), "Lv.2");
  // The figure announced as next is now the fairy's current one, so the row must show the same
  // number.
  EXPECT_EQ(Text(Row(popup, 1)->FairySkillCommentLabel), "Raises sword energy damage by " + std::to_string(next) + "%.");
}

TEST_F(FairyUpgradeTest, WithoutANextLevelRowTheNextFigureIsZero) {
  StartShop();
  // The table keeps levels 1 and 2 of fairy 1: from level 1 one upgrade is left.
  std::erase_if(dm->vFairyLevelData, [](const DefineStruct::FairyLevelData& r) {
    // Matches levels 3 and up of attack fairy 1 only; the other fairies and the healers keep their
    // rows.
    return r.nFairyType == FairyType::Attaker && r.nFairySkillType == 1 && r.nFairyLevel > 2;
  });
  // Opened after the table is cut, so both popups work with the shortened table.
  FairyUpgradePopup* up = OpenUpgrade();
  ASSERT_NE(up, nullptr);
  dm->m_nMagicStone = dm->GetFairyUpgradePrice(FairyType::Attaker, 1);
  ASSERT_TRUE(Press(std::string(kUpgrade) + "/Window/UpgradeButton"));
  // At the highest level, level 2 now, the text shows the level after it as 0.
  up->FairySetting(dm->vAttackerFairyInfo[1], Row(popup, 1));
  EXPECT_NE(Text(up->TextLabel).find("→[-]Sword energy +0%"), std::string::npos) << Text(up->TextLabel);
  Frames(30);
  EXPECT_EQ(Text(Row(popup, 1)->LevelLabel), "Lv.Max");
  // Level 2 is now the highest in the table, so the row behaves like the Lv.Max row tested above.
  EXPECT_FALSE(Shown(Row(popup, 1)->FairyUpgradeButton));
}

}  // namespace
}  // namespace menutest
