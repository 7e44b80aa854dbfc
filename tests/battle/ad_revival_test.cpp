// The revival by advertisement through the real advertising manager and the window's stand-in
// screen: the hero falls, the player presses the revival button and ends the video on the
// stand-in screen, and the battle goes on (or does not) as the player chose.
#include <memory>
#include <string>

#include "battle_fixture.h"
#include "engine/core/object.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_port.h"
#include "services/ads/local_ad_screen.h"
#include "services/ads/local_mobile_ads.h"
#include "services/ads/local_video_ads.h"

namespace battletest {
namespace {

using DefineEnum::GameState;
using OrvAds::LocalAdScreen;

const std::string kRevivalButton = "UIRoot/Hud/RevivalPanel/RevivalToAdButton";

class AdRevivalTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // As the game brings it up: a persistent manager over both stand-ins, with their screen.
    engine::GameObject* obj = engine::GameObject::Create("AdsManager");
    engine::GameObject::DontDestroyOnLoad(obj);
    am = obj->AddComponent<OrvAds::AdsManager>();
    mobile->screen = screen;
    video->screen = screen;
    am->SetServices({mobile, video});
    services.ads = std::make_shared<OrvAds::AdsPort>();
    // The game's own busy indicator, which the manager switches off as well.
    services.indicator = battle::MakeGameServices(log).indicator;
  }
  bool IndicatorShown() const { return services.indicator->IsShown(); }

  // Ends the stand-in advertisement on screen with that button, once it shows.
  bool EndAdWith(const char* button) {
    if (!RunUntil([&] { return screen->FullScreenShown(); }, 60 * 3)) {
      ADD_FAILURE() << "no advertisement on screen";
      return false;
    }
    return Press(std::string(LocalAdScreen::kRootName) + "/FullScreen/" + button);
  }

  // From a fresh save (no interstitial at the first start) wave 15 is lost and the revival
  // window is open.
  void LoseAtFifteen() {
    StartScene();
    ASSERT_NE(OrvAds::AdsManager::Instance(), nullptr);
    LoseAt(15);
  }

  bool Revived() const {
    return State() == GameState::PLAY && dm->m_nNowWave == 15 && Hero() &&
           Hero()->stat().HP() == Hero()->stat().HPMax();
  }

  std::shared_ptr<OrvAds::LocalMobileAds> mobile = std::make_shared<OrvAds::LocalMobileAds>();
  std::shared_ptr<OrvAds::LocalVideoAds> video = std::make_shared<OrvAds::LocalVideoAds>();
  std::shared_ptr<LocalAdScreen> screen = std::make_shared<LocalAdScreen>();
  OrvAds::AdsManager* am = nullptr;
};

TEST_F(AdRevivalTest, WatchingTheVideoToTheEndBringsTheHeroBack) {
  LoseAtFifteen();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Press(kRevivalButton));
  EXPECT_TRUE(IndicatorShown());
  ASSERT_TRUE(EndAdWith("WatchToEnd"));
  ASSERT_TRUE(RunUntil([&] { return Revived(); }, 10));
  EXPECT_FALSE(gm->RevivalButtonClickFlag);
  EXPECT_FALSE(IndicatorShown());
  EXPECT_FALSE(screen->FullScreenShown());
  Frames(60);
  EXPECT_EQ(State(), GameState::PLAY) << "the revived hero fights on";
  EXPECT_EQ(Result(), DefineEnum::GameResultType::NONE);
}

TEST_F(AdRevivalTest, ClosingTheVideoEarlyRevivesNothingAndThePlayerMayTryAgain) {
  LoseAtFifteen();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Press(kRevivalButton));
  ASSERT_TRUE(EndAdWith("Close"));
  Frames(60);
  EXPECT_EQ(State(), GameState::WAIT);
  EXPECT_EQ(dm->m_nNowWave, 14);
  EXPECT_EQ(popups->PopupOpenCount(), 0) << "an early close says nothing";
  EXPECT_FALSE(IndicatorShown());
  // The reloaded video plays on a second press; watched to the end, it revives.
  ASSERT_TRUE(Active(gm->refs.RevivalToAdButton));
  ASSERT_TRUE(RunUntil([&] { return am->IsLoaded(); }, 60 * 2));
  ASSERT_TRUE(Press(kRevivalButton));
  ASSERT_TRUE(EndAdWith("WatchToEnd"));
  EXPECT_TRUE(RunUntil([&] { return Revived(); }, 10));
}

}  // namespace
}  // namespace battletest
