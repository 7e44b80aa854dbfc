// The battle screen's settings button opens the settings window from the game's own
// template, pressed by path as a player would; its store button leads to the store tab.
#include <string>

#include "popup_window_fixture.h"

namespace battletest {
namespace {

using DefineEnum::ActiveTabType;
using DefineEnum::PopupType;

using SettingsWindowTest = PopupWindowTest;

TEST_F(SettingsWindowTest, TheSettingsButtonOpensTheWindowAndItsStoreButtonTheStoreTab) {
  StartScene();
  StartAtWave(25, 25);
  // From any tab, with the menu hidden as well: the store at the top, no popup left.
  const ActiveTabType tabs[] = {ActiveTabType::Story,     ActiveTabType::Character, ActiveTabType::Skill,
                                ActiveTabType::Equipment, ActiveTabType::Store,     ActiveTabType::Achievement};
  for (const bool hidden : {false, true})
    for (const ActiveTabType tab : tabs) {
      dm->m_eActiveTabType = tab;
      if (hidden != dm->m_bHideFlag) gm->ClickHideTab();
      Frames(40);
      ASSERT_TRUE(Press("UIRoot/Hud/PreferencesButton"));
      ASSERT_TRUE(Popups()->IsActivePopup(PopupType::PreferencesPopup2));
      ASSERT_TRUE(Press("UIRoot/PopupParent/PreferencesPopup2(Clone)/Window/MagicStoneButton"));
      EXPECT_EQ(dm->m_eActiveTabType, ActiveTabType::Store)
          << "hidden " << hidden << ", tab " << DefineEnum::ToInt(tab);
      EXPECT_FALSE(dm->m_bHideFlag) << "the menu is shown again";
      EXPECT_TRUE(gm->refs.hud.StoreToggleObject->value());
      EXPECT_EQ(Popups()->PopupOpenCount(), 0);
    }
}

}  // namespace
}  // namespace battletest
