// The battle controller's answers to the application going to the background and coming
// back, the continue button, and the developers' hooks (their buttons exist only when the
// installation enables developer mode).
#include <string>

#include "battle/game_main.h"
#include "battle/skills/skill_button.h"
#include "data/common_header.h"
#include "data/data_manager.h"
#include "data/ports/network_clock.h"
#include "data/save/save_files.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/format.h"

using namespace DefineEnum;

namespace battle {

namespace {

constexpr int64_t kComebackAfterTicks = 60 * OrvModel::kTicksPerSecond;
constexpr int64_t kDeveloperGold = 50'000'000;
constexpr int32_t kDeveloperStones = 1000;

}  // namespace

std::optional<OrvModel::DateTime> GameMain::NetworkNow() const {
  const data::INetworkClock& clock = DataManager::NetworkClock();
  if (!clock.IsLoaded()) return std::nullopt;
  return clock.CurrentTime();
}

void GameMain::OnApplicationPause(bool paused) {
  if (!DM || startFailure) return;
  if (paused) {
    DM->GamePause(true);
    // A pending come-back reward keeps the time the player first left.
    if (DM->ComebackRewardFlag || Shown(refs.ComebackGoldButton)) return;
    if (const auto now = NetworkNow()) {
      DM->ServerRealTime = *now;
      // On disk now: an application killed in the background still knows when it left.
      DM->SettleLootInFlight();
      DM->SaveDataFile();
    }
    return;
  }

  Show(refs.ContinueButton, true);
  if (DM->AdsBackgroundFlag) {
    DM->AdsBackgroundFlag = false;
    return;
  }
  const auto now = NetworkNow();
  if (now && now->Ticks - DM->ServerRealTime.Ticks > kComebackAfterTicks) {
    DM->ComebackRewardFlag = true;
    Show(refs.ComebackGoldButton, true);
  } else {
    // Without a synchronised clock nobody can tell how long the player was away.
    DM->ComebackRewardFlag = false;
  }
  if (DM->m_bMarketGoFlag) {
    DM->m_bMarketGoFlag = false;
    if (services.popups) services.popups->CreateTextPopup(Text("Review_q4"), PopupAddType::Overlap);
  }
}

void GameMain::ContinueEndProcess() {
  Show(refs.ContinueButton, false);
  if (DM) DM->GamePause(false);
}

void GameMain::CheetButtonClick() { OpenPopup(PopupType::CheetPopup); }

void GameMain::GameInitButton() {
  if (!DM) return;
  for (const auto& button : refs.SkillButtons)
    if (SkillButton* b = button.get()) b->Reset();
  DM->NotSaveFlag = true;
  // The reset removes the saved progress itself, so the reloaded game starts afresh.
  for (const std::string& why : data::DeleteStoredSaves()) engine::log::Error("developer reset: " + why);
  engine::SceneManager::LoadScene("Logo");
}

void GameMain::GameMoney1000Button() {
  if (DM) DM->AddGold(kDeveloperGold);
}

void GameMain::GameWaveResetButton() {
  if (DM) DM->AddMagicStone(kDeveloperStones, 1);
}

void GameMain::AutoSkillCheck() {
  if (!DM) return;
  DM->AutoSkillCheckFlag = !DM->AutoSkillCheckFlag;
  // Switching it off disarms the skill the automatic use may have armed.
  if (SkillButton* button = refs.SkillButtons[1].get();
      button && !DM->AutoSkillCheckFlag && Shown(refs.SkillButtonObject[1]))
    button->StopSkill();
}

void GameMain::AutoAchievementCheck() {
  bool& flag = CommonHeader::GetInstance().AiSystemFlag;
  flag = !flag;
}

void GameMain::AutoStatUpgradeCheck() {
  if (DM) DM->AutoCharacterStatUpgradeFlag = !DM->AutoCharacterStatUpgradeFlag;
}

void GameMain::GameMoneyResetButton() {
  if (DM) DM->UseGold(DM->m_nGold);
}

void GameMain::GameSpeedResetButton() {
  if (!DM) return;
  constexpr float kWrapAbove = 10.f;
  DM->GameSpeed += 1.f;
  if (DM->GameSpeed > kWrapAbove) DM->GameSpeed = 1.2f;
  SetLabel(refs.hud.GameSpeedLabel, engine::ui::Format("게임속도 {0}X", DM->GameSpeed));
}

}  // namespace battle
