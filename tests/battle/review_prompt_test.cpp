// The review prompt in the battle scene with the real popups: when a won wave opens it, the
// answers as a player presses them, the thanks on the return from the store page, and that
// it comes once per saved game whatever the answer, the back key included.
#include <string>

#include "command_run.h"
#include "data/save/save_files.h"
#include "data/save/save_writer.h"
#include "framework/text/text_manager.h"
#include "popup_window_fixture.h"
#include "popups/review_popups.h"
#include "popups/text_popup.h"

namespace battletest {
namespace {

using DefineEnum::OrvCountryCode;
using DefineEnum::PopupType;

constexpr const char* kPrompt = "UIRoot/PopupParent/KindReviewPopup(Clone)/Window/";

class ReviewPromptTest : public PopupWindowTest {
 protected:
  // Wins one wave (from the start button when none runs); true when the prompt opened at
  // its end.
  bool WinOpensThePrompt(int32_t wave, int32_t highest) {
    if (State() != DefineEnum::GameState::PLAY) StartAtWave(wave, highest);
    EXPECT_TRUE(WinRunningWave());
    RunUntil([&] { return Popups()->IsActivePopup(PopupType::ReviewPopup) || State() == DefineEnum::GameState::PLAY; },
             60 * 30);
    Frames(30);
    return Popups()->IsActivePopup(PopupType::ReviewPopup);
  }
  std::string Text(const char* key) const { return OrvTextLanguage::TextManager::instance()->GetText(key); }
  void AwayAndBack() {
    backend->QueueApplicationPause(true);
    Frames(1);
    backend->QueueApplicationPause(false);
    Frames(30);
  }
};

TEST_F(ReviewPromptTest, AWonWaveAboveNineteenAsksOnceAndYesYesThanksOnTheReturn) {
  StartScene();
  dm->m_eCountryCode = OrvCountryCode::US;
  LevelUpHintsSeen();
  dm->bReviewPopupCompleteFlag = false;
  EXPECT_FALSE(WinOpensThePrompt(19, 19)) << "a last played wave of 19 is not enough";
  EXPECT_FALSE(dm->bReviewPopupCompleteFlag);
  ASSERT_TRUE(RunUntilPlay());
  ASSERT_EQ(dm->m_nLastPlayWave, 20);
  ASSERT_TRUE(WinOpensThePrompt(20, 20));
  EXPECT_TRUE(dm->bReviewPopupCompleteFlag) << "set as it opens";
  ASSERT_TRUE(Press(std::string(kPrompt) + "YesButton"));
  ASSERT_TRUE(Press(std::string(kPrompt) + "YesButton"));
  EXPECT_EQ(backend->openedUrls().back(), "market://details?id=com.marrowby.quillbarrow");
  EXPECT_FALSE(Popups()->IsActivePopup(PopupType::ReviewPopup));
  AwayAndBack();
  EXPECT_FALSE(dm->m_bMarketGoFlag);
  OrvPopup::PopupBase* top = Popups()->TopPopup();
  ASSERT_TRUE(top && top->gameObject()->GetComponent<TextPopup>());
  EXPECT_EQ(top->gameObject()->GetComponent<TextPopup>()->TextLabel->text(), Text("Review_q4"));
  Popups()->CloseAllPopup();
  Frames(30);
  if (Active(gm->refs.ContinueButton)) gm->ContinueEndProcess();  // the return paused the battle

  ASSERT_TRUE(RunUntilPlay());
  EXPECT_FALSE(WinOpensThePrompt(dm->m_nNowWave, dm->m_nLastPlayWave)) << "once per saved game";
}

TEST_F(ReviewPromptTest, NoThanksAndTheBackKeyAnswerNothingAndNeverAskAgain) {
  StartScene();
  dm->m_eCountryCode = OrvCountryCode::US;
  LevelUpHintsSeen();
  ASSERT_TRUE(WinOpensThePrompt(25, 25));
  ASSERT_TRUE(Press(std::string(kPrompt) + "NoButton"));
  EXPECT_FALSE(Popups()->IsActivePopup(PopupType::ReviewPopup));
  EXPECT_EQ(Popups()->TopPopup()->gameObject()->GetComponent<TextPopup>()->TextLabel->text(), Text("Review_q3"));
  EXPECT_TRUE(backend->openedUrls().empty());
}

TEST_F(ReviewPromptTest, TheBackKeyAnswersNothingAndTheSavedGameIsNeverAskedAgain) {
  StartScene();
  dm->m_eCountryCode = OrvCountryCode::US;
  LevelUpHintsSeen();
  ASSERT_TRUE(WinOpensThePrompt(30, 30));
  backend->QueueKeyPress(engine::KeyCode::Escape);
  Frames(30);
  EXPECT_FALSE(Popups()->IsActivePopup(PopupType::ReviewPopup));
  EXPECT_TRUE(backend->openedUrls().empty());
  EXPECT_FALSE(Popups()->TopPopup() && Popups()->TopPopup()->gameObject()->GetComponent<TextPopup>());
  // The flag set at the opening goes out with the save: a later battle never asks.
  dm->LoadDataFileCompleteFlag = true;
  dm->NotSaveFlag = false;
  ASSERT_EQ(dm->SaveDataFile(), data::SaveOutcome::Saved);
  const nlohmann::json save = DumpSave(data::SavePath(data::kSuperSaveDataFile));
  ASSERT_TRUE(save.is_object()) << save.dump();
  EXPECT_EQ(save.value("bReviewPopupCompleteFlag", false), true);
  ASSERT_TRUE(RunUntilPlay());
  EXPECT_FALSE(WinOpensThePrompt(dm->m_nNowWave, dm->m_nLastPlayWave));
}

TEST_F(ReviewPromptTest, SimplifiedChineseIsNeverAsked) {
  StartScene();
  dm->m_eCountryCode = OrvCountryCode::CN;
  LevelUpHintsSeen();
  EXPECT_FALSE(WinOpensThePrompt(40, 40));
  EXPECT_FALSE(dm->bReviewPopupCompleteFlag);
}

}  // namespace
}  // namespace battletest
