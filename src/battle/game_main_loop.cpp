// The battle controller's fixed step (game clocks, automatic attack and heal) and frame
// step (mode, back key, automatic skills, autosave).
#include "battle/game_main.h"

#include "battle/hero_object.h"
#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

using namespace DefineEnum;

namespace battle {

namespace {

constexpr float kAutosaveSeconds = 10.f;

}  // namespace

void GameMain::FixedUpdate() {
  if (!DM) return;
  TickTime = engine::Time::fixedDeltaTime() * DM->GameSpeed;
  DM->LocalTime += TickTime;
  DM->TotalPlayTime += TickTime;
  DM->PlayRewardTime += TickTime;
  DM->m_fWaveStartTime += TickTime;
  TouchAttackTime += TickTime;
  TouchHealTime += TickTime;
  bossStagePlayTime += TickTime;
  if (DM->m_eCountryCode == OrvCountryCode::KR) {
    DM->m_fFiaryTipOpenTime += TickTime;
    for (float& tip : DM->FairyTipTime) tip += TickTime;
  }
  AutoBonusMissileTime += engine::Time::deltaTime() * DM->GameSpeed;

  if (AutoAttackFlag) {
    AttackTouchProcess();
    if (AutoBonusMissileTime > CommonHeader::AIAutoBonusMissileTime && LaunchBonusMissile()) AutoBonusMissileTime = 0.f;
  }
  if (AutoHealFlag) HealTouchProcess();
}

void GameMain::Update() {
  if (!DM) return;
  if (BannerPopupFlag) {
    BannerPopupFlag = false;
    if (!DM->m_bFirstPlayFlag && DM->m_nLastPlayWave >= 10 && services.popups)
      services.popups->CreatePopup(PopupType::BannerPopup, PopupAddType::Overlap);
  }
  if (engine::GameObject* mark = refs.FreeMagicStoneNotiSprite.get())
    mark->SetActive(DM->sFreeHeartFactoryTodayCount >= 1 &&
                    DM->FreeHeartFactoryWaitDate.Ticks - DataManager::NetworkClock().CurrentTime().Ticks <= 0);

  if (DM->eGameMode == GameMode::Boss) BossUpdate();
  else SingleUpdate();

  bool skipRest = false;
  CheckBackKey(&skipRest);
  if (skipRest) return;
  UseAutomaticSkills();
  Autosave();
}

void GameMain::CheckBackKey(bool* skipRest) {
  // A pause this controller made for a popup is forgotten once something else resumed.
  if (!DM->m_bGamePause) m_pausedForPopup.reset();
  if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
  const bool busy = services.indicator && services.indicator->IsShown();
  if (busy || DM->GoldBuyCompleteFlag || DM->m_bPlayRewardWaitingFlag) {
    *skipRest = true;
    return;
  }
  if (engine::GameObject* cont = refs.ContinueButton.get(); cont && cont->activeSelf()) {
    cont->SetActive(false);
    DM->GamePause(false);
    *skipRest = true;
    return;
  }
  if (services.popups && services.popups->AndroidBackKeyPopupCheck()) {
    // Resume only the pause that was made for the popup that has now closed; another
    // popup's pause (a story, the play rewards) is its own to end.
    if (m_pausedForPopup && !services.popups->IsActivePopup(*m_pausedForPopup)) {
      m_pausedForPopup.reset();
      DM->GamePause(false);
    }
    return;
  }
  const bool wasPaused = DM->m_bGamePause;
  DM->GamePause(true);
  if (services.popups && services.popups->CreatePopup(PopupType::ExitPopup, PopupAddType::Overlap) && !wasPaused)
    m_pausedForPopup = PopupType::ExitPopup;
}

void GameMain::UseAutomaticSkills() {
  if (!DM->AutoSkillCheckFlag || DM->m_eGameState != GameState::PLAY) return;
  for (int32_t k = kSkillButtonCount - 1; k >= 0; --k)
    if (SkillButtonIsComplete(k)) SkillButtonUseSkill(k);
}

void GameMain::Autosave() {
  const float now = Now();
  if (now - m_fDataSaveTime <= kAutosaveSeconds) return;
  DM->SaveDataFile();
  m_fDataSaveTime = now;
  ++m_nAutoSaveCount;
}

}  // namespace battle
