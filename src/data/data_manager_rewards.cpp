// Play-time rewards, hurdle rewards and the gold scale of the furthest wave.
#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/core/saturate.h"

using namespace DefineEnum;

namespace {

// The material a reward type names (0-3), or -1.
int32_t PlayRewardMaterial(PlayRewardType type) {
  const int32_t t = ToInt(type);
  const int32_t first = ToInt(PlayRewardType::EquipWeaponMaterial);
  return t >= first && t <= ToInt(PlayRewardType::EquipHelmet) ? t - first : -1;
}

// The buff a reward type grants, or Max.
StoreBuffType PlayRewardBuff(PlayRewardType type) {
  const int32_t t = ToInt(type) - ToInt(PlayRewardType::BuffAutoSkill);
  return t >= 0 && t < data::kStoreBuffCount ? static_cast<StoreBuffType>(t) : StoreBuffType::Max;
}

}  // namespace

void DataManager::PlayRewardInitialize() {
  PlayRewardAllCompleteFlag = true;
  for (size_t i = 0; i < m_vPlayRewardData.size(); ++i) {
    const auto& reward = m_vPlayRewardData[i];
    if (reward && !reward->bRewardCompleteFlag) {
      NowPlayRewardIndex = static_cast<int32_t>(i);
      PlayRewardAllCompleteFlag = false;
      return;
    }
  }
}

DefineStruct::PlayRewardData DataManager::NowPlayRewardData(int32_t offset) const {
  if (!NextPlayRewardBeFlag(offset)) return {};
  return *m_vPlayRewardData[static_cast<size_t>(int64_t{NowPlayRewardIndex} + offset)];
}

bool DataManager::NextPlayRewardBeFlag(int32_t offset) const {
  const int64_t i = int64_t{NowPlayRewardIndex} + offset;
  return i >= 0 && i < static_cast<int64_t>(m_vPlayRewardData.size()) && m_vPlayRewardData[static_cast<size_t>(i)];
}

void DataManager::GetPlayReward() {
  if (!NextPlayRewardBeFlag(0)) return;
  const DefineStruct::PlayRewardData& reward = *m_vPlayRewardData[static_cast<size_t>(NowPlayRewardIndex)];
  if (reward.bRewardCompleteFlag) return;
  const int32_t count = reward.nRewardCount;
  if (reward.eRewardType == PlayRewardType::Gold) {
    StoreAndAchievAddGold(count);
  } else if (reward.eRewardType == PlayRewardType::MagicStone) {
    AddMagicStone(count, 0);
  } else if (const int32_t material = PlayRewardMaterial(reward.eRewardType); material >= 0) {
    // Straight onto the count: no counter, refresh or save of its own.
    const auto item = GetDropItemInfo(material);
    item->nItemCount = engine::SaturateAdd32(item->nItemCount, count);
  } else if (const StoreBuffType buff = PlayRewardBuff(reward.eRewardType); buff != StoreBuffType::Max) {
    UseBuffItem(buff, count, false);
  }
  GetPlayRewardGold();
}

void DataManager::GetPlayRewardGold() {
  // Each reward is taken once: a second claim of a taken row moves nothing.
  if (!NextPlayRewardBeFlag(0)) return;
  auto& reward = *m_vPlayRewardData[static_cast<size_t>(NowPlayRewardIndex)];
  if (reward.bRewardCompleteFlag) return;
  reward.bRewardCompleteFlag = true;
  NowPlayRewardIndex = engine::SaturateAdd32(NowPlayRewardIndex, 1);
  // Play time beyond the reward's need is not carried over.
  PlayRewardTime = 0.f;
  SaveDataFile();
  PlayRewardInitialize();
  if (auto hud = ProgressPorts.hud.lock()) hud->PlayRewardNextProcess();
}

bool DataManager::HudleReward() {
  for (const auto& hurdle : vHudleRewardData) {
    if (!hurdle || hurdle->bCompleteFlag || hurdle->nWaveIndex > m_nLastPlayWave) continue;
    // A refused popup hands out nothing and leaves the hurdle due.
    const auto popups = ProgressPorts.popups.lock();
    if (!popups || !popups->OpenHudleRewardPopup(hurdle->RewardInfo)) return false;
    GrantHudleRewards(hurdle->RewardInfo);
    hurdle->bCompleteFlag = true;
    // The grant and its claim reach the save file together.
    SaveDataFile();
    return true;
  }
  return false;
}

void DataManager::GrantHudleRewards(const std::vector<DefineStruct::HudleRewardInfo>& rewards) {
  for (const DefineStruct::HudleRewardInfo& reward : rewards) {
    switch (reward.eRewardType) {
      case HudleRewardType::Gold: StoreAndAchievAddGold(reward.eRewardValue); break;
      case HudleRewardType::WeaponMaterial:
      case HudleRewardType::ArmorMaterial:
      case HudleRewardType::ShieldMaterial:
      case HudleRewardType::HelmetMaterial:
        AddDropItem(ToInt(reward.eRewardType) - ToInt(HudleRewardType::WeaponMaterial), reward.eRewardValue);
        break;
      case HudleRewardType::MagicStone: AddMagicStone(reward.eRewardValue, 0); break;
      default: break;
    }
  }
}

int32_t DataManager::GetLastWaveTotalGold() const {
  if (vMonsterStat.empty()) return 0;
  // The rows of the higher tiers carry no factor of their own; the first row's serves all.
  const float revision = vMonsterStat.front().GoldRevisionValue;
  const int32_t tableWave = data::WaveTableWave(m_nLastPlayWave);
  const int64_t rowOffset = int64_t{data::kMonsterRowsPerTier} * (int64_t{m_nTotalLevel} - 1);
  int32_t total = 0;
  for (const DefineStruct::WaveData& spawn : vWaveData) {
    if (spawn.nWave != tableWave) continue;
    const int64_t row = spawn.nMonsterIndex + rowOffset;
    // A row the monster table does not hold (yet) adds nothing.
    if (row < 0 || row >= static_cast<int64_t>(vMonsterStat.size())) continue;
    const float gold = revision * static_cast<float>(vMonsterStat[static_cast<size_t>(row)].nGoldMax);
    total = engine::SaturateAdd32(total, engine::SaturateCast<int32_t>(gold));
  }
  return total;
}

int64_t DataManager::GetStoreBuyGold() const {
  return int64_t{GetLastWaveTotalGold()} * static_cast<int32_t>(CommonHeader::StoreBuyGoldAcc);
}
