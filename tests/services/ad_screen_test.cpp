// The window's advertisement screen driven by taps on the headless backend: the player's
// choice decides each show, and the banner strip follows the banner state.
#include <gtest/gtest.h>

#include "engine/ui/ui_test_driver.h"
#include "services/ads/local_ad_screen.h"
#include "services/ads_fixture.h"

namespace {

using OrvAds::LocalAdScreen;

class AdScreenTest : public adstest::AdsTest {
 public:
  void SetUp() override {
    AdsTest::SetUp();
    mobile->screen = screen;
    video->screen = screen;
    ui = std::make_unique<engine::ui::UiTestDriver>(*eng);
  }
  bool Tap(const char* button) {
    std::string why;
    const bool hit = ui->Click(std::string(LocalAdScreen::kRootName) + "/FullScreen/" + button, &why);
    EXPECT_TRUE(hit) << why;
    return hit;
  }

  std::shared_ptr<LocalAdScreen> screen = std::make_shared<LocalAdScreen>();
  std::unique_ptr<engine::ui::UiTestDriver> ui;
};

TEST_F(AdScreenTest, OnlyWatchingToTheEndRewardsTheCaller) {
  StartAds();
  struct Case {
    const char* button;
    bool rewarded;
  };
  for (const Case& c : {Case{"Close", false}, Case{"Skip", false}, Case{"WatchToEnd", true}}) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(UntilReady());
    std::vector<bool> calls;
    ASSERT_TRUE(am->ShowAd(Counter(calls)));
    Frames(120);  // the show waits for the player, however long
    EXPECT_TRUE(screen->FullScreenShown());
    EXPECT_TRUE(calls.empty());
    ASSERT_TRUE(Tap(c.button));
    EXPECT_FALSE(screen->FullScreenShown());
    Frames(3);
    EXPECT_EQ(calls, c.rewarded ? std::vector<bool>{true} : std::vector<bool>{});
    EXPECT_FALSE(IndicatorOn());
  }
  EXPECT_EQ(Failures(), 0);
}

TEST_F(AdScreenTest, TheVideoServiceHearsFinishedOrSkipped) {
  video->Initialize("game", false);
  for (const char* button : {"WatchToEnd", "Skip", "Close"}) {
    SCOPED_TRACE(button);
    std::vector<OrvAds::ShowResult> results;
    video->Show([&](OrvAds::ShowResult r) { results.push_back(r); });
    ASSERT_TRUE(Tap(button));
    video->DispatchEvents();
    const auto expected = std::string(button) == "WatchToEnd" ? OrvAds::ShowResult::Finished : OrvAds::ShowResult::Skipped;
    EXPECT_EQ(results, std::vector<OrvAds::ShowResult>{expected});
  }
}

TEST_F(AdScreenTest, TheBannerStripFollowsTheBannerState) {
  StartAds();
  ASSERT_GE(RunUntil([&] { return mobile->timeline().Pending() == 0; }), 0);
  am->ChangeBottomBannerState(true);
  EXPECT_TRUE(screen->BannerShown());
  const auto rect = engine::ui::UiTestDriver::RectOf(std::string(LocalAdScreen::kRootName) + "/Banner/Strip");
  ASSERT_TRUE(rect.has_value());
  EXPECT_NEAR(rect->y, 0, 1) << "at the bottom edge";
  am->ChangeBottomBannerState(false);
  EXPECT_FALSE(screen->BannerShown());
}

}  // namespace
