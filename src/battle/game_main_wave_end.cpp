// The wave-end routine: result handling, review prompt, hurdle rewards, the next-wave rule,
// the revival window, the countdowns, the due story chapter, the fades and the next wave's
// start. All its times are real time, except the first wait.
#include "battle/game_main.h"

#include "battle/leaderboards.h"
#include "data/data_manager.h"
#include "data/orv_status.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/format.h"

using namespace DefineEnum;

namespace battle {

namespace {

constexpr double kFirstWaitSeconds = 0.5;
constexpr float kRevivalWindowSeconds = 9.f;
constexpr float kCountdownSeconds = 3.f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void GameMain::StartGameReset(bool First) {
  StopCoroutine("GameReset");
  StartCoroutine(GameReset(First), "GameReset");
}

engine::Routine GameMain::GameReset(bool First) {
  // Phase 1: preparation.
  if (!First) co_await engine::WaitForSeconds(kFirstWaitSeconds);
  StopCoroutine("TitlePlay");
  if (engine::ui::Label* title = refs.m_WaveTitle.get()) title->gameObject()->SetActive(false);
  DM->MonsterAllStop();
  bool StageUpFlag = false;
  bool Hudleflag = false;
  bool LoseTimeEnd = false;
  int32_t WaitTimeBackup = 0;
  LoadingFinishFlag = false;
  if (services.social) services.social->SetLeaderBoardScore(KillScoreLeaderboard(), DM->m_nMonsterKillScore);
  GameWaitTime = Now();
  LoseBackUpNowStage = DM->m_nNowWave;
  const int32_t MoveWave = WaveAfterLoss(DM->m_nNowWave);
  const int32_t WaveMissionPercent = DM->GetStoryMissionPercent(DM->m_nNowWave / 10);
  ShowTouchHints(false, false);

  // Phase 2: waiting, one pass per frame while the state is WAIT.
  while (DM->m_eGameState == GameState::WAIT) {
    if (DM->eGameMode == GameMode::Boss) co_return;
    const GameResultType result = DM->m_eGameResultType;
    if (result == GameResultType::WIN) {
      if (!DM->bReviewPopupCompleteFlag && !ReviewPopupFlag && !StageUpFlag && DM->m_nLastPlayWave >= 20 &&
          DM->m_eCountryCode != OrvCountryCode::CN && services.popups) {
        services.popups->CreatePopup(PopupType::ReviewPopup, PopupAddType::Overlap);
        DM->bReviewPopupCompleteFlag = true;
        ReviewPopupFlag = true;
      }
      if (services.popups && services.popups->PopupOpenCount() > 0) {
        co_await engine::NextFrame();
        continue;
      }
      ShowNextWavePanel();
      NextWaveCountdown(WaitTimeBackup, WaveMissionPercent);
      SetLabel(refs.NextWaveLabel, Text("NextWaveLabel"));
      if (!StageUpFlag && FirstPlayFlag) {
        AdvanceAfterWin();
        StageUpFlag = true;
      }
    } else if (result == GameResultType::LOSE) {
      if (!Hudleflag) Hudleflag = DM->HudleReward();
      DM->m_nNowWave = MoveWave;
      if (RevivalButtonClickFlag) {
        SetLabel(refs.PreWaveTimeLabel, "");
      } else if (LoseTimeEnd) {
        NextWaveCountdown(WaitTimeBackup, WaveMissionPercent);
        SetLabel(refs.NextWaveLabel, Text("NextWaveLabel"));
      } else if (Now() - GameWaitTime > kRevivalWindowSeconds) {
        HideRevivalButtons();
        ShowNextWavePanel();
        LoseTimeEnd = true;
        GameWaitTime = Now();
      } else {
        Show(refs.RevivalToAdButton, true);
        Show(refs.PrevWaveButton, true);
        const bool freeUsed = DM->m_nFreeRevivalCount != 0;
        Show(refs.RevivalToMagicStoneButton, freeUsed);
        Show(refs.FreeRevivalButton, !freeUsed);
        const int32_t n = 9 - static_cast<int32_t>(Now() - GameWaitTime);
        if (n != WaitTimeBackup) {
          WaitTimeBackup = n;
          PlaySound(OrvSound::eSound::Count);
        }
        SetLabel(refs.PreWaveTimeLabel, std::to_string(n));
      }
      SetLabel(refs.PreWaveButtonLebel, engine::ui::Format(Text("PrevWaveMove"), MoveWave));
      DM->GameLoseTreasureBoxFlag = true;
    } else {
      break;
    }
    co_await engine::NextFrame();
  }

  // Phase 3: leaving the wait.
  HideRevivalButtons();
  for (const ObjectRef* b : {&refs.AutoButton, &refs.AutoButton2, &refs.NextWaveButton, &refs.AutoNextWave})
    Show(*b, false);
  if (DM->m_eGameState == GameState::PLAY) {
    // A revival: the wave goes on.
    DM->m_eGameResultType = GameResultType::NONE;
    co_return;
  }
  float percent = 0.f;
  float fadeTime = Now();
  if (DM->m_eGameResultType != GameResultType::WIN) {
    DM->CoinAllDelete();
    DM->ItemAllDelete();
    if (DM->m_eGameResultType == GameResultType::LOSE) {
      DM->UpAddAchievementCount(AchievementConditionType::Death);
      ++m_nLostWaves;
    }
    while (!FadeStep(true, percent, fadeTime)) co_await engine::NextFrame();
  } else {
    DM->Storyinitialize();
    if (services.menus) services.menus->StoryTabAddList();
    const int32_t StoryPlay = DM->GetShowStoryFlag();
    if (!DM->m_bStoryShowFlag && StoryPlay != -1) {
      while (!DM->AllCoinGotFlag()) co_await engine::NextFrame();
      DM->m_bStoryShowFlag = true;
      // The story popup resumes the game when its story ends.
      if (services.story && services.story->PlayStory(StoryPlay)) DM->GamePause(true);
    }
    if (DM->m_nNowWave % 10 == 1 && FirstPlayFlag) {
      DM->ItemFastGetAll(0.f);
      DM->CoinFastGetAll(0.f);
      while (!DM->AllCoinGotFlag()) co_await engine::NextFrame();
      fadeTime = Now();
      while (!FadeStep(true, percent, fadeTime)) co_await engine::NextFrame();
    }
  }

  WaveInit(false);
  if (DM->eGameMode == GameMode::Single) DM->m_eGameState = GameState::NONE;
  const GameResultType result = DM->m_eGameResultType;
  if (result == GameResultType::LOSE || result == GameResultType::TELEPORT ||
      (DM->m_nNowWave % 10 == 1 && FirstPlayFlag)) {
    percent = 0.f;
    fadeTime = Now();
    while (!FadeStep(false, percent, fadeTime)) co_await engine::NextFrame();
  }

  if (engine::ui::Sprite* blackOut = refs.m_BlackOut.get(); blackOut && blackOut->alpha() != 0.f)
    blackOut->SetAlpha(0.f);
  DM->m_fWaveStartTime = 0.f;
  if (DM->eGameMode == GameMode::Single) DM->m_eGameState = GameState::PLAY;
  DM->AttackHealActiveSetting(true);
  DM->m_eGameResultType = GameResultType::NONE;
  FirstPlayFlag = true;
  StartTitlePlay();
  DM->PerfectClearFlag = true;
  LoadingFinishFlag = true;
  DM->SaveDataFile();
  std::string hero;
  if (!DM->HeroManager.empty())
    if (const auto h = DM->HeroManager.front().lock()) {
      const OrvStatus& st = h->Stat();
      hero = ", hero hp " + std::to_string(st.HP()) + "/" + std::to_string(st.HPMax()) + " att " +
             std::to_string(st.Att()) + " def " + std::to_string(static_cast<int64_t>(st.Def()));
    }
  engine::log::Debug("battle: wave " + std::to_string(DM->m_nNowWave) + " starts" + hero);
}

void GameMain::ShowNextWavePanel() {
  Show(refs.AutoButton, true);
  if (DM->m_nLastPlayWave > 20) {
    Show(refs.NextWaveButton, true);
    Show(refs.AutoButton2, false);
  } else {
    Show(refs.AutoButton, false);
    Show(refs.AutoButton2, true);
  }
  Show(refs.AutoNextWave, true);
}

void GameMain::NextWaveCountdown(int32_t& WaitTimeBackup, int32_t WaveMissionPercent) {
  const std::string mission = engine::ui::Format(Text("NextButtonLabel2"), WaveMissionPercent);
  if (AutoNextFlag) {
    const float waited = Now() - GameWaitTime;
    const int32_t n = 3 - static_cast<int32_t>(waited);
    if (n != WaitTimeBackup) {
      WaitTimeBackup = n;
      SetLabel(refs.NextWaveTimeLabel, std::to_string(n));
      PlaySound(OrvSound::eSound::Count);
    }
    if (waited > kCountdownSeconds) {
      if (services.tutorial) {
        services.tutorial->TutorialEnd(TutorialType::Part1, false);
        if (!DM->m_bTutorialProgress[ToInt(TutorialType::Part2_2)] && DM->m_nLastPlayWave >= 5)
          services.tutorial->TutorialStart(TutorialType::Part2_2);
      }
      if (DM->eGameMode == GameMode::Single) DM->m_eGameState = GameState::RESTART;
    }
    SetLabel(refs.NextButtonLabel2, mission);
    SetLabel(refs.AutoButtonLabel2, mission);
    SetNextButtonSprite("ui_hud_3");
    Show(refs.AutoCheckSprite, true);
    Show(refs.AutoNextWaveSprite, true);
    SetLabel(refs.AutoNextWaveLabel, Text("AutoNextWaveLabel"));
  } else {
    SetLabel(refs.NextButtonLabel2, mission);
    SetLabel(refs.AutoButtonLabel2, mission);
    SetNextButtonSprite("ui_hud_2");
    Show(refs.AutoCheckSprite, false);
    Show(refs.AutoNextWaveSprite, false);
    SetLabel(refs.AutoNextWaveLabel, engine::ui::Format(Text("AutoNextWave"), DM->m_nNowWave));
    SetLabel(refs.NextWaveTimeLabel, "");
  }
}

void GameMain::AdvanceAfterWin() {
  DM->HudleReward();
  const int32_t step = NextWaveStep(DM->m_nNowWave, DM->m_nLastPlayWave, DM->PerfectClearFlag);
  DM->m_nNowWave += step;
  if (DM->m_nLastPlayWave < DM->m_nNowWave) {
    DM->m_nLastPlayWave = DM->m_nNowWave;
    if (services.social) services.social->SetLeaderBoardScore(HighestWaveLeaderboard(), DM->m_nLastPlayWave);
    DM->AddSpecialMissionValue(SpecialMissionType::WaveClear, step);
  }
  if (!DM->GetAchievementCompleteFlag(AchievementConditionType::WaveClear))
    DM->UpAddAchievementCount(AchievementConditionType::WaveClear);
  WaveLimitProcess(false);
  GameClearAfterTutorial();
}

bool GameMain::FadeStep(bool toBlack, float& percent, float fadeTime) {
  engine::ui::Sprite* blackOut = refs.m_BlackOut.get();
  if (percent < 0.5f) {
    percent = (Now() - fadeTime) / kFadeSeconds;
    if (blackOut) blackOut->SetAlpha(toBlack ? percent : 1.f - percent);
    return false;
  }
  if (blackOut) blackOut->SetAlpha(toBlack ? 1.f : 0.f);
  return true;
}

}  // namespace battle
