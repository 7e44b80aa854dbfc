// The boss stage list, the boss result and the boss toast from the game's own templates, in
// the battle scene with the real popup stack.
#include <string>

#include "../battle/battle_fixture.h"
#include "engine/core/time.h"
#include "engine/ui/sprite.h"
#include "framework/popup/popup_manager.h"
#include "menus/boss/boss_result_popup.h"
#include "menus/boss/boss_stage_cell_object.h"
#include "menus/boss/boss_stage_popup.h"
#include "menus/boss/boss_toast_popup.h"

namespace {

using DefineEnum::GameMode;
using DefineEnum::GameState;
using DefineEnum::PopupType;
using engine::GameObject;
using OrvPopup::PopupManager;

// Drives the boss stage list, the boss result and the boss toast in the running battle scene and
// checks their widgets together with the data behind them. Tests first write tickets, records,
// costs and the wave into dm, then open a popup through the game's own button, its Result state or
// the popup manager, and let frames pass. Popups are looked up by scene path, while pm tells what
// the stack counts as open. The result tests extend the list's fixture, since closing a result
// leads back to the list.
constexpr const char* kList = "UIRoot/PopupParent/BossStagePopup(Clone)";
constexpr const char* kResult = "UIRoot/PopupParent/BossResultPopup(Clone)";

class BossPopupsTest : public battletest::BattleTest {
 protected:
  // The real popups replace the fixture's before StartScene, and the manager is fetched only after
  // it; the US country code goes with the English texts expected below.
  void SetUp() override {
    BattleTest::SetUp();
    services.popups = battle::MakeGameServices(log).popups;
    StartScene();
    dm->m_eCountryCode = DefineEnum::OrvCountryCode::US;
    pm = PopupManager::instance();
    ASSERT_NE(pm, nullptr);
  }
  // The roll hook is static, so it would outlive the test that set it and fix the rolls of the
  // next one.
  void TearDown() override {
    BossResultPopup::SetRollForTests(nullptr);
    BattleTest::TearDown();
  }
  // Sets the wave before the click, since the button decides by it whether to open the list. Null
  // means no popup was found after 30 frames, so callers assert first.
  BossStagePopup* OpenList(int32_t lastWave) {
    dm->m_nLastPlayWave = lastWave;
    gm->ClickBossStageButton();
    Frames(30);
    GameObject* g = engine::ui::UiTestDriver::Find(kList);
    return g ? g->GetComponent<BossStagePopup>() : nullptr;
  }
  // Index 0 is the top row, the highest stage, so stage 1 has the last index: 1 with two rows, 2
  // with three.
  BossStageCellObject* Row(BossStagePopup* list, size_t i) {
    return list->CellObjectList.at(i)->GetComponent<BossStageCellObject>();
  }
  // Stages count from 1, the table from 0. The reference lets a test plant a record before a popup
  // opens and read it after one closes.
  DefineStruct::WorldBossStageData& Records(int32_t stage) { return *dm->vWorldBossStageData.at(stage - 1); }
  bool ListOpen() const { return pm->IsActivePopup(PopupType::BossStagePopup); }
  PopupManager* pm = nullptr;
};

TEST_F(BossPopupsTest, TheListShowsTheLockedNextStageOverTheOpenOnes) {
  dm->BossTicket = 4;
  Records(1) = {1234567, 3, true};
  dm->vWorldBossMonsterInfo.at(0).nNeedTicketValue = 3;
  BossStagePopup* list = OpenList(21);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->BossTitleLabel->text(), "Boss Stages");
  EXPECT_EQ(list->BossTicketLabel->text(), ": 4");
  ASSERT_EQ(list->CellObjectList.size(), 2u);

  BossStageCellObject* locked = Row(list, 0);
  EXPECT_EQ(locked->gameObject()->name(), "BossStageCellObject(Clone): 2");
  EXPECT_EQ(locked->mStageIndex, 2);
  EXPECT_TRUE(locked->LockParent->activeSelf());
  EXPECT_FALSE(locked->OpenParent->activeSelf());
  EXPECT_TRUE(locked->QuestionMark->activeSelf());
  EXPECT_EQ(locked->MonsterSprite->color(), (engine::Color{0, 0, 0, 1}));
  EXPECT_EQ(locked->LockLabel->text(), "Reach wave 200 to open");
  EXPECT_EQ(locked->MonsterSprite->spriteName(), "bossSprite2");

  BossStageCellObject* open = Row(list, 1);
  EXPECT_EQ(open->mStageIndex, 1);
  EXPECT_EQ(open->gameObject()->name(), "BossStageCellObject(Clone): 1");
  EXPECT_TRUE(open->OpenParent->activeSelf());
  EXPECT_FALSE(open->QuestionMark->activeSelf());
  EXPECT_EQ(open->CellTitle->text(), "Boss Stage 1");
  EXPECT_EQ(open->PrevTitle->text(), "1,234,567");
  EXPECT_EQ(open->TicketCountLabel->text(), "-3");
  EXPECT_EQ(open->JoinLabel->text(), "Enter");
  EXPECT_EQ(open->ScoreTitle->text(), "Best Score");
  // The row holds the step after the best one, 3 + 1 = 4, which is still in the lowest star band,
  // so the stars share one picture.
  EXPECT_EQ(open->mStep, 4);
  for (const auto& star : open->StarObjects) EXPECT_EQ(star->spriteName(), "ui_boss_26");
  // The picture is fitted to its frame's height (it is wider than tall).
  EXPECT_LT(open->MonsterSprite->height(), open->BasicRect->height());

  // Rows as wide as 0.95 of the design width, 7 apart.
  const auto* w0 = list->CellObjectList[0]->GetComponent<engine::ui::Widget>();
  const auto* w1 = list->CellObjectList[1]->GetComponent<engine::ui::Widget>();
  EXPECT_EQ(w0->width(), 684);
  EXPECT_FLOAT_EQ(list->CellObjectList[1]->localPosition().y,
                  list->CellObjectList[0]->localPosition().y - w0->height() / 2.f - w1->height() / 2.f - 7.f);
}

TEST_F(BossPopupsTest, RowCountsFollowTheLastPlayedWave) {
  // Both sides of the boundary: wave 100 leaves stage 2 locked, wave 101 opens it and adds a
  // locked stage 3.
  for (const auto& [wave, rows] : {std::pair{100, 2u}, std::pair{101, 3u}}) {
    BossStagePopup* list = OpenList(wave);
    ASSERT_NE(list, nullptr) << wave;
    EXPECT_EQ(list->CellObjectList.size(), rows) << wave;
    list->ClickClose();
    Frames(40);
  }
  // At wave 20 the button only says when the stages open.
  dm->m_nLastPlayWave = 20;
  gm->ClickBossStageButton();
  Frames(2);
  EXPECT_FALSE(ListOpen());
  ASSERT_FALSE(pm->ToastPopupList.empty());
}

TEST_F(BossPopupsTest, EnteringSpendsExactlyTheCostOrRefusesWithAToast) {
  dm->vWorldBossMonsterInfo.at(0).nNeedTicketValue = 3;
  dm->BossTicket = 2;
  BossStagePopup* list = OpenList(150);
  ASSERT_NE(list, nullptr);
  // Wave 150 lists locked stage 3, then stages 2 and 1, which puts stage 1 at index 2.
  BossStageCellObject* stage1 = Row(list, 2);
  ASSERT_EQ(stage1->mStageIndex, 1);
  const size_t toasts = pm->ToastPopupList.size();
  stage1->ClickEnterBossStage();
  // 2 tickets against a cost of 3: nothing is spent, the mode stays and the list remains open.
  EXPECT_EQ(dm->BossTicket, 2);
  EXPECT_EQ(dm->eGameMode, GameMode::Single);
  EXPECT_EQ(pm->ToastPopupList.size(), toasts + 1);
  EXPECT_TRUE(ListOpen());

  // Exactly the cost is enough: 3 - 3 = 0. The same row is clicked again, so a refusal must not
  // disable it.
  dm->BossTicket = 3;
  stage1->ClickEnterBossStage();
  EXPECT_EQ(dm->BossTicket, 0);
  EXPECT_EQ(dm->BossStageIndex, 1);
  EXPECT_EQ(dm->eGameMode, GameMode::Boss);
  EXPECT_EQ(State(), GameState::LoadingFadeIn);
  // Mode, stage and state change within the click; the list needs these frames to go away.
  Frames(40);
  EXPECT_FALSE(ListOpen());
  EXPECT_EQ(dm->eGameMode, GameMode::Boss);  // closing every popup is not closing the list
}

TEST_F(BossPopupsTest, ClosingTheListInBossModeReturnsToTheWavesByButtonOrBackKey) {
  engine::ui::UiTestDriver ui(*eng);
  for (const bool byBackKey : {false, true}) {
    SCOPED_TRACE(byBackKey);
    dm->eGameMode = GameMode::Boss;
    dm->m_eGameState = GameState::NONE;
    BossStagePopup* list = OpenList(150);
    ASSERT_NE(list, nullptr);
    if (byBackKey) {
      ui.PressBack();
      Frames(1);  // the key's release
    } else {
      std::string why;
      ASSERT_TRUE(ui.Click(std::string(kList) + "/Window/CloseButton", &why)) << why;
    }
    EXPECT_EQ(dm->eGameMode, GameMode::Single);
    EXPECT_EQ(State(), GameState::LoadingFadeIn);
    ASSERT_TRUE(RunUntilPlay(60 * 5));
    Frames(40);
    EXPECT_FALSE(ListOpen());
  }
  // In normal mode closing changes nothing.
  const GameState before = State();
  BossStagePopup* list = OpenList(150);
  ASSERT_NE(list, nullptr);
  list->ClickClose();
  EXPECT_EQ(dm->eGameMode, GameMode::Single);
  EXPECT_EQ(State(), before);
}

class BossResultTest : public BossPopupsTest {
 protected:
  // A fight of stage 1 that reached step 2 with the score, won or lost; every roll gives
  // its range's lowest value.
  BossResultPopup* Result(int64_t score, bool cleared) {
    // Taking min and ignoring the upper bound makes rewards predictable: gold of {1000, 2000}
    // rolls 1000 before the step bonus.
    BossResultPopup::SetRollForTests([](int32_t min, int32_t) { return min; });
    dm->eGameMode = GameMode::Boss;
    dm->BossStageIndex = 1;
    dm->BossStageScore = score;
    dm->BossStageStep = 2;
    dm->BossClearFlag = cleared;
    // Set last: the Result state brings the popup up in the frames below, when the fight's values
    // must already be in place.
    dm->m_eGameState = GameState::Result;
    Frames(30);
    GameObject* g = engine::ui::UiTestDriver::Find(kResult);
    return g ? g->GetComponent<BossResultPopup>() : nullptr;
  }
};

TEST_F(BossResultTest, ShowsTheScoresAndGrantsOnceWithTheRecordsWhenClosed) {
  auto& row = dm->vWorldBossMonsterInfo.at(0);
  row.WeaponMaterial = {10, 10};
  row.ArmorMaterial = {0, 0};
  row.Gold = {1000, 2000};
  row.MagicStone = {20, 30};
  // Step 2 adds up the first three entries: (20 + 20 + 10) x 0.01 = 0.5.
  row.RewardStep = {20, 20, 10, 0, 0, 0};  // b = 0.5 at step 2
  // The flag is false, so this counts as the stage's first result even though a score of 500 is
  // stored.
  Records(1) = {500, 1, false};
  const int32_t weapon = dm->GetDroptItemCount(0), armor = dm->GetDroptItemCount(1);
  const int64_t gold = dm->m_nGold;
  const int32_t stones = dm->m_nMagicStone;

  BossResultPopup* popup = Result(700, false);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->PopupTitleLabel->text(), "Boss Failed");
  EXPECT_EQ(popup->PrevScoreLabel->text(), "500");
  EXPECT_EQ(popup->NowScoreLabel->text(), "700");
  EXPECT_TRUE(popup->NewRecordSprite->activeSelf());
  // Roll 10 plus the bonus floor(10 x 0.5) = 5 gives 15; gold likewise is 1000 + 500 = 1500. A
  // rolled 0 stays 0.
  EXPECT_EQ(popup->WMaterial, 15);
  EXPECT_EQ(popup->AMaterial, 0);
  EXPECT_EQ(popup->Gold, 1500);
  EXPECT_EQ(popup->MagicStone, 30);  // the first result of the stage
  EXPECT_EQ(popup->RewardLabels.at(9)->text(), "1,500");
  EXPECT_EQ(popup->RewardLabels.at(0)->text(), "15");
  // Nothing changes before the popup closes: a save now holds neither records nor rewards.
  EXPECT_EQ(Records(1).nBestScore, 500);
  EXPECT_FALSE(Records(1).bStageClearFlag);
  EXPECT_EQ(dm->m_nGold, gold);

  engine::ui::UiTestDriver ui(*eng);
  std::string why;
  ASSERT_TRUE(ui.Click(std::string(kResult) + "/Window/OkButton", &why)) << why;
  popup->ClickOkButton();  // a second OK while it closes
  popup->DeleteMethod();   // and the back key's delegate
  // Three closing calls, one payment: a repeated grant would give weapon + 30 or more.
  EXPECT_EQ(dm->GetDroptItemCount(0), weapon + 15);
  EXPECT_EQ(dm->GetDroptItemCount(1), armor);
  EXPECT_EQ(dm->m_nGold, gold + 1500);
  EXPECT_EQ(dm->m_nMagicStone, stones + 30);
  EXPECT_EQ(Records(1).nBestScore, 700);
  EXPECT_EQ(Records(1).nBestStep, 2);
  // Set although the fight was lost: the flag marks that the stage has had a result, which ends
  // the guaranteed stones.
  EXPECT_TRUE(Records(1).bStageClearFlag);
  Frames(40);
  EXPECT_TRUE(ListOpen());
  EXPECT_EQ(pm->PopupOpenCount(), 1);
  EXPECT_FALSE(pm->IsActivePopup(PopupType::BossResultPopup));
}

TEST_F(BossResultTest, AnEqualScoreIsNoRecordAndAClearedFightSaysSo) {
  Records(1) = {700, 5, true};
  // With the flag set, stones depend on a roll that must be below the chance; 0 < 0 fails, so even
  // the lowest roll gives none.
  dm->vWorldBossMonsterInfo.at(0).MagicStone = {0, 30};
  BossResultPopup* popup = Result(700, true);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->PopupTitleLabel->text(), "Boss Cleared!");
  EXPECT_FALSE(popup->NewRecordSprite->activeSelf());
  EXPECT_EQ(popup->MagicStone, 0);  // a 0 % chance after the first result
  popup->DeleteMethod();
  EXPECT_EQ(Records(1).nBestScore, 700);
  EXPECT_EQ(Records(1).nBestStep, 5);
}

TEST_F(BossResultTest, AListRefusedByABusyStackOpensOnALaterFrame) {
  BossResultPopup* popup = Result(10, false);
  ASSERT_NE(popup, nullptr);
  pm->PopupUseTouchImpossible = true;  // busy: the list is refused
  popup->ClickOkButton();
  EXPECT_FALSE(ListOpen());
  for (int i = 0; i < 40; ++i) {
    pm->PopupUseTouchImpossible = true;  // still busy while the result closes
    Frames(1);
  }
  EXPECT_FALSE(ListOpen());
  EXPECT_FALSE(pm->IsActivePopup(PopupType::BossResultPopup));
  pm->PopupUseTouchImpossible = false;
  // No further click: the refused request is kept and tried again once the stack is free.
  Frames(2);
  EXPECT_TRUE(ListOpen());
  EXPECT_EQ(dm->eGameMode, GameMode::Boss);
}

TEST_F(BossResultTest, TheStepBonusSumsTheStepsCappedAtTheLast) {
  auto& row = dm->vWorldBossMonsterInfo.at(0);
  row.RewardStep = {1, 2, 3, 4, 5, 6};
  dm->BossStageIndex = 1;
  dm->BossStageStep = 0;
  EXPECT_FLOAT_EQ(dm->GetBossStageUpStepReward(), 0.01f);
  // Step 7 takes eight terms, entries 0 to 7; the table ends at entry 5, so the last two repeat
  // its 6: 21 + 12 = 33, or 0.33.
  dm->BossStageStep = 7;
  EXPECT_FLOAT_EQ(dm->GetBossStageUpStepReward(), (1 + 2 + 3 + 4 + 5 + 6 + 6 + 6) * 0.01f);
}

TEST_F(BossPopupsTest, TheBossToastShowsItsOwnTextsRisesFadesAndEnds) {
  engine::Time::SetTimeScale(0);  // its clock is the fixed step per frame, paused or not
  pm->CreateBossToast("[i]Boss Level Up!![-]", "[i]other[-]");
  GameObject* g = engine::ui::UiTestDriver::Find("UIRoot/PopupParent/BossToastPopup(Clone)");
  ASSERT_NE(g, nullptr);
  // The handle turns false once the object is destroyed; popup and back are raw pointers, to be
  // read only while it holds.
  const engine::Handle<GameObject> toast = engine::MakeHandle(g);
  auto* popup = g->GetComponent<BossToastPopup>();
  const auto* back = popup->BackgroudnSprite.get();
  ASSERT_NE(back, nullptr);
  int steps = 0;
  float last = 0;
  const auto step = [&] {
    Frames(1);
    ++steps;
    if (toast) last = popup->DeleteTime;
  };
  while (toast && popup->DeleteTime < 0.999f) step();
  // The loop stops a little under 1, as repeated additions of 0.02 need not give exactly 1 in a
  // float.
  ASSERT_TRUE(toast);
  EXPECT_EQ(popup->TextLabel1->text(), "Boss Level Up!!");
  EXPECT_EQ(popup->TextLabel2->text(), "Rewards up!");
  EXPECT_NEAR(back->alpha(), 1.f, 1e-4f);
  EXPECT_GT(toast->localPosition().y, 35.f);
  // Half faded at 1.15 s: the fixed steps of 0.02 land on either side of it.
  while (toast && popup->DeleteTime < 1.139f) step();
  ASSERT_TRUE(toast);
  // The fade starts at 1 s and takes 0.3 s: at 1.14 s, 0.14 / 0.3 is gone, leaving about 0.533;
  // one step later about 0.467.
  EXPECT_NEAR(back->alpha(), 1.f - 0.14f / 0.3f, 1e-3f);
  step();
  ASSERT_TRUE(toast);
  EXPECT_NEAR(back->alpha(), 1.f - 0.16f / 0.3f, 1e-3f);
  EXPECT_NEAR(popup->TextLabel1->alpha(), 1.f - 0.14f / 0.3f, 1e-3f);  // a frame behind
  while (toast && steps < 64) step();
  // 64 steps x 0.02 = 1.28 s, just short of the end at 1.3 s; two more frames pass it.
  EXPECT_TRUE(toast) << steps << " " << last;
  Frames(2);
  EXPECT_FALSE(toast);
  // The time scale is global, so later tests would otherwise run at 0.
  engine::Time::SetTimeScale(1);
}

}  // namespace
