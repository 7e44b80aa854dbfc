// The come-back gold: the amount for the minutes away on the network clock, its cap, the
// pay and what it clears, the banner while open, and the back key that pays nothing.
#include <string>
#include <tuple>

#include "../data/progress_fakes.h"
#include "popups/offline_money_popup.h"
#include "reward_popup_fixture.h"

namespace {

using DefineEnum::PopupType;

constexpr const char* kPopup = "OfflineMoneyPopup(Clone)/Window/";
// One minute in ticks, the unit DateTime counts in.
constexpr int64_t kMinute = 60 * OrvModel::kTicksPerSecond;

TEST(ComebackGold, ATenthOfTheWavesGoldPerMinuteAwayUpToSixHundredMinutes) {
  const OrvModel::DateTime left{OrvModel::kUnixEpochTicks + 1'000 * kMinute};
  // Ticks away, gold of the wave, expected pay. 30 minutes at 1000 gold pay 30 * 100 = 3000; 700
  // minutes are cut to 600 and pay 60000. 90 seconds count as 1.5 minutes and pay 150, so part
  // minutes are not dropped. The last row pays 6,000,000,000, which does not fit in 32 bits.
  const std::tuple<int64_t, int32_t, int64_t> cases[] = {
      {30 * kMinute, 1000, 3000},     {700 * kMinute, 1000, 60000}, {90 * OrvModel::kTicksPerSecond, 1000, 150},
      {600 * kMinute, 1000, 60000},   {30 * kMinute, 0, 0},         {-30 * kMinute, 1000, 0},
      {30 * kMinute, 2'000'000'000, 6'000'000'000},
  };
  for (const auto& [away, gold, pay] : cases) {
    const OrvModel::DateTime now{left.Ticks + away};
    EXPECT_EQ(OfflineMoneyPopup::ComebackGold(left, now, gold), pay) << away / kMinute << " min, gold " << gold;
  }
  // An unsynchronised clock reads year 1: long before any departure.
  EXPECT_EQ(OfflineMoneyPopup::ComebackGold(left, OrvModel::DateTime{}, 1000), 0);
}

class OfflineMoneyTest : public poptest::RewardPopupTest {
 public:
  void SetUp() override {
    RewardPopupTest::SetUp();
    dm->ProgressPorts.hud = hud;
    dm->m_nWaveInMaxGoldCount = 1000;
    dm->ComebackRewardFlag = true;
    // The moment of leaving is the clock's present time, so every AddSeconds() in a test adds
    // directly to the time away.
    dm->ServerRealTime = clock->now;
  }
  std::shared_ptr<dmtest::FakeProgressHud> hud = std::make_shared<dmtest::FakeProgressHud>();
};

TEST_F(OfflineMoneyTest, ConfirmingPaysTheShownAmountAndClearsTheReward) {
  clock->AddSeconds(30 * 60);
  auto* p = Open<OfflineMoneyPopup>(PopupType::ComebackMoneyPopup);
  ASSERT_TRUE(p);
  // 30 minutes at a tenth of 1000 gold a minute.
  EXPECT_EQ(p->nMoney, 3000);
  EXPECT_EQ(p->MoneyLabel->text(), "3,000");
  EXPECT_FALSE(p->TextLabel->text().empty());
  EXPECT_EQ(ads->banner, std::vector<bool>{true});
  // The amount is fixed at the start.
  clock->AddSeconds(60 * 60);
  Frames(5);
  EXPECT_EQ(p->MoneyLabel->text(), "3,000");
  Click(std::string(kPopup) + "OkButton", 30);
  EXPECT_EQ(dm->m_nGold, 3000);
  EXPECT_FALSE(dm->ComebackRewardFlag);
  // The fake counts the calls that hide the come-back button, so 1 also rules out a second one.
  EXPECT_EQ(hud->comebackHidden, 1);
  // The banner calls are recorded in order: shown at the opening, hidden at the close.
  EXPECT_EQ(ads->banner, (std::vector<bool>{true, false}));
  EXPECT_EQ(pm->PopupOpenCount(), 0);
}

TEST_F(OfflineMoneyTest, AWaveWithoutGoldPaysNothingAndStillClearsTheReward) {
  // Set before the window opens, as the amount is worked out then.
  dm->m_nWaveInMaxGoldCount = 0;
  clock->AddSeconds(30 * 60);
  auto* p = Open<OfflineMoneyPopup>(PopupType::ComebackMoneyPopup);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->MoneyLabel->text(), "0");
  Click(std::string(kPopup) + "OkButton", 30);
  EXPECT_EQ(dm->m_nGold, 0);
  EXPECT_FALSE(dm->ComebackRewardFlag);
}

TEST_F(OfflineMoneyTest, TheBackKeyPaysNothingAndAReopeningCountsTheLongerAbsence) {
  clock->AddSeconds(20 * 60);
  auto* p = Open<OfflineMoneyPopup>(PopupType::ComebackMoneyPopup);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->nMoney, 2000);
  EXPECT_TRUE(pm->AndroidBackKeyPopupCheck());
  Frames(30);
  EXPECT_EQ(pm->PopupOpenCount(), 0);
  EXPECT_EQ(dm->m_nGold, 0);
  // The reward stays pending after the back key, which is what allows the reopening below.
  EXPECT_TRUE(dm->ComebackRewardFlag);
  EXPECT_EQ(hud->comebackHidden, 0);
  clock->AddSeconds(10 * 60);
  p = Open<OfflineMoneyPopup>(PopupType::ComebackMoneyPopup);
  ASSERT_TRUE(p);
  // The moment of leaving was not moved by the first opening, so the spans add up: 20 + 10 minutes
  // pay 3000, not the 1000 of the last ten.
  EXPECT_EQ(p->nMoney, 3000);
}

TEST_F(OfflineMoneyTest, AClockSetBackPaysNothing) {
  // The present lies before the moment of leaving. The negative span must pay 0 rather than take
  // gold away when confirmed.
  clock->AddSeconds(-30 * 60);
  auto* p = Open<OfflineMoneyPopup>(PopupType::ComebackMoneyPopup);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->nMoney, 0);
  Click(std::string(kPopup) + "OkButton", 30);
  EXPECT_EQ(dm->m_nGold, 0);
}

}  // namespace
