// Stand-ins for the story, achievement, play-reward, buff and hurdle-reward rules that the
// battle scene calls. They change nothing but the kill counter; remove this file when those
// rules land.
#include "data/data_manager.h"
#include "engine/core/saturate.h"

using namespace DefineEnum;

void DataManager::SetStoryGoldBonus() {}

void DataManager::AchievementInitialize() {}

void DataManager::Storyinitialize() {}

void DataManager::PlayRewardInitialize() {}

void DataManager::BuffItemActiveInitialize() {}

int32_t DataManager::GetStoryMissionPercent(int32_t /*story*/) const { return 0; }

int32_t DataManager::GetShowStoryFlag() { return -1; }

bool DataManager::HudleReward() { return false; }

void DataManager::AddMonsterKill(int32_t index) {
  if (eGameMode == GameMode::Boss) return;
  const int64_t row = static_cast<int64_t>(index) - static_cast<int64_t>(m_nTotalLevel - 1) * data::kMonsterRowsPerTier;
  if (row < 0 || row >= data::kMonsterRowsPerTier) return;
  int32_t& kills = m_vMonsterDeathCountData[static_cast<int32_t>(row)];
  kills = engine::SaturateAdd32(kills, 1);
}
