// Achievement chains: counting events into the open step of each chain, claiming steps,
// moving chains on, refreshing them after a load, titles and the banner.
#include "data/data_manager.h"
#include "data/ledger_log.h"
#include "data/sound_numbers.h"
#include "engine/core/saturate.h"

using namespace DefineEnum;

namespace {

constexpr float kAchievementSoundVolume = 0.6f;
constexpr float kAchievementStreamGap = 0.1f;

constexpr int32_t kConditionCount = ToInt(AchievementConditionType::Max);

// The online rows each counted condition unlocks: first row and end row.
struct OnlineRows {
  AchievementConditionType condition;
  int32_t first;
  int32_t end;
};
constexpr OnlineRows kOnlineRows[] = {
    {AchievementConditionType::MonsterKill, 0, 10},   {AchievementConditionType::WaveClear, 10, 20},
    {AchievementConditionType::Death, 20, 25},        {AchievementConditionType::TotalPlayTime, 25, 35},
    {AchievementConditionType::BuyEquipment, 35, 45},
};

}  // namespace

std::string DataManager::Text(const std::string& key) const {
  const auto texts = ProgressPorts.texts.lock();
  return texts ? texts->GetText(key) : std::string();
}

DefineStruct::AchievementInfo* DataManager::AchievementSlot(AchievementConditionType type) const {
  const auto it = m_vAchievementData.find(type);
  return it == m_vAchievementData.end() ? nullptr : it->second.get();
}

int64_t DataManager::GetAchievementNowCount(AchievementConditionType type) const {
  switch (type) {
    case AchievementConditionType::AchievementClear: return m_nAchievementCompleteCount;
    case AchievementConditionType::MonsterKill: return m_nMonsterKillCount;
    case AchievementConditionType::CharacterUpgrade: return m_nCharacterUpgradeCount;
    case AchievementConditionType::WaveClear: return int64_t{m_nLastPlayWave} - 1;
    case AchievementConditionType::SkillUse: return m_nSkillUseCount;
    case AchievementConditionType::SkillUpgrade: return m_nSkillUpgradeCount;
    case AchievementConditionType::GetTreasureBox: return m_nTreasureBoxGetCount;
    case AchievementConditionType::TouchHeal: return m_nTouchHealCount;
    case AchievementConditionType::DeathAfterLive: return m_nDeathAfterLiveCount;
    case AchievementConditionType::Death: return m_nDeathCount;
    case AchievementConditionType::TotalPlayTime: return engine::SaturateCast<int32_t>(TotalPlayTime);
    case AchievementConditionType::GetTotalGold: return m_nAccGold;
    case AchievementConditionType::GetItem: return m_nGetItemCount;
    case AchievementConditionType::BuyEquipment: return m_nEquipmentUpgradeCount;
    case AchievementConditionType::BuyMagicStone: return m_nAccMagicStone;
    case AchievementConditionType::WatchAD: return m_nWatchAdCount;
    default: return 0;
  }
}

void DataManager::UpAddAchievementCount(AchievementConditionType type) {
  int32_t* counter = nullptr;
  switch (type) {
    case AchievementConditionType::AchievementClear: counter = &m_nAchievementCompleteCount; break;
    case AchievementConditionType::MonsterKill:
      AddSpecialMissionValue(SpecialMissionType::MonsterHunt, 1);
      counter = &m_nMonsterKillCount;
      break;
    case AchievementConditionType::CharacterUpgrade: counter = &m_nCharacterUpgradeCount; break;
    case AchievementConditionType::SkillUse:
      AddSpecialMissionValue(SpecialMissionType::SkillUse, 1);
      counter = &m_nSkillUseCount;
      break;
    case AchievementConditionType::SkillUpgrade: counter = &m_nSkillUpgradeCount; break;
    case AchievementConditionType::GetTreasureBox: counter = &m_nTreasureBoxGetCount; break;
    case AchievementConditionType::TouchHeal: counter = &m_nTouchHealCount; break;
    case AchievementConditionType::DeathAfterLive: counter = &m_nDeathAfterLiveCount; break;
    case AchievementConditionType::Death: counter = &m_nDeathCount; break;
    case AchievementConditionType::GetItem: counter = &m_nGetItemCount; break;
    case AchievementConditionType::BuyEquipment: counter = &m_nEquipmentUpgradeCount; break;
    case AchievementConditionType::WatchAD: counter = &m_nWatchAdCount; break;
    default: break;  // the other conditions read running totals
  }
  if (counter) *counter = engine::SaturateAdd32(*counter, 1);
  // Gold-sized totals stay 64-bit here: a 32-bit memo would wrap past 2,147,483,647.
  const int64_t recorded = GetAchievementNowCount(type);
  for (const OnlineRows& rows : kOnlineRows)
    if (rows.condition == type) OnlineAchievementCheck(rows.first, rows.end, engine::SaturateNarrow<int32_t>(recorded));

  if (DefineStruct::AchievementInfo* slot = AchievementSlot(type);
      slot && slot->nRewardConditionCount < slot->nRewardConditionCountMax) {
    slot->nRewardConditionCount = recorded;
    // Only a count landing exactly on the target announces it.
    if (slot->nRewardConditionCount == slot->nRewardConditionCountMax) {
      SetNewButtonActive(GameNewButtonUIType::ACHIEVEMENT, true);
      StartAchievementPop("\"" + Text(slot->strName) + "\" " + Text("Common_Complete"));
    }
  }
  if (auto rows = ProgressPorts.achievementRows.lock())
    rows->UpgradeAllCellAchievement(ListViewType::AchievementSolo, ToInt(type));
}

bool DataManager::GetAchievementCompleteFlag(AchievementConditionType type) const {
  const DefineStruct::AchievementInfo* slot = AchievementSlot(type);
  return slot && slot->bCompleteFlag;
}

bool DataManager::isClaimableAchievement(AchievementConditionType type) const {
  const DefineStruct::AchievementInfo* slot = AchievementSlot(type);
  return slot && !slot->bCompleteFlag && GetAchievementNowCount(type) >= slot->nRewardConditionCountMax;
}

bool DataManager::isCompleteAchievement() const {
  for (int32_t c = 0; c < kConditionCount; ++c)
    if (isClaimableAchievement(static_cast<AchievementConditionType>(c))) return true;
  return false;
}

bool DataManager::GetIsPossibleAchievementReward() const {
  for (int32_t key = 0; key < static_cast<int32_t>(m_vAchievementData.size()); ++key) {
    const DefineStruct::AchievementInfo* slot = AchievementSlot(static_cast<AchievementConditionType>(key));
    if (slot && !slot->bCompleteFlag && slot->nRewardConditionCount >= slot->nRewardConditionCountMax) return true;
  }
  return GetPossibleSpecialMission() && nNowMissionCompleteValue >= GetNowSpecialMissionData().nMissionCompleteValue;
}

void DataManager::GetAchievementReward(AchievementConditionType type) {
  // A step whose count has not reached its target pays nothing.
  if (!isClaimableAchievement(type)) return;
  const DefineStruct::AchievementInfo* slot = AchievementSlot(type);
  // Gold is streamed by the row before this call; stones are credited here.
  if (slot->eRewardType == AchievementRewardType::MAGICSTONE) AddMagicStone(slot->nRewardCount, 0);
  FinishAchievementClaim(type);
  SaveDataFile();
}

int32_t DataManager::GetAchievementReward(engine::GameObject* parentObject, bool flyFlag) {
  for (int32_t c = 0; c < kConditionCount; ++c) {
    const auto type = static_cast<AchievementConditionType>(c);
    if (!isClaimableAchievement(type)) continue;
    const DefineStruct::AchievementInfo* slot = AchievementSlot(type);
    const AchievementRewardType rewardType = slot->eRewardType;
    const int32_t count = slot->nRewardCount;
    FinishAchievementClaim(type);
    if (rewardType != AchievementRewardType::MAGICSTONE) return count;
    if (flyFlag) {
      AchievementCreateMagicStone(count, parentObject);
    } else {
      AddMagicStone(count, 0);
      data::ledger::StoneGranted(count);
    }
    return 0;
  }
  return 0;
}

void DataManager::GetCompleteAchievement(engine::GameObject* parentObject, bool flyFlag) {
  int64_t gold = 0;
  // Each claim moves its chain on, so a count past several targets claims them all.
  while (isCompleteAchievement()) gold = engine::SaturateAdd(gold, GetAchievementReward(parentObject, flyFlag));
  if (gold > 0) {
    if (flyFlag) {
      AchievementCreateCoin(engine::SaturateNarrow<int32_t>(gold), parentObject);
    } else {
      StoreAndAchievAddGold(gold);
      data::ledger::GoldGranted(gold);
    }
  }
  SaveDataFile();
}

void DataManager::FinishAchievementClaim(AchievementConditionType type) {
  SetNextAchievement(type);
  FairyTipTimeReset(FairyTipType::Achievement);
  SetNewButtonActive(GameNewButtonUIType::ACHIEVEMENT, GetIsPossibleAchievementReward());
}

void DataManager::AchievementCreateCoin(int32_t gold, engine::GameObject* parentObject) {
  StartCoroutine(TimeGapCreateCoin(kAchievementStreamGap, gold, parentObject, CoinGetType::Achievement),
                 "TimeGapCreateCoin");
}

void DataManager::AchievementCreateMagicStone(int32_t magicStone, engine::GameObject* parentObject) {
  CreateCoin(magicStone, parentObject, CoinGetType::MagicStone);
}

void DataManager::SetNextAchievement(AchievementConditionType type) {
  const auto it = m_vAchievementData.find(type);
  if (it == m_vAchievementData.end() || !it->second) return;
  const DefineStruct::AchievementInfo& slot = *it->second;
  for (const auto& row : vAchievementInfo) {
    if (!row || row->nIndex != slot.nIndex || int64_t{row->nOrder} != int64_t{slot.nOrder} + 1) continue;
    // A copy: the slot's counts and flags change and are saved, the table row stays as read.
    it->second = std::make_shared<DefineStruct::AchievementInfo>(*row);
    UpAddAchievementCount(AchievementConditionType::AchievementClear);
    AchievementTitleCallback.Invoke();
    return;
  }
  it->second->bCompleteFlag = true;
}

void DataManager::AchievementInitialize() {
  for (int32_t key = 0; key < static_cast<int32_t>(m_vAchievementData.size()); ++key) {
    const auto it = m_vAchievementData.find(static_cast<AchievementConditionType>(key));
    if (it == m_vAchievementData.end() || !it->second || it->second->bCompleteFlag) continue;
    const DefineStruct::AchievementInfo& slot = *it->second;
    std::shared_ptr<DefineStruct::AchievementInfo> refreshed;
    for (const auto& row : vAchievementInfo)
      if (row && row->nIndex == slot.nIndex && row->nOrder == slot.nOrder)
        refreshed = std::make_shared<DefineStruct::AchievementInfo>(*row);  // the last such row wins
    if (!refreshed) continue;
    // The table gives texts, reward and target; the count recorded before the save stays,
    // so a step reached before the reload still shows as claimable.
    refreshed->nRewardConditionCount = slot.nRewardConditionCount;
    it->second = std::move(refreshed);
  }
}

DefineStruct::AchievementTitleInfo DataManager::GetAchievementTitle() const {
  size_t next = 0;
  for (size_t i = 0; i < vAchievementTitleInfo.size(); ++i)
    if (vAchievementTitleInfo[i].nNeedAchievementCount <= m_nAchievementCompleteCount) next = i + 1;
  // Past the last title there is none left to work toward.
  return next < vAchievementTitleInfo.size() ? vAchievementTitleInfo[next] : DefineStruct::AchievementTitleInfo{};
}

std::string DataManager::GetAchievementTitleString() const {
  size_t last = 0;
  for (size_t i = 0; i < vAchievementTitleInfo.size(); ++i)
    if (vAchievementTitleInfo[i].nNeedAchievementCount < m_nAchievementCompleteCount) last = i;
  if (vAchievementTitleInfo.empty()) return {};
  return vAchievementTitleInfo[last == 0 ? 0 : last - 1].strText;
}

void DataManager::StartAchievementPop(const std::string& text) {
  // Dropped, not queued, while another banner shows.
  if (AchievementPopFlag) return;
  if (auto hud = ProgressPorts.hud.lock()) hud->StartAchievementPop(text);
  if (auto sound = BattlePorts.sound.lock())
    sound->PlaySound(OrvSound::ToIndex(OrvSound::eSound::achievement_complete), false, kAchievementSoundVolume, 1.f);
}
