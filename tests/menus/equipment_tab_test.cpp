// The equipment tab in the battle scene: its six cells and their layout, the rows' material
// and magic-stone upgrades with their refusals, the last item, the ability and count texts,
// the window's frames and glows, and the rows' timed looks at two frame rates.
#include <string>
#include <vector>

#include "data/common_header.h"
#include "engine/core/time.h"
#include "framework/lists/list_manager.h"
#include "menu_fixture.h"
#include "menus/equipment/equip_cell_script.h"
#include "menus/equipment/equip_window.h"
#include "menus/equipment/equipl_character_stat.h"
#include "menus/menu_row_layout.h"

namespace menutest {
namespace {

using DefineEnum::EquipmentType;
using DefineEnum::ListViewType;

constexpr const char* kPanel = "UIRoot/Hud/Tabs/TabPanels/EquipmentPanel/Content/CellPanel";

// Opens the tab in SetUp and works on the live rows. Popups go to a recorder here, so tests count
// the calls in the log instead of looking for popup objects.
class EquipmentTabTest : public MenuTest {
 public:
  void SetUp() override {
    MenuTest::SetUp();
    StartMenus();
    dm->m_eCountryCode = DefineEnum::OrvCountryCode::US;
    ASSERT_TRUE(Press("UIRoot/Hud/Tabs/EquipmentTab"));
    Frames(1);
    // Drops what starting the menus and opening the tab logged, so the counts in a test come from
    // its own actions.
    log->calls.clear();
  }
  static engine::GameObject* Panel() { return engine::ui::UiTestDriver::Find(kPanel); }
  static std::vector<engine::GameObject*> Cells() {
    std::vector<engine::GameObject*> cells;
    if (engine::GameObject* panel = Panel())
      for (size_t i = 0; i < panel->childCount(); ++i) cells.push_back(panel->GetChild(i));
    return cells;
  }
  // The four rows have the same object name, so a row is told apart by its type. Cells without the
  // row script, such as the summary and the window, are skipped.
  static EquipCellScript* Row(EquipmentType slot) {
    for (engine::GameObject* g : Cells())
      if (auto* row = g->GetComponent<EquipCellScript>(); row && row->eType == slot) return row;
    return nullptr;
  }
  static EquipWindow* Window() {
    for (engine::GameObject* g : Cells())
      if (auto* w = g->GetComponent<EquipWindow>()) return w;
    return nullptr;
  }
  // Like Held below, this gives a reference into the game data. Writing through it leaves the tab
  // as it was drawn, so call Redraw or the row's UpdateData before checking what is shown.
  int32_t& Material(EquipmentType slot) { return dm->m_vHeroItemData.at(DefineEnum::ToInt(slot))->nItemCount; }
  int32_t& Held(EquipmentType slot) { return dm->m_vEquipStorage[slot]; }
  // Takes the slot alone, so read it after setting Held, as the last-item test does, and read it
  // again after an upgrade.
  int32_t Need(EquipmentType slot) { return dm->GetEquipToIndex(slot).nMaterialNeedCount; }
  // The game state changed behind the tab's back; the tab's opening redraws it all.
  void Redraw() { ListManager::GetInstance()->UpgradeAllCell(ListViewType::EquipmentAll); }
  // Counts a part as shown only if it and all its parents are active. An empty handle counts as
  // hidden, so a missing part fails the checks that expect it to show. The template below does the
  // same for components.
  static bool Shown(const engine::Handle<engine::GameObject>& g) { return g && g->activeInHierarchy(); }
  template <class T>
  static bool Shown(const engine::Handle<T>& c) {
    return c && c->gameObject()->activeInHierarchy();
  }
  // Reads just the red channel, which is enough to tell the full colour, 1, from the shade used
  // when material is short.
  static float Grey(const EquipCellScript* row) { return row->MakeButtonSprite->color().r; }
};

TEST_F(EquipmentTabTest, TheTabHoldsTheSummaryTheWindowAndFourRowsStackedByItsRule) {
  const std::vector<engine::GameObject*> cells = Cells();
  ASSERT_EQ(cells.size(), 6u);
  const char* names[] = {"EquipCharacter(Clone)",   "EquipWindow(Clone)",      "EquipCellObject(Clone)",
                         "EquipCellObject(Clone)", "EquipCellObject(Clone)", "EquipCellObject(Clone)"};
  for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i]->name(), names[i]);
  EXPECT_NE(cells[0]->GetComponent<EquiplCharacterStat>(), nullptr);
  const auto h = [](engine::GameObject* g) { return static_cast<float>(g->GetComponent<engine::ui::Widget>()->height()); };
  // The top cell's centre lies 0.51 of its height below the top edge of the content, which leaves
  // a gap of 0.01 of its height above it.
  EXPECT_FLOAT_EQ(cells[0]->localPosition().y, menus::kTabContentHeight * 0.5f - 0.51f * h(cells[0]));
  // Each cell hangs from the one before it: half the upper height, 0.52 of its own and 1 more.
  // With an upper cell 100 high at y 0 and a lower one 200 high, the lower centre is at 0 - 50 -
  // 104 - 1 = -155.
  for (size_t i = 1; i < cells.size(); ++i)
    EXPECT_FLOAT_EQ(cells[i]->localPosition().y,
                    cells[i - 1]->localPosition().y - 0.5f * h(cells[i - 1]) - 0.52f * h(cells[i]) - 1)
        << i;
  // All six cells are in both lists, so a refresh through either one reaches the whole tab.
  for (const auto type : {ListViewType::EquipmentAll, ListViewType::EquipmentItemRefresh})
    EXPECT_EQ(ListManager::GetInstance()->FindList(type)->size(), 6u);

  EquipCellScript* weapon = Row(EquipmentType::Weapon);
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(Text(weapon->EquipNameLabel), "Wooden Sword");
  EXPECT_EQ(Text(weapon->EquipMaterialLabel), "Weapon Material");
  EXPECT_EQ(Text(weapon->NowAbilityLabel), "Attack 0%");
  EXPECT_EQ(Text(weapon->UpgradeAbilityLabel), "Attack 10%");
  // Nothing is held against a need of 5, so the count is red while the need after the slash stays
  // black.
  EXPECT_EQ(Text(weapon->ItemCountLabel), "[ff430f]0[-][000000]/5[-]");
  EXPECT_EQ(Text(weapon->EquipUseLabel), "Upgrade");
  EXPECT_EQ(Picture(weapon->Equip2DSprite), "weapon1");
  EXPECT_EQ(weapon->Equip2DSprite->atlas(), "Skeleton/weapon/weapon1_atlas");
  EXPECT_FLOAT_EQ(weapon->Equip2DSprite->gameObject()->localEulerAngles().z, 45.f);
  EXPECT_EQ(Text(Row(EquipmentType::Armor)->NowAbilityLabel), "HP 0%");
  EXPECT_EQ(Text(Window()->TitleTextLabel), "Equipped");
  EXPECT_EQ(Text(Window()->EquipTitleLabel[3]), "Helmet");
}

TEST_F(EquipmentTabTest, MaterialEqualToTheNeedUpgradesAndOneLessIsRefused) {
  const EquipmentType slot = EquipmentType::Weapon;
  EquipCellScript* row = Row(slot);
  Material(slot) = Need(slot) - 1;
  // The material was changed in the data alone, so the row has to be redrawn before its looks can
  // be checked.
  row->UpdateData(1);
  EXPECT_NEAR(Grey(row), EquipCellScript::kShortGrey, 1e-6);
  EXPECT_TRUE(Shown(row->QuestionMark));
  EXPECT_FALSE(Shown(row->MakeEquipSprite));
  EXPECT_FALSE(Shown(row->ExclamationMark));
  // Calls the method directly instead of pressing the button, so the refusal must come from the
  // upgrade itself. Neither the item nor the material may change.
  row->NormalUpgrade();
  EXPECT_EQ(Held(slot), 0);
  EXPECT_EQ(Material(slot), Need(slot) - 1);

  const int32_t need = Need(slot);
  // Exactly the need, the smallest amount that must be accepted. Together with the case above it
  // pins the comparison: equal passes, one less does not.
  Material(slot) = need;
  row->UpdateData(1);
  EXPECT_FLOAT_EQ(Grey(row), 1.f);
  EXPECT_TRUE(Shown(row->MakeEquipSprite));
  // Item 0 is held, so the picture on offer is the next one, item 1.
  EXPECT_EQ(Picture(row->MakeEquipSprite), dm->GetEquipDataSpriteName(slot, 1));
  EXPECT_TRUE(Shown(row->ExclamationMark));
  EXPECT_FALSE(Shown(row->QuestionMark));
  // Attack and the achievement count are read before the press, so the checks compare against
  // whatever values the game started with.
  const int64_t attackBefore = Hero()->Stat().Att();
  const int64_t bought = dm->GetAchievementNowCount(DefineEnum::AchievementConditionType::BuyEquipment);
  ASSERT_TRUE(PressOnRow(row->gameObject(), "MakeButton"));
  EXPECT_EQ(Held(slot), 1);
  EXPECT_EQ(Material(slot), 0);
  EXPECT_GT(Hero()->Stat().Att(), attackBefore) << "the hero wears the new item's bonus";
  EXPECT_EQ(dm->GetAchievementNowCount(DefineEnum::AchievementConditionType::BuyEquipment), bought + 1);
  EXPECT_TRUE(Shown(row->BackLight));
  EXPECT_EQ(Count("UIEffect 36"), 1);
  // The ability that the row promised for the upgrade when the tab opened is now the current one.
  EXPECT_EQ(Text(row->NowAbilityLabel), "Attack 10%");
}

TEST_F(EquipmentTabTest, ThirtyStonesUpgradeWithoutMaterialAndTwentyNineOpenTheStore) {
  // The first row: the driver's path names the first of the rows of one name.
  const EquipmentType slot = EquipmentType::Weapon;
  EquipCellScript* row = Row(slot);
  Material(slot) = 0;
  // One below the cost of 30, so 29 stones must open the store and stay unspent.
  dm->m_nMagicStone = CommonHeader::UpgradeEquipCostToMagicStone - 1;
  row->MagicStoneUpgrade();
  EXPECT_EQ(Count("CreatePopup GotoStorePopup"), 1);
  EXPECT_EQ(Held(slot), 0);
  EXPECT_EQ(dm->m_nMagicStone, 29);

  // Exactly the cost, so the upgrade goes through and leaves 0 stones. The material is 0 as well,
  // which shows that this way of paying does not need any.
  dm->m_nMagicStone = CommonHeader::UpgradeEquipCostToMagicStone;
  ASSERT_TRUE(PressOnRow(row->gameObject(), "MagicStoneMakeButton"));
  EXPECT_EQ(Held(slot), 1);
  EXPECT_EQ(dm->m_nMagicStone, 0);
  EXPECT_EQ(Material(slot), 0);
  // The log is not cleared in between, so a count still at 1 means that the paid upgrade did not
  // open the store again.
  EXPECT_EQ(Count("CreatePopup GotoStorePopup"), 1);
}

TEST_F(EquipmentTabTest, UpgradingOntoTheLastItemStampsTheRowAndLaterCallsTakeNothing) {
  const EquipmentType slot = EquipmentType::Armor;
  const int32_t last = dm->GetEquipDataCount(slot) - 1;
  // Indices start at 0, so the last item is the count minus one. Starting one below it, a single
  // upgrade lands on the last item.
  Held(slot) = last - 1;
  Material(slot) = Need(slot);
  Redraw();
  EquipCellScript* row = Row(slot);
  EXPECT_FALSE(row->CompleteFlag);
  row->NormalUpgrade();
  EXPECT_EQ(Held(slot), last);
  EXPECT_TRUE(row->CompleteFlag);
  EXPECT_TRUE(Shown(row->CompleteStampSprite));
  EXPECT_TRUE(Shown(row->ExclamationMark));
  EXPECT_FALSE(Shown(row->MakeButton));
  EXPECT_FALSE(Shown(row->MagicStoneMakeButton));
  EXPECT_TRUE(Shown(row->QuestionMark));
  EXPECT_EQ(Text(row->UpgradeEquipLabel), "Best gear reached!");
  EXPECT_EQ(Text(row->UpgradeAbilityLabel), "");
  const std::string count = Text(row->ItemCountLabel);
  // With no next item there is no need to show, so a question mark takes its place after the
  // slash. The held amount in front is left out of the check.
  EXPECT_EQ(count.substr(count.size() - 5), "/?[-]") << count;

  // The buttons are hidden, but a queued or direct call must not pay for nothing.
  Material(slot) = 1000;
  // Both kinds of payment are plentiful, so the only reason left to refuse is that the last item
  // is already held.
  dm->m_nMagicStone = 1000;
  row->NormalUpgrade();
  row->MagicStoneUpgrade();
  EXPECT_EQ(Held(slot), last);
  EXPECT_EQ(Material(slot), 1000);
  EXPECT_EQ(dm->m_nMagicStone, 1000);
}

TEST_F(EquipmentTabTest, TheHelmetShowsThousandthsTheCountTheKoreanSuffix) {
  Held(EquipmentType::Helmet) = 3;
  // Changes the loaded table entry of helmet 3 in place, to get a value whose third decimal is not
  // zero.
  for (auto& item : dm->vEquipmentData)
    if (item.nType == DefineEnum::ToInt(EquipmentType::Helmet) && item.nTypeIndex == 3) item.nAbilityValue = 1234;
  Redraw();
  // 1234 thousandths are 1.234 percent. The row cuts this to two decimals, while the window shows
  // all three.
  EXPECT_EQ(Text(Row(EquipmentType::Helmet)->NowAbilityLabel), "Critical 1.23%");
  EXPECT_EQ(Text(Window()->EquipLabel[3]), "Critical 1.234%");

  EquipCellScript* row = Row(EquipmentType::Helmet);
  const std::string suffix = menus::MenuText("Common_Count");
  // An empty suffix would be found in any text, and the two checks below would then prove nothing.
  ASSERT_FALSE(suffix.empty());
  EXPECT_EQ(Text(row->ItemCountLabel).find(suffix), std::string::npos);
  dm->m_eCountryCode = DefineEnum::OrvCountryCode::KR;
  // The suffix depends on the country at the time of drawing, so the row is redrawn after the
  // change.
  row->UpdateData(1);
  const std::string count = Text(row->ItemCountLabel);
  // The suffix sits inside the colour tag, just before the closing [-]. Those 3 characters are why
  // the comparison starts at the suffix's length plus 3 from the end.
  EXPECT_EQ(count.substr(count.size() - suffix.size() - 3), suffix + "[-]");
}

TEST_F(EquipmentTabTest, TheBestItemsGetTheBestFrameAndAGlowThatPopupsHide) {
  EquipWindow* window = Window();
  ASSERT_NE(window, nullptr);
  // One below the glow's limit: at 169 the shield has the best frame but no glow yet, and at 170
  // it has both.
  Held(EquipmentType::Shield) = 169;
  Redraw();
  Frames(1);
  EXPECT_EQ(Picture(window->EquipWindowSprite[2]), "2") << "shield and helmet frames turn at 169";
  EXPECT_FALSE(window->EquipEffect[2]->activeSelf());
  Held(EquipmentType::Shield) = 170;
  Held(EquipmentType::Weapon) = 170;
  Redraw();
  // The glow is settled as frames run, not by the redraw alone, so a frame passes before each
  // check of it.
  Frames(1);
  EXPECT_TRUE(window->EquipEffect[2]->activeSelf());
  EXPECT_TRUE(window->EquipEffect[0]->activeSelf());
  EXPECT_EQ(Picture(window->EquipWindowSprite[0]), "2");
  // The armour is still at its starting item, so its frame must stay plain while its neighbours
  // change.
  EXPECT_EQ(Picture(window->EquipWindowSprite[1]), "1");

  // Makes the recorder keep the popup listed as open, so the window still finds it when the next
  // frame runs. Clearing the list below stands for closing it.
  popups->keepOpen = true;
  popups->CreatePopup(DefineEnum::PopupType::GotoStorePopup, DefineEnum::PopupAddType::Overlap);
  Frames(1);
  EXPECT_FALSE(window->EquipEffect[2]->activeSelf()) << "hidden under a popup";
  popups->open.clear();
  Frames(1);
  EXPECT_TRUE(window->EquipEffect[2]->activeSelf());
  // Scrolled down to the helmet's row, the window has gone up out of view: no glow.
  ScrollTo(Row(EquipmentType::Helmet)->gameObject());
  Frames(1);
  EXPECT_FALSE(window->EquipEffect[2]->activeSelf());
  menus::ResetScroll(Panel());
  Frames(1);
  EXPECT_TRUE(window->EquipEffect[2]->activeSelf());
}

// The advertisement button blinks on frame time in a 13 s cycle; the back light counts one
// fixed step per frame, so it lasts as many frames whatever the frame rate.
TEST_F(EquipmentTabTest, TheBlinkFollowsFrameTimeAndTheBackLightFixedStepsAtThirtyAndSixtyFps) {
  int lightFrames = 0;
  // 60 has to come first: its count of back light frames is kept in lightFrames and compared with
  // the count at 30.
  for (const int fps : {60, 30}) {
    backend->SetFramePeriod(1.0 / fps);
    EquipCellScript* row = Row(EquipmentType::Weapon);
    // Both the step and the clock go back to the start, so each frame rate begins its cycle at the
    // same point.
    row->nStep = 0;
    row->updateTime = 0;
    // Frame counts scale with the rate, so the elapsed time is equal: 90 frames at 60 fps and 45
    // at 30 are both 1.5 s. The shadow follows at half the sprite's strength, hence 0.25 beside
    // 0.5.
    Frames(fps * 3 / 2);  // 1.5 s: half faded in
    EXPECT_NEAR(row->AdSprite->alpha(), 0.5f, 0.05f) << fps;
    EXPECT_NEAR(row->AdShadowSprite->alpha(), 0.25f, 0.03f) << fps;
    Frames(fps * 5 / 2);  // 4 s: held at full
    EXPECT_EQ(row->nStep, 1) << fps;
    EXPECT_FLOAT_EQ(row->AdLabel->alpha(), 1.f);
    Frames(fps * 2);  // 6 s: fading out
    EXPECT_EQ(row->nStep, 2) << fps;
    Frames(fps * 2);  // 8 s: resting, invisible
    EXPECT_EQ(row->nStep, 3) << fps;
    EXPECT_FLOAT_EQ(row->AdSprite->alpha(), 0.f);
    // 14 s is one second past the end of the 13 s cycle, so the step has wrapped round to 0.
    Frames(fps * 6);  // 14 s: the next cycle
    EXPECT_EQ(row->nStep, 0) << fps;

    // Looked up again in each pass, because the pass at 60 fps has already moved the weapon on by
    // one item.
    Material(EquipmentType::Weapon) = Need(EquipmentType::Weapon);
    row->NormalUpgrade();
    ASSERT_TRUE(row->BackLight->activeSelf());
    int frames = 0;
    // The limit of 1000 frames keeps a light that does not go out from hanging the test; the check
    // below then fails instead.
    while (row->BackLight->activeSelf() && frames < 1000) {
      Frames(1);
      ++frames;
    }
    // The light runs for 5 seconds' worth of fixed steps, one per frame. With a step of 0.02 that
    // is 250 frames, which take about 4.2 s at 60 fps and 8.3 s at 30.
    EXPECT_NEAR(frames, 5.f / engine::Time::fixedDeltaTime(), 1.f) << fps;
    if (fps == 60) lightFrames = frames;
    else EXPECT_EQ(frames, lightFrames) << "the same number of frames at 30 fps";
  }
}

}  // namespace
}  // namespace menutest
