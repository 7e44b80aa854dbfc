// The story tab in the battle scene: chapters opened by the furthest wave (newest on top and
// marked), a row's hunt finishing its chapter, the move button and the portrait's story,
// played through a scripted story player.
#include <filesystem>
#include <string>

#include "../battle/command_run.h"
#include "data/common_header.h"
#include "data/save/save_files.h"
#include "menu_fixture.h"
#include "menus/story/story_cell_object.h"
#include "menus/story/story_tab_script.h"

namespace menutest {
namespace {

// Checks how the furthest wave and the hunt counts turn into chapter rows, gold bonus, saves and
// pauses. OpenTo writes the wave into dm, has Storyinitialize bring the chapters up to it and then
// has StoryTabAddList add their rows, in that order. The newest chapter sits on top, so shown
// positions run against story indices. Count changes reach a row at the next frame, while a
// portrait goes through ScriptedStoryPlayer, whose opens flag stands for the story being shown or
// refused.
constexpr const char* kStoryPanel = "UIRoot/Hud/Tabs/TabPanels/StoryPanel/Content/CellPanel";

// Opens the story when told to, and records what it was asked.
class ScriptedStoryPlayer : public battle::IStoryPlayer {
 public:
  // Recorded even when the story is refused, so a test can tell a refusal from a story that was
  // never asked for.
  bool PlayStory(int32_t scenario) override {
    asked.push_back(scenario);
    return opens;
  }
  bool opens = true;
  std::vector<int32_t> asked;
};

class StoryTabTest : public MenuTest {
 public:
  void SetUp() override {
    MenuTest::SetUp();
    // The game and the test share this one object, so a test can change opens midway and read
    // asked afterwards.
    services.story = story;
  }
  // The scene with the story tab shown and the chapters up to the furthest wave opened.
  void StartTab(int32_t furthest) {
    StartMenus();
    OpenTo(furthest);
    // Makes the story tab the active one by writing its type, without a tap.
    dm->m_eActiveTabType = DefineEnum::ActiveTabType::Story;
    Frames(1);
  }
  void OpenTo(int32_t furthest) {
    dm->m_nLastPlayWave = furthest;
    dm->Storyinitialize();
    services.menus->StoryTabAddList();
  }
  engine::ui::ReuseGrid* Grid() const {
    engine::GameObject* g = engine::ui::UiTestDriver::Find(std::string(kStoryPanel) + "/ScrollGrid");
    return g ? g->GetComponent<engine::ui::ReuseGrid>() : nullptr;
  }
  // Takes a position from the top, not a story index: with two chapters open, Cell(0) is chapter
  // 1. Past the last cell it gives null.
  StoryCellObject* Cell(size_t shown) const {
    const auto cells = Grid()->cells();
    return shown < cells.size() ? cells[shown]->GetComponent<StoryCellObject>() : nullptr;
  }
  bool Paused() const { return dm->GameSpeed == 0.f; }

  std::shared_ptr<ScriptedStoryPlayer> story = std::make_shared<ScriptedStoryPlayer>();
};

TEST_F(StoryTabTest, TheFurthestWaveOpensChaptersNewestOnTopAndMarked) {
  StartTab(10);
  ASSERT_TRUE(Grid());
  EXPECT_EQ(Grid()->Count(), 1);
  EXPECT_TRUE(engine::ui::UiTestDriver::Find(std::string(kStoryPanel) + "/ScrollGrid/StoryCellObject(Clone): 0"))
      << "the tutorial finds the first row by this name";
  EXPECT_TRUE(Cell(0)->NowRuneStageSprite->activeSelf());

  // Chapters are ten waves long: wave 10 is still chapter 0, since (10 - 1) / 10 = 0, and wave 11
  // opens chapter 1.
  OpenTo(11);
  Frames(1);
  ASSERT_EQ(Grid()->Count(), 2);
  EXPECT_EQ(Cell(0)->m_nCellData->m_nStoryIndex, 1);
  EXPECT_TRUE(Cell(0)->NowRuneStageSprite->activeSelf());
  EXPECT_EQ(Cell(1)->m_nCellData->m_nStoryIndex, 0);
  EXPECT_FALSE(Cell(1)->NowRuneStageSprite->activeSelf());
  EXPECT_EQ(Text(Cell(0)->ExplainLabel), "11+ waves");
  EXPECT_EQ(Text(Cell(0)->ProgressLabel), dm->m_vStoryData[1]->strProgression);
  EXPECT_EQ(Picture(Cell(0)->StorySprite), "ui_npc_" + std::to_string(dm->m_vStoryData[1]->nPortrait));
  EXPECT_EQ(Text(Cell(0)->RewardCommentLabel), "Gold bonus +" + std::to_string(dm->m_vStoryData[1]->nBonusGold) + "%");

  // Asked again at the same wave (every wave set-up and end asks), nothing is added.
  OpenTo(11);
  // Wave 20 is the last of chapter 1, as (20 - 1) / 10 = 1, so the count stays at two.
  OpenTo(20);
  EXPECT_EQ(Grid()->Count(), 2);
}

TEST_F(StoryTabTest, AHuntReachingItsTargetOnScreenFinishesTheChapterAndSavesIt) {
  StartTab(5);
  StoryCellObject* row = Cell(0);
  ASSERT_TRUE(row);
  DefineStruct::StoryInfo& chapter = *dm->m_vStoryData[0];
  // One short of the target, to see the row just before it completes.
  chapter.nWantedNowCount = chapter.nWantedMaxCount - 1;
  Frames(1);
  const std::string inProgress =
      std::to_string(chapter.nWantedMaxCount - 1) + "/" + std::to_string(chapter.nWantedMaxCount);
  EXPECT_EQ(Text(row->ConditionCountLabel), inProgress);
  EXPECT_FLOAT_EQ(row->ConditionBar->fillAmount(),
                  static_cast<float>(chapter.nWantedMaxCount - 1) / static_cast<float>(chapter.nWantedMaxCount));
  EXPECT_EQ(row->ConditionCountLabel->color(), (engine::Color{0.9254f, 0.8705f, 0.7387f, 1.f}));
  EXPECT_FALSE(row->CompleteSprite->activeSelf());

  const float bonus = dm->StoryGoldBonus();
  // Removed so that the flag read from the file below must have been saved by this finish.
  std::filesystem::remove(data::SavePath(data::kSuperSaveDataFile));
  // The test writes nothing but the count. The flag, the bonus and the save have to follow from
  // the next frame.
  chapter.nWantedNowCount = chapter.nWantedMaxCount;
  Frames(1);
  EXPECT_TRUE(chapter.bCompleteFlag);
  EXPECT_EQ(Text(row->ConditionCountLabel), "Complete!");
  EXPECT_EQ(row->ConditionCountLabel->color(), (engine::Color{1.f, 0.8118f, 0.2784f, 1.f}));
  EXPECT_FLOAT_EQ(row->ConditionBar->fillAmount(), 1.f);
  EXPECT_TRUE(row->CompleteSprite->activeSelf());
  EXPECT_EQ(Text(row->TextLabel), "Chapter cleared! Its gold bonus now applies.");
  EXPECT_FLOAT_EQ(dm->StoryGoldBonus(), bonus + static_cast<float>(chapter.nBonusGold));
  const nlohmann::json saved = battletest::DumpSave(data::SavePath(data::kSuperSaveDataFile));
  ASSERT_TRUE(saved.contains("m_vStoryData")) << saved.dump();
  EXPECT_TRUE(saved["m_vStoryData"][0].value("bCompleteFlag", false));
}

TEST_F(StoryTabTest, TheChapterTextIsBlackOutsideKoreanAndPlainInKorean) {
  StartMenus();
  // Chosen before OpenTo adds the first row, because the text is coloured for the country when the
  // row is drawn.
  dm->m_eCountryCode = DefineEnum::OrvCountryCode::US;
  OpenTo(5);
  const std::string text = Text(Cell(0)->TextLabel);
  EXPECT_EQ(text.rfind("[000000]", 0), 0u) << text;
  EXPECT_EQ(text.substr(text.size() - 3), "[-]");
  dm->m_eCountryCode = DefineEnum::OrvCountryCode::KR;
  OpenTo(15);
  // Cell(1) is chapter 0, first drawn in black: adding a chapter must redraw the older row for the
  // new country as well.
  EXPECT_EQ(Text(Cell(1)->TextLabel).find("[000000]"), std::string::npos);
}

TEST_F(StoryTabTest, TheMoveButtonTakesTheBattleToTheChaptersFirstWave) {
  // Wave 35 lies in chapter 3, whose first wave is 3 * 10 + 1 = 31. The move must go there and not
  // to the furthest wave.
  StartTab(35);
  StoryCellObject* top = Cell(0);
  ASSERT_EQ(top->m_nCellData->m_nStoryIndex, 3);
  ASSERT_TRUE(Press(top->gameObject()->Path() + "/MoveButton"));
  EXPECT_EQ(dm->m_nNowWave, 31);
  EXPECT_EQ(dm->m_eGameResultType, DefineEnum::GameResultType::TELEPORT);
}

TEST_F(StoryTabTest, ThePortraitPausesOnlyWhenTheStoryOpened) {
  StartTab(15);
  StoryCellObject* row = Cell(0);
  DefineStruct::StoryInfo& chapter = *row->m_nCellData->m_StoryInfo;

  chapter.nScenarioIndex = 0;
  row->ShowStory();
  EXPECT_TRUE(story->asked.empty()) << "a chapter without a story ignores its portrait";

  // Scenario numbers in the chapter start at 1, with 0 for none, while the player counts from 0: 4
  // is asked for as 3.
  chapter.nScenarioIndex = 4;
  story->opens = false;
  row->ShowStory();
  EXPECT_EQ(story->asked, std::vector<int32_t>{3});
  EXPECT_FALSE(Paused()) << "a refused story leaves nothing to resume the game";

  story->opens = true;
  // Pressed on the portrait this time, so its link to ShowStory is tested too.
  ASSERT_TRUE(Press(row->gameObject()->Path() + "/StoryBackgroundSprite/StorySprite"));
  EXPECT_EQ(story->asked, (std::vector<int32_t>{3, 3}));
  EXPECT_TRUE(Paused());
}

}  // namespace
}  // namespace menutest
