// Bringing the fallen hero back during the revival window (advertisement, magic stones,
// once for free), the buff buttons and the loading curtains of a mode switch.
#include "battle/game_main.h"

#include "battle/hero_object.h"
#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

using namespace DefineEnum;

namespace battle {

bool GameMain::RevivalWindowOpen() const {
  return DM->m_eGameState == GameState::WAIT && DM->m_eGameResultType == GameResultType::LOSE &&
         DM->eGameMode == GameMode::Single;
}

void GameMain::CommonRevival() {
  DM->m_nNowWave = LoseBackUpNowStage;
  DM->GameHeroDataInit(false);
  DM->m_eGameState = GameState::PLAY;
  DM->AttackHealActiveSetting(true);
  if (HeroObject* hero = Hero.get()) hero->Stat().SetCharacterState(CharacterState::ATTACK);
  for (const auto& m : data::LiveEntries(DM->MonsterManager)) m->RevivalStateReset();
  RevivalButtonClickFlag = false;
  DM->GameLoseTreasureBoxFlag = false;
}

void GameMain::RevivalToAdWatchButtonClick() {
  if (!RevivalWindowOpen()) return;
  RevivalButtonClickFlag = true;
  if (services.indicator) services.indicator->SetIndicator(true);
  const bool started = services.ads && services.ads->ShowAd([h = engine::MakeHandle(this)](bool finished) {
    if (GameMain* gm = h.get()) gm->OnBuffAdsShowResultCallBack(finished);
  });
  if (!started) {
    // Nothing plays: the window counts on, so the player can still choose.
    RevivalButtonClickFlag = false;
    if (services.indicator) services.indicator->SetIndicator(false);
  }
}

void GameMain::OnBuffAdsShowResultCallBack(bool finished) {
  if (services.indicator) services.indicator->SetIndicator(false);
  if (!finished) {
    if (services.popups) services.popups->CreateTextPopup(Text("ADFail"), PopupAddType::Overlap);
    RevivalButtonClickFlag = false;
    return;
  }
  DM->UpAddAchievementCount(AchievementConditionType::WatchAD);
  // A view that ends after the player chose another way on counts, but revives nothing.
  if (!RevivalWindowOpen()) return;
  if (HeroObject* hero = Hero.get(); hero && services.effects) {
    const engine::Vec3 p = hero->gameObject()->localPosition();
    services.effects->PlayEffect(EffectType::HeroRevival, {p.x, p.y + 0.1f, 0});
  }
  PlaySound(OrvSound::eSound::SFX_Buff_02);
  CommonRevival();
}

void GameMain::RevivalToMagicStoneButtonClick() {
  if (!RevivalWindowOpen()) return;
  if (DM->m_nMagicStone < CommonHeader::RevivalMagicStoneCost) {
    // A refusal leaves the window counting: the player may still choose another way.
    if (services.popups) services.popups->CreatePopup(PopupType::GotoStorePopup, PopupAddType::Overlap);
    return;
  }
  RevivalButtonClickFlag = true;
  DM->UseMagicStone(CommonHeader::RevivalMagicStoneCost);
  CommonRevival();
  if (HeroObject* hero = Hero.get(); hero && services.effects) {
    const engine::Vec3 p = hero->gameObject()->localPosition();
    services.effects->PlayEffect(EffectType::HeroRevival, {p.x, p.y, 0});
  }
  PlaySound(OrvSound::eSound::SFX_Buff_02);
}

void GameMain::FreeRevival() {
  if (!RevivalWindowOpen() || DM->m_nFreeRevivalCount != 0) return;
  DM->m_nFreeRevivalCount += 1;
  CommonRevival();
}

void GameMain::BuffButtonProcess(StoreBuffType type) {
  DM->m_eNowBuffType = type;
  if (services.popups) services.popups->CreatePopup(PopupType::BuffAdPopup, PopupAddType::Overlap);
  HideBuffAddPopup(type);
}

void GameMain::AutoUpgradeButtonClick() {
  if (!DM->HeroStatAutoUpgrade()) return;
  if (HeroObject* hero = Hero.get(); hero && services.effects)
    services.effects->PlayEffect(EffectType::LevelUpEffect, hero->gameObject()->localPosition());
  PlaySound(OrvSound::eSound::SFX_Recovery_02);
  PlaySound(OrvSound::eSound::SFX_Button_Press);
}

void GameMain::ArmCurtains() {
  for (size_t i = 0; i < refs.LoadingTweenPos.size(); ++i) {
    engine::ui::TweenPosition* tween = refs.LoadingTweenPos[i].get();
    if (!tween) continue;
    const auto* sprite = tween->gameObject()->GetComponent<engine::ui::Widget>();
    const float w = sprite ? static_cast<float>(sprite->width()) : 0.f;
    tween->from = i == 0 ? engine::Vec3{-w, 0, 0} : engine::Vec3{w + 1, 0, 0};
  }
}

void GameMain::LoadingPageStart() {
  ArmCurtains();
  for (const auto& curtain : refs.LoadingTweenPos)
    if (engine::ui::TweenPosition* tween = curtain.get()) {
      tween->ResetToBeginning();
      tween->PlayForward();
    }
  loadingTime = Now();
  DM->m_eGameState = GameState::LoadingFadeIn;
}

}  // namespace battle
