// The fairy change popup and the store tab in the game's battle scene, pressed by path as a
// player would: a fairy bought from the companion row's list, the ticket pack bought in the
// store, each new value on screen and in the save tool's dump.
#include <algorithm>
#include <string>
#include <vector>

#include "../battle/command_run.h"
#include "data/gold_format.h"
#include "shop_fixture.h"

namespace menutest {
namespace {

constexpr const char* kPetRow = "/PetCellObject(Clone)";
constexpr const char* kFairyRows = "UIRoot/PopupParent/FairyChangePopup(Clone)/Window/CellPanel";
constexpr const char* kStoreGrid = "UIRoot/Hud/Tabs/TabPanels/StorePanel/Content/CellPanel/Grid";

TEST_F(ShopTest, APlayerBuysAFairyAndATicketPackAndTheSaveKeepsThem) {
  StartShop();
  engine::ui::UiTestDriver ui(*eng);
  dm->m_nLastPlayWave = 30;
  dm->m_nMagicStone = 60;

  // The character tab's sword row opens the attack fairies.
  ASSERT_TRUE(Press("UIRoot/Hud/Tabs/CharacterTab"));
  Frames(1);
  ASSERT_TRUE(PressOnRow(ui.Find(std::string(kCharacterPanel) + kPetRow), "SkinChangeButton"));
  Frames(30);
  const std::string rows = kFairyRows;
  engine::GameObject* panel = ui.Find(rows);
  ASSERT_NE(panel, nullptr);
  // The rows by name, top first: the one with Spark's name is the fairy in use.
  std::vector<engine::GameObject*> fairies;
  for (size_t i = 0; i < panel->childCount(); ++i)
    if (panel->GetChild(i)->name() == "FairyCellObject(Clone)") fairies.push_back(panel->GetChild(i));
  ASSERT_EQ(fairies.size(), 6u);
  std::sort(fairies.begin(), fairies.end(),
            [](engine::GameObject* a, engine::GameObject* b) { return a->localPosition().y > b->localPosition().y; });
  const auto text = [](engine::GameObject* row, const char* child) {
    const auto* label = row->FindChild(child)->GetComponent<engine::ui::Label>();
    return label ? label->text() : std::string();
  };
  const auto shown = [](engine::GameObject* row, const char* child) { return row->FindChild(child)->activeInHierarchy(); };
  engine::GameObject* spark = fairies[0];
  engine::GameObject* blaze = fairies[1];
  EXPECT_EQ(text(spark, "NameLabel"), "Spark");
  EXPECT_TRUE(shown(spark, "InUseLabel"));
  EXPECT_EQ(text(blaze, "NameLabel"), "Blaze");
  EXPECT_EQ(text(blaze, "BuyButton/PriceLabel"), "x 50");

  ASSERT_TRUE(Tap(blaze->FindChild("BuyButton")));
  EXPECT_EQ(dm->m_nMagicStone, 10);
  EXPECT_EQ(text(blaze, "InUseLabel"), "In use");
  EXPECT_TRUE(shown(blaze, "InUseLabel"));
  EXPECT_FALSE(shown(blaze, "BuyButton"));
  EXPECT_EQ(text(blaze, "LevelLabel"), "Lv.1");
  EXPECT_TRUE(shown(spark, "UseButton"));
  EXPECT_EQ(LabelText(gm->refs.m_MagicStoneCountLabel), "10");
  nlohmann::json save = battletest::DumpSave(SavePath());
  ASSERT_TRUE(save.is_object()) << save.dump();
  ASSERT_TRUE(save.contains("vAttackerFairyInfo"));
  EXPECT_EQ(save["vAttackerFairyInfo"][0], DefineEnum::ToInt(DefineEnum::FairyState::Open));
  EXPECT_EQ(save["vAttackerFairyInfo"][1], DefineEnum::ToInt(DefineEnum::FairyState::Use));
  ASSERT_TRUE(Press("UIRoot/PopupParent/FairyChangePopup(Clone)/Window/CloseButton"));
  Frames(60);

  // The store's ticket pack for the last ten stones.
  ASSERT_TRUE(Press("UIRoot/Hud/Tabs/StoreTab"));
  Frames(2);
  const std::string grid = kStoreGrid;
  auto* cells = ui.Find(grid)->GetComponent<engine::ui::ReuseGrid>();
  ASSERT_FALSE(cells->cells().empty());
  EXPECT_EQ(ui.Text(cells->cells().front()->Path() + "/ProductLabel"), "Gold Treasure");
  // Scrolled as a drag would, down to the fourth offer.
  ui.Find(grid)->parent()->GetComponent<engine::ui::ScrollView>()->SetScrollOffset(3.f * static_cast<float>(cells->cellHeight()));
  Frames(1);
  engine::GameObject* ticketRow = nullptr;
  for (engine::GameObject* c : cells->cells())
    if (c->GetComponent<engine::ui::GridCell>()->row() == 3) ticketRow = c;
  ASSERT_NE(ticketRow, nullptr);
  const int32_t pack = dm->GetTicketCap();
  const int32_t held = dm->BossTicket;
  EXPECT_EQ(ui.Text(ticketRow->Path() + "/ProductLabel"), "Boss Tickets");
  EXPECT_EQ(ui.Text(ticketRow->Path() + "/TextLabel"), "Get " + std::to_string(pack) + " boss tickets.");
  ASSERT_TRUE(Tap(ticketRow->FindChild("BuyButton")));
  Frames(30);
  EXPECT_EQ(dm->m_nMagicStone, 0);
  EXPECT_EQ(dm->BossTicket, held + pack);
  EXPECT_EQ(ui.Text("UIRoot/PopupParent/TextPopup(Clone)/Window/Text"),
            "You got " + std::to_string(pack) + " boss tickets!");
  EXPECT_NE(LabelText(gm->refs.BossStageTicketLabel).find("x" + std::to_string(held + pack)), std::string::npos);

  ForgetSave();
  const int autosaves = gm->m_nAutoSaveCount;
  ASSERT_TRUE(RunUntil([&] { return gm->m_nAutoSaveCount > autosaves; }, 60 * 12));
  save = battletest::DumpSave(SavePath());
  ASSERT_TRUE(save.is_object()) << save.dump();
  EXPECT_EQ(save.value("BossTicket", -1), held + pack);
  EXPECT_EQ(save.value("m_nMagicStone", -1), 0);
  EXPECT_EQ(save["vAttackerFairyInfo"][1], DefineEnum::ToInt(DefineEnum::FairyState::Use));
}

}  // namespace
}  // namespace menutest
