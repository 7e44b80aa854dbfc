// Timed buffs: grants, the countdown and its labels, the effects, the offer bubble, one
// countdown per buff across a restart, pausing, and the restart after a save and load.
#include "data/common_header.h"
#include "data/save/save_loader.h"
#include "data/save/save_writer.h"
#include "progress_fakes.h"
#include "save_game_fixture.h"

namespace {

using namespace DefineEnum;

class BuffTest : public dmtest::ProgressTest {
 public:
  void SetUp() override {
    dmtest::ProgressTest::SetUp();
    Frames(2);  // every later frame, and the first step of a grant, takes a quarter second
  }
  DefineStruct::StoreBuffData& Buff(StoreBuffType type) { return *dm->m_vStoreBuffData[ToInt(type)]; }
  std::string Label(StoreBuffType type) { return hud->timeLabels[type]; }
};

TEST_F(BuffTest, AGrantStartsTheBuffAndItsLabelCountsDownFromTheFirstFrame) {
  dm->UseBuffItem(StoreBuffType::AutoSword, 60, false);
  EXPECT_TRUE(Buff(StoreBuffType::AutoSword).bUseFlag);
  EXPECT_FLOAT_EQ(Buff(StoreBuffType::AutoSword).fTime, 59.75f);
  EXPECT_EQ(Label(StoreBuffType::AutoSword), "00:59");
  ASSERT_EQ(hud->effects.size(), 1u);
  EXPECT_EQ(hud->effects[0], (std::pair<std::string, bool>{"AutoAttackBuff", true}));

  // More time while it runs: added only, no second effect or countdown.
  dm->UseBuffItem(StoreBuffType::AutoSword, 30, false);
  EXPECT_FLOAT_EQ(Buff(StoreBuffType::AutoSword).fTime, 89.75f);
  EXPECT_EQ(hud->effects.size(), 1u);
  Frames(4);
  EXPECT_FLOAT_EQ(Buff(StoreBuffType::AutoSword).fTime, 88.75f);
  EXPECT_EQ(Label(StoreBuffType::AutoSword), "01:28");
}

TEST_F(BuffTest, TheLabelShowsHoursFromAnHourOn) {
  const struct {
    float left;
    const char* label;
  } cases[] = {{3600.25f, "01:00:00"}, {3599.75f, "59:59"}, {36000.25f + 61.f, "10:01:01"}, {0.75f, "00:00"}};
  for (const auto& c : cases) {
    Buff(StoreBuffType::AutoHeal).fTime = c.left;
    dm->UseBuffItem(StoreBuffType::AutoHeal, 0, false);
    EXPECT_EQ(Label(StoreBuffType::AutoHeal), c.label) << c.left;
    Buff(StoreBuffType::AutoHeal).fTime = 0.f;
    Frames(1);  // ends it
    EXPECT_FALSE(Buff(StoreBuffType::AutoHeal).bUseFlag);
  }
}

TEST_F(BuffTest, ASpentBuffShowsOffSwitchesItsEffectOffAndForgetsItsAdvertisementStep) {
  dm->UseBuffItem(StoreBuffType::GameSpeed, 1, true);
  EXPECT_EQ(dm->m_vStoreBuffAddData[ToInt(StoreBuffType::GameSpeed)], 1);
  Frames(4);  // 0.75 s left after the grant, gone after three frames, ended on the fourth
  EXPECT_EQ(Label(StoreBuffType::GameSpeed), "OFF");
  EXPECT_FALSE(Buff(StoreBuffType::GameSpeed).bUseFlag);
  EXPECT_EQ(Buff(StoreBuffType::GameSpeed).fTime, 0.f);
  EXPECT_EQ(dm->m_vStoreBuffAddData[ToInt(StoreBuffType::GameSpeed)], 0);
  EXPECT_EQ(hud->effects.back(), (std::pair<std::string, bool>{"AccSpeedBuff", false}));
}

TEST_F(BuffTest, AdvertisementGrantsAddTheExtraFromTheSecondOfARun) {
  const int32_t ad = CommonHeader::AdBuffTime(dm->m_eCountryCode);
  dm->UseBuffItem(StoreBuffType::Gold, ad, true);
  const float afterFirst = Buff(StoreBuffType::Gold).fTime;
  EXPECT_FLOAT_EQ(afterFirst, static_cast<float>(ad) - kFrame);
  dm->UseBuffItem(StoreBuffType::Gold, ad, true);
  EXPECT_FLOAT_EQ(Buff(StoreBuffType::Gold).fTime, afterFirst + static_cast<float>(ad + 60));

  // The chosen buff's advertisement reward, in Korean: 180 s.
  dm->m_eCountryCode = OrvCountryCode::KR;
  dm->m_eNowBuffType = StoreBuffType::AutoSkill;
  dm->UseBuffItem();
  EXPECT_FLOAT_EQ(Buff(StoreBuffType::AutoSkill).fTime, 180.f - kFrame);
  EXPECT_TRUE(dm->AutoSkillCheckFlag);

  // After the run ends the next advertisement starts without the extra again.
  Buff(StoreBuffType::Gold).fTime = 0.f;
  Frames(1);
  dm->m_eCountryCode = OrvCountryCode::US;
  dm->UseBuffItem(StoreBuffType::Gold, ad, true);
  EXPECT_FLOAT_EQ(Buff(StoreBuffType::Gold).fTime, static_cast<float>(ad) - kFrame);
}

TEST_F(BuffTest, EachBuffSwitchesItsOwnEffectAndTheGoldBuffSwitchesNothing) {
  const struct {
    StoreBuffType type;
    const char* effect;  // nullptr: none on the battle controller
  } cases[] = {{StoreBuffType::AutoSkill, nullptr},
               {StoreBuffType::AutoSword, "AutoAttackBuff"},
               {StoreBuffType::AutoHeal, "AutoHealBuff"},
               {StoreBuffType::GameSpeed, "AccSpeedBuff"},
               {StoreBuffType::Gold, nullptr}};
  for (const auto& c : cases) {
    hud->effects.clear();
    dm->UseBuffItem(c.type, 10, false);
    if (c.effect) EXPECT_EQ(hud->effects, (std::vector<std::pair<std::string, bool>>{{c.effect, true}}));
    else EXPECT_TRUE(hud->effects.empty()) << ToInt(c.type);
  }
  EXPECT_TRUE(dm->AutoSkillCheckFlag);
}

TEST_F(BuffTest, TheKoreanOfferBubbleShowsOnceBelowThirtySecondsWithTheTabsHiddenAndHidesBelowTwentyFive) {
  dm->m_eCountryCode = OrvCountryCode::KR;
  dm->m_bHideFlag = true;
  dm->UseBuffItem(StoreBuffType::AutoHeal, 30, true);  // 29.75 s left at once
  ASSERT_EQ(hud->bubbleShows.size(), 1u);
  EXPECT_EQ(hud->bubbleShows[0].depth, 7);
  // The next advertisement would add 180 + 1 x 60 s: four minutes.
  EXPECT_EQ(hud->bubbleShows[0].text, "30초 남았습니다.\n지금광고를 보면\n4분 추가");
  EXPECT_EQ(dm->BuffPopupDepth, 9);
  EXPECT_TRUE(hud->bubbleShown[StoreBuffType::AutoHeal]);

  Frames(20);  // 24.75 s left
  EXPECT_EQ(hud->bubbleShows.size(), 1u);
  EXPECT_FALSE(hud->bubbleShown[StoreBuffType::AutoHeal]);

  // A grant during the run lets it show again before the new end.
  dm->UseBuffItem(StoreBuffType::AutoHeal, 4, false);
  Frames(1);
  EXPECT_EQ(hud->bubbleShows.size(), 2u);
  EXPECT_EQ(hud->bubbleShows[1].depth, 9);
}

TEST_F(BuffTest, NoOfferBubbleWithTheTabsShownOrInAnotherLanguage) {
  for (const auto& [code, hidden] : {std::pair{OrvCountryCode::KR, false}, std::pair{OrvCountryCode::US, true}}) {
    dm->m_eCountryCode = code;
    dm->m_bHideFlag = hidden;
    dm->UseBuffItem(StoreBuffType::GameSpeed, 20, false);
    Frames(2);
    Buff(StoreBuffType::GameSpeed).fTime = 0.f;
    Frames(1);
  }
  EXPECT_TRUE(hud->bubbleShows.empty());
}

TEST_F(BuffTest, APausedGameKeepsItsBuffTime) {
  dm->UseBuffItem(StoreBuffType::AutoSkill, 60, false);
  dm->GamePause(true);
  Frames(40);
  EXPECT_FLOAT_EQ(Buff(StoreBuffType::AutoSkill).fTime, 59.75f);
  dm->GamePause(false);
  Frames(4);
  EXPECT_FLOAT_EQ(Buff(StoreBuffType::AutoSkill).fTime, 58.75f);
}

TEST_F(BuffTest, ARestartWhileTheCountdownRunsKeepsOneCountdown) {
  dm->UseBuffItem(StoreBuffType::AutoSword, 100, false);
  // The next battle scene's start restarts every running buff while the old countdown
  // still runs; the buff must not drain at twice the speed.
  dm->BuffItemActiveInitialize();
  dm->BuffItemActiveInitialize();
  const float before = Buff(StoreBuffType::AutoSword).fTime;
  Frames(8);
  EXPECT_FLOAT_EQ(Buff(StoreBuffType::AutoSword).fTime, before - 2.f);
}

TEST_F(BuffTest, LeavingTheBattleSceneStopsTheCountdownAndKeepsTheBuffRunning) {
  dm->UseBuffItem(StoreBuffType::Gold, 100, false);
  hud->labelsExist = false;
  Frames(4);
  const float left = Buff(StoreBuffType::Gold).fTime;
  EXPECT_FLOAT_EQ(left, 99.5f);  // the frame that found the label gone still counted
  Frames(4);
  EXPECT_FLOAT_EQ(Buff(StoreBuffType::Gold).fTime, left);
  EXPECT_TRUE(Buff(StoreBuffType::Gold).bUseFlag);

  hud->labelsExist = true;
  dm->BuffItemActiveInitialize();
  Frames(4);
  EXPECT_FLOAT_EQ(Buff(StoreBuffType::Gold).fTime, left - 1.25f);
}

using BuffSaveTest = dmtest::ProgressFixture<qbtest::SaveGameTest>;

TEST_F(BuffSaveTest, ASavedBuffRunsOnFromItsSavedTimeAfterTheLoad) {
  Frames(2);
  dm->UseBuffItem(StoreBuffType::AutoHeal, 90, true);
  Frames(3);  // 89 s left
  dm->LoadDataFileCompleteFlag = true;
  ASSERT_EQ(dm->SaveDataFile(), data::SaveOutcome::Saved);

  FreshGame();
  hud->effects.clear();
  dm->ReadDataFile();
  const auto& buff = *dm->m_vStoreBuffData[ToInt(StoreBuffType::AutoHeal)];
  ASSERT_TRUE(buff.bUseFlag);
  EXPECT_FLOAT_EQ(buff.fTime, 89.f);
  EXPECT_EQ(dm->m_vStoreBuffAddData[ToInt(StoreBuffType::AutoHeal)], 1);

  dm->BuffItemActiveInitialize();
  EXPECT_EQ(hud->effects, (std::vector<std::pair<std::string, bool>>{{"AutoHealBuff", true}}));
  Frames(4);
  EXPECT_FLOAT_EQ(buff.fTime, 87.75f);
  EXPECT_EQ(hud->timeLabels[StoreBuffType::AutoHeal], "01:27");
}

}  // namespace
