// The review prompts from the game's own templates: the two questions and where each
// answer leads; and the older prompt that no flow opens, with its notice.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "popup_window_fixture.h"
#include "popups/review_popups.h"
#include "popups/text_popup.h"

namespace {

using DefineEnum::PopupType;

constexpr const char* kWindow = "KindReviewPopup(Clone)/Window/";
constexpr const char* kStorePage = "market://details?id=com.marrowby.quillbarrow";

class ReviewTest : public poptest::PopupWindowTest {
 public:
  KindReviewPopup* OpenPrompt() { return Open<KindReviewPopup>(PopupType::ReviewPopup); }
  bool TopSays(const std::string& key) const {
    return TopIs<TextPopup>() && TopPopupText().find(texts->GetText(key)) != std::string::npos;
  }
};

TEST_F(ReviewTest, YesAndYesGoToTheStorePage) {
  auto* p = OpenPrompt();
  ASSERT_TRUE(p) << "the review type opens the kind prompt's template";
  EXPECT_EQ(p->ePopupAniType, DefineEnum::PopupAnimationType::Scale2);
  EXPECT_EQ(p->TextLabel->text(), texts->GetText("Review_q1"));
  EXPECT_EQ(p->OkLabel->text(), texts->GetText("Review_a1"));
  EXPECT_EQ(p->CancelLabel->text(), texts->GetText("Review_a2"));

  ASSERT_TRUE(Click(std::string(kWindow) + "YesButton"));
  EXPECT_TRUE(p->bEnjoyfulFlag);
  EXPECT_EQ(p->TextLabel->text(), texts->GetText("Review_q2"));
  EXPECT_EQ(p->OkLabel->text(), texts->GetText("Review_a1")) << "the answers stay";
  EXPECT_TRUE(backend->openedUrls().empty());
  EXPECT_FALSE(dm->m_bMarketGoFlag);

  ASSERT_TRUE(Click(std::string(kWindow) + "YesButton"));
  EXPECT_EQ(backend->openedUrls(), std::vector<std::string>{kStorePage});
  EXPECT_TRUE(dm->m_bMarketGoFlag);
  EXPECT_EQ(pm->PopupOpenCount(), 0);
}

TEST_F(ReviewTest, NoAtEitherQuestionThanksAndCloses) {
  for (const int yesFirst : {0, 1}) {
    auto* p = OpenPrompt();
    ASSERT_TRUE(p);
    if (yesFirst) {
      ASSERT_TRUE(Click(std::string(kWindow) + "YesButton"));
    }
    ASSERT_TRUE(Click(std::string(kWindow) + "NoButton"));
    EXPECT_FALSE(pm->IsActivePopup(PopupType::ReviewPopup)) << yesFirst;
    EXPECT_TRUE(TopSays("Review_q3")) << TopPopupText();
    EXPECT_TRUE(backend->openedUrls().empty());
    EXPECT_FALSE(dm->m_bMarketGoFlag);
    pm->CloseAllPopup();
    Frames(30);
  }
}

// The older prompt is built here by hand: no template or flow of the game opens it.
TEST_F(ReviewTest, TheOlderPromptPaysForTheStoreVisitAndBecomesFinalFromItsThirdOpening) {
  dm->LoadDataFileCompleteFlag = true;
  dm->nReviewPopupActiveCount = 0;
  for (int opening = 1; opening <= 3; ++opening) {
    auto* g = engine::GameObject::Create("OlderReview");
    auto* p = g->AddComponent<ReviewPopup>();  // set up as it wakes
    EXPECT_EQ(dm->nReviewPopupActiveCount, opening);
    p->NextButtonClick();
    EXPECT_EQ(dm->bReviewPopupCompleteFlag, opening == 3) << opening;
    Frames(30);
  }
  dm->bReviewPopupCompleteFlag = false;
  const int64_t gold = dm->m_nGold;
  auto* g = engine::GameObject::Create("OlderReview");
  auto* p = g->AddComponent<ReviewPopup>();
  p->MarrowFunButtonClick();
  EXPECT_EQ(backend->openedUrls(), std::vector<std::string>{kStorePage});
  EXPECT_TRUE(p->isBackgroundFlag);
  EXPECT_EQ(dm->m_nGold, gold) << "nothing before the player comes back";
  backend->QueueApplicationPause(true);
  Frames(1);
  EXPECT_EQ(dm->m_nGold, gold);
  backend->QueueApplicationPause(false);
  Frames(30);
  EXPECT_EQ(dm->m_nGold, gold + ReviewPopup::kRewardGold);
  EXPECT_FALSE(p->isBackgroundFlag);
  EXPECT_NE(TopPopupText().find("10000"), std::string::npos);

  // Not fun: the same gold, final, saved, and the notice in its place.
  pm->CloseAllPopup();
  Frames(30);
  p->NoFunButtonClick();
  Frames(30);
  EXPECT_EQ(dm->m_nGold, gold + 2 * ReviewPopup::kRewardGold);
  EXPECT_TRUE(dm->bReviewPopupCompleteFlag);
  ASSERT_TRUE(pm->IsActivePopup(PopupType::EmailSendPopup));
  ASSERT_TRUE(Click("EmailSendPopup(Clone)/Window/OkButton"));
  EXPECT_FALSE(pm->IsActivePopup(PopupType::EmailSendPopup));
}

}  // namespace
