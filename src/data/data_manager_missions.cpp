// Special missions: one active at a time, progressed by battle events, with a toast at
// half way and at completion. Their claim belongs to the achievement tab.
#include "data/data_manager.h"
#include "engine/core/saturate.h"
#include "engine/ui/format.h"

using namespace DefineEnum;

namespace {

// Missions count only once the furthest wave is past this.
constexpr int32_t kMissionOpeningWave = 6;

const char* MissionToastKey(SpecialMissionType type) {
  switch (type) {
    case SpecialMissionType::TouchAttack: return "MissionToastText_TouchAttack";
    case SpecialMissionType::TouchHeal: return "MissionToastText_TouchHeal";
    case SpecialMissionType::WaveClear: return "MissionToastText_WaveClear";
    case SpecialMissionType::CharUpgrade: return "MissionToastText_CharUpgrade";
    case SpecialMissionType::Rune: return "MissionToastText_Rune";
    case SpecialMissionType::EquipMaterial: return "MissionToastText_EquipMaterial";
    case SpecialMissionType::MonsterHunt: return "MissionToastText_Monster";
    case SpecialMissionType::HeroAttack: return "MissionToastText_HeroAttack";
    case SpecialMissionType::HeroDamage: return "MissionToastText_HeroDamage";
    case SpecialMissionType::BossHunt: return "MissionToastText_BossHunt";
    case SpecialMissionType::SkillUse: return "MissionToastText_SkillUse";
    default: return nullptr;
  }
}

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
  const char* key = MissionToastKey(type);
  if (!key) return;
  if (auto popups = ProgressPorts.popups.lock()) popups->CreateToast(engine::ui::Format(Text(key), percent));
}
