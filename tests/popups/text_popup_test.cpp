// The text popup and the toast from the game's own templates, and the popup demo.
#include <string>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_test_driver.h"
#include "framework/framework_fixture.h"
#include "framework/popup/popup_manager.h"
#include "framework/text/text_manager.h"
#include "popups/popup_demo_scene.h"
#include "popups/text_popup.h"
#include "popups/toast_popup.h"

namespace {

using DefineEnum::OrvCountryCode;
using DefineEnum::PopupAddType;
using engine::GameObject;
using OrvPopup::PopupManager;
using OrvTextLanguage::TextManager;

class TextPopupTest : public fwtest::FrameworkTest {
 public:
  void SetUp() override {
    FrameworkTest::SetUp();
    pm = PopupScene();
  }
  PopupManager* pm = nullptr;
};

TEST_F(TextPopupTest, ShowsTheMessageAndClosesOnOk) {
  DataManager::instance()->m_eCountryCode = OrvCountryCode::US;
  GameObject* g = pm->CreateTextPopup("Saved.", PopupAddType::Overlap);
  ASSERT_NE(g, nullptr);
  auto* popup = g->GetComponent<TextPopup>();
  ASSERT_TRUE(popup && popup->TextLabel && popup->OKLabel);
  EXPECT_EQ(popup->TextLabel->text(), "Saved.");
  EXPECT_EQ(popup->OKLabel->text(), "OK");  // "Common_Okay" in English
  EXPECT_EQ(popup->ePopupAniType, DefineEnum::PopupAnimationType::Scale2);
  EXPECT_NE(popup->TextLabel->font(), TextManager::kSharedFont);  // English keeps the template's font
  EXPECT_EQ(pm->PopupPath, "");                                   // the text popup leaves the path alone
  Frames(30);

  engine::ui::UiTestDriver ui(*eng);
  std::string why;
  EXPECT_TRUE(ui.Click("UIRoot/PopupParent/TextPopup(Clone)/Window/OkButton", &why)) << why;
  ASSERT_GE(RunUntil([&] { return pm->PopupOpenCount() == 0; }, 40), 0);
  Frames(1);
  EXPECT_EQ(ui.Find("UIRoot/PopupParent/TextPopup(Clone)"), nullptr);
  EXPECT_FALSE(pm->TouchBlockingObject->activeSelf());
}

TEST_F(TextPopupTest, LabelsGetTheSharedFontInOtherLanguages) {
  DataManager::instance()->m_eCountryCode = OrvCountryCode::JP;
  GameObject* g = pm->CreateTextPopup("", PopupAddType::Overlap);
  ASSERT_NE(g, nullptr);
  auto* popup = g->GetComponent<TextPopup>();
  EXPECT_EQ(popup->TextLabel->font(), TextManager::kSharedFont);
  EXPECT_EQ(popup->OKLabel->font(), TextManager::kSharedFont);
}

TEST_F(TextPopupTest, AToastRisesFadesAndEndsOnItsOwnClockWhileThePauseLasts) {
  backend->SetFramePeriod(0.1);  // slower frames: the toast only lives longer
  engine::Time::SetTimeScale(0);
  pm->CreateToast(TextManager::instance()->GetText("No_Such_Key"));
  ASSERT_EQ(pm->ToastPopupList.size(), 1u);
  const engine::Handle<GameObject> toast = pm->ToastPopupList[0];
  auto* popup = toast->GetComponent<ToastPopup>();
  EXPECT_EQ(popup->TextLabel->text(), "");
  const float startY = toast->localPosition().y;
  EXPECT_FLOAT_EQ(startY, 0);  // at the centre of the popup parent

  int frames = 0;
  float lastY = startY;
  bool stood = false, faded = false;
  while (toast && frames < 200) {
    Frames(1);
    ++frames;
    if (!toast) break;
    lastY = toast->localPosition().y;
    const float background = popup->BackgroudnSprite->alpha();
    const float text = popup->TextLabel->alpha();
    EXPECT_LE(background, 0.7331f);
    if (popup->DeleteTime > 0.4f && popup->DeleteTime < 1) {
      stood = true;
      EXPECT_NEAR(background, 0.733f, 1e-4);
      EXPECT_NEAR(text, 1, 1e-4);
    } else if (popup->DeleteTime > 1.1f) {
      faded = true;
      EXPECT_LT(text, 1);  // follows the background out
    }
  }
  EXPECT_TRUE(stood && faded);
  EXPECT_NEAR(frames, 1.3 / 0.02, 2);  // frames times the fixed step, whatever the frame length
  EXPECT_NEAR(lastY - startY, 52, 1.5f);
  EXPECT_TRUE(pm->PopupOpenCount() == 0);
}

TEST_F(TextPopupTest, TheDemoOpensStacksToastsAndClosesEverything) {
  engine::GameObject::Destroy(engine::GameObject::Find("UIRoot"));
  Frames(1);
  popups::BuildPopupDemoScene();
  int mostOpen = 0;
  size_t mostToasts = 0;
  for (int i = 0; i < 400; ++i) {
    Frames(1);
    mostOpen = std::max(mostOpen, pm->PopupOpenCount());
    size_t toasts = 0;
    for (const auto& h : pm->ToastPopupList) toasts += h ? 1 : 0;
    mostToasts = std::max(mostToasts, toasts);
  }
  EXPECT_EQ(mostOpen, 2);
  EXPECT_EQ(mostToasts, 3u);
  EXPECT_EQ(pm->PopupOpenCount(), 0);
  EXPECT_EQ(logged.find("[error]"), std::string::npos) << logged;
  EXPECT_EQ(logged.find("refused"), std::string::npos) << logged;
}

}  // namespace
