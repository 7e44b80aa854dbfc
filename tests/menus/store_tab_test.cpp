// The store tab: its records, what each kind of row shows, buying with stones and videos,
// and the mended faults (a refused delivering popup, the 64-bit treasure, a video answered
// after the cell was rebound, the ticket pack past the boss table).
#include <string>

#include "../battle/command_run.h"
#include "data/common_header.h"
#include "data/gold_format.h"
#include "menus/store/store_cell_object.h"
#include "menus/store/store_tab_script.h"
#include "../popups/reward_popup_fixture.h"
#include "shop_fixture.h"

QB_REGISTER_COMPONENT(menutest::StandInGamble) {}

namespace menutest {
namespace {

using DefineEnum::PopupType;
using DefineEnum::StoreBuffType;
using DefineEnum::StoreType;

constexpr const char* kStorePanel = "UIRoot/Hud/Tabs/TabPanels/StorePanel";

class StoreTabTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    // Made here but handed to dm in StartStore, once StartShop has brought the scene up.
    dm_ads = std::make_shared<poptest::RecordingAds>();
  }
  void StartStore() {
    StartShop();
    dm->PlatformPorts.ads = dm_ads;
    dm->m_nLastPlayWave = 30;
    ASSERT_TRUE(Press("UIRoot/Hud/Tabs/StoreTab"));
    Frames(2);
    engine::GameObject* panel = engine::ui::UiTestDriver::Find(std::string(kStorePanel) + "/Content");
    ASSERT_NE(panel, nullptr);
    tab = panel->GetComponent<StoreTabScript>();
    ASSERT_NE(tab, nullptr);
  }
  // The cell bound to the grid's row (the grid scrolled to it first).
  StoreCellObject* Cell(int row) {
    engine::ui::ReuseGrid* grid = tab->ScrollGrid.get();
    // Row times cell height puts the row at the top of the view: at a height of 100, row 8 scrolls
    // to 800. The frame after it lets the grid rebind its cells, without which the search below
    // could still meet the former rows.
    tab->ScrollPanel->SetScrollOffset(static_cast<float>(row * grid->cellHeight()));
    Frames(1);
    // Matched by the row a cell is bound to, since its place among the reused cells need not be
    // its row number.
    for (engine::GameObject* c : grid->cells())
      if (auto* cell = c->GetComponent<StoreCellObject>(); cell && cell->row() == row) return cell;
    ADD_FAILURE() << "no cell shows row " << row;
    return nullptr;
  }
  // Tells whether the tap landed on the button, not whether the purchase went through: a tap
  // refused for lack of stones still gives true.
  bool Buy(int row) {
    StoreCellObject* cell = Cell(row);
    return cell && Tap(cell->gameObject()->FindChild("BuyButton"));
  }
  // The grid row of the buff-table row with that number.
  static int BuffRow(int32_t nIndex) { return 4 + nIndex; }
  // The slot is the buff type's own number. An empty slot counts as no time left, so a buff that
  // was never bought reads as 0.
  float BuffTime(StoreBuffType t) const {
    const auto& b = dm->m_vStoreBuffData[static_cast<size_t>(DefineEnum::ToInt(t))];
    return b ? b->fTime : 0.f;
  }

  StoreTabScript* tab = nullptr;
  std::shared_ptr<poptest::RecordingAds> dm_ads;
};

TEST_F(StoreTabTest, TheRecordsAreTheFourOffersThenTheBuffTable) {
  StartStore();
  engine::ui::ReuseGrid* grid = tab->ScrollGrid.get();
  ASSERT_EQ(grid->Count(), 4 + static_cast<int>(dm->vStoreBuffInfo.size()));
  const StoreType kinds[] = {StoreType::Gold, StoreType::Equipment, StoreType::Rune, StoreType::Ticket};
  // The ticket record carries 100 while its row shows and charges 10, so nPrice is not what a
  // ticket pack costs.
  const int32_t prices[] = {50, 100, 100, 100};
  for (int i = 0; i < 4; ++i) {
    auto record = std::dynamic_pointer_cast<StoreCellData>(grid->GetItem(i));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->eType, kinds[i]);
    EXPECT_EQ(record->BuffInfo.nPrice, prices[i]);
  }
  auto last = std::dynamic_pointer_cast<StoreCellData>(grid->GetItem(grid->Count() - 1));
  EXPECT_EQ(last->eType, StoreType::Buff);
  EXPECT_EQ(last->BuffInfo.nIndex, dm->vStoreBuffInfo.back().nIndex);
  EXPECT_TRUE(tab->Initflag);
  const int32_t width = tab->width;
  // Both sizes come from the tab's width and are cut to whole numbers. A width of 1000 gives cells
  // 980 wide and 1000 * 1.2 / 5 * 0.95 = 228 high.
  EXPECT_EQ(grid->cellWidth(), static_cast<int>(static_cast<float>(width) * 0.98f));
  EXPECT_EQ(grid->cellHeight(), static_cast<int>(static_cast<float>(width) * 1.2f / 5.f * 0.95f));
  EXPECT_EQ(grid->cells().front()->name().rfind("StoreCellObject(Clone): ", 0), 0u);
}

TEST_F(StoreTabTest, EachKindOfRowDrawsItsOwnLook) {
  StartStore();
  StoreCellObject* gold = Cell(0);
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(Text(gold->ProductLabel), "Gold Treasure");
  EXPECT_EQ(Text(gold->PriceLabel), "50 Magic Stones");
  EXPECT_EQ(Picture(gold->ProductSprite), "ui_store_10");
  EXPECT_EQ(Picture(gold->BackgroundSprite), "ui_hud_9");
  EXPECT_EQ(Picture(gold->ProductBackgroundSprite), "ui_store_2");
  EXPECT_NE(Text(gold->TextLabel).find(data::FormatGoldCount(dm->GetStoreBuyGold())), std::string::npos);

  // A row is read before the next Cell call, because that call scrolls and may hand the same cell
  // to another row.
  StoreCellObject* material = Cell(1);
  EXPECT_EQ(Text(material->PriceLabel), "100 Magic Stones");
  EXPECT_EQ(Picture(material->ProductSprite), "ui_store_13");
  EXPECT_EQ(Picture(material->BackgroundSprite), "ui_store_12");
  EXPECT_EQ(Picture(Cell(2)->ProductSprite), "ui_store_14");
  StoreCellObject* tickets = Cell(3);
  EXPECT_EQ(Text(tickets->PriceLabel), "10 Magic Stones");
  EXPECT_EQ(Text(tickets->TextLabel), "Get " + std::to_string(dm->GetTicketCap()) + " boss tickets.");

  StoreCellObject* video = Cell(BuffRow(7));
  EXPECT_EQ(Picture(video->ProductSprite), "ui_store_5");
  EXPECT_EQ(Text(video->PriceLabel), "Watch Video");
  EXPECT_EQ(Text(video->TextLabel).rfind("[683024]", 0), 0u);
  // StartShop set the country to US, where a video is worth one minute. The buying test sees the
  // same 60 seconds granted.
  EXPECT_NE(Text(video->TextLabel).find("1 min"), std::string::npos) << Text(video->TextLabel);
  EXPECT_EQ(Picture(Cell(BuffRow(0))->ProductSprite), "ui_store_3");
  EXPECT_EQ(Text(Cell(BuffRow(3))->PriceLabel), "50 Magic Stones");

  // In Korean the video rows tell of 3 minutes, after the next rebind.
  dm->m_eCountryCode = DefineEnum::OrvCountryCode::KR;
  gm->ClickStoreButton();
  // Looked up afresh, since the rebind may have given row 7 another cell.
  video = Cell(BuffRow(7));
  EXPECT_NE(Text(video->TextLabel).find('3'), std::string::npos) << Text(video->TextLabel);
}

TEST_F(StoreTabTest, TheTreasureFollowsTheLastWaveAtTheNextFrameIn64Bits) {
  StartStore();
  StoreCellObject* gold = Cell(0);
  // One wave past the 30 set by StartStore. No redraw is asked for: the cell has to notice the
  // change in its own frame.
  dm->m_nLastPlayWave = 31;
  // A wave gold past 10,737,418: the 32-bit product would wrap.
  dm->vMonsterStat.front().GoldRevisionValue = 1e6f;
  // Guards the premise of the test. The largest 32-bit value, 2,147,483,647, divided by 200 is
  // 10,737,418.2, so a total of 10,737,419 already gives 2,147,483,800 and no longer fits.
  ASSERT_GT(dm->GetLastWaveTotalGold(), 10'737'418);
  Frames(1);
  EXPECT_EQ(gold->LastWaveRefresh, 31);
  // The total is widened before the multiplication. Widening the finished product would come too
  // late.
  EXPECT_EQ(gold->Gold, int64_t{dm->GetLastWaveTotalGold()} * 200);
  EXPECT_NE(Text(gold->TextLabel).find(data::FormatGoldCount(gold->Gold)), std::string::npos) << Text(gold->TextLabel);
}

TEST_F(StoreTabTest, ExactPricesBuyEveryOfferAndOneLessShowsTheShortfall) {
  StartStore();
  StandIn(PopupType::EquipmentMaterialPopup);
  StandIn(PopupType::RuneBuyPopup);
  struct Case {
    int row;
    int32_t price;
    PopupType popup;
  } const cases[] = {{0, 50, PopupType::GoldBuyPopup},
                     {1, 100, PopupType::EquipmentMaterialPopup},
                     {2, 100, PopupType::RuneBuyPopup}};
  for (const Case& c : cases) {
    // One stone short comes first, then the exact price on the same row, which pins the limit:
    // having the price is enough.
    dm->m_nMagicStone = c.price - 1;
    ASSERT_TRUE(Buy(c.row));
    EXPECT_EQ(dm->m_nMagicStone, c.price - 1) << c.row;
    EXPECT_EQ(TopText(), "Not enough magic stones.") << c.row;
    EXPECT_EQ(Asked(c.popup), 0) << c.row;
    pm->CloseAllPopup();
    // Time for the closed popup to go, since Tap fails when something still covers the button.
    Frames(30);

    dm->m_nMagicStone = c.price;
    ASSERT_TRUE(Buy(c.row));
    EXPECT_EQ(dm->m_nMagicStone, 0) << c.row;
    EXPECT_EQ(Asked(c.popup), 1) << c.row;
    pm->CloseAllPopup();
    Frames(240);
  }
  // One call, although the row was tapped twice: the tap that was a stone short must not reach the
  // set-up.
  EXPECT_EQ(Gambles(PopupType::EquipmentMaterialPopup), 1);
  EXPECT_EQ(Gambles(PopupType::RuneBuyPopup), 1);

  // Tickets: the full pack even past the cap.
  const int32_t pack = dm->GetTicketCap();
  // Starts with a full stock, so the purchase has to go past the cap: a cap of 10 ends at 20.
  dm->BossTicket = pack;
  dm->m_nMagicStone = 9;
  ASSERT_TRUE(Buy(3));
  EXPECT_EQ(dm->BossTicket, pack);
  EXPECT_EQ(TopText(), "Not enough magic stones.");
  pm->CloseAllPopup();
  Frames(30);
  dm->m_nMagicStone = 10;
  ASSERT_TRUE(Buy(3));
  EXPECT_EQ(dm->m_nMagicStone, 0);
  EXPECT_EQ(dm->BossTicket, 2 * pack);
  EXPECT_EQ(TopText(), "You got " + std::to_string(pack) + " boss tickets!");
  EXPECT_EQ(LabelText(gm->refs.BossStageTicketLabel), "[FF0000]x" + std::to_string(2 * pack) + "[-]");
}

TEST_F(StoreTabTest, TheGoldTreasureIsCreditedByItsPopupAndSavedWithThePayment) {
  StartStore();
  dm->m_nMagicStone = 50;
  const int64_t gold = dm->m_nGold;
  const int64_t pack = dm->GetStoreBuyGold();
  // With the old save gone, a file found after the tap must have been written by the purchase.
  ForgetSave();
  ASSERT_TRUE(Buy(0));
  EXPECT_TRUE(pm->IsActivePopup(PopupType::GoldBuyPopup));
  EXPECT_EQ(dm->m_nGold, gold + pack);
  const auto saved = battletest::DumpSave(SavePath());
  ASSERT_TRUE(saved.is_object()) << saved.dump();
  // The fallback of -1 can never equal the expected value, so a missing key fails the test too.
  EXPECT_EQ(saved.value("m_nMagicStone", -1), 0);
  EXPECT_EQ(saved.value("m_nGold", int64_t{-1}), gold + pack);
}

TEST_F(StoreTabTest, ARefusedDeliveringPopupTakesNoStones) {
  StartStore();
  StandIn(PopupType::EquipmentMaterialPopup);
  // The opener records a request before it refuses, so the three taps still show up in asked
  // although no popup is made.
  refuse = true;
  for (int row : {0, 1, 2}) {
    // Enough for the dearest of the three offers, so the stones are kept because of the refusal
    // and not because they fell short.
    dm->m_nMagicStone = 100;
    ASSERT_TRUE(Buy(row));
    EXPECT_EQ(dm->m_nMagicStone, 100) << row;
  }
  EXPECT_EQ(asked.size(), 3u);
  EXPECT_EQ(Gambles(PopupType::EquipmentMaterialPopup), 0);
  // The real rune gamble, once the manager takes it: paid, and its reel under way.
  refuse = false;
  standIns.clear();
  dm->m_nMagicStone = 100;
  ASSERT_TRUE(Buy(2));
  // Two, because the refused request was recorded as well.
  EXPECT_EQ(Asked(PopupType::RuneBuyPopup), 2);
  EXPECT_EQ(dm->m_nMagicStone, 100 - CommonHeader::RuneMagicStone);
  EXPECT_TRUE(pm->IsActivePopup(PopupType::RuneBuyPopup));
}

TEST_F(StoreTabTest, StoneBuffsPayOrSendToTheStoreAndVideoBuffsGrantThePressedRow) {
  StartStore();
  const DefineStruct::StoreBuffInfo& stoneRow = dm->vStoreBuffInfo.at(2);
  dm->m_nMagicStone = stoneRow.nPrice - 1;
  ASSERT_TRUE(Buy(BuffRow(2)));
  // A stone buff that cannot be paid for asks for GotoStorePopup, unlike the offers, which show a
  // text popup about the shortfall.
  EXPECT_EQ(Asked(PopupType::GotoStorePopup), 1);
  EXPECT_EQ(BuffTime(StoreBuffType::AutoHeal), 0.f);
  dm->m_nMagicStone = stoneRow.nPrice;
  ASSERT_TRUE(Buy(BuffRow(2)));
  EXPECT_EQ(dm->m_nMagicStone, 0);
  // The buff counts down while the frames run: within a second.
  EXPECT_NEAR(BuffTime(StoreBuffType::AutoHeal), static_cast<float>(stoneRow.nTime), 1.f);

  // Video row 7 grants AutoHeal 60 s outside Korean and records its slot, even when the cell
  // shows another row by the time the video ends.
  const float before = BuffTime(StoreBuffType::AutoHeal);
  const auto slotBefore = dm->getAdLimitTime(2);
  StoreCellObject* video = Cell(BuffRow(7));
  ASSERT_TRUE(Tap(video->gameObject()->FindChild("BuyButton")));
  EXPECT_EQ(dm_ads->shows, 1);
  // Rebinds the cell by hand between the tap and the video's end. If the reward were read from the
  // cell at that point, it would be row 9's.
  video->UpdateData(tab->ScrollGrid->GetItem(BuffRow(9)));
  const int watched = dm->GetAchievementNowCount(DefineEnum::AchievementConditionType::WatchAD);
  dm_ads->Complete();
  EXPECT_NEAR(BuffTime(StoreBuffType::AutoHeal), before + 60.f, 1.f);
  EXPECT_EQ(BuffTime(StoreBuffType::Gold), 0.f);
  EXPECT_GT(dm->getAdLimitTime(2).Ticks, slotBefore.Ticks);
  EXPECT_EQ(dm->GetAchievementNowCount(DefineEnum::AchievementConditionType::WatchAD), watched + 1);

  // In Korean: the row's time plus the repeat bonus.
  tab->Refresh();
  dm->m_eCountryCode = DefineEnum::OrvCountryCode::KR;
  const DefineStruct::StoreBuffInfo& videoRow = dm->vStoreBuffInfo.at(7);
  const float heal = BuffTime(StoreBuffType::AutoHeal);
  // Read before the purchase, so the expected time uses the count that stood when the video began.
  // A row time of 180, two repeats and a step of 30 would add 180 + 2 * 30 = 240 seconds.
  const int32_t repeats = dm->m_vStoreBuffAddData[2];
  ASSERT_TRUE(Buy(BuffRow(7)));
  EXPECT_EQ(dm_ads->shows, 2);
  dm_ads->Complete();
  EXPECT_NEAR(BuffTime(StoreBuffType::AutoHeal),
              heal + static_cast<float>(videoRow.nTime + repeats * CommonHeader::AddBuffTime[2]), 1.f);
  // An unfinished video grants nothing.
  const float after = BuffTime(StoreBuffType::AutoHeal);
  // The handler takes the row and the result as arguments and needs no cell, so the failed case is
  // called directly.
  StoreCellObject::OnAdsShowResultCallBack(videoRow, false);
  EXPECT_FLOAT_EQ(BuffTime(StoreBuffType::AutoHeal), after);
}

TEST_F(StoreTabTest, TheTicketPackPastTheBossTableTakesItsLastRow) {
  StartStore();
  dm->m_nLastPlayWave = 1'000'000;
  const int32_t last = dm->vWorldBossMonsterInfo.back().nNeedTicketValue;
  // No boss row reaches this wave, so the last row's ticket need is used, doubled: a need of 50
  // makes a pack of 100.
  EXPECT_EQ(menus::TicketPackCount(*dm), 2 * last);
  gm->ClickStoreButton();
  EXPECT_EQ(Text(Cell(3)->TextLabel), "Get " + std::to_string(2 * last) + " boss tickets.");
  const int32_t held = dm->BossTicket;
  dm->m_nMagicStone = 10;
  ASSERT_TRUE(Buy(3));
  EXPECT_EQ(dm->BossTicket, held + 2 * last);
}

TEST_F(StoreTabTest, TheTabButtonScrollsBackAndRedrawsTheShownRows) {
  StartStore();
  Cell(8);
  EXPECT_GT(tab->ScrollPanel->scrollOffset(), 0.f);
  tab->ScrollPanel->ResetPosition();
  StoreCellObject* material = Cell(1);
  // Plants a wrong picture, so finding ui_store_12 at the end proves the row was redrawn.
  material->BackgroundSprite->SetSpriteName("ui_hud_9");
  // Scrolled away first. At offset 0 the check below would pass whatever the button did.
  tab->ScrollPanel->SetScrollOffset(300);
  ASSERT_TRUE(Press("UIRoot/Hud/Tabs/StoreTab"));
  EXPECT_FLOAT_EQ(tab->ScrollPanel->scrollOffset(), 0.f);
  EXPECT_EQ(dm->m_eActiveTabType, DefineEnum::ActiveTabType::Store);
  EXPECT_EQ(Picture(material->BackgroundSprite), "ui_store_12");
}

}  // namespace
}  // namespace menutest
