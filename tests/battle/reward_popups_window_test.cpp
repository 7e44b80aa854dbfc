// The battle screen's buttons open the reward popups from the game's own templates, pressed
// by path as a player would: the play-time reward (with its interstitial unless bought off),
// the free magic-stone hub and its factory, the come-back gold and a buff offer.
#include <string>

#include "popup_window_fixture.h"

namespace battletest {
namespace {

using DefineEnum::PopupType;

class RewardPopupsWindowTest : public PopupWindowTest {
 protected:
  bool Open(PopupType type) { return OrvPopup::PopupManager::instance()->IsActivePopup(type); }
  void CloseAll() {
    OrvPopup::PopupManager::instance()->CloseAllPopup();
    Frames(30);
    dm->GamePause(false);
  }
};

TEST_F(RewardPopupsWindowTest, EachRewardPopupOpensFromItsButton) {
  StartScene();
  StartAtWave(25, 25);
  log->calls.clear();
  ASSERT_TRUE(Press("UIRoot/Hud/PlayRewardButton"));
  EXPECT_TRUE(Open(PopupType::PlayRewardPopup));
  EXPECT_TRUE(dm->m_bGamePause);
  EXPECT_TRUE(log->Has("InterstitialShow"));
  CloseAll();

  dm->PurchaseFlag = true;
  log->calls.clear();
  ASSERT_TRUE(Press("UIRoot/Hud/PlayRewardButton"));
  EXPECT_TRUE(Open(PopupType::PlayRewardPopup));
  EXPECT_FALSE(log->Has("InterstitialShow")) << "no interstitial once advertising was bought off";
  CloseAll();

  ASSERT_TRUE(Press("UIRoot/Hud/FreeMagicStoneButton"));
  ASSERT_TRUE(Open(PopupType::FreeMagicStonePopup));
  ASSERT_TRUE(Press("UIRoot/PopupParent/FreeMagicStonePopup(Clone)/Window/FactoryButton"));
  EXPECT_TRUE(Open(PopupType::FreeMagicStonePopup2));
  CloseAll();

  gm->refs.ComebackGoldButton->SetActive(true);
  ASSERT_TRUE(Press("UIRoot/Hud/ComebackGoldButton"));
  EXPECT_TRUE(Open(PopupType::ComebackMoneyPopup));
  CloseAll();

  ASSERT_TRUE(Press("UIRoot/Hud/BuffButtons/BuffButton3"));
  EXPECT_TRUE(Open(PopupType::BuffAdPopup));
  EXPECT_EQ(dm->m_eNowBuffType, DefineEnum::StoreBuffType::GameSpeed);
  CloseAll();
}

}  // namespace
}  // namespace battletest
