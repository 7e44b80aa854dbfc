// Boss mode in the battle: entering behind the curtains, the set-up, the step-ups on the boss
// clock with the compounding attack, the score, the result and the warning's pause.
#include <memory>
#include <string>

#include "battle/background_manager.h"
#include "battle_fixture.h"
#include "engine/core/time.h"
#include "engine/ui/format.h"

namespace battletest {
namespace {

using DefineEnum::GameMode;
using DefineEnum::GameState;

class BossFightTest : public BattleTest {
 protected:
  // Stage 1 with every step 10 s long and every step's attack growth 10 %.
  void EnterFixtureStage() {
    auto& row = dm->vWorldBossMonsterInfo.at(0);
    row.TimeStep.fill(10);
    row.CrayzyStep.fill(10);
    Enter(1);
  }
  void Enter(int32_t stage) {
    dm->BossStageIndex = stage;
    dm->GoBossWave(0);
    ASSERT_EQ(dm->eGameMode, GameMode::Boss);
    ASSERT_TRUE(RunUntilPlay(60 * 5));
  }
  std::shared_ptr<data::IMonster> Boss() const { return gm->BossMonsterObject.lock(); }
  // Lets the warning of the boss's arrival end (it resumes the game by itself).
  void AfterWarning() {
    const double start = Now();
    ASSERT_TRUE(RunUntil([&] { return Now() - start > 2.2; }, 60 * 5));
    ASSERT_FALSE(dm->m_bGamePause);
  }
  // The boss clock at t with the game standing still, then one frame.
  void ClockFrame(float t) {
    gm->bossStagePlayTime = t;
    Frames(1);
  }
  const battle::BossRefs& Refs() const { return gm->refs.boss; }
};

TEST_F(BossFightTest, SetUpBuildsTheBossAndShowsTheBossDisplay) {
  StartScene();
  EnterFixtureStage();
  const auto boss = Boss();
  ASSERT_TRUE(boss);
  EXPECT_EQ(data::LiveEntries(dm->MonsterManager).size(), 1u);
  EXPECT_EQ(boss->Stat().HP(), 5'000'000);
  EXPECT_EQ(boss->Stat().HPMax(), 5'000'000);
  const DefineStruct::MonsterStat base = dm->GetBossMonsterBasicStat();
  EXPECT_EQ(boss->Stat().Att(), battle::GameMain::BossStat(base, dm->GetBossMonsterStat()).nAtt);
  EXPECT_EQ(LabelText(Refs().BossBottomUITitleLabel), "Boss Lv.1");
  EXPECT_EQ(LabelText(Refs().BossBottomUIBoxLabel), "+1");
  EXPECT_EQ(LabelText(Refs().BossBottomUIScoreLabel), "0");
  EXPECT_TRUE(Active(gm->refs.BossBottomUI));
  for (const battle::ObjectRef* hidden : {&gm->refs.AutoButton, &gm->refs.AutoButton2, &gm->refs.NextWaveButton,
                                          &gm->refs.PrevWaveButton, &gm->refs.RevivalToAdButton})
    EXPECT_FALSE(Active(*hidden));
  for (const battle::ObjectRef& group : gm->refs.NormalUIParent) {
    ASSERT_TRUE(group);
    EXPECT_FALSE(group->activeSelf()) << group->name();
  }
}

TEST_F(BossFightTest, TheStageRecordCombinesBothRowsInSinglePrecision) {
  DefineStruct::MonsterStat base;
  base.nIndex = 7;
  base.nAtt = 333;
  base.nDef = 12;
  base.nGoldMax = 90;
  base.strMonsterName = "base";
  DefineStruct::WorldBossMonsterInfo stage;
  stage.nAtt = 37;  // 37 x 0.01 x 333 = 123.21 in float: 123 more
  stage.fAttSpeed = 1.5f;
  stage.nDex = 4;
  stage.fMonsterScale = 1.6f;
  stage.strPrefabName = "Boss02";
  const DefineStruct::MonsterStat s = battle::GameMain::BossStat(base, stage);
  EXPECT_EQ(s.nAtt, 456);
  EXPECT_EQ(s.nHp, 5'000'000);
  EXPECT_EQ(s.nIndex, 7);
  EXPECT_EQ(s.nDef, 12);
  EXPECT_EQ(s.nGoldMax, 90);
  EXPECT_EQ(s.strMonsterName, "base");
  EXPECT_EQ(s.fAttSpeed, 1.5f);
  EXPECT_EQ(s.nDex, 4);
  EXPECT_EQ(s.fMonsterScale, 1.6f);
  EXPECT_EQ(s.strPrefabName, "Boss02");
}

TEST_F(BossFightTest, StepsUpAtEachThresholdOncePerFrameAndWinsAtTheTwentieth) {
  StartScene();
  EnterFixtureStage();
  AfterWarning();
  const auto boss = Boss();
  ASSERT_TRUE(boss);
  boss->Stat().SetAtt(1000);
  dm->GamePause(true);  // the boss clock moves only as the test sets it

  ClockFrame(9.99f);
  EXPECT_EQ(dm->BossStageStep, 0);
  EXPECT_EQ(LabelText(Refs().BossBottomUIPercentLabel), "99.90%");
  ClockFrame(10.f);
  EXPECT_EQ(dm->BossStageStep, 1);
  EXPECT_EQ(LabelText(Refs().BossBottomUITitleLabel), "Boss Lv.2");
  EXPECT_EQ(LabelText(Refs().BossBottomUIBoxLabel), "+2");
  EXPECT_EQ(boss->Stat().Att(), 1199);
  EXPECT_EQ(gm->bossStageUpStepLimitTime, 20);

  // Far past two thresholds: one step-up in this frame, the next in the next.
  ClockFrame(35.f);
  EXPECT_EQ(dm->BossStageStep, 2);
  EXPECT_EQ(boss->Stat().Att(), 1558);
  Frames(1);
  EXPECT_EQ(dm->BossStageStep, 3);
  EXPECT_EQ(boss->Stat().Att(), 2181);
  EXPECT_EQ(LabelText(Refs().BossBottomUIPercentLabel), "0.00%");

  for (int32_t step = 4; step <= 19; ++step) {
    ClockFrame(10.f * static_cast<float>(step) - 0.01f);
    ASSERT_EQ(dm->BossStageStep, step - 1);
    ClockFrame(10.f * static_cast<float>(step));
    ASSERT_EQ(dm->BossStageStep, step);
  }
  EXPECT_EQ(log->Count("CreateBossToast"), 19);
  EXPECT_EQ(State(), GameState::PLAY);
  const int64_t attack = boss->Stat().Att();

  ClockFrame(200.f);
  EXPECT_EQ(dm->BossStageStep, 20);
  EXPECT_EQ(State(), GameState::WINCEREMONY);
  // Set dying; its own step may already have taken it on to dead in the same frame.
  const DefineEnum::CharacterState bossState = boss->Stat().CharacterState();
  EXPECT_TRUE(bossState == DefineEnum::CharacterState::DYING || bossState == DefineEnum::CharacterState::DIE);
  EXPECT_EQ(log->Count("CreateBossToast"), 19);
  EXPECT_EQ(boss->Stat().Att(), attack);
  EXPECT_EQ(LabelText(Refs().BossBottomUITitleLabel), "Boss Lv.20");
  EXPECT_EQ(LabelText(Refs().BossBottomUIBoxLabel), "+21");

  dm->GamePause(false);
  ASSERT_TRUE(RunUntil([&] { return State() == GameState::NONE; }, 60 * 10));
  EXPECT_TRUE(dm->BossClearFlag);
  EXPECT_EQ(log->Count("CreatePopup BossResultPopup"), 1);

  // Another fight starts afresh, whatever the last one reached.
  Enter(1);
  EXPECT_EQ(LabelText(Refs().BossBottomUITitleLabel), "Boss Lv.1");
  EXPECT_EQ(LabelText(Refs().BossBottomUIBoxLabel), "+1");
  EXPECT_EQ(LabelText(Refs().BossBottomUIScoreLabel), "0");
  EXPECT_EQ(dm->BossStageStep, 0);
  EXPECT_FALSE(dm->BossClearFlag);
}

TEST_F(BossFightTest, TheBossClockRunsOnGameTimeToTheWinAtTwoHundredSeconds) {
  StartScene();
  EnterFixtureStage();
  gm->Hero.get()->Stat().SetHPMax(int64_t{1} << 50);
  // The hero cannot fall in this run: it is healed to full every frame.
  const bool won = RunUntil(
      [&] {
        gm->Hero.get()->Stat().SetHP(gm->Hero.get()->Stat().HPMax());
        return dm->BossStageStep >= 20;
      },
      60 * 60 * 4);
  ASSERT_TRUE(won);
  // Game time is fixed steps of 0.02 s at the game speed 1.2, summed in float.
  EXPECT_NEAR(gm->bossStagePlayTime, 200.f, 0.03f);
  EXPECT_EQ(log->Count("CreateBossToast"), 19);
}

TEST_F(BossFightTest, AHitOnTheBossAddsToTheScoreOnly) {
  StartScene();
  EnterFixtureStage();
  AfterWarning();
  const auto boss = Boss();
  ASSERT_TRUE(boss);
  boss->DamageMonster(1000.f, false, false, false);
  EXPECT_GT(dm->BossStageScore, 0);
  EXPECT_EQ(boss->Stat().HP(), boss->Stat().HPMax());
  Frames(1);
  EXPECT_EQ(LabelText(Refs().BossBottomUIScoreLabel), engine::ui::Format("{0:#,##0}", dm->BossStageScore));
  EXPECT_EQ(gm->BossScore, dm->BossStageScore);
}

TEST_F(BossFightTest, TheHeldButtonsThrowSwordEnergyAndHealInTheFight) {
  StartScene();
  EnterFixtureStage();
  AfterWarning();
  battle::HeroObject* hero = Hero();
  // A hero the boss cannot fell in these few seconds.
  hero->Stat().SetHPMax(int64_t{1} << 40);
  hero->Stat().SetHP(hero->Stat().HPMax());
  engine::ui::UiTestDriver ui(*eng);
  std::string why;
  const int32_t swords = dm->SwordMissileNowIndex;
  ASSERT_TRUE(ui.Hold("UIRoot/Hud/AttackButton", 60, &why)) << why;
  EXPECT_GE((dm->SwordMissileNowIndex - swords + 30) % 30, 10);

  hero->Stat().SetHP(hero->Stat().HPMax() / 2);
  const int32_t heals = dm->m_nTouchHealCount;
  ASSERT_TRUE(ui.Hold("UIRoot/Hud/HealButton", 30, &why)) << why;
  // The boss's blows land meanwhile, so the count tells the heals.
  EXPECT_GT(dm->m_nTouchHealCount, heals);
  EXPECT_EQ(State(), GameState::PLAY);
}

TEST_F(BossFightTest, EndReturnsToPlayAndTheHerosDeathOpensOneResult) {
  StartScene();
  EnterFixtureStage();
  AfterWarning();
  dm->m_eGameState = GameState::END;
  Frames(1);
  EXPECT_EQ(State(), GameState::PLAY);

  popups->keepOpen = true;
  KillHero();
  ASSERT_TRUE(RunUntil([&] { return State() == GameState::NONE; }, 60 * 5));
  EXPECT_FALSE(dm->BossClearFlag);
  dm->m_eGameState = GameState::Result;  // a second result while the first is open
  Frames(30);
  EXPECT_EQ(log->Count("CreatePopup BossResultPopup"), 1);
}

TEST_F(BossFightTest, TheWarningHoldsTheBattleForOneSecondOfRealTime) {
  StartScene();
  StartAtWave(5, 5);
  ASSERT_FALSE(dm->m_bGamePause);
  gm->StartCoroutine(gm->BossSpriteReset());
  const double start = Now();
  ASSERT_TRUE(RunUntil([&] { return dm->m_bGamePause; }, 120));
  EXPECT_NEAR(Now() - start, 0.5 / 1.2, 0.05);
  EXPECT_TRUE(gm->refs.boss.m_TweenBossSprite1->enabled());
  const double paused = Now();
  ASSERT_TRUE(RunUntil([&] { return !dm->m_bGamePause; }, 120));
  EXPECT_NEAR(Now() - paused, 1.0, 0.05);
  EXPECT_FLOAT_EQ(dm->GameSpeed, 1.2f);
}

TEST_F(BossFightTest, TheBossButtonOpensTheListAboveWaveTwentyElseTheLockToast) {
  StartScene();
  engine::ui::UiTestDriver ui(*eng);
  dm->m_nLastPlayWave = 20;
  std::string why;
  ASSERT_TRUE(ui.Click("UIRoot/Hud/BossStageButton", &why)) << why;
  EXPECT_EQ(log->Count("CreatePopup BossStagePopup"), 0);
  EXPECT_EQ(log->Count("CreateToast Boss stages open after wave 20."), 1);
  dm->m_nLastPlayWave = 21;
  ASSERT_TRUE(ui.Click("UIRoot/Hud/BossStageButton", &why)) << why;
  EXPECT_EQ(log->Count("CreatePopup BossStagePopup"), 1);
}

TEST_F(BossFightTest, ClosingBossModeRestoresTheNormalDisplayTheSceneryAndTheWave) {
  StartScene();
  StartAtWave(25, 25);
  const battle::BackgroundManager* scenery = gm->BM.get();
  ASSERT_NE(scenery, nullptr);
  EXPECT_EQ(scenery->BackgroundFolder, "Background/world1");
  // Stage 3 fights in world 3's scenery, whatever world the waves are in.
  Enter(3);
  EXPECT_EQ(scenery->m_nNowWorld, 3);
  EXPECT_EQ(scenery->BackgroundFolder, "Background/world3");
  dm->StartGameMode(GameMode::Single);
  ASSERT_TRUE(RunUntilPlay(60 * 5));
  EXPECT_EQ(dm->eGameMode, GameMode::Single);
  EXPECT_EQ(dm->m_nNowWave, 25);
  EXPECT_EQ(scenery->m_nNowWorld, 1);
  EXPECT_EQ(scenery->BackgroundFolder, "Background/world1");
  EXPECT_FALSE(Active(gm->refs.BossBottomUI));
  for (size_t i = 0; i < gm->refs.NormalUIParent.size(); ++i) {
    if (i != 7) {
      EXPECT_TRUE(Active(gm->refs.NormalUIParent[i])) << i;
    }
  }
}

}  // namespace
}  // namespace battletest
