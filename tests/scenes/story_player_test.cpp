// The story player in the battle scene: the welcome at a first start, the timing of a
// scenario's steps on the fixed step, the wait for Next at a change of picture, Korean
// pictures, a paused game, missing data, and every scenario of the content to its Okay.
#include <set>

#include "engine/ui/label.h"
#include "framework/text/text_manager.h"
#include "scenes/story/story_page.h"
#include "tutorial_story_fixture.h"

namespace scenetest {
namespace {

using DefineStruct::StoryStepData;

std::string English(const std::string& key) { return OrvTextLanguage::TextManager::instance()->GetText(key); }

class StoryPlayerTest : public TutorialStoryTest {
 protected:
  // A scenario of the test's own under a number the content does not use.
  void AddScenario(int32_t scenario, std::vector<std::pair<std::string, int32_t>> steps) {
    for (auto& [name, y] : steps) dm->m_vStoryStepList.push_back(StoryStepData{scenario, name, y});
  }
  float ClipY() const { return Story()->StoryPanel->clipRegion().y; }
  bool NextShown() const { return Story()->NextButton->activeSelf(); }
  std::string NextText() const { return Story()->NextLabel->text(); }
  std::string PageName() const {
    const engine::GameObject* page = Story()->StoryObject.get();
    return page ? page->name() : "";
  }
  // Plays the open story to its Okay, pressing Next whenever it waits; the pages in the
  // order they were made.
  std::vector<std::string> PlayToOkay(int maxFrames = 60 * 60) {
    std::vector<std::string> pages;
    const engine::GameObject* last = nullptr;
    for (int i = 0; i < maxFrames && Story() && !Story()->CompleteFlag; ++i) {
      if (const engine::GameObject* page = Story()->StoryObject.get(); page && page != last) {
        last = page;
        pages.push_back(page->name());
        Frames(1);  // the page's script fills its labels as the page starts
        CheckLabelsFilled(*page);
        continue;
      }
      if (Story()->NextButtonFlag && NextShown()) Tap(kStoryButtonPath);
      else Frames(1);
    }
    return pages;
  }
  void CheckLabelsFilled(const engine::GameObject& page) {
    auto* script = page.GetComponent<StoryPage>();
    ASSERT_NE(script, nullptr) << page.name();
    for (const scenes::StoryPageLabel& entry : scenes::StoryPageLabels(script->Page)) {
      engine::GameObject* node = nullptr;
      for (engine::ui::Label* label : page.GetComponentsInChildren<engine::ui::Label>(true))
        if (label->gameObject()->name() == entry.label) node = label->gameObject();
      ASSERT_NE(node, nullptr) << script->Page << " " << entry.label;
      EXPECT_FALSE(node->GetComponent<engine::ui::Label>()->text().empty()) << script->Page << " " << entry.label;
    }
  }
};

TEST_F(StoryPlayerTest, TheWelcomePlaysWhileTheGameRunsAndOkayLeavesItRunning) {
  StartScene();
  ASSERT_TRUE(RunUntil([&] { return Story() != nullptr; }, 200));
  EXPECT_FALSE(dm->m_bGamePause);
  EXPECT_GT(engine::Time::timeScale(), 0.f);
  EXPECT_EQ(NextText(), English("Common_Next"));
  const std::vector<std::string> pages = PlayToOkay();
  EXPECT_EQ(pages, (std::vector<std::string>{"Story1(Clone)", "Story2(Clone)"}));
  ASSERT_NE(Story(), nullptr);
  EXPECT_EQ(NextText(), English("Common_Okay"));
  EXPECT_TRUE(NextShown());
  ASSERT_TRUE(Tap(kStoryButtonPath));
  EXPECT_TRUE(RunUntil([&] { return Story() == nullptr; }, 100));
  EXPECT_FALSE(dm->m_bGamePause);
  EXPECT_GT(engine::Time::timeScale(), 0.f);
}

TEST_F(StoryPlayerTest, OneStepShowsItsPictureAfterTheLeadInSlidesAndOffersOkayAfterItsTime) {
  StartScene();
  DismissWelcome();
  engine::Time::SetFixedDeltaTime(0.02f);
  AddScenario(90, {{"Story1", 640}});
  ASSERT_TRUE(gm->services.story->PlayStory(90));
  dm->GamePause(true);
  ASSERT_NE(Story(), nullptr);
  // The routine's first step ran as the story was set up: that is its frame 1.
  Frames(49);
  EXPECT_EQ(PageName(), "") << "the lead-in is 1.0";
  Frames(1);
  EXPECT_EQ(PageName(), "Story1(Clone)") << "the picture comes in frame 51";
  // Its step's clock starts in the same frame: the first of the slide's fifteen steps.
  EXPECT_NEAR(ClipY(), 1280.f - 640.f * 0.02f / 0.3f, 0.5f);
  Frames(14);
  EXPECT_NEAR(ClipY(), 640.f, 0.5f) << "the slide takes 0.3";
  EXPECT_FALSE(Story()->CompleteFlag);
  Frames(84);
  EXPECT_FALSE(Story()->CompleteFlag) << "the step lasts 2.0";
  Frames(2);
  EXPECT_TRUE(Story()->CompleteFlag);
  EXPECT_TRUE(NextShown());
  EXPECT_EQ(NextText(), English("Common_Okay"));
  EXPECT_TRUE(dm->m_bGamePause) << "the story played on while the game was paused";
  ASSERT_TRUE(Tap(kStoryButtonPath));
  EXPECT_TRUE(RunUntil([&] { return Story() == nullptr; }, 100));
  EXPECT_FALSE(dm->m_bGamePause) << "Okay resumes the game";
}

TEST_F(StoryPlayerTest, StepsOfOnePictureMakeOnePageAndHideNext) {
  StartScene();
  DismissWelcome();
  AddScenario(91, {{"Story1", 1280}, {"Story1", 0}, {"Story1", 640}});
  ASSERT_TRUE(gm->services.story->PlayStory(91));
  Frames(60);
  const engine::GameObject* page = Story()->StoryObject.get();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(RunUntil([&] { return ClipY() < 1.f; }, 200)) << "step 2 scrolls to 0";
  EXPECT_FALSE(NextShown()) << "hidden at a step that keeps the picture";
  ASSERT_TRUE(RunUntil([&] { return ClipY() > 1.f; }, 200)) << "step 3 scrolls on from 0, no wait: no new picture";
  EXPECT_LT(ClipY(), 640.f);
  ASSERT_TRUE(RunUntil([&] { return Story()->CompleteFlag; }, 200));
  EXPECT_EQ(Story()->StoryObject.get(), page) << "one page object for the three steps";
  EXPECT_FLOAT_EQ(ClipY(), 640.f);
  EXPECT_EQ(NextText(), English("Common_Okay"));
}

TEST_F(StoryPlayerTest, AZeroStepMakesTheNextPictureWaitForNext) {
  StartScene();
  DismissWelcome();
  // The first step's 0 sets no wait; the second's makes the change to Story2 wait.
  AddScenario(92, {{"Story1", 0}, {"Story1", 0}, {"Story2", 640}});
  ASSERT_TRUE(gm->services.story->PlayStory(92));
  ASSERT_TRUE(RunUntil([&] { return Story()->NextButtonFlag; }, 300));
  EXPECT_EQ(PageName(), "Story1(Clone)");
  ASSERT_TRUE(RunUntil([&] { return NextShown(); }, 300)) << "shown at the change of picture";
  EXPECT_EQ(NextText(), English("Common_Next"));
  const float held = ClipY();
  Frames(300);
  EXPECT_EQ(PageName(), "Story1(Clone)") << "the clock stands until Next";
  EXPECT_FLOAT_EQ(ClipY(), held);
  EXPECT_FALSE(Story()->CompleteFlag);
  ASSERT_TRUE(Tap(kStoryButtonPath));
  EXPECT_EQ(PageName(), "Story2(Clone)");
  EXPECT_GT(ClipY(), 640.f) << "the new picture starts at the top";
  ASSERT_TRUE(RunUntil([&] { return Story()->CompleteFlag; }, 300));
  EXPECT_FLOAT_EQ(ClipY(), 640.f);
}

TEST_F(StoryPlayerTest, KoreanShowsFinishedPicturesAndMakesNoPage) {
  StartScene();
  DismissWelcome();
  dm->m_eCountryCode = DefineEnum::OrvCountryCode::KR;
  ASSERT_TRUE(gm->services.story->PlayStory(1));
  ASSERT_TRUE(RunUntil([&] { return Story()->StorySprite->gameObject()->activeSelf(); }, 200));
  EXPECT_EQ(Story()->StorySprite->spriteName(), "Story2_1");
  EXPECT_EQ(Story()->StorySprite->atlas(), "Story");
  EXPECT_EQ(PlayToOkay(), std::vector<std::string>{}) << "no page object in Korean";
  EXPECT_EQ(Story()->StorySprite->spriteName(), "Story2_2");
}

TEST_F(StoryPlayerTest, MissingDataNeverLeavesAStoryOpenOrTheGamePaused) {
  StartScene();
  DismissWelcome();
  // No rows: nothing opens, so the opener pauses nothing.
  EXPECT_FALSE(gm->services.story->PlayStory(77));
  Frames(2);
  EXPECT_EQ(Story(), nullptr);
  // Opened directly on no rows, the popup goes at once and resumes the game.
  dm->GamePause(true);
  engine::GameObject* popup = OrvPopup::PopupManager::instance()->CreatePopup(DefineEnum::PopupType::StoryPopup,
                                                                              DefineEnum::PopupAddType::Overlap);
  ASSERT_NE(popup, nullptr);
  popup->GetComponent<StoryPopup>()->StorySetting(77);
  EXPECT_FALSE(dm->m_bGamePause);
  EXPECT_TRUE(RunUntil([&] { return Story() == nullptr; }, 100));
  // A page without a template is skipped; the story plays on to its Okay.
  AddScenario(93, {{"NoSuchPage", 1280}, {"Story1", 640}});
  ASSERT_TRUE(gm->services.story->PlayStory(93));
  EXPECT_EQ(PlayToOkay(), std::vector<std::string>{"Story1(Clone)"});
  EXPECT_TRUE(Story()->CompleteFlag);
}

TEST_F(StoryPlayerTest, AChaptersStoryFromTheStoryTabPausesTheGameUntilItsOkay) {
  StartScene();
  DismissWelcome();
  // Chapter 10, the first of world 2, stands newest on top: its story is scenario 1.
  dm->m_nLastPlayWave = 105;
  dm->Storyinitialize();
  gm->services.menus->StoryTabAddList();
  dm->m_eActiveTabType = DefineEnum::ActiveTabType::Story;
  // From wave 10 on the cross-promotion window comes first; a player closes it.
  const char* banner = "UIRoot/PopupParent/BannerPopup(Clone)/Window/CloseButton";
  if (RunUntil([&] { return engine::ui::UiTestDriver::IsActive(banner); }, 120)) {
    Frames(30);
    ASSERT_TRUE(Tap(banner));
    ASSERT_TRUE(
        RunUntil([&] { return !engine::ui::UiTestDriver::Find("UIRoot/PopupParent/BannerPopup(Clone)"); }, 120));
  }
  dm->GamePause(false);
  Frames(2);
  const std::string top = "UIRoot/Hud/Tabs/TabPanels/StoryPanel/Content/CellPanel/ScrollGrid/StoryCellObject(Clone): 0";
  ASSERT_TRUE(Tap(top + "/StoryBackgroundSprite/StorySprite"));
  ASSERT_NE(Story(), nullptr);
  EXPECT_TRUE(dm->m_bGamePause);
  EXPECT_EQ(PlayToOkay(), (std::vector<std::string>{"Story2_1(Clone)", "Story2_2(Clone)"}));
  ASSERT_TRUE(Tap(kStoryButtonPath));
  EXPECT_TRUE(RunUntil([&] { return Story() == nullptr; }, 100));
  EXPECT_FALSE(dm->m_bGamePause);
}

TEST_F(StoryPlayerTest, EveryScenarioOfTheContentPlaysToItsOkayWithItsPagesFilled) {
  StartScene();
  DismissWelcome();
  std::set<int32_t> scenarios;
  for (const StoryStepData& step : dm->m_vStoryStepList) scenarios.insert(step.nScenarioIndex);
  ASSERT_EQ(scenarios.size(), 12u);
  for (const int32_t scenario : scenarios) {
    SCOPED_TRACE(scenario);
    ASSERT_TRUE(gm->services.story->PlayStory(scenario));
    std::vector<std::string> expected;
    for (const StoryStepData& step : dm->GetStorySetpData(scenario))
      if (expected.empty() || expected.back() != step.strImageName + "(Clone)")
        expected.push_back(step.strImageName + "(Clone)");
    EXPECT_EQ(PlayToOkay(), expected) << "each page made once";
    ASSERT_NE(Story(), nullptr);
    ASSERT_TRUE(Story()->CompleteFlag);
    ASSERT_TRUE(Tap(kStoryButtonPath));
    ASSERT_TRUE(RunUntil([&] { return Story() == nullptr; }, 100));
  }
}

}  // namespace
}  // namespace scenetest
