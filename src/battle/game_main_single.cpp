// Normal mode: the per-frame update of the wave state machine, the wave-clear animation,
// the wave title and the three next-wave buttons.
#include "battle/game_main.h"

#include "battle/hero_object.h"
#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/format.h"

using namespace DefineEnum;

namespace battle {

namespace {

constexpr float kClearSeconds = 2.5f;

}  // namespace

int32_t GameMain::NextWaveStep(int32_t nowWave, int32_t lastPlayWave, bool perfectClear) {
  return lastPlayWave >= 21 && nowWave % 10 != 9 && perfectClear ? 2 : 1;
}

int32_t GameMain::WaveAfterLoss(int32_t nowWave) { return nowWave % 10 == 1 ? nowWave : nowWave - 1; }

void GameMain::SingleUpdate() {
  HeroObject* hero = Hero.get();
  const float gameFrame = engine::Time::deltaTime() * DM->GameSpeed;
  if (DM->m_eCountryCode == OrvCountryCode::KR) {
    if (DM->m_fFiaryTipOpenTime > static_cast<float>(CommonHeader::FairyTipRepeatTime) && DM->m_nLastPlayWave > 5) {
      DM->m_fFiaryTipOpenTime = 0.f;
      if (engine::GameObject* bubble = SpeechBubble.get()) {
        if (auto* label = bubble->GetComponentInChildren<engine::ui::Label>(true))
          label->SetText(DM->GetFairyTipText());
        StartSpeechBubble();
      }
    }
    if (DM->m_eGameState == GameState::PLAY && hero && hero->stat().HPMax() > 0) {
      const float f = static_cast<float>(hero->stat().HP()) / static_cast<float>(hero->stat().HPMax());
      if (f < CommonHeader::DeathAfterLiveAchievementPercentMin) {
        HeroDeathAfterLiveNowTime += gameFrame;
      } else if (f > CommonHeader::DeathAfterLiveAchievementPercentMax &&
                 HeroDeathAfterLiveNowTime >= CommonHeader::DeathAfterLiveAchievementTime) {
        DM->UpAddAchievementCount(AchievementConditionType::DeathAfterLive);
        HeroDeathAfterLiveNowTime = 0.f;
      }
    }
  }

  switch (DM->m_eGameState) {
    case GameState::PLAY:
      if (LoadingFinishFlag) {
        OpenCurtains();
        LoadingFinishFlag = false;
      }
      MonsterCreateProcess();
      if (DM->m_nLastPlayWave <= 5 && hero && hero->stat().HPMax() > 0) {
        const float f = static_cast<float>(hero->stat().HP()) / static_cast<float>(hero->stat().HPMax());
        AIAttackHealHpPercent = f;
        if (f < CommonHeader::AIHealMinPercent) ShowTouchHints(true, false);
        else if (f > CommonHeader::AIAttackMaxPercent) ShowTouchHints(false, true);
      }
      break;
    case GameState::INIT:
      for (size_t i = 0; i < refs.NormalUIParent.size(); ++i)
        Show(refs.NormalUIParent[i], i != 7 || DM->ComebackRewardFlag);
      Show(refs.BossBottomUI, false);
      DM->GoGameWave(DM->m_nLastPlayWave);
      loadingTime = Now();
      break;
    case GameState::END:
      DM->m_eGameState = GameState::WAIT;
      StartGameReset(false);
      break;
    case GameState::WINCEREMONY:
      DM->AttackHealActiveSetting(false);
      DM->m_eGameState = GameState::WINCEREMONING;
      StartWaveClearAnimation(DM->PerfectClearFlag);
      ShowTouchHints(false, false);
      break;
    case GameState::LOSECEREMONY:
      DM->AttackHealActiveSetting(false);
      DM->m_eGameState = GameState::END;
      ShowTouchHints(false, false);
      break;
    case GameState::LoadingFadeIn:
      if (CurtainDelayPassed()) DM->m_eGameState = GameState::INIT;
      break;
    case GameState::LoadingFadeOut: engine::log::Debug("LoadingFadeOut"); break;
    default: break;
  }

  if (!DM->GetAchievementCompleteFlag(AchievementConditionType::TotalPlayTime))
    DM->UpAddAchievementCount(AchievementConditionType::TotalPlayTime);
  if (DM->m_eGameTouchType == GameTouchType::Push) {
    if (DM->m_eGameTouchState == GameTouchState::Attack) AttackTouchProcess();
    else if (DM->m_eGameTouchState == GameTouchState::Heal) HealTouchProcess();
  }
  if (CommonHeader::GetInstance().AiSystemFlag) AIProcess();
}

void GameMain::ShowTouchHints(bool left, bool right) {
  for (const ObjectRef& hint : refs.LeftTouchObject) Show(hint, left);
  for (const ObjectRef& hint : refs.RightTouchObject) Show(hint, right);
}

// ---- Wave-clear animation ----

void GameMain::StartWaveClearAnimation(bool perfect) {
  StartCoroutine(WaveClearAnimationPlay(perfect), "WaveClearAnimationPlay");
}

engine::Routine GameMain::WaveClearAnimationPlay(bool perfect) {
  float fTime = 0.f;
  const GameMode mode = DM->eGameMode;
  if (perfect && DM->m_nLastPlayWave > 20) {
    if (DM->m_nNowWave % 10 == 9) {
      Show(refs.WaveClearObject, true);
      Show(refs.PerfectClearObject, false);
    } else {
      Show(refs.PerfectClearObject, true);
      if (HeroObject* hero = Hero.get()) {
        const engine::Vec3 p = hero->gameObject()->localPosition();
        DM->BossCreateCoin(p.x + 0.35f, p.y + 0.1f, 0.f, DM->m_nWaveInMinGoldCount * 2 / 20, 2);
      }
    }
  }
  if (!perfect || DM->m_nLastPlayWave <= 20) Show(refs.WaveClearObject, true);
  if (services.effects) {
    const engine::GameObject* sign = refs.WaveClearObject.get();
    services.effects->PlayEffect(EffectType::GameClearEffect, sign ? sign->localPosition() : engine::Vec3{});
  }
  PlaySound(OrvSound::eSound::SFX_Song_02);
  // One fixed step per frame, so the animation lasts a set number of frames.
  while (fTime < kClearSeconds) {
    fTime += engine::Time::fixedDeltaTime();
    co_await engine::NextFrame();
  }
  Show(refs.WaveClearObject, false);
  Show(refs.PerfectClearObject, false);
  if (DM->eGameMode == mode) DM->m_eGameState = mode == GameMode::Boss ? GameState::Result : GameState::END;
}

// ---- Wave title, in game time ----

void GameMain::StartTitlePlay() {
  StopCoroutine("TitlePlay");
  StartCoroutine(TitlePlay(), "TitlePlay");
}

engine::Routine GameMain::TitlePlay() {
  engine::ui::Label* title = refs.m_WaveTitle.get();
  if (!title) co_return;
  const auto step = [this] { return engine::Time::deltaTime() * DM->GameSpeed; };
  const auto scale = [title](float s) { title->gameObject()->SetLocalScale({s, s, 1}); };
  float t = 0.f;
  title->SetText("Wave " + std::to_string(DM->m_nNowWave));
  title->SetAlpha(0.f);
  title->gameObject()->SetActive(true);
  while (t < 0.5f) {
    t += step();
    const float alpha = 2.f * t;
    title->SetAlpha(alpha);
    scale(alpha * 0.5f + 1.f);
    co_await engine::NextFrame();
  }
  title->SetAlpha(1.f);
  scale(1.5f);
  t = 0.f;
  while (t < 2.f) {
    t += step();
    co_await engine::NextFrame();
  }
  t = 0.f;
  while (t < 0.1f) {
    t += step();
    title->SetAlpha(1.f - t / 0.1f);
    scale(1.5f - 0.5f * t / 0.1f);
    co_await engine::NextFrame();
  }
  scale(1.f);
  title->SetAlpha(0.f);
  title->gameObject()->SetActive(false);
}

// ---- Buttons ----

void GameMain::ReTryButtonProcess() {
  if (services.tutorial) {
    services.tutorial->TutorialEnd(TutorialType::Part1, false);
    if (!DM->m_bTutorialProgress[ToInt(TutorialType::Part2_2)] && DM->m_nLastPlayWave > 4)
      services.tutorial->TutorialStart(TutorialType::Part2_2);
  }
  if (DM->m_nLastPlayWave <= 5) {
    if (!DM->m_bHideFlag) ClickHideTab();
    if (services.tutorial) services.tutorial->TutorialEnd(TutorialType::NextStage, false);
  }
  Show(refs.NextWaveButton, false);
  const GameState before = DM->m_eGameState;
  DM->m_eGameState = GameState::RESTART;
  if (before == GameState::NONE) StartGameReset(true);
}

void GameMain::NextWaveButtonProcess() {
  GameWaitTime = Now();
  AutoNextFlag = !AutoNextFlag;
  if (AutoNextFlag) {
    SetNextButtonSprite("ui_hud_3");
    Show(refs.AutoCheckSprite, true);
    Show(refs.AutoNextWaveSprite, true);
    SetLabel(refs.AutoNextWaveLabel, Text("AutoNextWaveLabel"));
  } else {
    SetNextButtonSprite("ui_hud_2");
    Show(refs.AutoCheckSprite, false);
    Show(refs.AutoNextWaveSprite, false);
    SetLabel(refs.AutoNextWaveLabel, engine::ui::Format(Text("AutoNextWave"), DM->m_nNowWave));
    SetLabel(refs.NextWaveTimeLabel, "");
  }
}

void GameMain::PrevButtonProcess() {
  Show(refs.NextWaveButton, false);
  DM->m_eGameState = GameState::RESTART;
  HideRevivalButtons();
}

void GameMain::HideRevivalButtons() {
  for (const ObjectRef* b :
       {&refs.RevivalToAdButton, &refs.RevivalToMagicStoneButton, &refs.PrevWaveButton, &refs.FreeRevivalButton})
    Show(*b, false);
}

void GameMain::SetNextButtonSprite(std::string_view name) {
  engine::ui::Sprite* sprite = refs.NextWaveButtonSprite.get();
  if (!sprite) return;
  sprite->SetSpriteName(std::string(name));
  if (auto* button = refs.NextWaveButton ? refs.NextWaveButton->GetComponent<engine::ui::Button>() : nullptr)
    button->SetNormalSprite(std::string(name));
}

}  // namespace battle
