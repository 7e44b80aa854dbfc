// "Title": the title art per language, the wait for the Android side, the sign-in's
// outcomes, the touch to start, the backup start and the back key.
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "engine/core/object.h"
#include "engine/ui/ui_test_driver.h"
#include "framework/popup/indicator.h"
#include "framework/popup/popup_manager.h"
#include "framework/text/text_manager.h"
#include "scenes/title_manager.h"
#include "start_scene_fixture.h"

namespace {

using DefineEnum::NextEnum;
using DefineEnum::OrvCountryCode;
using DefineEnum::PopupAddType;
using DefineEnum::PopupType;
using scenes::TitleManager;

class TitleSceneTest : public scenetest::StartSceneTest {
 public:
  void SetUp() override {
    StartSceneTest::SetUp();
    dm = DataManager::instance();
    dm->m_eCountryCode = OrvCountryCode::US;
    auto* texts = OrvTextLanguage::TextManager::instance();
    texts->ReadTextData();
    texts->TextInitialize();
    services->reply = [this] { dm->bSignFlag = signIn; };
  }
  TitleManager* Load() {
    EXPECT_TRUE(eng->scenes().LoadNow("Title"));
    engine::GameObject* g = engine::GameObject::Find("UIRoot/Title");
    title = g ? g->GetComponent<TitleManager>() : nullptr;
    return title;
  }
  bool TouchShown() const { return engine::ui::UiTestDriver::IsActive("UIRoot/Title/TouchArea"); }
  // The Android side's start-up report.
  void Report() { dm->eNextState = NextEnum::Complete; }
  bool Click(const std::string& path) {
    engine::ui::UiTestDriver ui(*eng);
    std::string why;
    const bool clicked = ui.Click(path, &why);
    EXPECT_TRUE(clicked) << why;
    return clicked;
  }
  void PressBack() {
    backend->QueueKeyPress(engine::KeyCode::Escape);
    Frames(2);
  }
  OrvPopup::PopupManager* popups() const { return OrvPopup::PopupManager::instance(); }

  DataManager* dm = nullptr;
  TitleManager* title = nullptr;
  bool signIn = true;
};

TEST_F(TitleSceneTest, OtherLanguagesGetTheEnglishArtScaledUp) {
  dm->m_eCountryCode = OrvCountryCode::ES;
  OrvTextLanguage::TextManager::instance()->TextInitialize();
  ASSERT_TRUE(Load());
  Frames(1);
  EXPECT_EQ(title->TitleSprite->spriteName(), "ui_title_2_en");  // 400 x 200 pixels
  EXPECT_EQ(title->TitleSprite->width(), 520);
  EXPECT_EQ(title->TitleSprite->height(), 260);
  EXPECT_EQ(title->TouchSprite->spriteName(), "ui_title_3_en");  // 300 x 100 pixels
  EXPECT_EQ(title->TouchSprite->width(), 360);
  EXPECT_EQ(title->TouchSprite->height(), 120);
  EXPECT_EQ(title->BackupStartButtonLabel->text(), "Empezar desde copia");
}

TEST_F(TitleSceneTest, KoreanKeepsTheScenesOwnArt) {
  dm->m_eCountryCode = OrvCountryCode::KR;
  ASSERT_TRUE(Load());
  Frames(1);
  EXPECT_EQ(title->TitleSprite->spriteName(), "ui_title_2");
  EXPECT_EQ(title->TitleSprite->width(), 520);
  EXPECT_EQ(title->TouchSprite->spriteName(), "ui_title_3");
  EXPECT_EQ(title->TouchSprite->width(), 360);
}

TEST_F(TitleSceneTest, SizesAreTruncatedAfterEachFactor) {
  EXPECT_EQ(scenes::ScaledPictureSize({400, 200}, 1.3, 1.0).w, 520);
  EXPECT_EQ(scenes::ScaledPictureSize({300, 100}, 1.2, 1.0).w, 360);
  const auto wide = scenes::ScaledPictureSize({400, 200}, 1.3, 1.185);  // 520 x 1.185
  EXPECT_EQ(wide.w, 616);
  EXPECT_EQ(wide.h, 308);
}

TEST_F(TitleSceneTest, TheAndroidReportStartsTheSequenceOnceAndTheTouchFollowsTheSignIn) {
  signIn = false;
  ASSERT_TRUE(Load());
  Frames(3);
  EXPECT_EQ(services->Count("GetCountry"), 1);
  EXPECT_EQ(services->Count("GetPushToken"), 1);
  EXPECT_EQ(services->Count("SendSignIn"), 0);  // waiting for the Android side
  engine::Settings::SetString("UUID", "stored-id");
  Report();
  Frames(2);
  EXPECT_EQ(services->Count("SocialLogin"), 1);
  EXPECT_EQ(services->Count("SendSignIn"), 1);
  EXPECT_EQ(dm->UniqueID, "stored-id");
  EXPECT_EQ(dm->eNextState, NextEnum::None);
  EXPECT_FALSE(TouchShown());  // no answer yet
  dm->bSignFlag = true;
  Frames(1);
  EXPECT_TRUE(TouchShown());
  // A second report runs nothing again.
  Report();
  Frames(400);
  EXPECT_EQ(services->Count("SendSignIn"), 1);
}

TEST_F(TitleSceneTest, WithoutAReportTheSequenceRunsAfterFiveSecondsOnce) {
  ASSERT_TRUE(Load());
  const int frames = RunUntil([&] { return services->Count("SendSignIn") > 0; }, 400);
  EXPECT_NEAR(frames / 60.0, 5.0, 0.05);
  Frames(2);
  EXPECT_TRUE(TouchShown());
  Report();  // late: after the fallback
  Frames(5);
  EXPECT_EQ(services->Count("SendSignIn"), 1);
  EXPECT_EQ(services->Count("SocialLogin"), 1);
}

TEST_F(TitleSceneTest, AnswersAreStoredEvenWhenEmptyAndAfterTheSceneHasGone) {
  ASSERT_TRUE(Load());
  Frames(1);
  ASSERT_TRUE(services->country && services->token);
  dm->mCountryCode = "KR";
  services->country("");  // the title stores whatever the query brings
  EXPECT_EQ(dm->mCountryCode, "");
  ASSERT_TRUE(eng->scenes().LoadNow("Main"));
  services->token("late-token");
  EXPECT_EQ(dm->m_strToken, "late-token");
}

TEST_F(TitleSceneTest, TheTouchPulsesAndASecondTouchIsIgnored) {
  ASSERT_TRUE(Load());
  Report();
  Frames(3);
  ASSERT_TRUE(TouchShown());
  engine::GameObject* button = engine::GameObject::Find("UIRoot/Title/TouchButton");
  ASSERT_NE(button, nullptr);
  const float x0 = button->localScale().x;
  Frames(30);
  EXPECT_GT(button->localScale().x, x0);  // widening in the first half
  ASSERT_TRUE(Click("UIRoot/Title/TouchArea"));
  EXPECT_TRUE(title->NextSceneFlag);
  EXPECT_TRUE(Indicator::instance()->m_bIndicatorFlag);
  title->TouchNextScene();
  Frames(5);
  EXPECT_EQ(mainLoads, 1);
}

TEST_F(TitleSceneTest, AnUpdateNoticeHoldsTheTouchUntilItCloses) {
  services->reply = [this] {
    popups()->CreatePopup(PopupType::AppUpdatePopup, PopupAddType::Overlap);  // as a "result" 1 reply does
  };
  ASSERT_TRUE(Load());
  Report();
  Frames(40);
  ASSERT_TRUE(popups()->IsActivePopup(PopupType::AppUpdatePopup));
  EXPECT_FALSE(TouchShown());
  ASSERT_TRUE(Click("UIRoot/PopupParent/AppUpdatePopup(Clone)/Window/CancelButton"));
  Frames(40);
  EXPECT_TRUE(TouchShown());
  EXPECT_FALSE(eng->quitRequested());
}

TEST_F(TitleSceneTest, TheBackKeyClosesAPopupElseOffersToQuitAndWaitsWhileBusy) {
  ASSERT_TRUE(Load());
  Report();
  Frames(3);
  Indicator::instance()->SetIndicator(true);
  PressBack();
  EXPECT_EQ(popups()->PopupOpenCount(), 0);
  Indicator::instance()->SetIndicator(false);

  ASSERT_TRUE(Click("UIRoot/Title/BackupButton"));
  Frames(40);
  ASSERT_TRUE(popups()->IsActivePopup(PopupType::BackupLoadPopup));
  PressBack();
  Frames(40);
  EXPECT_FALSE(popups()->IsActivePopup(PopupType::BackupLoadPopup));
  EXPECT_FALSE(popups()->IsActivePopup(PopupType::ExitPopup));

  PressBack();
  Frames(40);
  EXPECT_TRUE(popups()->IsActivePopup(PopupType::ExitPopup));
}

TEST_F(TitleSceneTest, TheBackupStartLoadsTheBattleFromTheBackup) {
  ASSERT_TRUE(Load());
  Report();
  Frames(3);
  ASSERT_TRUE(Click("UIRoot/Title/BackupButton"));
  Frames(40);
  ASSERT_TRUE(Click("UIRoot/PopupParent/BackupLoadPopup(Clone)/Window/OkButton"));
  Frames(5);
  EXPECT_TRUE(dm->m_bBackupFileLoadFlag);
  EXPECT_EQ(mainLoads, 1);
}

}  // namespace
