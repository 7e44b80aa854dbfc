// The quit, update and backup confirmations from the game's own templates: their texts and
// what each button does.
#include <string>

#include "data/ports/platform_services.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_test_driver.h"
#include "framework/popup/popup_manager.h"
#include "framework/text/text_manager.h"
#include "popup_window_fixture.h"
#include "popups/app_update_popup.h"
#include "popups/backup_load_popup.h"
#include "popups/exit_popup.h"

namespace {

using DefineEnum::OrvCountryCode;
using DefineEnum::PopupAddType;
using DefineEnum::PopupType;
using engine::GameObject;
using OrvPopup::PopupManager;

using ConfirmationTest = poptest::PopupWindowTest;

TEST_F(ConfirmationTest, QuitShowsItsTextsAndEndsTheApplication) {
  auto* popup = Open<ExitPopup>(PopupType::ExitPopup);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->ExitTopLabel->text(), "Quit Game");
  EXPECT_EQ(popup->ExitButtonLabel->text(), "Quit");
  EXPECT_EQ(popup->ExitCancelLabel->text(), "Cancel");
  // The two longer texts are checked for being present, not for their wording, so a rewrite of the
  // text table does not break this test.
  EXPECT_FALSE(popup->ExitTextLabel->text().empty());
  EXPECT_FALSE(popup->ExitBottomLabel->text().empty());
  EXPECT_EQ(popup->ePopupAniType, DefineEnum::PopupAnimationType::Scale2);
  Click("ExitPopup(Clone)/Window/ExitButton");
  EXPECT_TRUE(eng->quitRequested());
}

TEST_F(ConfirmationTest, QuitCancelResumesAndCloses) {
  // The pause gives Cancel something to undo: the check below then shows that the button itself
  // lifted it.
  dm->GamePause(true);
  ASSERT_TRUE(Open<ExitPopup>(PopupType::ExitPopup));
  Click("ExitPopup(Clone)/Window/CancelButton");
  EXPECT_FALSE(dm->m_bGamePause);
  EXPECT_EQ(pm->PopupOpenCount(), 0);
  EXPECT_FALSE(eng->quitRequested());
}

TEST_F(ConfirmationTest, UpdateOkOpensTheCheckedStoreAddressAndQuits) {
  // Each address is paired with whether OK may hand it on. The market link has to reach the
  // backend; the javascript: one has to leave the list of opened addresses as it was, although OK
  // still sets bSignFlag.
  const std::pair<std::string, bool> addresses[] = {
      {"market://details?id=com.marrowby.quillbarrow", true},
      {"javascript:alert(1)", false},
  };
  for (const auto& [address, opens] : addresses) {
    dm->marketURL = address;
    // OK sets this flag, so it is lowered again for every address; otherwise the second pass would
    // read the first one's result.
    dm->bSignFlag = false;
    auto* popup = Open<AppUpdatePopup>(PopupType::AppUpdatePopup);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->OkLabel->text(), "OK");
    EXPECT_EQ(popup->CancelLabel->text(), "Close");
    // The backend's list keeps growing over the loop, so the check is on the difference: 0 to 1
    // for the market link, then 1 to 1 for the refused address.
    const size_t before = backend->openedUrls().size();
    Click("AppUpdatePopup(Clone)/Window/OkButton");
    EXPECT_TRUE(dm->bSignFlag);
    EXPECT_TRUE(eng->quitRequested());
    EXPECT_EQ(backend->openedUrls().size(), before + (opens ? 1 : 0)) << address;
    // After a refusal the last entry is still the address of the earlier pass, so it is compared
    // just for the one that opens.
    if (opens) {
      EXPECT_EQ(backend->openedUrls().back(), address);
    }
    // The next address needs a newly opened popup, so whatever is still open goes first and gets
    // frames to finish closing.
    pm->CloseAllPopup();
    Frames(30);
  }
}

// Both buttons raise bSignFlag. What sets Close apart is that no quit is requested and no address
// is opened.
TEST_F(ConfirmationTest, UpdateCloseGoesOnWithThisVersion) {
  dm->bSignFlag = false;
  ASSERT_TRUE(Open<AppUpdatePopup>(PopupType::AppUpdatePopup));
  Click("AppUpdatePopup(Clone)/Window/CancelButton");
  EXPECT_TRUE(dm->bSignFlag);
  EXPECT_FALSE(eng->quitRequested());
  EXPECT_EQ(pm->PopupOpenCount(), 0);
  EXPECT_TRUE(backend->openedUrls().empty());
}

TEST_F(ConfirmationTest, BackupOkMarksTheBackupAndLoadsTheBattle) {
  bool built = false;
  engine::SceneManager::RegisterScene("Main", [&] { built = true; });
  auto* popup = Open<BackupLoadPopup>(PopupType::BackupLoadPopup);
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->OkButtonLabel->text(), "OK");
  EXPECT_FALSE(popup->TextLabel->text().empty());
  Click("BackupLoadPopup(Clone)/Window/OkButton");
  EXPECT_TRUE(dm->m_bBackupFileLoadFlag);
  EXPECT_TRUE(built);
}

TEST_F(ConfirmationTest, BackupCloseChangesNothing) {
  ASSERT_TRUE(Open<BackupLoadPopup>(PopupType::BackupLoadPopup));
  Click("BackupLoadPopup(Clone)/Window/CloseButton");
  EXPECT_FALSE(dm->m_bBackupFileLoadFlag);
  EXPECT_EQ(pm->PopupOpenCount(), 0);
}

}  // namespace

namespace {

// Keeps the banner calls in order and ignores the rest; ShowAd returns false and does not call its
// callback.
class RecordingAds : public data::IAdvertising {
 public:
  bool ShowAd(AdsResultCallback) override { return false; }
  void SetInterstitialFlag(bool) override {}
  void InterstitialShow() override {}
  void ChangeBottomBannerState(bool shown) override { banner.push_back(shown); }
  std::vector<bool> banner;
};

TEST_F(ConfirmationTest, TheQuitConfirmationShowsTheBannerWhileOpenWhenAdvertisingExists) {
  ASSERT_TRUE(Open<ExitPopup>(PopupType::ExitPopup));  // none yet: nothing to call
  Click("ExitPopup(Clone)/Window/CancelButton");
  const auto ads = std::make_shared<RecordingAds>();
  // The port is set between two openings of the same popup, so the first covers a null port and
  // the second a present one.
  dm->PlatformPorts.ads = ads;
  ASSERT_TRUE(Open<ExitPopup>(PopupType::ExitPopup));
  // Comparing the whole list also catches a repeated call: opening adds one true, cancelling adds
  // one false.
  EXPECT_EQ(ads->banner, std::vector<bool>{true});
  Click("ExitPopup(Clone)/Window/CancelButton");
  EXPECT_EQ(ads->banner, (std::vector<bool>{true, false}));
}

}  // namespace
