// The battle controller's small timed displays beside the wave cycle: the play-reward
// countdown, the achievement banner, the healer fairy's speech bubble and hovering, the
// welcome story of a first start and the level-up hint after the first won waves.
#include <cmath>
#include <numbers>
#include <string>

#include "battle/game_main.h"
#include "data/data_manager.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/ui/format.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "framework/util/util.h"

using namespace DefineEnum;

namespace battle {

namespace {

constexpr float kBannerIn = 0.3f;
constexpr float kBannerHold = 2.f;
constexpr float kBannerOut = 0.2f;
constexpr float kBubbleGrow = 0.1f;
constexpr float kBubbleHold = 6.f;
constexpr float kFairyBob = 0.008f;
constexpr double kWelcomeDelay = 1.0;

}  // namespace

std::string GameMain::CountdownText(float seconds) {
  // Whole seconds; the minutes are the total, so an hour or more never reads as "00:".
  const int64_t total = seconds > 0.f ? static_cast<int64_t>(seconds) : 0;
  return engine::ui::Format("{0:d2}:{1:d2}", total / 60, total % 60);
}

float GameMain::GameFrameTime() const { return engine::Time::deltaTime() * (DM ? DM->GameSpeed : 0.f); }

engine::Routine GameMain::PlayReward() {
  Show(refs.PlayRewardBackLight, false);
  while (DM && DM->PlayRewardTime < static_cast<float>(DM->NowPlayRewardData(0).nPlayTime)) {
    SetLabel(refs.PlayRewardTimeLabel,
             CountdownText(static_cast<float>(DM->NowPlayRewardData(0).nPlayTime) - DM->PlayRewardTime));
    co_await engine::NextFrame();
  }
  SetLabel(refs.PlayRewardTimeLabel, Text("PlayRewardGetText"));
  Show(refs.PlayRewardBackLight, true);
}

void GameMain::PlayRewardNextProcess() {
  if (!DM) return;
  if (!DM->PlayRewardAllCompleteFlag) {
    StopCoroutine("PlayReward");
    StartCoroutine(PlayReward(), "PlayReward");
    return;
  }
  SetLabel(refs.PlayRewardTimeLabel, Text("PlayRewardText"));
  Show(refs.PlayRewardBackLight, true);
}

void GameMain::PlayRewardButtonClick() {
  if (!DM || DM->PlayRewardAllCompleteFlag) return;
  OpenPopup(PopupType::PlayRewardPopup);
  if (!DM->PurchaseFlag && services.ads) services.ads->InterstitialShow();
}

void GameMain::StartAchievementPop(std::string_view text) {
  // The banner belongs to this scene: it ends with it and never outlives its widgets.
  StopCoroutine("AchievementPop");
  StartCoroutine(AchievementPopRoutine(std::string(text)), "AchievementPop");
}

engine::Routine GameMain::AchievementPopRoutine(std::string comment) {
  if (!DM) co_return;
  engine::ui::Sprite* banner = refs.hud.AchievementPopSprite.get();
  const auto alpha = [this](float a) {
    if (engine::ui::Sprite* s = refs.hud.AchievementPopSprite.get()) s->SetAlpha(a);
  };
  DM->AchievementPopFlag = true;
  SetLabel(refs.hud.AchievementPopLabel, comment);
  Show(refs.AchievementPop, true);
  if (banner) banner->SetAlpha(0.f);
  for (float t = 0.f; t < kBannerIn; t += GameFrameTime()) {
    alpha(t / kBannerIn);
    co_await engine::NextFrame();
  }
  alpha(1.f);
  for (float t = 0.f; t < kBannerHold; t += GameFrameTime()) co_await engine::NextFrame();
  for (float t = 0.f; t < kBannerOut; t += GameFrameTime()) {
    alpha(1.f - t / kBannerOut);
    co_await engine::NextFrame();
  }
  alpha(0.f);
  if (DM) DM->AchievementPopFlag = false;
  Show(refs.AchievementPop, false);
}

void GameMain::StartSpeechBubble() {
  StopCoroutine("SpeechBubble");
  StartCoroutine(SpeechBubbleProcess(), "SpeechBubble");
}

engine::Routine GameMain::SpeechBubbleProcess() {
  engine::GameObject* bubble = SpeechBubble.get();
  if (!bubble) co_return;
  // The bubble follows the healer fairy, a little above and to the right of it.
  const auto anchor = [this](float dy) {
    const engine::GameObject* fairy = refs.HealerFairy.get();
    const engine::Vec3 p = fairy ? fairy->position() : engine::Vec3{};
    return Util::UbpToUsp({p.x + 0.05f, p.y + dy, p.z});
  };
  // Sizes are relative to the size the scene gave the bubble.
  if (!m_bubbleScale) m_bubbleScale = bubble->localScale();
  const engine::Vec3 full = *m_bubbleScale;
  const auto place = [&](float p) {
    if (engine::GameObject* b = SpeechBubble.get()) {
      b->SetLocalPosition(anchor(0.11f));
      b->SetLocalScale({full.x * p, full.y * p, 0});
    }
  };
  bubble->SetLocalPosition(anchor(0.15f));
  bubble->SetActive(true);
  for (float t = 0.f; t < kBubbleGrow; t += GameFrameTime()) {
    place(std::min(t / kBubbleGrow, 1.f));
    co_await engine::NextFrame();
  }
  place(1.f);
  for (float t = 0.f; t < kBubbleHold; t += GameFrameTime()) {
    place(1.f);
    co_await engine::NextFrame();
  }
  for (float t = 0.f; t < kBubbleGrow; t += GameFrameTime()) {
    place(1.f - std::min(t / kBubbleGrow, 1.f));
    co_await engine::NextFrame();
  }
  place(0.f);
}

engine::Routine GameMain::FairyMovement() {
  engine::GameObject* fairy = refs.HealerFairy.get();
  if (!fairy) co_return;
  const engine::Vec3 start = fairy->localPosition();
  for (float t = 0.f;; t += GameFrameTime()) {
    if (engine::GameObject* f = refs.HealerFairy.get())
      f->SetLocalPosition({start.x, start.y + kFairyBob * std::sin(std::numbers::pi_v<float> * t), start.z});
    co_await engine::NextFrame();
  }
}

engine::Routine GameMain::WelcomePopup(bool isStoryPopup) {
  co_await engine::WaitForSeconds(kWelcomeDelay);
  if (isStoryPopup && services.story) services.story->PlayStory(0);
}

void GameMain::StartWelcome(bool isStoryPopup) { StartCoroutine(WelcomePopup(isStoryPopup), "WelcomePopup"); }

void GameMain::StartSideRoutines() {
  if (!DM) return;
  StartCoroutine(TabLoadProcess(), "TabLoadProcess");
  if (!DM->PlayRewardAllCompleteFlag) StartCoroutine(PlayReward(), "PlayReward");
  StartCoroutine(FairyMovement(), "FairyMovement");
}

void GameMain::GameClearAfterTutorial() {
  if (!DM) return;
  const int32_t wave = DM->m_nLastPlayWave;
  if (wave < 2 || wave > 5) return;
  const size_t flag = static_cast<size_t>(wave + 6);
  if (flag >= DM->m_bTutorialProgress.size() || DM->m_bTutorialProgress[flag]) return;
  if (DM->m_nGold < DM->GetHeroStatToUpgradeCostData(HeroStatType::Att, 0)) {
    if (services.tutorial) services.tutorial->SetCharacterUpgradeType(TutorialType::Wave4LevelUp);
  } else if (services.tutorial) {
    services.tutorial->TutorialStart(TutorialType::Wave1LevelUp);
  }
  DM->m_bTutorialProgress[flag] = true;
  AutoNextFlag = false;
}

}  // namespace battle
