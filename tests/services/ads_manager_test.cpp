// AdsManager by frames over the local stand-ins: one show from each state, the 5 s wait,
// fallback, rotation, and the callback belonging to its own show.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "services/ads/ads_port.h"
#include "services/ads_fixture.h"

using adstest::AdsResultType;
using DefineEnum::AdsType;

namespace {

using AdsTest = adstest::AdsTest;
class AdsManagerTest : public AdsTest, public ::testing::WithParamInterface<bool> {};

// Events reported from a worker thread reach the game through the main loop alike.
TEST_P(AdsManagerTest, AWatchedVideoRewardsItsCallerOnceAndReloads) {
  mobile->timeline().fromWorkerThread = GetParam();
  StartAds();
  EXPECT_EQ(OrvAds::AdsManager::Instance(), am);
  ASSERT_TRUE(UntilReady());
  BackgroundFlag() = false;
  std::vector<bool> calls;
  EXPECT_TRUE(am->ShowAd(Counter(calls)));
  EXPECT_TRUE(BackgroundFlag());
  EXPECT_TRUE(IndicatorOn());
  EXPECT_EQ(Current().mAdsState, AdsResultType::Playing);
  ASSERT_GE(RunUntil([&] { return !calls.empty(); }), 0);
  EXPECT_EQ(calls, std::vector<bool>{true});
  EXPECT_FALSE(IndicatorOn());
  EXPECT_EQ(Current().mAdsState, AdsResultType::Loading);
  Frames(120);
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_EQ(Failures(), 0);
}
INSTANTIATE_TEST_SUITE_P(Threads, AdsManagerTest, ::testing::Bool());

TEST_F(AdsTest, AVideoClosedEarlyGivesNothingAndReloads) {
  mobile->script.views = {OrvAds::LocalView::ClosedEarly, OrvAds::LocalView::WatchedToEnd};
  StartAds();
  ASSERT_TRUE(UntilReady());
  std::vector<bool> early;
  ASSERT_TRUE(am->ShowAd(Counter(early)));
  ASSERT_GE(RunUntil([&] { return Current().mAdsState == AdsResultType::Loading; }), 0);
  EXPECT_FALSE(IndicatorOn());
  // The next show's reward goes to the next caller only.
  ASSERT_TRUE(UntilReady());
  std::vector<bool> later;
  ASSERT_TRUE(am->ShowAd(Counter(later)));
  ASSERT_GE(RunUntil([&] { return !later.empty(); }), 0);
  EXPECT_TRUE(early.empty());
  EXPECT_EQ(Failures(), 0);
}

TEST_F(AdsTest, AShowWhileLoadingPlaysOnceTheVideoArrivesInTime) {
  mobile->script.loadSeconds = 2.0;
  StartAds();
  std::vector<bool> calls;
  EXPECT_TRUE(am->ShowAd(Counter(calls)));
  EXPECT_TRUE(am->WaitLoading);
  EXPECT_TRUE(IndicatorOn());
  ASSERT_GE(RunUntil([&] { return Current().mAdsState == AdsResultType::Playing; }), 0);
  EXPECT_FALSE(am->WaitLoading);
  ASSERT_GE(RunUntil([&] { return !calls.empty(); }), 0);
  EXPECT_EQ(Failures(), 0);
}

// The wait counts real time: a paused game ends it at 5 s all the same.
TEST_F(AdsTest, AVideoThatNeverLoadsFailsAtFiveSecondsPausedOrNot) {
  for (const bool paused : {false, true}) {
    SCOPED_TRACE(paused ? "paused" : "running");
    mobile = std::make_shared<OrvAds::LocalMobileAds>();
    mobile->script.loadsNeverAnswer = true;
    if (am) engine::GameObject::Destroy(am->gameObject());
    pm->CloseAllPopup();
    Frames(60);
    StartAds();
    engine::Time::SetTimeScale(paused ? 0.0f : 1.0f);
    std::vector<bool> calls;
    ASSERT_TRUE(am->ShowAd(Counter(calls)));
    const double start = engine::Time::realtimeSinceStartup();
    const int before = Failures();
    ASSERT_GE(RunUntil([&] { return Failures() > before; }, 400), 0);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup() - start, 5.0, 0.05);
    EXPECT_EQ(Current().mAdsState, AdsResultType::LoadingFailed);
    EXPECT_FALSE(IndicatorOn());
    Frames(30);
    EXPECT_TRUE(calls.empty());
    engine::Time::SetTimeScale(1.0f);
  }
}

// The first load failure is ignored (a show waits the full 5 s); once the mobile service
// has failed, the next show falls back to the video service in the same call.
TEST_F(AdsTest, AFailedMobileSourceFallsBackToTheVideoSourceInTheSameCall) {
  mobile->script.rewardedLoads = {false, false, false};
  StartAds();
  Frames(60);
  EXPECT_EQ(Current().mAdsState, AdsResultType::Loading);
  std::vector<bool> first;
  ASSERT_TRUE(am->ShowAd(Counter(first)));
  ASSERT_GE(RunUntil([&] { return Failures() == 1; }, 400), 0);
  std::vector<bool> second;
  EXPECT_TRUE(am->ShowAd(Counter(second)));
  EXPECT_EQ(am->AdsTypeInt, 1);
  EXPECT_EQ(Current().mAdsState, AdsResultType::Playing);
  ASSERT_GE(RunUntil([&] { return !second.empty(); }), 0);
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(Failures(), 1);
}

TEST_F(AdsTest, ASkippedOrFailedVideoSaysSoAndMovesToTheOtherSource) {
  for (const OrvAds::ShowResult result : {OrvAds::ShowResult::Skipped, OrvAds::ShowResult::Failed}) {
    video = std::make_shared<OrvAds::LocalVideoAds>();
    video->script.views = {result};
    if (am) engine::GameObject::Destroy(am->gameObject());
    pm->CloseAllPopup();
    Frames(60);
    StartAds();
    am->AdsTypeInt = 1;  // the video source is the current one
    am->m_currentPlayingAds = &Source(1);
    std::vector<bool> calls;
    ASSERT_TRUE(am->ShowAd(Counter(calls)));
    const int before = Failures();
    ASSERT_GE(RunUntil([&] { return Source(1).mAdsState != AdsResultType::Playing; }), 0);
    eng->RunFrame();
    EXPECT_EQ(Failures(), before + 1);
    EXPECT_EQ(am->AdsTypeInt, 0);
    EXPECT_EQ(Current().mAdsType, AdsType::AdNetwork);
    EXPECT_FALSE(IndicatorOn());
    EXPECT_TRUE(calls.empty());
  }
}

// A refused call leaves the show in progress with its own caller; a caller that has gone
// is not called back.
TEST_F(AdsTest, TheRewardGoesToTheCallerOfTheShowWhileItLives) {
  StartAds();
  ASSERT_TRUE(UntilReady());
  std::vector<bool> first;
  std::vector<bool> second;
  ASSERT_TRUE(am->ShowAd(Counter(first)));
  EXPECT_FALSE(am->ShowAd(Counter(second)));
  EXPECT_FALSE(IndicatorOn());
  ASSERT_GE(RunUntil([&] { return !first.empty(); }), 0);
  EXPECT_TRUE(second.empty());

  ASSERT_TRUE(UntilReady());
  engine::GameObject* popup = engine::GameObject::Create("Popup");
  engine::Component* owner = popup->AddComponent<engine::Component>();
  std::vector<bool> gone;
  ASSERT_TRUE(am->ShowAd(Counter(gone), engine::MakeHandle(owner)));
  engine::GameObject::Destroy(popup);
  ASSERT_GE(RunUntil([&] { return Current().mAdsState == AdsResultType::Loading; }), 0);
  Frames(5);
  EXPECT_TRUE(gone.empty());
}

// Completed views hand over from the mobile source at counts 10, 15, 20 (two per view)
// and from the video source at 5, 10, 15 (one per view).
TEST_F(AdsTest, CompletedViewsRotateTheSourcesByPlayCount) {
  StartAds();
  std::vector<std::pair<AdsType, int>> handovers;
  int views = 0;
  while (handovers.size() < 6 && views < 40) {
    ASSERT_TRUE(UntilReady());
    AdsType before = Current().mAdsType;
    OrvAds::AdsWrapper* source = &Current();
    std::vector<bool> calls;
    ASSERT_TRUE(am->ShowAd(Counter(calls)));
    ASSERT_GE(RunUntil([&] { return !calls.empty(); }), 0);
    ++views;
    if (Current().mAdsType != before) handovers.emplace_back(before, source->PlayCount() - 1);
  }
  const std::vector<std::pair<AdsType, int>> expected{{AdsType::AdNetwork, 10}, {AdsType::VideoAds, 5},
                                                      {AdsType::AdNetwork, 15}, {AdsType::VideoAds, 10},
                                                      {AdsType::AdNetwork, 20}, {AdsType::VideoAds, 15}};
  EXPECT_EQ(handovers, expected);
  EXPECT_EQ(Failures(), 0);
}

TEST_F(AdsTest, TheInterstitialAskedForBeforeItLoadsShowsOnceOnArrival) {
  StartAds();
  am->InterstitialFlag = true;
  am->InterstitialShow();  // not loaded yet: asks for one
  BackgroundFlag() = false;
  Frames(60);
  EXPECT_FALSE(am->InterstitialFlag);
  EXPECT_TRUE(BackgroundFlag());
  Frames(240);
  int shows = 0;
  for (const std::string& c : mobile->calls) shows += c == "ShowInterstitial";
  EXPECT_EQ(shows, 1);
  // Without the flag a loaded one waits for the next InterstitialShow.
  EXPECT_TRUE(mobile->IsInterstitialLoaded());
  am->InterstitialShow();
  EXPECT_FALSE(mobile->IsInterstitialLoaded());
}

TEST_F(AdsTest, TheBannerShowsAndHidingItAsksForAFreshOne) {
  StartAds();
  am->ChangeBottomBannerState(true);
  EXPECT_TRUE(mobile->BannerShown());
  am->ChangeBottomBannerState(false);
  EXPECT_FALSE(mobile->BannerShown());
  EXPECT_EQ(mobile->calls.back(), "LoadBanner  250x250");
  EXPECT_FLOAT_EQ(am->GetBannerHeightInPixels(), 250.0f);
}

class FailingVideoAds : public OrvAds::LocalVideoAds {
 public:
  void Initialize(const std::string&, bool) override { throw std::runtime_error("no service for player 1234"); }
};

// A source that fails to start is logged here only; the other source still starts.
TEST_F(AdsTest, ASourceThatFailsToStartIsLoggedAndTheOtherStarts) {
  video = std::make_shared<FailingVideoAds>();
  StartAds();
  EXPECT_NE(logged.find("did not start"), std::string::npos);
  EXPECT_EQ(Source(0).mAdsState, AdsResultType::Loading);
  EXPECT_TRUE(UntilReady());
}

}  // namespace

namespace {

// The screens' port skips everything until the manager has started, then plays through it.
TEST_F(AdsTest, ThePortWaitsForTheManagerAndThenPlaysThroughIt) {
  OrvAds::AdsPort port;
  std::vector<bool> calls;
  EXPECT_EQ(OrvAds::AdsManager::Instance(), nullptr);
  EXPECT_FALSE(port.ShowAd(Counter(calls)));
  port.ChangeBottomBannerState(true);
  EXPECT_TRUE(mobile->calls.empty());

  StartAds();
  ASSERT_TRUE(UntilReady());
  port.ChangeBottomBannerState(true);
  EXPECT_TRUE(mobile->BannerShown());
  port.SetInterstitialFlag(true);
  EXPECT_TRUE(am->InterstitialFlag);
  EXPECT_TRUE(port.ShowAd(Counter(calls)));
  ASSERT_GE(RunUntil([&] { return !calls.empty(); }), 0);
  EXPECT_EQ(calls, std::vector<bool>{true});
}

}  // namespace
