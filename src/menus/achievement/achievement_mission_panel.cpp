// The special-mission panel of the achievement tab: the running mission's title, task,
// progress gauge and reward, and the claim that pays the reward and starts the next one.
#include "data/data_manager.h"
#include "data/mission_rewards.h"
#include "engine/ui/format.h"
#include "framework/popup/popup_manager.h"
#include "menus/achievement/achievement_tab_script.h"
#include "menus/menu_texts.h"

using namespace DefineEnum;

namespace {

// Shown in every language in place of a task once the last mission is claimed.
constexpr const char* kMissionsDone = "완료";
constexpr float kRewardIconShare = 0.6f;

void Show(const engine::Handle<engine::GameObject>& obj, bool shown) {
  if (engine::GameObject* o = obj.get()) o->SetActive(shown);
}

void SetGauge(const engine::Handle<engine::GameObject>& gauge, float p) {
  if (engine::GameObject* g = gauge.get()) g->SetLocalScale({p, 1, 1});
}

}  // namespace

void AchievementTabScript::ShowMissionsDone() {
  for (const auto* label : {&SpecialProgreassLabel, &SpecialRewardLabel, &SpecialMissionLabel})
    menus::MenuSetText(*label, kMissionsDone);
  if (engine::ui::Sprite* icon = RewardSprite.get()) icon->gameObject()->SetActive(false);
}

void AchievementTabScript::DrawMissionProgress(int32_t target) {
  const DataManager* dm = DataManager::instance();
  if (!dm) return;
  const int32_t progress = dm->nNowMissionCompleteValue;
  // Single precision on purpose: 53 of 100 reads 52 %, as the gauge has always shown it.
  float p = target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 1.f;
  if (p >= 1.f) {
    Show(GetButton, true);
    Show(RewardGauteObject, false);
    p = 1.f;
  }
  const float percent = p * 100.f;
  menus::MenuSetText(SpecialProgreassLabel, engine::ui::Format(menus::MenuText("SpecialMissionCompleteText"), progress,
                                                               target, static_cast<int32_t>(percent)));
  SetGauge(ForegroundGaugeSprite, p);
}

void AchievementTabScript::SpecialMissionAllRefresh() {
  const DataManager* dm = DataManager::instance();
  if (!dm) return;
  if (!dm->GetPossibleSpecialMission()) {
    ShowMissionsDone();
    SetGauge(ForegroundGaugeSprite, 1.f);
    return;
  }
  SMInfo = dm->GetNowSpecialMissionData();
  menus::MenuSetText(SpecialTitleLabel,
                     menus::MenuText("SpecialMissionTitle") + " " + std::to_string(dm->nNowMissionIndex + 1));
  DrawMissionProgress(SMInfo.nMissionCompleteValue);
  if (const std::string icon = data::MissionRewardIcon(ToInt(SMInfo.eMissionRewardType)); !icon.empty())
    if (engine::ui::Sprite* sprite = RewardSprite.get()) {
      sprite->SetSpriteName(icon);
      sprite->gameObject()->SetActive(true);
    }
  menus::MenuSetText(SpecialRewardLabel, std::to_string(SMInfo.nMissionRewardValue));
  EquipNextSpriteSetting();
  if (const std::string kind = data::MissionKindName(SMInfo.eMissionType); !kind.empty())
    menus::MenuSetText(SpecialMissionLabel,
                       engine::ui::Format(menus::MenuText("MissionRewardText_" + kind), SMInfo.nMissionCompleteValue));
}

void AchievementTabScript::SpecialMissionRefresh() {
  const DataManager* dm = DataManager::instance();
  if (!dm) return;
  if (!dm->GetPossibleSpecialMission()) {
    ShowMissionsDone();
    return;
  }
  DrawMissionProgress(SMInfo.nMissionCompleteValue);
}

void AchievementTabScript::ClickSpecialMissionReward() {
  DataManager* dm = DataManager::instance();
  if (!dm || !dm->GetPossibleSpecialMission()) return;
  const DefineStruct::SpecialMissionInfo mission = dm->GetNowSpecialMissionData();
  if (dm->nNowMissionCompleteValue < mission.nMissionCompleteValue) return;
  SMInfo = mission;
  if (OrvPopup::PopupManager* popups = OrvPopup::PopupManager::instance())
    popups->CreateMissionRewardToast(ToInt(mission.eMissionType), mission.nMissionCompleteValue,
                                     ToInt(mission.eMissionRewardType), mission.nMissionRewardValue);
  dm->CompleteMessageFlag = false;
  dm->CompleteSpecialMission50Flag = false;

  // The mission moves on before anything is paid, and the state is written once after the
  // grant: a grant that saves by itself would otherwise write the paid reward beside the
  // finished mission, and a reload would pay it again.
  dm->nNowMissionCompleteValue = 0;
  dm->nNowMissionIndex += 1;
  const bool savesHeld = dm->NotSaveFlag;
  dm->NotSaveFlag = true;
  data::GrantMissionReward(*dm, mission.eMissionRewardType, mission.nMissionRewardValue);
  dm->NotSaveFlag = savesHeld;
  dm->SaveDataFile();

  Show(GetButton, false);
  Show(RewardGauteObject, true);
  SpecialMissionAllRefresh();
  dm->SetNewButtonActive(GameNewButtonUIType::ACHIEVEMENT, dm->GetIsPossibleAchievementReward());
}

void AchievementTabScript::EquipNextSpriteSetting() {
  engine::ui::Sprite* icon = RewardSprite.get();
  const engine::ui::Widget* frame = RewardSpriteRectObject.get();
  if (!icon || !frame) return;
  icon->MakePixelPerfect();
  if (icon->width() <= 0) return;
  const float s = static_cast<float>(frame->width()) * kRewardIconShare / static_cast<float>(icon->width());
  icon->SetDimensions(static_cast<int>(s * static_cast<float>(icon->width())),
                      static_cast<int>(s * static_cast<float>(icon->height())));
}
