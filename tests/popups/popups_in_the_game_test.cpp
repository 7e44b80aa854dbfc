// The cross-promotion window, the developer panel and the go-to-store notice in the game's
// battle scene with its real tabs and the real popup manager, pressed by path as a player
// (or a developer) would.
#include <climits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../battle/command_run.h"
#include "../menus/menu_fixture.h"
#include "battle/ports/framework_services.h"
#include "data/save/save_files.h"
#include "engine/core/config.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "framework/popup/popup_manager.h"
#include "popups/banner_popup.h"
#include "popups/cheet_popup.h"

namespace {

using DefineEnum::ActiveTabType;
using DefineEnum::PopupAddType;
using DefineEnum::PopupType;

class PopupsInGameTest : public menutest::MenuTest {
 public:
  void SetUp() override {
    MenuTest::SetUp();
    // Replaces just the popup service, after the base has filled in the others, so that the battle
    // scene opens real windows while the rest stays as the base set it.
    services.popups = battle::MakeGameServices(log).popups;
  }
  // Looked up at each use, so that no pointer is held over when a test runs TearDown() and SetUp()
  // inside its own loop.
  OrvPopup::PopupManager* pm() const { return OrvPopup::PopupManager::instance(); }
  bool PressPopup(const std::string& path) {
    const bool pressed = Press("UIRoot/PopupParent/" + path);
    // One frame is enough for the press to act; tests that wait for a window to open or close run
    // more themselves.
    Frames(1);
    return pressed;
  }
  // The cross-promotion window, 1.5 s of real time after the scene started.
  // Types into the developer panel's count field, as the text input would.
  static void Type(CheetPopup& panel, const char* text) {
    // The text field sits on the same object as the label, so it is reached through the label. A
    // failed assertion here leaves this helper but not the test that called it.
    auto* field = panel.EquipmentMaterialLabel->gameObject()->GetComponent<engine::ui::TextField>();
    ASSERT_TRUE(field);
    field->SetValue(text);
  }
  bool BannerShownAfterTheDelay() {
    // Moves the backend's clock just past the 1.5 s delay in one go; the two frames then let the
    // scene notice it. The result is false both when the window was refused and when it has
    // already been shown.
    backend->AdvanceClock(1.6);
    Frames(2);
    return pm()->IsActivePopup(PopupType::BannerPopup);
  }
};

TEST_F(PopupsInGameTest, TheCrossPromotionOpensOnceAfterEachSceneStartFromWaveTen) {
  // 9 and 10 stand on either side of the limit, and 300 shows that there is no upper end nearby.
  // The last case has a wave high enough, so that the first play alone keeps the window away.
  const struct {
    bool firstPlay;
    int32_t wave;
    bool shown;
  } cases[] = {{false, 9, false}, {false, 10, true}, {false, 300, true}, {true, 50, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE("wave " + std::to_string(c.wave) + (c.firstPlay ? ", first play" : ""));
    StartMenus();
    // Set once the scene has started, so these values count only if the decision is made when the
    // delay ends and not at the start.
    dm->m_bFirstPlayFlag = c.firstPlay;
    dm->m_nLastPlayWave = c.wave;
    EXPECT_FALSE(pm()->IsActivePopup(PopupType::BannerPopup)) << "not before its delay";
    EXPECT_EQ(BannerShownAfterTheDelay(), c.shown);
    if (c.shown) {
      EXPECT_TRUE(dm->m_bGamePause);
      Frames(30);  // the window scales in
      ASSERT_TRUE(PressPopup("BannerPopup(Clone)/Window/CloseButton"));
      Frames(30);
      EXPECT_FALSE(pm()->IsActivePopup(PopupType::BannerPopup));
      EXPECT_FALSE(dm->m_bGamePause) << "closing resumes the game";
      // Waits a second full delay in the same scene; nothing may open again.
      EXPECT_FALSE(BannerShownAfterTheDelay()) << "once per scene start";
    }
    // A new scene start is needed for each case, because the window comes once per start. The last
    // SetUp() leaves a complete fixture for the framework's own closing TearDown().
    TearDown();
    SetUp();
  }
}

class DeveloperPanelTest : public PopupsInGameTest {
 public:
  void SetUp() override {
    // Set before the base builds its fixture, so that everything made from there on sees the
    // developer setting.
    engine::Config::Set("developer.enabled", "1");
    PopupsInGameTest::SetUp();
  }
  void TearDown() override {
    PopupsInGameTest::TearDown();
    // Cleared after the base is torn down, so that the setting does not reach later tests, among
    // them the one that expects no panel.
    engine::Config::Clear();
  }
  CheetPopup* OpenPanel() {
    // Goes through the button on the HUD as a developer would; null means that the button could
    // not be pressed or that no panel appeared.
    if (!Press("UIRoot/Hud/Developer/CheetButton")) return nullptr;
    Frames(30);
    engine::GameObject* g = engine::ui::UiTestDriver::Find("UIRoot/PopupParent/CheetPopup(Clone)");
    return g ? g->GetComponent<CheetPopup>() : nullptr;
  }
  std::vector<int32_t> Materials() const {
    std::vector<int32_t> out;
    // Counts of the four materials in index order, so that two snapshots can be compared as whole
    // vectors.
    for (int32_t m = 0; m < 4; ++m) out.push_back(dm->GetDroptItemCount(m));
    return out;
  }
  static constexpr const char* kPanel = "CheetPopup(Clone)/Window/";
};

TEST_F(DeveloperPanelTest, MoneyAndStonesGoThroughTheGameStatesRules) {
  StartMenus();
  CheetPopup* panel = OpenPanel();
  ASSERT_TRUE(panel);
  // No story bonus, the gold skill unused, the gold buff on: twice the fifty million.
  dm->m_fStoryGoldBonus = 0;
  dm->m_vStoreBuffData[DefineEnum::ToInt(DefineEnum::StoreBuffType::Gold)]->bUseFlag = true;
  const int64_t gold = dm->m_nGold;
  ASSERT_TRUE(PressPopup(std::string(kPanel) + "GoldButton"));
  // The button gives 50,000,000 before bonuses, and the gold buff doubles it. The exact sum shows
  // that the amount passes through the bonus rules instead of being added raw.
  EXPECT_EQ(dm->m_nGold, gold + 100'000'000);
  const int32_t stones = dm->m_nMagicStone;
  const int64_t bought = dm->m_nAccMagicStone;
  ASSERT_TRUE(PressPopup(std::string(kPanel) + "StoneButton"));
  EXPECT_EQ(dm->m_nMagicStone, stones + 1000);
  // The running total rises together with the balance, as it does for stones gained in the game.
  EXPECT_EQ(dm->m_nAccMagicStone, bought + 1000);
  EXPECT_TRUE(pm()->IsActivePopup(PopupType::CheetPopup)) << "only the reset closes the panel";

  // Both switches are compared with their state before the press, so the test does not depend on
  // how they start.
  const bool skills = dm->AutoSkillCheckFlag, player = CommonHeader::GetInstance().AiSystemFlag;
  ASSERT_TRUE(PressPopup(std::string(kPanel) + "AutoSkillButton"));
  ASSERT_TRUE(PressPopup(std::string(kPanel) + "AutoAIButton"));
  EXPECT_NE(dm->AutoSkillCheckFlag, skills);
  EXPECT_NE(CommonHeader::GetInstance().AiSystemFlag, player);
  // This flag lives in the CommonHeader singleton and not in dm, so a second press puts it back
  // for the tests that follow.
  ASSERT_TRUE(PressPopup(std::string(kPanel) + "AutoAIButton"));
}

TEST_F(DeveloperPanelTest, TheMaterialCountIsADecimalIntegerAndANegativeOneChangesNothing) {
  StartMenus();
  CheetPopup* panel = OpenPanel();
  ASSERT_TRUE(panel);
  const std::vector<int32_t> before = Materials();
  // Saves counted by the periodic backup's counter (no backup falls due within four).
  dm->SaveBackupDataCount = 0;
  // The blanks around the number must be accepted.
  Type(*panel, " 5 ");
  ASSERT_TRUE(PressPopup(std::string(kPanel) + "MaterialButton"));
  EXPECT_EQ(dm->SaveBackupDataCount, 4) << "a save after each material";
  std::vector<int32_t> after = before;
  for (int32_t& m : after) m += 5;
  EXPECT_EQ(Materials(), after);
  // Reads the file on disk, so that the new counts are shown to be stored and not just held in
  // memory.
  const nlohmann::json save = battletest::DumpSave(data::SavePath(data::kSuperSaveDataFile));
  ASSERT_TRUE(save.contains("m_vHeroItemData")) << save.dump();
  for (size_t m = 0; m < 4; ++m) EXPECT_EQ(save["m_vHeroItemData"][m].get<int32_t>(), after[m]) << "saved";

  // "-5" is a valid number and is turned down for its sign; the others do not parse at all, for
  // letters, size, emptiness or a blank inside. The counts must stay at the values after the first
  // press.
  for (const char* typed : {"abc", "99999999999", "-5", "", "5x", "1 2"}) {
    Type(*panel, typed);
    ASSERT_TRUE(PressPopup(std::string(kPanel) + "MaterialButton"));
    EXPECT_EQ(Materials(), after) << '"' << typed << '"';
  }
  EXPECT_TRUE(pm()->IsActivePopup(PopupType::CheetPopup));
}

TEST_F(DeveloperPanelTest, TheGaugeSwitchFlipsWithoutMonstersAndLaterSpawnsFollowIt) {
  StartMenus();
  ASSERT_TRUE(OpenPanel());
  // Holds both for an empty list and for one whose entries have all died.
  ASSERT_TRUE(dm->MonsterManager.empty() || data::LiveEntries(dm->MonsterManager).empty());
  const bool was = dm->GaugeOnOffFlag;
  ASSERT_TRUE(PressPopup(std::string(kPanel) + "GaugeButton"));
  EXPECT_NE(dm->GaugeOnOffFlag, was);
  // The switch may have started either way. If the first press turned the numbers off, a second
  // turns them on, so the spawn check below starts from a known state.
  if (!dm->GaugeOnOffFlag) {
    ASSERT_TRUE(PressPopup(std::string(kPanel) + "GaugeButton"));
  }
  ASSERT_TRUE(dm->GaugeOnOffFlag);
  // The panel has to be closed before the wave starts, so that no open window stands over the
  // battle.
  pm()->CloseAllPopup();
  Frames(30);
  StartAtWave(1, 1);
  // Spawning takes game time; up to 1200 frames are allowed for the first live monster, and
  // without one the loop below would check nothing.
  ASSERT_TRUE(RunUntil([&] { return !data::LiveEntries(dm->MonsterManager).empty(); }, 60 * 20));
  for (const auto& m : data::LiveEntries(dm->MonsterManager)) {
    auto* monster = dynamic_cast<MonsterObject*>(m.get());
    ASSERT_TRUE(monster && monster->GaugeLabel);
    EXPECT_TRUE(monster->GaugeLabel->gameObject()->activeSelf()) << "a later spawn shows its numbers";
  }
}

TEST(DeveloperCount, ADecimalSigned32BitIntegerWithBlanksAndASign) {
  // 2147483647 and -2147483648 are the ends of the 32-bit range and pass; 2147483648 is one too
  // many and gives no value instead of wrapping round. One sign is allowed, so "+-5" fails, and
  // "0x10" fails because the whole text must be decimal.
  const std::pair<const char*, std::optional<int32_t>> cases[] = {
      {"5", 5},         {" 5 ", 5},       {"\t12\n", 12},   {"+7", 7},           {"-5", -5},
      {"2147483647", 2147483647},         {"-2147483648", INT32_MIN},            {"2147483648", std::nullopt},
      {"99999999999", std::nullopt},      {"abc", std::nullopt}, {"", std::nullopt}, {"  ", std::nullopt},
      {"5x", std::nullopt}, {"1 2", std::nullopt}, {"+-5", std::nullopt}, {"0x10", std::nullopt},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(CheetPopup::ParseCount(text), value) << '"' << text << '"';
}

TEST_F(PopupsInGameTest, WithoutTheDeveloperSettingThereIsNoPanel) {
  StartMenus();
  EXPECT_FALSE(gm->refs.hud.CheetButton);
  EXPECT_FALSE(engine::ui::UiTestDriver::Find("UIRoot/Hud/Developer"));
  // Opened by its kind anyway, the panel closes at once and hands out nothing.
  engine::GameObject* g = pm()->CreatePopup(PopupType::CheetPopup, PopupAddType::Overlap);
  ASSERT_TRUE(g);
  auto* panel = g->GetComponent<CheetPopup>();
  // Read before the calls below, which are made with no frame in between, while the closing
  // panel's object still exists. Each method must therefore refuse by itself and not rely on the
  // panel being gone.
  const int64_t gold = dm->m_nGold;
  const int32_t stones = dm->m_nMagicStone;
  panel->GoldPlus();
  panel->MagicStonePlus();
  Type(*panel, "5");
  panel->EquipmentMaterial();
  panel->GaugeOnOff();
  EXPECT_EQ(dm->m_nGold, gold);
  EXPECT_EQ(dm->m_nMagicStone, stones);
  EXPECT_FALSE(dm->GaugeOnOffFlag);
  EXPECT_EQ(dm->GetDroptItemCount(0), 0);
  Frames(30);
  EXPECT_FALSE(pm()->IsActivePopup(PopupType::CheetPopup));
}

TEST_F(PopupsInGameTest, GoToStoreWorksFromEveryTabAndWithTheTabsHidden) {
  StartMenus();
  struct Tab {
    const char* name;
    // A plain function pointer is enough, since the lambdas capture nothing; it also lets the
    // table be constexpr.
    void (*click)(battle::GameMain&);
  };
  static constexpr Tab kTabs[] = {
      {"story", [](battle::GameMain& g) { g.ClickStoryButton(); }},
      {"character", [](battle::GameMain& g) { g.ClickCharacterStatButton(); }},
      {"skill", [](battle::GameMain& g) { g.ClickSkillStatButton(); }},
      {"equipment", [](battle::GameMain& g) { g.ClickEquipmentButton(); }},
      {"store", [](battle::GameMain& g) { g.ClickStoreButton(); }},
      {"achievement", [](battle::GameMain& g) { g.ClickAchievementButton(); }},
  };
  // Each round ends on the store tab with the tabs shown, so each tab is clicked again before the
  // next notice, and hiding comes after that click. The store entry covers going to the store
  // while already there.
  for (const bool hidden : {false, true}) {
    for (const Tab& tab : kTabs) {
      SCOPED_TRACE(std::string(tab.name) + (hidden ? ", tabs hidden" : ""));
      tab.click(*gm);
      Frames(1);
      if (hidden) {
        gm->ClickHideTab();
        Frames(30);
        ASSERT_TRUE(dm->m_bHideFlag);
      }
      // Two windows open: the notice closes them all.
      ASSERT_TRUE(pm()->CreatePopup(PopupType::PreferencesPopup2, PopupAddType::Overlap));
      ASSERT_TRUE(pm()->CreatePopup(PopupType::GotoStorePopup, PopupAddType::Overlap));
      Frames(30);
      EXPECT_EQ(engine::ui::UiTestDriver::Text("UIRoot/PopupParent/GotoStorePopup(Clone)/Window/GotoButton/Label"), "Go to Store");
      ASSERT_TRUE(PressPopup("GotoStorePopup(Clone)/Window/GotoButton"));
      Frames(30);
      EXPECT_EQ(dm->m_eActiveTabType, ActiveTabType::Store);
      // The stored tab type and the toggle on the HUD are separate states, and both have to move
      // to the store.
      EXPECT_TRUE(gm->refs.hud.StoreToggleObject->value());
      EXPECT_FALSE(dm->m_bHideFlag) << "the tab panel is shown";
      EXPECT_EQ(pm()->PopupOpenCount(), 0);
    }
  }
  // The close button only closes.
  gm->ClickCharacterStatButton();
  ASSERT_TRUE(pm()->CreatePopup(PopupType::GotoStorePopup, PopupAddType::Overlap));
  Frames(30);
  ASSERT_TRUE(PressPopup("GotoStorePopup(Clone)/Window/CloseButton"));
  Frames(30);
  EXPECT_EQ(dm->m_eActiveTabType, ActiveTabType::Character);
  EXPECT_EQ(pm()->PopupOpenCount(), 0);
}

}  // namespace
