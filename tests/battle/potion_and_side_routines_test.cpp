// The magic potion and the skill reset, and the controller's small timed displays: the
// play-reward countdown, the achievement banner, the welcome story and the level-up hint.
#include <string>

#include "battle_fixture.h"

namespace battletest {
namespace {

using DefineEnum::CharacterState;
using DefineEnum::GameState;
using DefineEnum::TutorialType;

class PotionTest : public BattleTest {
 protected:
  void Play() {
    StartScene();
    StartAtWave(40, 40);
    Frames(5);
  }
  OrvStatus& HeroStat() { return Hero()->Stat(); }
};

TEST_F(PotionTest, APotionRefillsTheHeroAndLowersItsPriceWithinTheWave) {
  Play();
  HeroStat().SetHPMax(1000);
  HeroStat().SetHP(500);
  dm->m_nMagicStone = 3;
  ASSERT_EQ(dm->PosionUseMagicGold, 3);
  gm->MagicPosionClick();
  EXPECT_EQ(HeroStat().HP(), 1000);
  EXPECT_EQ(dm->m_nMagicStone, 0);
  EXPECT_EQ(dm->PosionUseMagicGold, 2);
  EXPECT_EQ(LabelText(gm->refs.PosionLabel), "x2");
  EXPECT_EQ(LabelText(gm->refs.hud.PosionDiscountLabel), "33% OFF") << "the text of PosionSale1";
  EXPECT_TRUE(Active(gm->refs.PosionDiscountObject));

  // Two more: 2, then 1, and 1 stays.
  for (const auto& [price, label] : {std::pair{2, "x1"}, std::pair{1, "x1"}}) {
    HeroStat().SetHP(10);
    dm->m_nMagicStone = price;
    gm->MagicPosionClick();
    EXPECT_EQ(dm->m_nMagicStone, 0);
    EXPECT_EQ(LabelText(gm->refs.PosionLabel), label);
  }
  EXPECT_EQ(dm->PosionUseMagicGold, 1);

  // The next wave prices it at 3 again.
  ASSERT_TRUE(WinRunningWave());
  ASSERT_TRUE(RunUntilPlay());
  EXPECT_EQ(dm->PosionUseMagicGold, 3);
  EXPECT_EQ(LabelText(gm->refs.PosionLabel), "x3");
}

TEST_F(PotionTest, APotionIsRefusedSilentlyWhenItCannotHelp) {
  struct Case {
    const char* why;
    int64_t hp;
    CharacterState state;
    int32_t stones;
  };
  const Case cases[] = {
      {"full HP", 1000, CharacterState::ATTACK, 10},
      {"dying", 300, CharacterState::DYING, 10},
      {"dead", 300, CharacterState::DIE, 10},
      {"no HP", 0, CharacterState::ATTACK, 10},
      {"too few stones", 300, CharacterState::ATTACK, 2},
  };
  Play();
  for (const Case& c : cases) {
    HeroStat().SetHPMax(1000);
    HeroStat().SetHP(c.hp);
    HeroStat().SetCharacterState(c.state);
    dm->m_nMagicStone = c.stones;
    log->calls.clear();
    gm->MagicPosionClick();
    EXPECT_EQ(dm->m_nMagicStone, c.stones) << c.why;
    EXPECT_EQ(HeroStat().HP(), c.hp) << c.why;
    EXPECT_EQ(dm->PosionUseMagicGold, 3) << c.why;
    EXPECT_FALSE(log->Has("PlaySound")) << c.why;
    EXPECT_FALSE(log->Has("UIEffect")) << c.why;
  }
}

TEST_F(PotionTest, TheSkillResetClearsEveryUseState) {
  Play();
  for (size_t k = 0; k < dm->m_vHeroSkillData.size(); ++k) dm->m_vHeroSkillData[k]->bSkillUseFlag = true;
  for (auto& [skill, info] : dm->vSkillUsedInfo) {
    info->eNowUsedState = DefineEnum::SkillUseDataSaveState::CoolTimeWait;
    info->nWaitTime = 40;
  }
  gm->SkillTimeReset();
  for (size_t k = 0; k < dm->m_vHeroSkillData.size(); ++k) EXPECT_FALSE(dm->m_vHeroSkillData[k]->bSkillUseFlag) << k;
  for (auto& [skill, info] : dm->vSkillUsedInfo) {
    EXPECT_EQ(info->eNowUsedState, DefineEnum::SkillUseDataSaveState::NotUse) << skill;
    EXPECT_EQ(info->nWaitTime, 0) << skill;
  }
}

TEST(CountdownText, ShowsTotalMinutesAndWholeSeconds) {
  const std::pair<float, const char*> cases[] = {
      {59.5f, "00:59"}, {0.f, "00:00"}, {-3.f, "00:00"}, {61.f, "01:01"}, {3600.f, "60:00"}, {3725.f, "62:05"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(battle::GameMain::CountdownText(seconds), text) << seconds;
}

class SideRoutineTest : public BattleTest {};

TEST_F(SideRoutineTest, ThePlayRewardButtonCountsDownAndThenOffersTheReward) {
  StartScene();
  ASSERT_FALSE(dm->PlayRewardAllCompleteFlag);
  const int32_t due = dm->NowPlayRewardData(0).nPlayTime;
  ASSERT_GE(due, 60);
  dm->PlayRewardTime = static_cast<float>(due) - 59.5f;
  Frames(1);
  EXPECT_EQ(LabelText(gm->refs.PlayRewardTimeLabel), "00:59");
  EXPECT_FALSE(Active(gm->refs.PlayRewardBackLight));
  dm->PlayRewardTime = static_cast<float>(due);
  Frames(2);
  EXPECT_EQ(LabelText(gm->refs.PlayRewardTimeLabel), "Claim") << "the text of PlayRewardGetText";
  EXPECT_TRUE(Active(gm->refs.PlayRewardBackLight));

  log->calls.clear();
  gm->PlayRewardButtonClick();
  EXPECT_TRUE(log->Has("CreatePopup PlayRewardPopup"));

  // Every reward taken: the button reads so and does nothing.
  dm->PlayRewardAllCompleteFlag = true;
  gm->PlayRewardNextProcess();
  EXPECT_EQ(LabelText(gm->refs.PlayRewardTimeLabel), "All claimed");
  log->calls.clear();
  gm->PlayRewardButtonClick();
  EXPECT_FALSE(log->Has("CreatePopup"));
}

TEST_F(SideRoutineTest, TheAchievementBannerRunsInGameTimeAndStandsStillWhilePaused) {
  StartScene();
  engine::ui::Sprite* banner = gm->refs.hud.AchievementPopSprite.get();
  ASSERT_NE(banner, nullptr);
  dm->GameSpeed = 1.f;
  dm->StartAchievementPop("Done");
  EXPECT_TRUE(dm->AchievementPopFlag);
  EXPECT_EQ(LabelText(gm->refs.hud.AchievementPopLabel), "Done");
  Frames(9);  // 0.15 s
  EXPECT_GT(banner->color().a, 0.3f);
  EXPECT_LT(banner->color().a, 0.7f);

  // A second one while it shows gets no banner of its own.
  dm->StartAchievementPop("Other");
  EXPECT_EQ(LabelText(gm->refs.hud.AchievementPopLabel), "Done");

  dm->GamePause(true);
  const float alpha = banner->color().a;
  Frames(300);
  EXPECT_EQ(banner->color().a, alpha);
  EXPECT_TRUE(Active(gm->refs.AchievementPop));
  dm->GamePause(false);
  dm->GameSpeed = 1.f;

  Frames(60 * 2);  // in, and most of the hold
  EXPECT_EQ(banner->color().a, 1.f);
  Frames(30);
  EXPECT_FALSE(Active(gm->refs.AchievementPop));
  EXPECT_FALSE(dm->AchievementPopFlag);
}

TEST_F(SideRoutineTest, TheWelcomeStoryOpensOneSecondIntoTheFirstPlayOnly) {
  for (const bool first : {true, false}) {
    gm = battle::BuildMainScene(services);
    dm = gm->DM;
    dm->m_bFirstPlayFlag = first;
    Frames(50);
    EXPECT_FALSE(log->Has("PlayStory"));
    Frames(20);
    EXPECT_EQ(log->Has("PlayStory 0"), first);
    eng.reset();
    log->calls.clear();
    SetUp();
  }
}

TEST_F(SideRoutineTest, TheLevelUpHintShowsOncePerWaveTwoToFive) {
  StartScene();
  dm->m_nGold = 0;
  for (int32_t wave = 1; wave <= 6; ++wave) {
    dm->m_nLastPlayWave = wave;
    gm->AutoNextFlag = true;
    log->calls.clear();
    gm->GameClearAfterTutorial();
    const bool shown = wave >= 2 && wave <= 5;
    EXPECT_EQ(log->Has("CharacterUpgradeType"), shown) << wave;
    EXPECT_EQ(gm->AutoNextFlag, !shown) << wave;
    EXPECT_EQ(dm->m_bTutorialProgress[static_cast<size_t>(wave + 6)], shown) << wave;
    // Once per wave in the life of a save.
    log->calls.clear();
    gm->GameClearAfterTutorial();
    EXPECT_FALSE(log->Has("CharacterUpgradeType")) << wave;
  }
  // With the gold for an upgrade the hint starts the level-up step instead.
  dm->m_bTutorialProgress[9] = false;
  dm->m_nLastPlayWave = 3;
  dm->m_nGold = 1'000'000'000;
  log->calls.clear();
  gm->GameClearAfterTutorial();
  EXPECT_TRUE(log->Has("TutorialStart " + std::to_string(static_cast<int>(TutorialType::Wave1LevelUp))));
}

TEST_F(SideRoutineTest, TheHealerFairyHoversAndTheBubbleGrowsAndShrinks) {
  StartScene();
  engine::GameObject* fairy = gm->refs.HealerFairy.get();
  ASSERT_NE(fairy, nullptr);
  dm->GameSpeed = 1.f;
  float low = 1e9f, high = -1e9f;
  for (int i = 0; i < 120; ++i) {
    Frames(1);
    low = std::min(low, fairy->localPosition().y);
    high = std::max(high, fairy->localPosition().y);
  }
  EXPECT_NEAR(high - low, 0.016f, 0.002f);

  engine::GameObject* bubble = gm->SpeechBubble.get();
  ASSERT_NE(bubble, nullptr);
  const engine::Vec3 size = bubble->localScale();
  gm->StartSpeechBubble();
  Frames(1);
  EXPECT_TRUE(bubble->activeSelf());
  Frames(60 * 3);
  EXPECT_NEAR(bubble->localScale().x, size.x, 1e-4f);
  Frames(60 * 4);
  EXPECT_EQ(bubble->localScale().x, 0.f);
}

}  // namespace
}  // namespace battletest
