// The free magic-stone hub and the daily factory on a hand-set network clock: the lottery,
// the daily claims and their saves, the waits, the next-day line, the refusal while the
// clock has not synchronised, and the hub's status line and buttons.
#include <string>
#include <utility>

#include "engine/core/random.h"
#include "popups/free_magic_stone_popup.h"
#include "popups/free_magic_stone_popup2.h"
#include "reward_popup_fixture.h"

namespace {

using DefineEnum::PopupType;
using poptest::At;

// Paths for Click; a button's name is appended. The factory is the window where stones are
// claimed, the hub the one that leads to it.
constexpr const char* kFactory = "FreeMagicStonePopup2(Clone)/Window/";
constexpr const char* kHub = "FreeMagicStonePopup(Clone)/Window/";

class OfferwallRecorder : public data::IOfferwallWindow {
 public:
  void ShowOfferwall() override { ++shown; }
  int shown = 0;
};

// Claims depend on three things the tests set by hand: the claims left today, the date the wait
// ends, and the network clock. A prize is fixed by scripting the random draw before the press.
class FactoryTest : public poptest::RewardPopupTest {
 public:
  // Today's claims restored as the battle start does, the wait long over.
  void FreshDay(int32_t claims = 10) {
    // Ten is the full daily allowance; a test passes 0 to start with the day used up.
    dm->sFreeHeartFactoryTodayCount = claims;
    dm->FreeHeartFactoryWaitDate = At(2026, 12, 29, 0, 1);
  }
  // Setting runs right after the opening, and the tests read the texts and the button colour from
  // there without running frames of their own first.
  FreeMagicStonePopup2* OpenFactory() {
    auto* f = Open<FreeMagicStonePopup2>(PopupType::FreeMagicStonePopup2);
    if (f) f->Setting();
    return f;
  }
  std::string Remain(FreeMagicStonePopup2* f) const { return f->ReaminTimeLabel->text(); }
  engine::Color ButtonColor(FreeMagicStonePopup2* f) const { return f->ButtonSprite->color(); }
  // Red below one half counts as grey, so the exact shade may change without touching the tests.
  static bool IsGrey(engine::Color c) { return c.r < 0.5f; }
  // Advances the network clock by one frame's worth of time and runs that frame.
  void Tick(double seconds = 1.0 / 60.0) {
    // The clock moves before the frame runs, so that frame already sees the new time. Even a step
    // of 30 seconds costs a single frame.
    clock->AddSeconds(seconds);
    Frames(1);
  }
};

TEST_F(FactoryTest, TheLotteryGivesEachPrizeOnItsShareOfTheDraw) {
  // The draws sit at the edges of the shares: 8999 still gives 2 and 9000 gives 5, 9949 still
  // gives 5 and 9950 gives 10. The two rarest prizes, 20 and 50, are tried with one value each.
  const std::pair<int, int32_t> draws[] = {{0, 2},    {8999, 2},  {9000, 5}, {9949, 5},
                                           {9950, 10}, {9990, 20}, {9999, 50}};
  FreeMagicStonePopup2* f = OpenFactory();
  ASSERT_TRUE(f);
  // The stones are not reset between draws, so the expected total runs on: 2, 4, 9, 14, 24, 44,
  // 94.
  int32_t stones = 0;
  for (const auto& [r, prize] : draws) {
    // A claim uses up one of the day's ten and starts a new wait. Without this reset the second
    // press would be refused.
    FreshDay();
    engine::Random::Instance().ScriptInts({r});
    Click(std::string(kFactory) + "ClaimButton");
    stones += prize;
    EXPECT_EQ(dm->m_nMagicStone, stones) << "r " << r;
  }
}

TEST_F(FactoryTest, TenClaimsADaySixtySecondsApartEachSaved) {
  // The bought-stones achievement follows the factory's stones.
  auto bought = std::make_shared<DefineStruct::AchievementInfo>();
  // The limit lies far above the 20 stones collected here, so the achievement's count cannot reach
  // it.
  bought->nRewardConditionCountMax = 1000;
  dm->m_vAchievementData[DefineEnum::AchievementConditionType::BuyMagicStone] = bought;
  FreshDay();
  FreeMagicStonePopup2* f = OpenFactory();
  ASSERT_TRUE(f);
  EXPECT_EQ(Remain(f), "Ready to collect!");
  EXPECT_FALSE(IsGrey(ButtonColor(f)));
  EXPECT_EQ(f->TodayCountLabel->text(), "Left today: 10");
  for (int claim = 1; claim <= 10; ++claim) {
    // A draw of 0 gives the smallest prize, 2 stones, which is why the totals below are 2 * claim.
    engine::Random::Instance().ScriptInts({0});
    Click(std::string(kFactory) + "ClaimButton");
    ASSERT_EQ(dm->sFreeHeartFactoryTodayCount, 10 - claim);
    EXPECT_EQ(dm->m_nMagicStone, 2 * claim);
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->sFreeHeartFactoryTodayCount, 10 - claim);
    EXPECT_EQ(saved->m_nMagicStone, 2 * claim);
    // The wait is saved as the absolute date of its end, one minute after the claim, and not as
    // seconds left.
    EXPECT_EQ(saved->FreeHeartFactoryWaitDate.Ticks, clock->now.Ticks + 60 * OrvModel::kTicksPerSecond);
    EXPECT_TRUE(IsGrey(ButtonColor(f)));
    EXPECT_EQ(f->TodayCountLabel->text(), "Left today: " + std::to_string(10 - claim));
    // A press while waiting only greys the button.
    Tick(30);
    Click(std::string(kFactory) + "ClaimButton");
    EXPECT_EQ(dm->sFreeHeartFactoryTodayCount, 10 - claim);
    EXPECT_EQ(dm->m_nMagicStone, 2 * claim);
    // The second half minute brings the clock exactly to the saved date. The next claim succeeds
    // there, so a wait counts as over at its last tick, not one tick later.
    Tick(30);
  }
  EXPECT_EQ(bought->nRewardConditionCount, 20) << "the stones count as bought";
  // The eleventh is refused; the line counts to the next midnight.
  Click(std::string(kFactory) + "ClaimButton");
  EXPECT_EQ(dm->m_nMagicStone, 20);
  EXPECT_EQ(dm->sFreeHeartFactoryTodayCount, 0);
  Frames(2);
  // The hours alone are compared, so the minutes and seconds at which the test's clock stands do
  // not matter.
  EXPECT_NE(Remain(f).find("Refills in 13:"), std::string::npos) << Remain(f);
}

TEST_F(FactoryTest, TheReadyTextComesWithinASecondOfTheWaitsEndAndNoCountGoesBelowZero) {
  FreshDay();
  dm->FreeHeartFactoryWaitDate = clock->now;
  dm->FreeHeartFactoryWaitDate.Ticks += 3 * OrvModel::kTicksPerSecond;
  FreeMagicStonePopup2* f = OpenFactory();
  ASSERT_TRUE(f);
  EXPECT_EQ(Remain(f), "Ready in 00:03");
  // Stays at -1 if the ready text does not come within the six simulated seconds, and the lower
  // bound below then fails.
  double readyAfter = -1;
  for (int frame = 1; frame <= 6 * 60; ++frame) {
    Tick();
    // Checked on every frame: a countdown that ran past its end would show a minus sign.
    ASSERT_EQ(Remain(f).find('-'), std::string::npos) << Remain(f);
    if (Remain(f) == "Ready to collect!") {
      readyAfter = frame / 60.0;
      break;
    }
    EXPECT_TRUE(IsGrey(ButtonColor(f)));
  }
  EXPECT_GE(readyAfter, 3.0);
  // The text may lag the wait's end by up to a second, so 3 seconds of waiting allow about 4; it
  // must not come early.
  EXPECT_LE(readyAfter, 4.1);
  EXPECT_FALSE(IsGrey(ButtonColor(f)));
}

TEST_F(FactoryTest, PastMidnightTheNoClaimsLineRestsAtZero) {
  FreshDay(0);
  // Two seconds before midnight with no claims left, so the line counts to the new day and not to
  // the end of a wait.
  clock->now = At(2026, 12, 29, 23, 59, 58);
  FreeMagicStonePopup2* f = OpenFactory();
  ASSERT_TRUE(f);
  EXPECT_EQ(Remain(f), "Refills in 00:00:02");
  // Five seconds in steps of one frame, which ends about three seconds past midnight. The line has
  // to stop at zero, neither turning negative nor starting on another 24 hours.
  for (int i = 0; i < 5 * 60; ++i) Tick();
  EXPECT_EQ(Remain(f), "Refills in 00:00:00");
  Click(std::string(kFactory) + "ClaimButton");
  EXPECT_EQ(dm->m_nMagicStone, 0) << "the claims come back only with the next battle start";
}

TEST_F(FactoryTest, AnUnsynchronisedClockRefusesClaimsWithAMessage) {
  FreshDay();
  clock->loaded = false;
  FreeMagicStonePopup2* f = OpenFactory();
  ASSERT_TRUE(f);
  logged.clear();
  Click(std::string(kFactory) + "ClaimButton");
  EXPECT_EQ(dm->sFreeHeartFactoryTodayCount, 10);
  EXPECT_EQ(dm->m_nMagicStone, 0);
  // A refused claim must not start a wait either, or the later press with a synchronised clock
  // would be turned away.
  EXPECT_EQ(dm->FreeHeartFactoryWaitDate.Ticks, At(2026, 12, 29, 0, 1).Ticks);
  EXPECT_FALSE(Saved());
  ASSERT_EQ(pm->ToastPopupList.size(), 1u);
  const auto* toast = pm->ToastPopupList.front()->GetComponent<OrvPopup::PopupBase>();
  ASSERT_TRUE(toast);
  engine::ui::UiTestDriver ui(*eng);
  const auto* text = engine::ui::UiTestDriver::Find("UIRoot/PopupParent/ToastPopup(Clone)/Text");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->GetComponent<engine::ui::Label>()->text(),
            "The network time is not available yet. Please try again later.");
  // Synchronised later in the run, the claim goes through.
  clock->loaded = true;
  Click(std::string(kFactory) + "ClaimButton");
  // No draw is scripted for this claim, so the count of claims is checked and not the prize.
  EXPECT_EQ(dm->sFreeHeartFactoryTodayCount, 9);
}

TEST_F(FactoryTest, TheHubFollowsTheFactoryAndOpensItWithAnInterstitial) {
  const auto wall = std::make_shared<OfferwallRecorder>();
  dm->PlatformPorts.offerwallWindow = wall;
  FreshDay();
  auto* hub = Open<FreeMagicStonePopup>(PopupType::FreeMagicStonePopup);
  ASSERT_TRUE(hub);
  EXPECT_EQ(hub->TitleLabel->text(), "Free Magic Stones");
  EXPECT_NE(hub->FreeMagicLabel->text().find("10"), std::string::npos);
  EXPECT_TRUE(hub->NotiSprite->activeSelf());
  // Kept to show later that the status line has changed once a claim has started the wait.
  const std::string ready = hub->FreeMagicLabel->text();

  Click(std::string(kHub) + "OfferwallButton");
  EXPECT_EQ(wall->shown, 1);

  Click(std::string(kHub) + "FactoryButton", 30);
  EXPECT_EQ(ads->interstitials, 1);
  ASSERT_TRUE(pm->IsActivePopup(PopupType::FreeMagicStonePopup2));
  engine::Random::Instance().ScriptInts({0});
  Click(std::string(kFactory) + "ClaimButton");
  EXPECT_EQ(dm->m_nMagicStone, 2);
  // Beneath the factory the hub counts the wait down on the next frame.
  Tick();
  EXPECT_NE(hub->FreeMagicLabel->text(), ready);
  // The mark goes out with the claim, since nothing can be collected during the wait.
  EXPECT_FALSE(hub->NotiSprite->activeSelf());
  EXPECT_NE(hub->FreeMagicLabel->text().find("00"), std::string::npos) << hub->FreeMagicLabel->text();

  // The factory lies over the hub, so it is closed first.
  Click(std::string(kFactory) + "CloseButton", 30);
  Click(std::string(kHub) + "CloseButton", 30);
  EXPECT_EQ(pm->PopupOpenCount(), 0);
}

}  // namespace
