// The treasure chest and its popup in the battle scene, with the game's templates and popup
// manager: the chest's flight and tap, what each choice pays, the two-choice row, a video
// that does not finish, the hint, and choices that must not pay twice or without stones.
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "battle/treasure/treasure_popup.h"
#include "battle/treasure/treasure_script.h"
#include "battle_fixture.h"
#include "game_popups.h"
#include "data/ports/platform_services.h"
#include "engine/core/log.h"
#include "engine/ui/sprite.h"
#include "framework/popup/popup_manager.h"
#include "framework/text/text_manager.h"
#include "popups/text_popup.h"

namespace battletest {
namespace {

using battle::TreasurePopup;
using DefineEnum::PopupType;

// Rewarded videos that end when the test says so.
class ScriptedAds : public data::IAdvertising {
 public:
  bool ShowAd(AdsResultCallback callback) override {
    pending.push_back(std::move(callback));
    return true;
  }
  void SetInterstitialFlag(bool) override {}
  void InterstitialShow() override {}
  void ChangeBottomBannerState(bool) override {}
  void Finish(bool finished) {
    const std::vector<AdsResultCallback> views = std::move(pending);
    pending.clear();
    for (const auto& view : views) view(finished);
  }
  std::vector<AdsResultCallback> pending;
};

std::string Text(const std::string& key) { return OrvTextLanguage::TextManager::instance()->GetText(key); }

class TreasureTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    services.popups = battletest::GamePopupsWithoutBanner(log);  // the game's popup manager
    services.ads = ads;
    engine::log::SetCapture(&logged);
  }
  void TearDown() override {
    engine::log::SetCapture(nullptr);
    BattleTest::TearDown();
  }
  // Mid-wave with the wave's gold G and the stones held.
  void Play(int32_t g = 130, int32_t stones = 10) {
    StartScene();
    StartAtWave(40, 40);
    Frames(2);
    dm->m_nWaveInMaxGoldCount = g;
    dm->m_nMagicStone = stones;
  }
  // A chest made and tapped by its path; the popup, once it has opened.
  TreasurePopup* OpenChest() {
    gm->CreateTreasureBox();
    Frames(1);
    if (!Press("UIRoot/GameTouchParent/Treasure(Clone)/Chest")) return nullptr;
    Frames(30);
    return dynamic_cast<TreasurePopup*>(OrvPopup::PopupManager::instance()->TopPopup());
  }
  bool Choose(const std::string& button) {
    const bool clicked = Press("UIRoot/PopupParent/TreasurePopup(Clone)/Window/" + button);
    Frames(1);
    return clicked;
  }
  bool PopupOpen(PopupType type) const { return OrvPopup::PopupManager::instance()->IsActivePopup(type); }

  // The chest's coins from the ledger: the gold credited, and the coins thrown.
  int64_t LedgerSum(const std::string& verbWhat) const {
    int64_t sum = 0;
    std::istringstream lines(logged);
    for (std::string line; std::getline(lines, line);) {
      const std::string head = "ledger: " + verbWhat + " ";
      if (line.rfind(head, 0) != 0 || line.find(" kind 4") == std::string::npos) continue;
      sum += std::stoll(line.substr(head.size()));
    }
    return sum;
  }
  int64_t TreasureGold() const { return LedgerSum("credit gold"); }
  // Runs until the chest's gold reaches the amount (and a second more, to see nothing follows).
  void CollectUntil(int64_t gold) {
    RunUntil([&] { return TreasureGold() >= gold; }, 60 * 8);
    Frames(60);
  }

  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  std::string logged;
};

TEST_F(TreasureTest, AChestCrossesInTenSecondsOfRealTimeEvenPausedAndIsGone) {
  Play();
  dm->GamePause(true);
  gm->CreateTreasureBox();
  const double made = Now();
  engine::GameObject* chest = gm->TreasureBackupObject.get();
  ASSERT_TRUE(chest);
  EXPECT_EQ(chest->parent(), gm->refs.GameTouchParent.get());
  EXPECT_EQ(chest->localPosition(), (engine::Vec3{640, 512, 0})) << "out of view from the start";
  EXPECT_EQ(chest->GetComponentInChildren<engine::ui::Sprite>(true)->depth(), 11);
  EXPECT_EQ(chest->GetComponentInChildren<engine::ui::Sprite>(true)->spriteName(), "treasure_chest");

  Frames(1);
  EXPECT_NEAR(chest->localPosition().x, 640.f, 3.f);
  float low = 1e9f, high = -1e9f;
  while (Now() - made < 5.0) {
    Frames(1);
    low = std::min(low, chest->localPosition().y);
    high = std::max(high, chest->localPosition().y);
  }
  EXPECT_NEAR(chest->localPosition().x, 640.f - 1090.f * static_cast<float>(Now() - made) / 10.f, 3.f);
  EXPECT_NEAR(high, 512.f + 15.f, 0.5f);
  EXPECT_NEAR(low, 512.f - 15.f, 0.5f);

  ASSERT_TRUE(RunUntil([&] { return !gm->TreasureBackupObject; }, 60 * 6));
  EXPECT_NEAR(Now() - made, 10.0, 0.1);
  EXPECT_TRUE(dm->m_bGamePause) << "the flight does not touch the pause";
  EXPECT_EQ(TreasureGold(), 0);
}

TEST_F(TreasureTest, ATapPausesOpensTheWindowOnceAndTakesTheChest) {
  Play();
  dm->GameLoseTreasureBoxFlag = true;
  const int32_t opened = dm->m_nTreasureBoxGetCount;
  gm->CreateTreasureBox();
  Frames(1);
  auto* chest = gm->TreasureBackupObject->GetComponent<battle::TreasureScript>();
  chest->ClickTreasure();
  chest->ClickTreasure();  // a second tap before the chest has gone
  Frames(30);
  EXPECT_FALSE(gm->TreasureBackupObject);
  EXPECT_TRUE(dm->m_bGamePause);
  EXPECT_TRUE(PopupOpen(PopupType::TreasurePopup));
  EXPECT_EQ(OrvPopup::PopupManager::instance()->PopupOpenCount(), 1);
  EXPECT_EQ(dm->m_nTreasureBoxGetCount, opened + 1);
  EXPECT_FALSE(dm->GameLoseTreasureBoxFlag) << "opening ends the chests that follow a loss";
}

TEST_F(TreasureTest, EachChoicePaysItsShareOfTheWaveGoldAndResumes) {
  struct Case {
    const char* button;
    bool video;
    int64_t gold;
    int32_t stonesSpent;
  };
  // G = 130: 2 piles of 65 (2 coins of 32), 4 of 325 (3 of 108), 4 of 650 (3 of 216).
  const Case cases[] = {
      {"GetButton", false, 128, 0},
      {"ADButton", true, 1296, 0},
      {"MagicStoneButton", false, 2592, 5},
  };
  Play();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    dm->m_nMagicStone = 10;
    const int64_t before = TreasureGold();
    const int32_t views = dm->m_nWatchAdCount;
    TreasurePopup* popup = OpenChest();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->TitleLabel->text(), Text("TreasurePopup_GoldTitle"));
    EXPECT_EQ(popup->GoldGoldLabel->text(), "130");
    EXPECT_EQ(popup->AdAfterGoldLabel->text(), "130[FC4E1C]*10[-]");
    EXPECT_EQ(popup->MagicStoneGoldLabel->text(), "130[FC4E1C]*20[-]");
    EXPECT_EQ(popup->MagicStoneButtonLabel->text(), Text("TreasurePopup_ButtonText3"));
    EXPECT_FALSE(popup->GetButton2->activeSelf());

    ASSERT_TRUE(Choose(c.button));
    if (c.video) {
      EXPECT_TRUE(dm->m_bGamePause) << "paused while the video plays";
      ASSERT_EQ(ads->pending.size(), 1u);
      ads->Finish(true);
    }
    EXPECT_FALSE(dm->m_bGamePause);
    CollectUntil(before + c.gold);
    EXPECT_EQ(TreasureGold() - before, c.gold);
    EXPECT_EQ(dm->m_nMagicStone, 10 - c.stonesSpent);
    EXPECT_EQ(dm->m_nWatchAdCount, views + (c.video ? 1 : 0));
    EXPECT_FALSE(PopupOpen(PopupType::TreasurePopup));
  }
}

TEST_F(TreasureTest, WithFewerThanFiveStonesTwoChoicesShowAndTheHintStillCountsTwentyTimes) {
  Play(130, 4);
  TreasurePopup* popup = OpenChest();
  ASSERT_TRUE(popup);
  for (const auto& [button, shown] : {std::pair{&popup->GetButton2, true}, std::pair{&popup->ADButton2, true},
                                      std::pair{&popup->MagicStoneButton, false}, std::pair{&popup->GetButton, false},
                                      std::pair{&popup->ADButton, false}})
    EXPECT_EQ((*button)->activeSelf(), shown) << (*button)->name();
  EXPECT_EQ(popup->GetButton2Label->text(), Text("TreasurePopup_ButtonText1"));
  EXPECT_EQ(popup->AdButton2Label->text(), Text("TreasurePopup_ButtonText2"));

  // The hint's counts are what 2,600 gold buys, stat by stat.
  const DefineEnum::HeroStatType stats[] = {DefineEnum::HeroStatType::Att,     DefineEnum::HeroStatType::SwordAtt,
                                            DefineEnum::HeroStatType::Hp,      DefineEnum::HeroStatType::Def,
                                            DefineEnum::HeroStatType::CtPower, DefineEnum::HeroStatType::Heal};
  ASSERT_EQ(popup->UpgradeObjectList.size(), 6u);
  for (size_t i = 0; i < 6; ++i)
    EXPECT_EQ(popup->UpgradeObjectList[i].Count, dm->GetHowManyStatUpgradeToGold(stats[i], 2600)) << i;

  ASSERT_TRUE(Choose("GetButton2"));
  CollectUntil(128);
  EXPECT_EQ(TreasureGold(), 128);
  EXPECT_EQ(dm->m_nMagicStone, 4);
}

TEST_F(TreasureTest, AVideoThatDoesNotFinishLeavesTheWindowOpenAndTheBattlePaused) {
  Play();
  TreasurePopup* popup = OpenChest();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(Choose("ADButton"));
  ads->Finish(false);
  Frames(30);
  EXPECT_TRUE(PopupOpen(PopupType::TreasurePopup));
  const auto* message = dynamic_cast<TextPopup*>(OrvPopup::PopupManager::instance()->TopPopup());
  ASSERT_TRUE(message);
  EXPECT_EQ(message->TextLabel->text(), Text("ADFail"));
  EXPECT_TRUE(dm->m_bGamePause);
  EXPECT_EQ(dm->m_nWatchAdCount, 0);

  // Another choice can still be made.
  popup->GetButtonClick();
  EXPECT_FALSE(dm->m_bGamePause);
  CollectUntil(128);
  EXPECT_EQ(TreasureGold(), 128);
}

TEST_F(TreasureTest, TheHintNamesTheStatWithMostUpgradesThenTheRunnerUp) {
  Play();
  TreasurePopup* popup = OpenChest();
  ASSERT_TRUE(popup);
  const auto line = [](const char* stat, int count) {
    return "[000000]" + Text(stat) + " " + Text("Common_Upgrade") + " [-][FC4E1C]" + std::to_string(count) +
           Text("TreasurePopup_UpgradePossible1") + "[-][000000]" + Text("TreasurePopup_UpgradePossible2");
  };
  struct Case {
    std::vector<int32_t> counts;
    const char* first;
    const char* second;
    int firstCount, secondCount;
  };
  const Case cases[] = {
      // A tie keeps the earlier stat first.
      {{3, 5, 5, 1, 0, 2}, "Common_CharacterStat_FairyAttack", "Common_CharacterStat_Hp", 5, 5},
      {{1, 2, 3, 4, 6, 5}, "Common_CharacterStat_Critical", "Common_CharacterStat_FairyHeal", 6, 5},
      {{0, 0, 0, 0, 0, 0}, "Common_CharacterStat_Att", "Common_CharacterStat_FairyAttack", 0, 0},
  };
  for (const Case& c : cases) {
    popup->StringB.clear();
    popup->UpgradeObjectList.clear();
    for (int32_t n : c.counts) popup->UpObjectAdd(n);
    popup->setUpgrade(1);
    popup->setUpgrade(0);
    EXPECT_EQ(popup->UpgradeLabel->text(),
              line(c.first, c.firstCount) + "\nor\n[-]" + line(c.second, c.secondCount) + "[-]");
  }
}

TEST_F(TreasureTest, StonesSpentSinceTheWindowOpenedBuyNothingAndNoChoicePaysTwice) {
  Play();
  TreasurePopup* popup = OpenChest();
  ASSERT_TRUE(popup);
  ASSERT_TRUE(popup->MagicStoneButton->activeSelf());
  dm->m_nMagicStone = 3;  // spent in the meantime
  ASSERT_TRUE(Choose("MagicStoneButton"));
  Frames(30);
  EXPECT_EQ(dm->m_nMagicStone, 3);
  EXPECT_TRUE(PopupOpen(PopupType::TreasurePopup));
  EXPECT_TRUE(dm->m_bGamePause);
  EXPECT_TRUE(PopupOpen(PopupType::GotoStorePopup)) << "the store is offered";
  EXPECT_EQ(LedgerSum("drop coin"), 0);
  ASSERT_TRUE(Press("UIRoot/PopupParent/GotoStorePopup(Clone)/Window/CloseButton"));
  Frames(30);
  EXPECT_TRUE(PopupOpen(PopupType::TreasurePopup));

  // The free choice, then every other choice while the window closes: one payment.
  dm->m_nMagicStone = 10;
  ASSERT_TRUE(Choose("GetButton"));
  popup->GetButtonClick();
  popup->MagicStoneClick();
  popup->AdButtonClick();
  ads->Finish(true);
  EXPECT_TRUE(popup->isPaid());
  CollectUntil(128);
  EXPECT_EQ(TreasureGold(), 128);
  EXPECT_EQ(dm->m_nMagicStone, 10);
  EXPECT_EQ(dm->m_nWatchAdCount, 0);
}

}  // namespace
}  // namespace battletest
