// The play-time reward popup: its count-down, its three views, the claims and their saves,
// the close refused while a gold claim's coins fly, and the next rungs' icons.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/time.h"
#include "popups/play_reward_popup.h"
#include "reward_popup_fixture.h"

namespace {

using DefineEnum::PlayRewardType;
using DefineEnum::PopupType;

constexpr const char* kPopup = "PlayRewardPopup(Clone)/Window/";

class PlayRewardPopupTest : public poptest::RewardPopupTest {
 public:
  // The ladder: one row per (seconds, type, count).
  void Ladder(const std::vector<std::tuple<int32_t, PlayRewardType, int32_t>>& rows) {
    // Built from nothing on each call, so that nIndex equals the row's position and no completed
    // flag survives from an earlier ladder.
    dm->m_vPlayRewardData.clear();
    for (const auto& [time, type, count] : rows) {
      auto row = std::make_shared<DefineStruct::PlayRewardData>();
      row->nIndex = static_cast<int32_t>(dm->m_vPlayRewardData.size());
      row->nPlayTime = time;
      row->eRewardType = type;
      row->nRewardCount = count;
      dm->m_vPlayRewardData.push_back(row);
    }
    // Picks the current rung from the rows, so it has to follow every change to them. Tests that
    // need some time already played set PlayRewardTime after this call.
    dm->PlayRewardInitialize();
  }
  PlayRewardPopup* OpenPopup() { return Open<PlayRewardPopup>(PopupType::PlayRewardPopup); }
  static std::string Text(const engine::Handle<engine::ui::Label>& l) { return l ? l->text() : "<none>"; }
};

TEST(PlayRewardCountdown, ShowsTotalMinutesOfTheSpanRoundedToMilliseconds) {
  // Minutes run past 59 instead of turning into hours, so 4500 s read 75:00. The span is first
  // rounded to milliseconds: 59.9996 s become 60.000 and read 01:00, while 59.4 s stay 59.400 and
  // show 59 whole seconds. Negative spans read as zero.
  const std::pair<float, const char*> cases[] = {
      {90.f, "01:30"},    {3600.f, "60:00"}, {4500.f, "75:00"}, {59.9996f, "01:00"},
      {59.4f, "00:59"},   {0.f, "00:00"},    {-3.f, "00:00"},   {36000.f, "600:00"},
  };
  for (const auto& [seconds, shown] : cases)
    EXPECT_EQ(PlayRewardPopup::CountdownText("{0:d2}:{1:d2}", seconds), shown) << seconds;
}

TEST_F(PlayRewardPopupTest, CountingViewShowsTheTimeLeftAndPausesTheGame) {
  Ladder({{120, PlayRewardType::MagicStone, 5}, {60, PlayRewardType::Gold, 1000}});
  dm->PlayRewardTime = 30.f;
  PlayRewardPopup* p = OpenPopup();
  ASSERT_TRUE(p);
  // 120 s for the first rung less the 30 s played leaves 90 s. Rungs are taken in row order, so
  // the shorter second one does not come first.
  EXPECT_EQ(Text(p->NowRewardTimeLabel), "01:30");
  EXPECT_EQ(Text(p->NowRewardLabel), "5 Magic Stones");
  EXPECT_EQ(p->NowRewardSprite->spriteName(), "ui_store_8");
  EXPECT_EQ(Text(p->NowRewardTextTimeLabel), "Next reward in");
  EXPECT_FALSE(Shown(std::string(kPopup) + "Claim"));
  EXPECT_TRUE(Shown(std::string(kPopup) + "Time"));
  EXPECT_TRUE(dm->m_bGamePause);
  EXPECT_EQ(dm->GameSpeed, 0.f);
  // Paused, the clock does not move: the shown time keeps its value.
  Frames(120);
  EXPECT_EQ(Text(p->NowRewardTimeLabel), "01:30");
  // A press before the rung is due grants nothing.
  p->GetButtonClick();  // as a press would, though its button is hidden
  Frames(1);
  // The direct call skipped the hidden button, so the refusal has to come from GetButtonClick()
  // itself.
  EXPECT_FALSE(p->bRewardPossibleFlag);
  EXPECT_EQ(dm->m_nMagicStone, 0);
}

TEST_F(PlayRewardPopupTest, AnHourLeftReadsSixtyMinutes) {
  Ladder({{3600, PlayRewardType::Gold, 10}});
  PlayRewardPopup* p = OpenPopup();
  ASSERT_TRUE(p);
  EXPECT_EQ(Text(p->NowRewardTimeLabel), "60:00");
}

TEST_F(PlayRewardPopupTest, ADueStoneRungIsClaimedOnceAndSaved) {
  Ladder({{60, PlayRewardType::MagicStone, 5}, {600, PlayRewardType::EquipArmorMaterial, 3}});
  // One second past the first rung's 60, so the window opens in its claim view.
  dm->PlayRewardTime = 61.f;
  PlayRewardPopup* p = OpenPopup();
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->bRewardPossibleFlag);
  EXPECT_TRUE(Shown(std::string(kPopup) + "Claim"));
  EXPECT_EQ(Text(p->NowRewardGetLabel), "Claim now!");
  Click(std::string(kPopup) + "Claim/Button");
  EXPECT_FALSE(Shown(std::string(kPopup) + "Claim/Button")) << "the next rung is counting";
  // Called directly because the button is hidden by now. The rung has moved on, so the press meets
  // one that is not due; the stone count and the single sound below confirm it.
  p->GetButtonClick();  // a second press grants nothing
  EXPECT_EQ(dm->m_nMagicStone, 5);
  EXPECT_EQ(Played("sound/reward_get"), 1);
  const auto saved = Saved();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->m_nMagicStone, 5);
  // One flag per rung in row order: the first is claimed, the second is open.
  EXPECT_EQ(saved->m_vPlayRewardData, (std::vector<bool>{true, false}));
  // Moved on: the next rung counts from 0.
  EXPECT_EQ(dm->PlayRewardTime, 0.f);
  EXPECT_EQ(Text(p->NowRewardLabel), "3 Armor Materials");
  // The time label is refreshed by the window's own update, so it needs a frame before it shows
  // the new rung's 600 s.
  Frames(1);
  EXPECT_EQ(Text(p->NowRewardTimeLabel), "10:00");
}

TEST_F(PlayRewardPopupTest, AGoldRungIsSavedWholeAtTheClaimAndExitWaitsForItsCoins) {
  Ladder({{0, PlayRewardType::Gold, 1000}, {300, PlayRewardType::MagicStone, 5}});
  PlayRewardPopup* p = OpenPopup();
  ASSERT_TRUE(p);
  ASSERT_TRUE(p->bRewardPossibleFlag) << "a rung of 0 s is claimable at once";
  // Runs no frames after the press, so that the checks below see what the claim itself did, before
  // any coin has moved.
  Click(std::string(kPopup) + "Claim/Button", 0);
  // Credited and saved before a single coin has flown: a quit now loses nothing.
  EXPECT_EQ(dm->m_nGold, 1000);
  const auto saved = Saved();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->m_nGold, 1000);
  EXPECT_EQ(saved->m_vPlayRewardData, (std::vector<bool>{true, false}));
  ASSERT_TRUE(dm->m_bPlayRewardWaitingFlag);
  EXPECT_EQ(engine::Time::timeScale(), 1.f) << "the coins fly although the game is paused";
  // Exit is refused while the coins fly and for a second after the last.
  for (int frame = 0; frame < 90; ++frame) {
    // Pressed anew in each round with one frame after it, so the refusal is tried all through the
    // wait and not just once.
    Click(std::string(kPopup) + "CloseButton", 1);
    // Looked at after the press and its frame: if the wait ended during that frame, the window is
    // no longer required to be open and the loop stops.
    if (!dm->m_bPlayRewardWaitingFlag) break;
    ASSERT_EQ(pm->PopupOpenCount(), 1) << "frame " << frame;
  }
  // The loop above may run out of its 90 rounds with coins still in the air; this gives the wait
  // up to 200 frames more. A negative result means that it did not end.
  const int closedBy = RunUntil([&] { return !dm->m_bPlayRewardWaitingFlag; }, 200);
  ASSERT_GE(closedBy, 0);
  EXPECT_EQ(dm->m_nGold, 1000) << "the coins only show what was credited";
  Click(std::string(kPopup) + "CloseButton", 30);
  EXPECT_EQ(pm->PopupOpenCount(), 0);
  EXPECT_FALSE(dm->m_bGamePause);
  // The claim set the time scale to 1 for the coins; it must also be 1 once the window is gone and
  // the pause is lifted.
  EXPECT_EQ(engine::Time::timeScale(), 1.f);
  EXPECT_EQ(dm->m_nGold, 1000);
}

TEST_F(PlayRewardPopupTest, TheNextIconsFollowTheRowsLeft) {
  const std::vector<std::tuple<int32_t, PlayRewardType, int32_t>> four = {
      {0, PlayRewardType::Gold, 1}, {0, PlayRewardType::MagicStone, 2}, {0, PlayRewardType::BuffGameSpeed, 3},
      {0, PlayRewardType::EquipHelmet, 4}};
  // Rows after the current one: 3, 2, 1, 0.
  const std::vector<std::vector<std::string>> expected = {
      {"ui_store_8", "ui_store_6", "equipment_ui_14"}, {"ui_store_6", "equipment_ui_14"}, {"equipment_ui_14"}, {}};
  for (size_t taken = 0; taken < expected.size(); ++taken) {
    // Rebuilt in each round, which clears the completed flags set in the round before.
    Ladder(four);
    for (size_t i = 0; i < taken; ++i) dm->m_vPlayRewardData[i]->bRewardCompleteFlag = true;
    // Run again after the flags are set, so that the current rung becomes the first row left. With
    // one taken it is the stones, and the icons show the speed buff and the helmet material.
    dm->PlayRewardInitialize();
    PlayRewardPopup* p = OpenPopup();
    ASSERT_TRUE(p);
    for (size_t slot = 0; slot < 3; ++slot) {
      const auto& icon = p->NextRewardSprite[slot];
      // Slots are filled from the left, and those beyond the rows left must be hidden, not just
      // empty.
      const bool shown = slot < expected[taken].size();
      EXPECT_EQ(icon->gameObject()->activeSelf(), shown) << taken << " taken, slot " << slot;
      if (shown) {
        EXPECT_EQ(icon->spriteName(), expected[taken][slot]) << taken << " taken, slot " << slot;
      }
    }
    const char* next[] = {"Next: 2 Magic Stones", "Next: Speed x2 3s", "Next: 4 Helmet Materials"};
    // With three taken the last row is the current one, so there is no following reward to name.
    if (taken < 3) {
      EXPECT_EQ(Text(p->NextRewardTextLabel), next[taken]);
    }
    // Closed and given its frames, so that the next round opens a new window on the new ladder.
    p->Exit();
    Frames(30);
  }
}

TEST_F(PlayRewardPopupTest, TheLastRungLeavesTheCompleteView) {
  Ladder({{0, PlayRewardType::BuffAutoHeal, 60}});
  PlayRewardPopup* p = OpenPopup();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->NowRewardSprite->spriteName(), "ui_store_5");
  Click(std::string(kPopup) + "Claim/Button");
  EXPECT_TRUE(dm->PlayRewardAllCompleteFlag);
  // The label that reads "Claim now!" for a due rung carries this text once the ladder is
  // finished.
  EXPECT_EQ(Text(p->NowRewardGetLabel), "Complete");
  EXPECT_NE(Text(p->NowRewardLabel).find("claimed"), std::string::npos) << Text(p->NowRewardLabel);
  EXPECT_TRUE(Shown(std::string(kPopup) + "CompleteButton"));
  EXPECT_FALSE(Shown(std::string(kPopup) + "NextTitle"));
  EXPECT_FALSE(Shown(std::string(kPopup) + "NextSlot1"));
  // A buff reward is granted by switching on the matching store buff, so the flag stands for the
  // credit here.
  EXPECT_TRUE(dm->m_vStoreBuffData[DefineEnum::ToInt(DefineEnum::StoreBuffType::AutoHeal)]->bUseFlag);
  Click(std::string(kPopup) + "CompleteButton", 30);
  EXPECT_EQ(pm->PopupOpenCount(), 0);
  EXPECT_FALSE(dm->m_bGamePause);
}

TEST_F(PlayRewardPopupTest, ARungDueExactlyAtOpeningTurnsClaimableAtTheFirstStep) {
  Ladder({{45, PlayRewardType::MagicStone, 1}});
  // Time played equals the rung's time to the second. The open window pauses the clock, so no
  // later step could push it over: equality itself has to count as due.
  dm->PlayRewardTime = 45.f;
  PlayRewardPopup* p = OpenPopup();
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->bRewardPossibleFlag);
  EXPECT_FALSE(Shown(std::string(kPopup) + "Time"));
}

}  // namespace
