// The revival window of a lost wave: by advertisement, by magic stones, once for free.
#include <functional>

#include "battle_fixture.h"

namespace battletest {
namespace {

using DefineEnum::GameState;
using DefineEnum::PopupType;

// An advertising service whose view ends when the test says so.
class HeldAds : public battle::IAds {
 public:
  bool ShowAd(std::function<void(bool)> callback) override {
    pending = std::move(callback);
    return true;
  }
  void SetInterstitialFlag(bool) override {}
  void InterstitialShow() override {}
  void ChangeBottomBannerState(bool) override {}
  void Finish(bool finished) {
    auto done = std::move(pending);
    pending = nullptr;
    if (done) done(finished);
  }
  std::function<void(bool)> pending;
};

class RevivalTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    services.ads = ads;
  }
  // Wave 15 lost; the window is open.
  void LoseAtFifteen() {
    StartScene();
    LoseAt(15);
  }
  std::shared_ptr<HeldAds> ads = std::make_shared<HeldAds>();
};

TEST_F(RevivalTest, FiveMagicStonesBringTheHeroBackOnTheLostWave) {
  LoseAtFifteen();
  dm->m_nFreeRevivalCount = 1;
  dm->m_nMagicStone = 5;
  Frames(2);
  ASSERT_TRUE(Active(gm->refs.RevivalToMagicStoneButton));
  gm->RevivalToMagicStoneButtonClick();
  EXPECT_EQ(State(), GameState::PLAY);
  EXPECT_EQ(dm->m_nMagicStone, 0);
  EXPECT_EQ(dm->m_nNowWave, 15);
  EXPECT_EQ(Hero()->stat().HP(), Hero()->stat().HPMax());
  EXPECT_FALSE(dm->GameLoseTreasureBoxFlag);
  Frames(2);
  EXPECT_FALSE(Active(gm->refs.RevivalToAdButton));
  EXPECT_EQ(Result(), DefineEnum::GameResultType::NONE);
  EXPECT_EQ(State(), GameState::PLAY);
}

TEST_F(RevivalTest, TooFewMagicStonesOpenTheStorePromptAndTheWindowCountsOn) {
  LoseAtFifteen();
  dm->m_nFreeRevivalCount = 1;
  dm->m_nMagicStone = 4;
  const double lost = Now();
  gm->RevivalToMagicStoneButtonClick();
  EXPECT_TRUE(log->Has("CreatePopup GotoStorePopup"));
  EXPECT_FALSE(gm->RevivalButtonClickFlag);
  EXPECT_EQ(dm->m_nMagicStone, 4);
  // The window still ends on time and the previous wave follows.
  ASSERT_TRUE(RunUntil([&] { return !Active(gm->refs.RevivalToAdButton); }, 60 * 10));
  EXPECT_LT(Now() - lost, 9.5);
  ASSERT_TRUE(RunUntilPlay(60 * 5));
  EXPECT_EQ(dm->m_nNowWave, 14);
}

TEST_F(RevivalTest, TheFreeRevivalIsOfferedOnce) {
  LoseAtFifteen();
  ASSERT_TRUE(Active(gm->refs.FreeRevivalButton));
  gm->FreeRevival();
  EXPECT_EQ(State(), GameState::PLAY);
  EXPECT_EQ(dm->m_nFreeRevivalCount, 1);
  EXPECT_EQ(dm->m_nNowWave, 15);
  Frames(2);
  KillHero();
  ASSERT_TRUE(RunUntil([&] { return State() == GameState::WAIT; }, 60 * 3));  // the death plays first
  Frames(40);
  EXPECT_FALSE(Active(gm->refs.FreeRevivalButton));
  EXPECT_TRUE(Active(gm->refs.RevivalToMagicStoneButton));
  gm->FreeRevival();
  EXPECT_EQ(State(), GameState::WAIT) << "a second free revival does nothing";
}

TEST_F(RevivalTest, AnAdvertisementHoldsTheWindowUntilItsViewEnds) {
  LoseAtFifteen();
  gm->RevivalToAdWatchButtonClick();
  EXPECT_TRUE(gm->RevivalButtonClickFlag);
  EXPECT_TRUE(indicator->shown);
  Frames(60 * 12);
  EXPECT_EQ(State(), GameState::WAIT) << "the window neither counts down nor ends";
  EXPECT_EQ(LabelText(gm->refs.PreWaveTimeLabel), "");
  ads->Finish(true);
  EXPECT_FALSE(indicator->shown);
  EXPECT_EQ(State(), GameState::PLAY);
  EXPECT_EQ(dm->m_nNowWave, 15);
}

TEST_F(RevivalTest, AFailedAdvertisementLetsTheWindowCountOn) {
  LoseAtFifteen();
  gm->RevivalToAdWatchButtonClick();
  ads->Finish(false);
  EXPECT_FALSE(gm->RevivalButtonClickFlag);
  EXPECT_FALSE(indicator->shown);
  ASSERT_TRUE(RunUntilPlay(60 * 15));
  EXPECT_EQ(dm->m_nNowWave, 14);
}

TEST_F(RevivalTest, AViewThatEndsAfterThePreviousWaveWasChosenRevivesNothing) {
  LoseAtFifteen();
  gm->RevivalToAdWatchButtonClick();
  gm->PrevButtonProcess();
  ASSERT_TRUE(RunUntilPlay(60 * 5));
  ASSERT_EQ(dm->m_nNowWave, 14);
  const int32_t spawned = dm->m_nMonsterCreatedIndex;
  ads->Finish(true);
  EXPECT_EQ(dm->m_nNowWave, 14) << "the lost wave does not come back";
  EXPECT_EQ(State(), GameState::PLAY);
  EXPECT_EQ(dm->m_nMonsterCreatedIndex, spawned);
  EXPECT_FALSE(gm->RevivalButtonClickFlag);
}

}  // namespace
}  // namespace battletest
