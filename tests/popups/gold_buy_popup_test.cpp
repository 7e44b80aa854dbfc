// Gold bought with magic stones: the pack credited whole and saved when the popup opens, the
// coin streams that only show it at 1 s, the close refused until 3 s, the back light's fade,
// and a wave whose gold overflows 32 bits.
#include <vector>

#include "engine/core/time.h"
#include "popups/gold_buy_popup.h"
#include "reward_popup_fixture.h"

namespace {

using DefineEnum::PopupType;

TEST(GoldBuyStreams, FiveEqualStreamsAndTheRest) {
  using V = std::vector<int64_t>;
  EXPECT_EQ(GoldBuyPopup::CoinStreams(1003), (V{200, 200, 200, 200, 200, 3}));
  EXPECT_EQ(GoldBuyPopup::CoinStreams(1000), (V{200, 200, 200, 200, 200}));
  EXPECT_EQ(GoldBuyPopup::CoinStreams(3), (V{0, 0, 0, 0, 0, 3}));
  EXPECT_EQ(GoldBuyPopup::CoinStreams(4'000'000'002), (V{800'000'000, 800'000'000, 800'000'000, 800'000'000,
                                                          800'000'000, 2}));
}

class GoldBuyTest : public poptest::RewardPopupTest {
 public:
  void SetUp() override {
    RewardPopupTest::SetUp();
    engine::Time::SetFixedDeltaTime(0.02f);
  }
  // A last played wave whose monsters carry `gold` in all.
  void WaveGold(int32_t gold) {
    dm->vMonsterStat.assign(1, {});
    dm->vMonsterStat[0].nGoldMax = gold;
    dm->vMonsterStat[0].GoldRevisionValue = 1.f;
    dm->m_nTotalLevel = 1;
    dm->m_nLastPlayWave = 12;
    dm->vWaveData.assign(1, {});
    dm->vWaveData[0].nWave = data::WaveTableWave(12);
  }
};

TEST_F(GoldBuyTest, TheWholePackIsSavedAtOnceAndTheCoinsFollowOnTheFixedStep) {
  WaveGold(5);  // 5 x 200 = 1000
  engine::GameObject* g = pm->CreatePopup(PopupType::GoldBuyPopup, DefineEnum::PopupAddType::Overlap);
  ASSERT_TRUE(g);
  auto* p = g->GetComponent<GoldBuyPopup>();
  EXPECT_EQ(p->GetGold, 1000);
  EXPECT_EQ(dm->m_nGold, 1000);
  const auto saved = Saved();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->m_nGold, 1000);
  EXPECT_EQ(p->GoldLabel->text(), "You got 1,000 gold!");
  EXPECT_TRUE(dm->GoldBuyCompleteFlag);

  int coinsAt = -1, closableAt = -1;
  for (int frame = 1; frame <= 200 && closableAt < 0; ++frame) {
    Frames(1);
    if (coinsAt < 0 && !p->ThrownStreams.empty()) coinsAt = frame;
    if (!dm->GoldBuyCompleteFlag) closableAt = frame;
    // The close button and the back key do nothing while busy.
    if (dm->GoldBuyCompleteFlag && frame % 40 == 0) {
      p->CompleteButtonClick();
      Frames(1);
      ++frame;
      ASSERT_EQ(pm->PopupOpenCount(), 1) << "frame " << frame;
    }
  }
  EXPECT_NEAR(coinsAt, 51, 1);
  EXPECT_NEAR(closableAt, 151, 2);
  EXPECT_EQ(p->ThrownStreams, (std::vector<int64_t>{200, 200, 200, 200, 200}));
  EXPECT_EQ(dm->m_nGold, 1000) << "the coins add nothing to what was credited";
  p->CompleteButtonClick();
  Frames(30);
  EXPECT_EQ(pm->PopupOpenCount(), 0);
  EXPECT_EQ(dm->m_nGold, 1000);
}

TEST_F(GoldBuyTest, TheBackLightTurnsAndFadesFromThreeToFourSeconds) {
  WaveGold(1);
  engine::GameObject* g = pm->CreatePopup(PopupType::GoldBuyPopup, DefineEnum::PopupAddType::Overlap);
  ASSERT_TRUE(g);
  auto* p = g->GetComponent<GoldBuyPopup>();
  // The first step ran at the opening (t = 0.02); each frame adds one fixed step.
  const auto alphaAfter = [&](int frames) {
    Frames(frames);
    return p->Sprite->color().a;
  };
  EXPECT_FLOAT_EQ(alphaAfter(99), 1.f);       // t = 2.0
  EXPECT_FLOAT_EQ(alphaAfter(49), 1.f);       // t = 2.98
  EXPECT_NEAR(alphaAfter(26), 0.5f, 0.03f);   // t = 3.5
  EXPECT_NEAR(alphaAfter(26), 0.f, 1e-6f);    // t = 4.02
  EXPECT_LT(p->BackLight->localEulerAngles().z, -70.f);
  const float turned = p->BackLight->localEulerAngles().z;
  EXPECT_FLOAT_EQ(alphaAfter(30), 0.f);
  EXPECT_FLOAT_EQ(p->BackLight->localEulerAngles().z, turned) << "it stays where it was turned";
}

TEST_F(GoldBuyTest, AHugeWaveCreditsWhatTheStoreRowAdvertises) {
  WaveGold(20'000'000);  // x 200 = 4,000,000,000: past 32 bits
  EXPECT_EQ(dm->GetStoreBuyGold(), 4'000'000'000);
  engine::GameObject* g = pm->CreatePopup(PopupType::GoldBuyPopup, DefineEnum::PopupAddType::Overlap);
  ASSERT_TRUE(g);
  auto* p = g->GetComponent<GoldBuyPopup>();
  EXPECT_EQ(p->GetGold, dm->GetStoreBuyGold());
  EXPECT_EQ(dm->m_nGold, 4'000'000'000);
  EXPECT_EQ(p->GoldLabel->text(), "You got 4,000,000,000 gold!");
}

}  // namespace
