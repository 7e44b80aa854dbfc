// The rune popup from the character tab's rune button in the battle scene with the real popup
// stack: its stock labels and five rows, the level-up by tap and its refusals, the value and
// cost formats, the last level, stones arriving while it is open, and its list registration.
#include <string>

#include "engine/ui/panel.h"
#include "framework/lists/list_manager.h"
#include "menu_fixture.h"
#include "menus/rune/rune_cell_object.h"
#include "menus/rune/rune_popup.h"

namespace menutest {
namespace {

using DefineEnum::ListViewType;
using DefineEnum::RuneType;

constexpr const char* kPopup = "UIRoot/PopupParent/RunePopup(Clone)";
constexpr const char* kHeader = "/CharacterCellObjectUp(Clone)";

// SetUp starts the scene with real popups. The tests then write stocks, levels or table values
// into the game data and call Open, so that the rows are drawn from them. Levels are stored from 0
// and shown from 1.
class RunePopupTest : public MenuTest {
 public:
  void SetUp() override {
    MenuTest::SetUp();
    // The real popup services have to be in place before StartMenus builds the scene with them.
    services.popups = battle::MakeGameServices(log).popups;
    StartMenus();
    // Set before any popup is opened, as the tests compare English texts.
    dm->m_eCountryCode = DefineEnum::OrvCountryCode::US;
  }
  // Walks the player's way: character tab, the header's rune button, then the popup by its path.
  // Any step that fails gives null.
  RunePopup* Open() {
    if (!Press("UIRoot/Hud/Tabs/CharacterTab")) return nullptr;
    if (!Press(std::string(kCharacterPanel) + kHeader + "/RuneButton")) return nullptr;
    Frames(30);
    engine::GameObject* g = engine::ui::UiTestDriver::Find(kPopup);
    return g ? g->GetComponent<RunePopup>() : nullptr;
  }
  // Rows stand in the order of RuneType, so k is both the row and the rune kind.
  static RuneCellObject* Row(RunePopup* popup, size_t k) {
    engine::GameObject* g = popup->CellObjectList->at(k).get();
    return g ? g->GetComponent<RuneCellObject>() : nullptr;
  }
  std::string RowPath(size_t k) const {
    // The rows carry their index in the name, as in "RuneCellObject(Clone): 0", so one of them can
    // be pressed by path without scrolling to it.
    return std::string(kPopup) + "/Window/CellPanel/RuneCellObject(Clone): " + std::to_string(k);
  }
  DefineStruct::RuneInfo& Rune(RuneType type) { return *dm->m_vRuneInfoList.at(type); }
  // A writable row of the level table: tests change abilities and costs here before opening the
  // popup.
  DefineStruct::RuneData& Level(RuneType type, int32_t level) {
    return dm->RuneDataList(DefineEnum::ToInt(type))->at(level);
  }
  // The price of the next level-up at the rune's present level, so the result changes as soon as
  // the level does.
  int32_t Cost(RuneType type) { return dm->GetRuneData(type, Rune(type).nRuneLevel).nCost; }
};

TEST_F(RunePopupTest, TheRuneButtonOpensFiveRowsWithTheStockAndRegistersThemWhileOpen) {
  // Only one kind gets stones, so a label wired to the wrong rune would show up as x12 in another
  // place.
  Rune(RuneType::Critical).nRuneValue = 12;
  RunePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->CellObjectList->size(), 5u);
  EXPECT_EQ(popup->TitleLabel->text(), " Rune Stones");
  const char* names[] = {"Attack Speed", "Critical Chance", "Evasion", "Fairy Attack", "Fairy Heal"};
  // The picture numbers do not follow the row order: the second row has number 5, the third number
  // 2.
  const char* icons[] = {"ui_runic_1", "ui_runic_5", "ui_runic_2", "ui_runic_3", "ui_runic_4"};
  for (size_t k = 0; k < 5; ++k) {
    RuneCellObject* row = Row(popup, k);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->eType, static_cast<RuneType>(k));
    EXPECT_EQ(Text(row->RuneTitleLabel), names[k]);
    EXPECT_EQ(Picture(row->RuneSprite), icons[k]);
    EXPECT_EQ(Text(row->RuneLevelLabel), "Lv.1") << "level 0 shows as 1";
    EXPECT_EQ(Text(popup->RuneValueLabel[k]), k == 1 ? "x12" : "x0");
  }
  // Stacked under one another with the gap of 8, inside the clipped panel.
  const auto h = [](engine::GameObject* g) { return static_cast<float>(g->GetComponent<engine::ui::Widget>()->height()); };
  engine::GameObject* r0 = popup->CellObjectList->at(0).get();
  engine::GameObject* r1 = popup->CellObjectList->at(1).get();
  // The same rule as in the other menu lists: half of each row's height and the gap between them.
  EXPECT_FLOAT_EQ(r1->localPosition().y, r0->localPosition().y - h(r0) * 0.5f - h(r1) * 0.5f - 8);
  EXPECT_FLOAT_EQ(popup->gameObject()->localPosition().y, -287.f);
  auto* cells = popup->CellPanel->GetComponent<engine::ui::Panel>();
  // The list is a panel of its own, so it needs a higher depth and render queue than the popup's
  // panel to be drawn over it.
  EXPECT_EQ(cells->depth(), popup->m_Panel->depth() + 1);
  EXPECT_EQ(cells->renderQueue(), popup->m_Panel->renderQueue() + 20);
  EXPECT_EQ(ListManager::GetInstance()->FindList(ListViewType::Rune)->size(), 5u);

  ASSERT_TRUE(Press(std::string(kPopup) + "/Window/CloseButton"));
  Frames(30);
  EXPECT_EQ(engine::ui::UiTestDriver::Find(kPopup), nullptr);
  // The list must not outlive the popup in the manager, where a refresh would otherwise find rows
  // that are gone.
  EXPECT_EQ(ListManager::GetInstance()->FindList(ListViewType::Rune), nullptr) << "closing unregisters Rune";
}

TEST_F(RunePopupTest, AStockEqualToTheCostLevelsUpAtOnceAndOneStoneLessIsRefusedInSilence) {
  // The two sides of the limit: speed has exactly its cost, and escape has one stone less.
  Rune(RuneType::Speed).nRuneValue = Cost(RuneType::Speed);
  Rune(RuneType::Escape).nRuneValue = Cost(RuneType::Escape) - 1;
  RunePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  RuneCellObject* speed = Row(popup, 0);
  RuneCellObject* escape = Row(popup, 2);
  EXPECT_EQ(Picture(speed->UpgradeButtonSprite), "ui_skinbt_01");
  // The button holds a normal picture of its own besides the sprite's, so both must name the
  // affordable one.
  EXPECT_EQ(speed->UpgradeButton->normalSprite(), "ui_skinbt_01");
  // ui_skill_19 is the picture for a level that the stock cannot pay.
  EXPECT_EQ(Picture(escape->UpgradeButtonSprite), "ui_skill_19");

  // Tapped on screen: level 2, the stock spent, the header's rune marker redrawn.
  const int32_t paid = Cost(RuneType::Speed);
  const std::string before = Text(speed->RuneTextLabel);
  // Emptied so that the effect counted below comes from this press alone.
  log->calls.clear();
  ASSERT_TRUE(Press(RowPath(0) + "/UpgradeButton"));
  // Stored level 1 is "Lv.2" on the row.
  EXPECT_EQ(Rune(RuneType::Speed).nRuneLevel, 1);
  EXPECT_EQ(Rune(RuneType::Speed).nRuneValue, 0);
  EXPECT_EQ(Text(speed->RuneLevelLabel), "Lv.2");
  EXPECT_EQ(Text(popup->RuneValueLabel[0]), "x0");
  EXPECT_NE(Text(speed->RuneTextLabel), before);
  EXPECT_EQ(Count("UIEffect 36"), 1) << "the upgrade flash on the rune's icon";
  EXPECT_EQ(Picture(speed->UpgradeButtonSprite), "ui_skill_19") << "the next level is not affordable";
  (void)paid;

  // The refused row: nothing changes, nothing plays.
  log->calls.clear();
  const std::string escapeText = Text(escape->RuneTextLabel);
  // Called directly, so the refusal is shown to come from the row's own check and not from a tap
  // that missed.
  escape->ButtonClick();
  EXPECT_EQ(Rune(RuneType::Escape).nRuneLevel, 0);
  EXPECT_EQ(Rune(RuneType::Escape).nRuneValue, Cost(RuneType::Escape) - 1);
  EXPECT_EQ(Text(escape->RuneTextLabel), escapeText);
  EXPECT_TRUE(log->calls.empty());

  // A direct level-up drops the stock label in the same frame, before any update.
  Rune(RuneType::Heal).nRuneValue = Cost(RuneType::Heal) + 4;
  // The stock was written into the data behind the popup's back; one frame lets the label catch up
  // before the level-up.
  Frames(1);
  EXPECT_EQ(Text(popup->RuneValueLabel[4]), "x" + std::to_string(Cost(RuneType::Heal) + 4));
  Row(popup, 4)->ButtonClick();
  // Cost + 4 stones minus the cost leaves 4, and no frame runs between the click and this check.
  EXPECT_EQ(Text(popup->RuneValueLabel[4]), "x4");
}

TEST_F(RunePopupTest, ValuesHaveTwoDecimalsThePercentKindsASignAndTheCostNoSeparator) {
  // The shown value is the hero's own stat plus the rune's ability. The base is therefore taken
  // off when the table is written, so that the sums come out at 1.20 and 5.00.
  const float speedBase = dm->GetHeroAttTimeToLevel(DefineEnum::HeroStatType::AttSpeed);
  const float critBase = static_cast<float>(dm->GetHeroStatToLevel(DefineEnum::HeroStatType::CtPercent));
  Level(RuneType::Speed, Rune(RuneType::Speed).nRuneLevel).fAbillity = 1.2f - speedBase;
  Level(RuneType::Critical, Rune(RuneType::Critical).nRuneLevel).fAbillity = 5.f - critBase;
  // Four digits, the first length at which a thousands separator would appear as "1,500".
  Level(RuneType::Attack, Rune(RuneType::Attack).nRuneLevel).nCost = 1500;
  RunePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  // Only the present value and the arrow are compared; the value after it comes from the untouched
  // next table row.
  EXPECT_EQ(Text(Row(popup, 0)->RuneTextLabel).substr(0, 8), "1.20 -> ");
  EXPECT_EQ(Text(Row(popup, 1)->RuneTextLabel).substr(0, 9), "5.00% -> ");
  EXPECT_EQ(Text(Row(popup, 1)->RuneTextLabel).back(), '%');
  EXPECT_EQ(Text(Row(popup, 3)->RuneBuyLabel), "1500 Rune Stones");
}

TEST_F(RunePopupTest, TheLastLevelShowsOneValueAndTheMarkInPlaceOfTheButton) {
  const auto* rows = dm->RuneDataList(DefineEnum::ToInt(RuneType::Attack));
  ASSERT_NE(rows, nullptr);
  // One level below the last: the next tap completes the rune.
  int32_t level = 0;
  while (!dm->isCompleteRuneLevelUp(RuneType::Attack)) Rune(RuneType::Attack).nRuneLevel = ++level;
  // The loop stopped at the last level, counted from 0, so one less leaves exactly one level-up to
  // make.
  Rune(RuneType::Attack).nRuneLevel = level - 1;
  // Comes after the level is set, since Cost reads the price at the rune's present level.
  Rune(RuneType::Attack).nRuneValue = Cost(RuneType::Attack);
  RunePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  RuneCellObject* attack = Row(popup, 3);
  // The arrow stands between the present and the next value; once the rune is complete there is no
  // next value, and it goes.
  EXPECT_NE(Text(attack->RuneTextLabel).find(" -> "), std::string::npos);
  attack->ButtonClick();
  EXPECT_TRUE(dm->isCompleteRuneLevelUp(RuneType::Attack));
  EXPECT_EQ(Text(attack->RuneTextLabel).find(" -> "), std::string::npos);
  EXPECT_EQ(Text(attack->RuneTextLabel).back(), '%');
  EXPECT_FALSE(attack->UpgradeButtonObject->activeSelf());
  EXPECT_TRUE(attack->CompleteObject->activeSelf());
  // level is still the last stored level from the loop, so the row shows one more than that.
  EXPECT_EQ(Text(attack->RuneLevelLabel), "Lv." + std::to_string(level + 1));
  // Complete is final: the per-frame picture check leaves the hidden button alone.
  const std::string picture = Picture(attack->UpgradeButtonSprite);
  // Far more stones than any check here needs, so neither the picture nor the click can be held
  // back by a lack of stock.
  Rune(RuneType::Attack).nRuneValue = 1'000'000;
  Frames(2);
  EXPECT_EQ(Picture(attack->UpgradeButtonSprite), picture);
  attack->ButtonClick();
  // A click on a completed rune takes no stones.
  EXPECT_EQ(Rune(RuneType::Attack).nRuneValue, 1'000'000);
}

TEST_F(RunePopupTest, StonesAddedWhileOpenShowTheNextFrame) {
  RunePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  dm->AddRune(RuneType::Attack, 3);
  // AddRune changes the data and does not touch the label, which the popup brings up to date in
  // its next frame. A level-up by click differs: it redraws the label at once.
  EXPECT_EQ(Text(popup->RuneValueLabel[3]), "x0");
  Frames(1);
  EXPECT_EQ(Text(popup->RuneValueLabel[3]), "x3");
  // The popup also keeps the number it last showed, and that has to move together with the label.
  EXPECT_EQ(popup->RuneValue[3], 3);
}

}  // namespace
}  // namespace menutest
