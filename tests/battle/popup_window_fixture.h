#pragma once
// The battle screen with the real popup manager, and presses by path as a player makes them.
#include <string>

#include "battle_fixture.h"
#include "game_popups.h"
#include "framework/popup/popup_manager.h"

namespace battletest {

class PopupWindowTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    services.popups = battletest::GamePopupsWithoutBanner(log);  // the real popup manager
  }
  bool Press(const std::string& path) {
    engine::ui::UiTestDriver ui(*eng);
    std::string why;
    const bool pressed = ui.Click(path, &why);
    EXPECT_TRUE(pressed) << path << ": " << why;
    Frames(30);
    return pressed;
  }
  static OrvPopup::PopupManager* Popups() { return OrvPopup::PopupManager::instance(); }
};

}  // namespace battletest
