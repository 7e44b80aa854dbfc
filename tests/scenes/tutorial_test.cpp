// The tutorial in the battle scene, as a new player meets it: the first-wave bubbles, the
// level-up chain's forced touches after wave 1 (a touch outside does nothing, one inside
// upgrades), the tab bubbles and their flags, and the window's rectangle and the lists'
// scrolls on their clocks.
#include "../battle/command_run.h"
#include "battle/scene/scene_builder.h"
#include "data/save/save_files.h"
#include "engine/core/scene.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "framework/text/text_manager.h"
#include "tutorial_story_fixture.h"

namespace scenetest {
namespace {

using DefineEnum::HeroStatType;
using DefineEnum::TutorialType;
using engine::GameObject;

class TutorialTest : public TutorialStoryTest {
 protected:
  void StartGame() {
    StartScene();
    DismissWelcome();
  }
  TutorialObject* Bubble(int32_t index) const {
    for (const auto& b : Tutorial()->TutorialObjectList)
      if (b && b->m_nIndex == index) return b.get();
    return nullptr;
  }
  GameObject* UpgradeButton(size_t slot) const {
    GameObject* row = dm->CharacterCellObjects[slot].get();
    return row ? row->FindChild("UpgradeButton") : nullptr;
  }
  engine::Vec3 Corner(size_t i) const { return Tutorial()->ForceCollider[i]->localPosition(); }
  // Plays wave 1 to its win; the level-up chain starts at its end.
  void WinFirstWave() {
    PressStart();
    ASSERT_TRUE(WinRunningWave());
  }
  // A touch where the hand taps; true when it reaches the forced-touch button.
  bool TapForced() {
    const auto at = Tutorial()->ForcedTouchPoint();
    if (!at) return false;
    const bool reaches = engine::ui::UIInputModule::HitTest(*at) == Tutorial()->ForcedTarget();
    TapAt(engine::ui::RootToDesign(*at));
    return reaches;
  }
  std::string Saved() const { return data::SavePath(data::kSuperSaveDataFile); }
};

TEST_F(TutorialTest, ANewPlayersFirstWaveBubblesGoAtTheFirstWaveEndAndDoNotComeBack) {
  StartScene();
  TutorialObject* wave = Bubble(0);
  ASSERT_NE(wave, nullptr) << "from the battle start";
  EXPECT_EQ(wave->gameObject()->parent()->parent()->name(), "WaveCount");
  EXPECT_EQ(wave->TutorialLabel->text(), "Clear waves to keep moving forward!");
  for (size_t k = 0; k < wave->Arrow.size(); ++k) EXPECT_EQ(wave->Arrow[k]->activeSelf(), k == 7) << k;
  EXPECT_LT(wave->gameObject()->localPosition().y, 0.f) << "under the wave display";

  // The story tab's first row comes with the tab's list.
  ASSERT_TRUE(RunUntil([&] { return Bubbles() == std::vector<int32_t>{0, 2, 3}; }, 10));
  EXPECT_EQ(Bubble(2)->gameObject()->parent()->name(), "MoveButton");
  EXPECT_EQ(Bubble(2)->gameObject()->parent()->parent()->name(), scenes::kFirstStoryRow);
  EXPECT_EQ(Bubble(3)->gameObject()->parent()->name(), "ConditionBar");
  EXPECT_TRUE(Bubble(3)->Arrow[5]->activeSelf());
  DismissWelcome();

  // The start button is the next-wave button of a first game: its press ends the step.
  LevelUpHintsSeen();
  PressStart();
  EXPECT_TRUE(Bubbles().empty());
  EXPECT_TRUE(dm->m_bTutorialProgress[0]);
  // Shown again during the wave, the first wave end's countdown ends it once more than 3 s
  // have passed.
  dm->m_bTutorialProgress[0] = false;
  gm->services.tutorial->TutorialStart(TutorialType::Part1);
  ASSERT_NE(Bubble(0), nullptr);
  ASSERT_TRUE(WinRunningWave());
  const double won = Now();
  ASSERT_TRUE(RunUntil([&] { return Bubbles().empty(); }, 60 * 10));
  EXPECT_GE(Now() - won, 3.0) << "gone when the 3 s countdown has run";
  EXPECT_TRUE(dm->m_bTutorialProgress[0]);

  std::filesystem::remove(Saved());
  const int autosaves = gm->m_nAutoSaveCount;
  ASSERT_TRUE(RunUntil([&] { return gm->m_nAutoSaveCount > autosaves; }, 60 * 12));
  const nlohmann::json save = battletest::DumpSave(Saved());
  ASSERT_TRUE(save.contains("m_bTutorialProgress")) << save.dump();
  EXPECT_TRUE(save["m_bTutorialProgress"][0].get<bool>());

  // A second start of the battle scene shows no first-wave bubble.
  battle::RegisterMainScene([s = services] { return s; });
  ASSERT_TRUE(engine::SceneManager::LoadScene(battle::kMainSceneName));
  Frames(3);
  ASSERT_NE(Tutorial(), nullptr);
  EXPECT_TRUE(Bubbles().empty());
}

TEST_F(TutorialTest, WaveOneWonWithGoldLeadsThroughTheUpgradeChainToTheNextWaveButton) {
  StartGame();
  WinFirstWave();
  ASSERT_TRUE(RunUntil([&] { return Tutorial()->ForceWindowShown(); }, 60 * 5));
  EXPECT_EQ(Tutorial()->CharacterUpgradeType, DefineEnum::ToInt(TutorialType::Wave1LevelUp));
  EXPECT_EQ(dm->m_eActiveTabType, DefineEnum::ActiveTabType::Character);
  EXPECT_FALSE(gm->AutoNextFlag);
  ASSERT_EQ(Tutorial()->ForcedTarget(), UpgradeButton(0)) << "the Att row's upgrade button";
  Frames(40);
  // The free rectangle is the button's, the hand on its centre.
  GameObject* window = Tutorial()->ForcePanel.get();
  const engine::Vec3 centre = window->InverseTransformPoint(UpgradeButton(0)->position());
  const auto* sprite = UpgradeButton(0)->GetComponent<engine::ui::Widget>();
  EXPECT_NEAR(Tutorial()->HandPointing->localPosition().x, centre.x, 0.5f);
  EXPECT_NEAR(Tutorial()->HandPointing->localPosition().y, centre.y, 0.5f);
  EXPECT_NEAR(Corner(1).x - Corner(0).x, sprite->width(), 0.5f);
  EXPECT_NEAR(Corner(0).y - Corner(3).y, sprite->height(), 0.5f);
  EXPECT_NEAR(Corner(0).x, centre.x - sprite->width() / 2.f, 0.5f);
  // The hand taps: the key-press effect and the button sound each time.
  log->calls.clear();
  Frames(130);
  EXPECT_GE(log->Count("PlayEffect 47"), 2);
  EXPECT_EQ(log->Count("PlayEffect 47"), log->Count("PlaySound 20"));

  // A touch outside the rectangle does nothing: the skill tab stays closed, no level.
  const int32_t att = dm->m_nHeroAttLevel;
  const auto skillTab = engine::ui::UiTestDriver::CenterOf("UIRoot/Hud/Tabs/SkillTab");
  ASSERT_TRUE(skillTab);
  TapAt(*skillTab);
  EXPECT_EQ(dm->m_eActiveTabType, DefineEnum::ActiveTabType::Character);
  EXPECT_EQ(dm->m_nHeroAttLevel, att);
  EXPECT_TRUE(Tutorial()->ForceWindowShown());

  // Each press inside upgrades and moves the chain on while gold lasts: Hp, Def, CtPower,
  // then the two companions, then the next-wave button.
  std::vector<int32_t> chain;
  for (int press = 0; press < 8 && Tutorial()->ForcedTarget() && Tutorial()->ForcedTarget()->name() == "UpgradeButton";
       ++press) {
    ASSERT_TRUE(TapForced());
    chain.push_back(Tutorial()->CharacterUpgradeType);
    Frames(30);
  }
  EXPECT_EQ(chain, (std::vector<int32_t>{9, 10, 11, 12, 13, 13}));
  EXPECT_EQ(dm->m_nHeroAttLevel, att + 1);
  ASSERT_NE(Tutorial()->ForcedTarget(), nullptr);
  EXPECT_EQ(Tutorial()->ForcedTarget()->name(), "AutoButton2");
  ASSERT_TRUE(TapForced());
  EXPECT_FALSE(Tutorial()->ForceWindowShown()) << "the next-wave press ends the step";
  EXPECT_TRUE(Bubbles().empty());
  EXPECT_TRUE(dm->m_bTutorialProgress[0]);
  EXPECT_TRUE(RunUntilPlay());
}

TEST_F(TutorialTest, GoldShortOfTheNextRowSendsTheChainToTheNextWaveButton) {
  StartGame();
  // Nothing to spend at the wave end: no window, the chain waits at the fourth row.
  PressStart();
  ASSERT_TRUE(RunUntil(
      [&] {
        KillAllMonsters();
        dm->m_nGold = 0;
        return Tutorial()->CharacterUpgradeType != 0;
      },
      60 * 60));
  Frames(30);
  EXPECT_FALSE(Tutorial()->ForceWindowShown());
  EXPECT_EQ(Tutorial()->CharacterUpgradeType, DefineEnum::ToInt(TutorialType::Wave4LevelUp));
  // An upgrade the player makes with gold enough for the sword row leads there.
  dm->m_nGold = dm->GetHeroStatToUpgradeCostData(HeroStatType::Att, 0) +
                dm->GetHeroStatToUpgradeCostData(HeroStatType::SwordAtt, 0);
  ASSERT_TRUE(Tap("UIRoot/Hud/Tabs/CharacterTab"));
  Frames(2);
  ASSERT_TRUE(Tap(UpgradeButton(0)->Path()));
  EXPECT_EQ(Tutorial()->CharacterUpgradeType, DefineEnum::ToInt(TutorialType::Wave5LevelUp));
  ASSERT_TRUE(RunUntil([&] { return Tutorial()->ForceWindowShown(); }, 10));
  EXPECT_EQ(Tutorial()->ForcedTarget(), UpgradeButton(4)) << "the sword row";
  Frames(30);
  // Its press leaves too little for the heal row: on to the next-wave button.
  ASSERT_TRUE(TapForced());
  EXPECT_EQ(Tutorial()->CharacterUpgradeType, DefineEnum::ToInt(TutorialType::Wave6LevelUp));
  ASSERT_NE(Tutorial()->ForcedTarget(), nullptr);
  EXPECT_EQ(Tutorial()->ForcedTarget()->name(), "AutoButton2");
}

TEST_F(TutorialTest, TabBubblesShowOnceAndSetTheirFlags) {
  StartGame();
  // The skill-tab bubble: not while the panel is hidden; its flag only by hiding the panel
  // with its button past wave 4.
  dm->m_nLastPlayWave = 3;
  // The hide button's handler (the open character tab's backdrop lies over the button).
  gm->ClickHideTab();
  EXPECT_FALSE(dm->m_bTutorialProgress[2]);
  dm->m_nLastPlayWave = 6;
  gm->services.tutorial->TutorialStart(TutorialType::Part2_2);
  EXPECT_EQ(Bubble(22), nullptr);
  Frames(60);
  gm->ClickHideTab();  // back up
  Frames(60);
  gm->services.tutorial->TutorialStart(TutorialType::Part2_2);
  ASSERT_NE(Bubble(22), nullptr);
  EXPECT_EQ(Bubble(22)->gameObject()->parent()->name(), "HideTabButton");
  gm->ClickHideTab();
  EXPECT_TRUE(dm->m_bTutorialProgress[2]);
  EXPECT_EQ(Bubble(22), nullptr);
  gm->ClickHideTab();
  Frames(60);

  // The character tab's bubble: once, its flag at once, gone after 10 s shown.
  ASSERT_TRUE(Tap("UIRoot/Hud/Tabs/SkillTab"));
  Frames(2);
  ASSERT_TRUE(Tap("UIRoot/Hud/Tabs/CharacterTab"));
  EXPECT_TRUE(dm->m_bTutorialProgress[3]);
  Frames(2);
  GameObject* bubble = nullptr;
  for (TutorialObject* b : engine::GameObject::Find("UIRoot")->GetComponentsInChildren<TutorialObject>(true))
    if (b->m_nIndex == 30) bubble = b->gameObject();
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->parent()->name(), "AutoUpgrade");
  const engine::Handle<GameObject> kept = engine::MakeHandle(bubble);
  // Counted only while shown: another tab for a while keeps it.
  ASSERT_TRUE(Tap("UIRoot/Hud/Tabs/SkillTab"));
  Frames(60 * 12);
  EXPECT_TRUE(kept.get());
  ASSERT_TRUE(Tap("UIRoot/Hud/Tabs/CharacterTab"));
  EXPECT_TRUE(RunUntil([&] { return !kept.get(); }, 60 * 11));
  // No second bubble on a second press.
  ASSERT_TRUE(Tap("UIRoot/Hud/Tabs/SkillTab"));
  Frames(2);
  ASSERT_TRUE(Tap("UIRoot/Hud/Tabs/CharacterTab"));
  Frames(2);
  for (TutorialObject* b : engine::GameObject::Find("UIRoot")->GetComponentsInChildren<TutorialObject>(true))
    EXPECT_NE(b->m_nIndex, 30);
}

TEST_F(TutorialTest, TheWindowsRectangleAndTheListsScrollsKeepTheirClocks) {
  StartGame();
  TutorialManager* tm = Tutorial();
  tm->ForceRectSetting(100, -200, 80, 40);
  const engine::Vec3 expected[4] = {{60, -180, 0}, {140, -180, 0}, {140, -220, 0}, {60, -220, 0}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(Corner(i).x, expected[i].x) << i;
    EXPECT_FLOAT_EQ(Corner(i).y, expected[i].y) << i;
  }

  // Placed for 0.5 of fixed step: 25 frames at 0.02, whatever the frames last.
  engine::Time::SetFixedDeltaTime(0.02f);
  backend->SetFramePeriod(0.05);
  GameObject* button = gm->refs.AutoButton2.get();
  button->SetActive(true);
  tm->TutorialStart(TutorialType::NextStage);
  ASSERT_TRUE(tm->ForceWindowShown());
  int followed = 1;  // the routine's first step placed it as it started
  for (int frame = 0; frame < 40; ++frame) {
    const engine::Vec3 before = Corner(0);
    button->SetLocalPosition(button->localPosition() + engine::Vec3{1, 0, 0});
    Frames(1);
    followed += Corner(0).x != before.x;
  }
  EXPECT_EQ(followed, 25);
  EXPECT_TRUE(tm->ForceWindowShown()) << "held until the step ends";
  tm->TutorialEnd(TutorialType::NextStage, false);
  EXPECT_FALSE(tm->ForceWindowShown());
  backend->SetFramePeriod(0);

  // The character list, scrolled already, ends at its rest height plus the move; the
  // content and the clip offset move together the other way.
  ASSERT_TRUE(Tap("UIRoot/Hud/Tabs/CharacterTab"));
  Frames(2);
  GameObject* list = tm->CharacterTab.get();
  auto* clip = list->GetComponent<engine::ui::Panel>();
  const float rest = tm->ChaaracterY;
  const float sum = list->localPosition().y + clip->clipOffset().y;
  list->SetLocalPosition({0, rest + 30, 0});
  clip->SetClipOffset({clip->clipOffset().x, sum - rest - 30});
  tm->StartCoroutine(tm->MoveCharacterCell(100));
  Frames(30);
  EXPECT_FLOAT_EQ(list->localPosition().y, rest + 100);
  EXPECT_FLOAT_EQ(list->localPosition().y + clip->clipOffset().y, sum);
  // The next rows' scroll goes on from where the list stands.
  tm->StartCoroutine(tm->MoveCharacterMoreCell(-40));
  Frames(30);
  EXPECT_FLOAT_EQ(list->localPosition().y, rest + 60);
  EXPECT_FLOAT_EQ(list->localPosition().y + clip->clipOffset().y, sum);

  // The equipment list's scroll over a stall of the game: one step, the whole way.
  GameObject* equip = battle::scene::Node(engine::GameObject::Find("Hud"), "EquipTestContent", {0, 10, 0});
  tm->EquipTab = engine::MakeHandle(equip);
  tm->StartCoroutine(tm->MoveCell(80));
  backend->AdvanceClock(0.6);
  Frames(1);
  EXPECT_FLOAT_EQ(equip->localPosition().y, 90.f);
}

TEST_F(TutorialTest, AForcedTouchWithoutItsButtonShowsNoWindow) {
  StartGame();
  TutorialManager* tm = Tutorial();
  // The next-stage button hidden, the rows gone: the steps are skipped.
  gm->refs.AutoButton2->SetActive(false);
  tm->TutorialStart(TutorialType::NextStage);
  EXPECT_FALSE(tm->ForceWindowShown());
  dm->CharacterCellObjects[1] = {};
  tm->TutorialStart(TutorialType::Wave2LevelUp);
  Frames(2);
  EXPECT_FALSE(tm->ForceWindowShown());
  // The button going away while the window is placed takes the window with it.
  gm->refs.AutoButton2->SetActive(true);
  tm->TutorialStart(TutorialType::NextStage);
  ASSERT_TRUE(tm->ForceWindowShown());
  engine::GameObject::Destroy(gm->refs.AutoButton2.get());
  Frames(3);
  EXPECT_FALSE(tm->ForceWindowShown());
  // Types outside the table do nothing.
  tm->TutorialStart(static_cast<TutorialType>(40));
  EXPECT_FALSE(tm->ForceWindowShown());
}

}  // namespace
}  // namespace scenetest
