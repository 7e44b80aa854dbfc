// Special missions: one active at a time, progressed by battle events, with a toast at
// half way and at completion. Their claim belongs to the achievement tab.
#include "data/data_manager.h"
#include "data/mission_rewards.h"
#include "engine/core/saturate.h"
#include "engine/ui/format.h"

using namespace DefineEnum;

namespace {

// Missions count only once the furthest wave is past this.
constexpr int32_t kMissionOpeningWave = 6;

}  // namespace

bool DataManager::GetPossibleSpecialMission() const {
  return nNowMissionIndex >= 0 && nNowMissionIndex < static_cast<int32_t>(m_vSpecialMissionList.size());
}

DefineStruct::SpecialMissionInfo DataManager::GetNowSpecialMissionData() const {
  auto it = m_vSpecialMissionList.find(GetPossibleSpecialMission() ? nNowMissionIndex : 0);
  if (it == m_vSpecialMissionList.end()) it = m_vSpecialMissionList.find(0);
  return it == m_vSpecialMissionList.end() ? DefineStruct::SpecialMissionInfo{} : it->second;
}

void DataManager::AddSpecialMissionValue(SpecialMissionType type, int32_t value) {
  if (eGameMode == GameMode::Boss || !GetPossibleSpecialMission() || m_nLastPlayWave <= kMissionOpeningWave) return;
  const DefineStruct::SpecialMissionInfo mission = GetNowSpecialMissionData();
  if (type != mission.eMissionType) return;
  nNowMissionCompleteValue = engine::SaturateAdd32(nNowMissionCompleteValue, value);
  const int32_t target = mission.nMissionCompleteValue;
  if (nNowMissionCompleteValue >= target) {
    if (!CompleteMessageFlag) {
      SetNewButtonActive(GameNewButtonUIType::ACHIEVEMENT, true);
      CompleteMessageFlag = CompleteSpecialMission50Flag = true;
      if (auto hud = ProgressPorts.hud.lock()) hud->GotoAchievement();
      if (auto popups = ProgressPorts.popups.lock()) popups->DeletePrevToast();
      ShowMissionToast(type, 100);
    }
    nNowMissionCompleteValue = target;
  } else if (!CompleteSpecialMission50Flag &&
             static_cast<float>(nNowMissionCompleteValue) / static_cast<float>(target) >= 0.5f) {
    CompleteSpecialMission50Flag = true;
    ShowMissionToast(type, 50);
  }
  SpecialMissionCallback.Invoke();
}

void DataManager::ShowMissionToast(SpecialMissionType type, int32_t percent) {
  const std::string kind = data::MissionKindName(type);
  if (kind.empty()) return;
  if (auto popups = ProgressPorts.popups.lock())
    popups->CreateToast(engine::ui::Format(Text("MissionToastText_" + kind), percent));
}
