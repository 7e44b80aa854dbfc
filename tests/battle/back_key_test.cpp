// The back key: the quit prompt, popups that take the key, the continue button.
#include "battle_fixture.h"

namespace battletest {
namespace {

using DefineEnum::PopupType;

class BackKeyTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    popups->keepOpen = true;
  }
  void PressBack() {
    backend->QueueKeyPress(engine::KeyCode::Escape);
    Frames(2);  // down, then released
  }
};

TEST_F(BackKeyTest, TheQuitPromptPausesAndClosingItResumes) {
  StartScene();
  PressStart();
  PressBack();
  EXPECT_TRUE(dm->m_bGamePause);
  EXPECT_TRUE(popups->IsActivePopup(PopupType::ExitPopup));
  PressBack();
  EXPECT_FALSE(popups->IsActivePopup(PopupType::ExitPopup));
  EXPECT_FALSE(dm->m_bGamePause);
}

TEST_F(BackKeyTest, APopupThatDidNotPauseTheGameLeavesItsPauseAlone) {
  StartScene();
  PressStart();
  popups->CreatePopup(PopupType::ReviewPopup, DefineEnum::PopupAddType::Overlap);
  dm->GamePause(true);  // a story playing under it
  PressBack();
  EXPECT_FALSE(popups->IsActivePopup(PopupType::ReviewPopup));
  EXPECT_TRUE(dm->m_bGamePause);
}

TEST_F(BackKeyTest, AQuitPromptOverAnEarlierPauseDoesNotEndThatPause) {
  StartScene();
  PressStart();
  dm->GamePause(true);
  PressBack();
  ASSERT_TRUE(popups->IsActivePopup(PopupType::ExitPopup));
  PressBack();
  EXPECT_TRUE(dm->m_bGamePause);
}

TEST_F(BackKeyTest, TheContinueButtonTakesTheKeyFirst) {
  StartScene();
  PressStart();
  dm->GamePause(true);
  gm->refs.ContinueButton->SetActive(true);
  PressBack();
  EXPECT_FALSE(gm->refs.ContinueButton->activeSelf());
  EXPECT_FALSE(dm->m_bGamePause);
  EXPECT_FALSE(log->Has("CreatePopup ExitPopup"));
}

TEST_F(BackKeyTest, TheKeyIsIgnoredWhileBusyAndThatFrameDoesNotAutosave) {
  StartScene();
  PressStart();
  indicator->shown = true;
  backend->QueueKeyPress(engine::KeyCode::Escape);
  Frames(1);  // the key goes down
  const int autosaves = gm->m_nAutoSaveCount;
  gm->m_fDataSaveTime = static_cast<float>(Now()) - 11.f;  // an autosave is due
  Frames(1);                                               // and comes up
  EXPECT_FALSE(dm->m_bGamePause);
  EXPECT_FALSE(log->Has("CreatePopup ExitPopup"));
  EXPECT_EQ(gm->m_nAutoSaveCount, autosaves) << "the key's frame skips the autosave";
  Frames(1);
  EXPECT_EQ(gm->m_nAutoSaveCount, autosaves + 1);
}

}  // namespace
}  // namespace battletest
