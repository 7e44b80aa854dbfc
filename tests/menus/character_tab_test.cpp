// The character tab in the battle scene: its seven rows, the header's summary and lock, the
// stat rows' gold upgrade by tap and hold, and the automatic upgrade.
#include <cmath>
#include <string>

#include "engine/ui/widget.h"
#include "framework/lists/list_manager.h"
#include "menu_fixture.h"

namespace menutest {
namespace {

using DefineEnum::HeroStatType;
using DefineEnum::ListViewType;
using DefineEnum::TutorialType;

// Presses the character tab's buttons in the battle scene and checks the row texts and tints, the
// levels and gold in dm, and the effect and sound calls recorded in log. Each test calls
// StartMenus before it touches the tab. Slots 0 to 3 are stat rows, 4 and 5 companion rows, and
// the header comes before them as the panel's first child. Texts and tints follow values written
// straight to dm only after a redraw, and loops that need a fresh game rebuild the whole fixture
// between passes.
constexpr float kGrey = 0.3176f;

class CharacterTabTest : public MenuTest {
 protected:
  // Rows of one kind share a name, so a path finds the first of them. That suits slot 0; other
  // slots are pressed through the row object with PressOnRow.
  std::string RowPath(size_t slot) const { return CharacterRow(slot)->Path(); }
  int32_t Cost(HeroStatType stat) const { return dm->GetHeroStatToUpgradeCostData(stat, 0); }
  float ButtonShade(size_t slot) const { return StatRow(slot)->ButtonSprite->color().r; }
};

TEST_F(CharacterTabTest, SevenRowsByNameInTheirSlotsStackedUnderTheHeader) {
  StartMenus();
  engine::GameObject* panel = engine::ui::UiTestDriver::Find(kCharacterPanel);
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->childCount(), 7u) << "the sample row is gone";
  EXPECT_EQ(panel->GetChild(0)->name(), "CharacterCellObjectUp(Clone)");
  const HeroStatType stats[] = {HeroStatType::Att,     HeroStatType::Hp,       HeroStatType::Def,
                                HeroStatType::CtPower, HeroStatType::SwordAtt, HeroStatType::Heal};
  for (size_t slot = 0; slot < 6; ++slot) {
    ASSERT_NE(StatRow(slot), nullptr) << slot;
    EXPECT_EQ(CharacterRow(slot), panel->GetChild(slot + 1)) << slot;
    EXPECT_EQ(CharacterRow(slot)->name(), slot < 4 ? "CharacterCellObject(Clone)" : "PetCellObject(Clone)") << slot;
    EXPECT_EQ(StatRow(slot)->StatType, stats[slot]) << slot;
    EXPECT_EQ(Text(StatRow(slot)->LevelLabel), "LV. 1") << slot;
    EXPECT_FALSE(Text(StatRow(slot)->StatLabel).empty()) << slot;
  }
  EXPECT_EQ(Text(StatRow(0)->CommentLabel), "Raises the hero's attack.");
  EXPECT_EQ(Text(StatRow(0)->UpgradeButtonLabel), engine::ui::Format("{0:#,##0}", Cost(HeroStatType::Att)));
  EXPECT_EQ(Text(StatRow(0)->GoldTextLabel), "Gold");
  // The header sits 0.54 of its height under the panel's top, the rows 7 apart under it.
  const auto height = [](engine::GameObject* g) { return static_cast<float>(g->GetComponent<engine::ui::Widget>()->height()); };
  for (size_t i = 1; i < 7; ++i) {
    engine::GameObject* above = panel->GetChild(i - 1);
    engine::GameObject* row = panel->GetChild(i);
    EXPECT_FLOAT_EQ(above->localPosition().y - row->localPosition().y,
                    height(above) * 0.5f + height(row) * 0.5f + 7.f)
        << i;
  }
  for (const ListViewType type : {ListViewType::CharacterStatTab, ListViewType::CharacterStatTabGoldCheck}) {
    auto list = ListManager::GetInstance()->FindList(type);
    ASSERT_TRUE(list);
    // Seven entries and not six: the header belongs to both lists too.
    EXPECT_EQ(list->size(), 7u);
  }
}

TEST_F(CharacterTabTest, AStatTapPaysExactlyTheCostAndIsRefusedInSilenceOneGoldShort) {
  struct Case {
    const char* what;
    int64_t extra;  // gold beyond the cost
    bool upgrades;
  };
  // Measured from the cost, the extras leave 0, fall one short, or pass 2^31, which a 32-bit
  // comparison of the gold would get wrong.
  const Case cases[] = {{"gold equal to the cost", 0, true},
                        {"one gold short", -1, false},
                        {"gold past 2^31", int64_t{1} << 31, true}};
  for (const Case& c : cases) {
    StartMenus();
    const int32_t cost = Cost(HeroStatType::Att);
    // The extra is 64 bits wide, so the whole sum is, and an amount past 2^31 does not wrap.
    dm->m_nGold = cost + c.extra;
    // Above wave 5, so that no end of the upgrade tutorial joins the logged calls.
    dm->m_nLastPlayWave = 10;
    // Writing m_nGold redraws nothing; this pass over the gold-check list sets the tints to the
    // new amount.
    ListManager::GetInstance()->UpgradeAllCell(ListViewType::CharacterStatTabGoldCheck);
    EXPECT_FLOAT_EQ(ButtonShade(0), c.upgrades ? 1.f : kGrey) << c.what;
    EXPECT_FLOAT_EQ(StatRow(0)->GoldSprite->color().g, c.upgrades ? 1.f : kGrey) << c.what;
    log->calls.clear();
    ASSERT_TRUE(Press(RowPath(0) + "/UpgradeButton")) << c.what;
    if (c.upgrades) {
      EXPECT_EQ(dm->m_nHeroAttLevel, 2) << c.what;
      EXPECT_EQ(dm->m_nGold, c.extra) << c.what;
      EXPECT_EQ(Text(StatRow(0)->LevelLabel), "LV. 2") << c.what;
      // Cost is read after the tap, so it is the price of going from level 2 to 3.
      EXPECT_EQ(Text(StatRow(0)->UpgradeButtonLabel), engine::ui::Format("{0:#,##0}", Cost(HeroStatType::Att)))
          << c.what;
      EXPECT_EQ(Count("UIEffect 36"), 1) << c.what;
      EXPECT_EQ(Count("PlayEffect 48"), 1) << c.what;
      EXPECT_EQ(Count("HudEffect 48"), 1) << c.what;
      EXPECT_EQ(Count("PlaySound 20"), 1) << c.what;
      EXPECT_EQ(Count("PlaySound 25"), 1) << c.what;
      // The header shows the new attack.
      EXPECT_EQ(Text(Header()->StatLabelList[0]),
                engine::ui::Format("Attack {0:#,##0}", dm->GetHeroStatToLevel(HeroStatType::Att)))
          << c.what;
    } else {
      EXPECT_EQ(dm->m_nHeroAttLevel, 1) << c.what;
      EXPECT_EQ(dm->m_nGold, cost - 1) << c.what;
      // The message is built only on failure, when calls holds an entry, so front() is never taken
      // from an empty list.
      EXPECT_TRUE(log->calls.empty()) << c.what << ": " << log->calls.front();
    }
    // Puts level and gold back to the start for the next case; the engine goes first. The
    // framework's own TearDown after the test matches the last SetUp here.
    eng.reset();
    TearDown();
    SetUp();
  }
}

TEST_F(CharacterTabTest, ALowTapEndsTheUpgradeTutorialOnlyUpToWaveFive) {
  for (const auto& [wave, ends] : {std::pair{5, true}, std::pair{6, false}}) {
    StartMenus();
    dm->m_nLastPlayWave = wave;
    dm->m_nGold = 1'000'000;
    // A stat row and a companion row: both must report the tutorial's end. The log is cleared
    // before each tap, so one report per tap is expected, not one in all.
    for (size_t slot : {size_t{0}, size_t{4}}) {
      log->calls.clear();
      ASSERT_TRUE(PressOnRow(CharacterRow(slot), "UpgradeButton"));
      EXPECT_EQ(Count("TutorialEnd " + std::to_string(DefineEnum::ToInt(TutorialType::Part6))), ends ? 1 : 0)
          << wave << " slot " << slot;
    }
    eng.reset();
    TearDown();
    SetUp();
  }
}

TEST_F(CharacterTabTest, HoldingTheStatButtonRepeatsOnlyFromWaveSix) {
  for (const auto& [wave, repeats] : {std::pair{5, false}, std::pair{6, true}}) {
    StartMenus();
    dm->m_nLastPlayWave = wave;
    dm->m_nGold = 100'000'000;
    engine::ui::UiTestDriver ui(*eng);
    ASSERT_TRUE(ui.Hold(RowPath(0) + "/UpgradeButton", 90));
    if (repeats) {
      // More than 3 means at least three upgrades from level 1, which a single tap cannot give.
      EXPECT_GT(dm->m_nHeroAttLevel, 3) << wave;
    } else {
      EXPECT_EQ(dm->m_nHeroAttLevel, 2) << "the tap alone, at wave " << wave;
    }
    eng.reset();
    TearDown();
    SetUp();
  }
}

TEST_F(CharacterTabTest, TheAutomaticUpgradePaysSeveralLevelsWithOneRedrawAndOneFeedback) {
  StartMenus();
  dm->m_nLastPlayWave = 30;
  Frames(1);
  ASSERT_FALSE(engine::ui::UiTestDriver::IsActive(Header()->gameObject()->Path() + "/Lock"));
  dm->m_nGold = 0;
  log->calls.clear();
  ASSERT_TRUE(Press(Header()->gameObject()->Path() + "/AutoUpgrade"));
  EXPECT_TRUE(log->calls.empty()) << "nothing affordable: silence";

  dm->m_nGold = 5'000;
  // The sum of the six levels shows how many were bought, whichever stats they went to.
  const int32_t before = dm->m_nHeroAttLevel + dm->m_nHeroHpLevel + dm->m_nHeroDefLevel + dm->m_nHeroCriticalLevel +
                         dm->m_nHeroSwordLevel + dm->m_nHeroRecoveryLevel;
  ASSERT_TRUE(Press(Header()->gameObject()->Path() + "/AutoUpgrade"));
  const int32_t after = dm->m_nHeroAttLevel + dm->m_nHeroHpLevel + dm->m_nHeroDefLevel + dm->m_nHeroCriticalLevel +
                        dm->m_nHeroSwordLevel + dm->m_nHeroRecoveryLevel;
  EXPECT_GT(after - before, 1) << "several levels in one tap";
  // Buying goes on until no stat is affordable with the gold left.
  EXPECT_FALSE(dm->isUpgradePossible());
  // In slot order, so that index and row match below.
  const int32_t levels[] = {dm->m_nHeroAttLevel,       dm->m_nHeroHpLevel,    dm->m_nHeroDefLevel,
                            dm->m_nHeroCriticalLevel, dm->m_nHeroSwordLevel, dm->m_nHeroRecoveryLevel};
  for (size_t slot = 0; slot < 6; ++slot)
    EXPECT_EQ(Text(StatRow(slot)->LevelLabel), "LV. " + std::to_string(levels[slot])) << slot;
  // Several levels are bought, yet effects and sounds must come once, not once per level.
  EXPECT_EQ(Count("PlayEffect 48"), 1);
  EXPECT_EQ(Count("HudEffect 48"), 1);
  EXPECT_EQ(Count("UIEffect 36"), 1);
  EXPECT_EQ(Count("PlaySound 20"), 1);
  EXPECT_EQ(Count("PlaySound 25"), 1);
  EXPECT_EQ(log->Count("TutorialEnd"), 0);
}

TEST_F(CharacterTabTest, TheLockStaysAtWaveTwentyAndGoesForGoodWithinAFrameAtTwentyOne) {
  StartMenus();
  const std::string lock = Header()->gameObject()->Path() + "/Lock";
  dm->m_nLastPlayWave = 20;
  Frames(3);
  EXPECT_TRUE(engine::ui::UiTestDriver::IsActive(lock));
  dm->m_nLastPlayWave = 21;
  Frames(1);
  EXPECT_FALSE(engine::ui::UiTestDriver::IsActive(lock));
  // Falling back to wave 3 shows that the unlock is one-way: the lock does not return with a lower
  // wave.
  dm->m_nLastPlayWave = 3;
  Frames(2);
  EXPECT_FALSE(engine::ui::UiTestDriver::IsActive(lock));
  EXPECT_EQ(Text(Header()->LockLabel), "Opens at wave 21");
}

TEST_F(CharacterTabTest, OnlyOneAndZeroRedraw) {
  StartMenus();
  CharacerCellUpObject* header = Header();
  const std::string attack = Text(header->StatLabelList[0]);
  const std::string level = Text(StatRow(0)->LevelLabel);
  // The data now differs from what is shown, so any redraw would be visible: level 40, and a grey
  // button at 0 gold.
  dm->m_nHeroAttLevel = 40;
  dm->m_nGold = 0;
  // The header ignores 0 and the rows ignore 2; with 1 both redraw, and the row's tint follows the
  // gold.
  header->UpdateData(0);
  for (size_t slot = 0; slot < 6; ++slot) StatRow(slot)->UpdateData(2);
  EXPECT_EQ(Text(header->StatLabelList[0]), attack);
  EXPECT_EQ(Text(StatRow(0)->LevelLabel), level);
  EXPECT_FLOAT_EQ(ButtonShade(0), 1.f) << "no tint check either";
  header->UpdateData(1);
  StatRow(0)->UpdateData(1);
  EXPECT_NE(Text(header->StatLabelList[0]), attack);
  EXPECT_EQ(Text(StatRow(0)->LevelLabel), "LV. 40");
  EXPECT_FLOAT_EQ(ButtonShade(0), kGrey);
}

TEST_F(CharacterTabTest, TheSummaryTruncatesEquipmentSharesAndShowsCriticalUnrounded) {
  StartMenus();
  dm->m_nHeroCriticalLevel = 7;
  Header()->UpdateCell();
  // The expected texts are computed from the same dm, so the loop compares the header with
  // SummaryTexts; the critical text is then checked against its own format.
  const std::array<std::string, menus::kSummaryLabelCount> texts = menus::SummaryTexts(*dm, menus::FetchSummaryFormats());
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(Text(Header()->StatLabelList[i]), texts[i]) << i;
  EXPECT_EQ(texts[4], engine::ui::Format("Critical x{0:0.00}", dm->GetHeroStatToLevel()));
  EXPECT_EQ(Text(Header()->StoryCompleteAccPercentLabel), engine::ui::Format("{0:#,##0}%", dm->StoryGoldBonus()));
}

}  // namespace
}  // namespace menutest
