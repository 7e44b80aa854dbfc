#pragma once
// The battle scene with the real tutorial, story player, popup manager and menu tabs; the
// other services record into the log (effects and sounds among them).
#include <string>

#include "../battle/battle_fixture.h"
#include "framework/popup/popup_manager.h"
#include "menus/menu_tabs.h"
#include "scenes/story/story_player.h"
#include "scenes/story/story_popup.h"
#include "scenes/tutorial/tutorial_manager.h"
#include "scenes/tutorial/tutorial_object.h"
#include "scenes/tutorial/tutorial_service.h"

namespace scenetest {

inline constexpr const char* kStoryPopupPath = "UIRoot/PopupParent/StoryPopup(Clone)";
inline constexpr const char* kStoryButtonPath = "UIRoot/PopupParent/StoryPopup(Clone)/Window/ButtonPanel/NextButton";
inline constexpr const char* kCharacterList = "UIRoot/Hud/Tabs/TabPanels/CharacterPanel/Content/CellPanel";

class TutorialStoryTest : public battletest::BattleTest {
 public:
  void SetUp() override {
    BattleTest::SetUp();
    services.popups = battle::MakeGameServices(log).popups;
    services.menus = menus::MakeMenuTabs();
    services.tutorial = scenes::MakeTutorial();
    services.story = scenes::MakeStoryPlayer();
  }

  TutorialManager* Tutorial() const { return TutorialManager::Existing(); }
  StoryPopup* Story() const {
    engine::GameObject* popup = engine::ui::UiTestDriver::Find(kStoryPopupPath);
    return popup ? popup->GetComponent<StoryPopup>() : nullptr;
  }
  // The bubbles on screen by their numbers.
  std::vector<int32_t> Bubbles() const {
    std::vector<int32_t> out;
    if (TutorialManager* tm = Tutorial())
      for (const auto& b : tm->TutorialObjectList)
        if (b) out.push_back(b->m_nIndex);
    return out;
  }
  bool Tap(const std::string& path) {
    engine::ui::UiTestDriver ui(*eng);
    std::string why;
    const bool pressed = ui.Click(path, &why);
    if (!pressed) ADD_FAILURE() << path << ": " << why;
    return pressed;
  }
  // A tap at an interface point of the root, wherever it lands.
  void TapAt(engine::Vec2 at) {
    engine::ui::UiTestDriver ui(*eng);
    ui.Down(at);
    ui.Frames(1);
    ui.Up(at);
    ui.Frames(1);
  }
  // The welcome story of a first game opens a second after the start; the tests that play
  // stories of their own let it go first.
  void DismissWelcome() {
    ASSERT_TRUE(RunUntil([&] { return Story() != nullptr; }, 200)) << "the welcome story";
    Story()->CompleteFlag = true;
    Story()->NextStory();
    ASSERT_TRUE(RunUntil([&] { return Story() == nullptr; }, 200));
  }
};

}  // namespace scenetest
