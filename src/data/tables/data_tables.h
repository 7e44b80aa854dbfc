#pragma once
// The read-only data tables and the containers their readers fill. The game-state object
// holds this struct (so the container names are its own), empties it with ClearTables()
// at the full reset and fills it with LocalDataRead() when the battle scene is set up.
//
// Shared records (achievement steps, stories, materials, fairies, play rewards and the
// state records the readers create) are owned here through std::shared_ptr and listed by
// every container that holds them; table rows are plain values.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "data/define_enum.h"
#include "data/define_struct.h"
#include "data/tables/table_load_result.h"
#include "data/tables/table_records.h"

namespace data {

// Rows per monster tier, and the skills and rune kinds the tables describe.
inline constexpr int32_t kMonsterRowsPerTier = 170;
inline constexpr int32_t kSkillCount = 10;
inline constexpr int32_t kRuneTypeCount = 5;
// Waves of one tier, each with its spawn rows; equipment slots and grades.
inline constexpr int32_t kWavesPerTier = 1000;
inline constexpr int32_t kEquipmentSlotCount = 4;
inline constexpr int32_t kEquipmentGradeCount = DefineEnum::ToInt(DefineEnum::EquipGradeType::Max);

struct DataTables {
  template <class T>
  using Shared = std::shared_ptr<T>;

  // 1 "Data/Hero"
  std::vector<DefineStruct::HeroStat> vHeroStat;
  // 2 "Data/Monster"; kill counts keyed by row number, all 0 after the read
  std::vector<DefineStruct::MonsterStat> vMonsterStat;
  std::map<int32_t, int32_t> m_vMonsterDeathCountData;
  // 3 "Data/Wave"
  std::vector<DefineStruct::WaveData> vWaveData;
  // 4 "Data/Tip"
  std::vector<DefineStruct::FairyTip> vFairyTipInfo;
  // 5 "Data/Hero_Upgrade"
  std::vector<DefineStruct::CharacterUpgradeGold> vCharacterUpgradeData;
  // 6 "Data/Equipment"
  std::vector<DefineStruct::EquipmentData> vEquipmentData;
  // 7 built in code
  std::vector<DefineStruct::HudleRewardInfo> vHudleRewardInfo;
  std::vector<Shared<DefineStruct::HudleRewardData>> vHudleRewardData;
  // 8 "Data/Story"
  std::vector<DefineStruct::StoryStepData> m_vStoryStepList;
  // 9 "Data/Online_Achievement"
  std::vector<Shared<DefineStruct::OnlineAchievementInfo>> vOnlineAchievementInfo;
  // 10 "Data/Achievement"; one open step (a separate copy of the chain's first row) per condition
  std::vector<Shared<DefineStruct::AchievementInfo>> vAchievementInfo;
  std::map<DefineEnum::AchievementConditionType, Shared<DefineStruct::AchievementInfo>> m_vAchievementData;
  // 11 "Data/Title"
  std::vector<DefineStruct::AchievementTitleInfo> vAchievementTitleInfo;
  // 12 "Data/Map_Change"
  std::vector<Shared<DefineStruct::StoryInfo>> vStoryInfo;
  // 13 "Data/Skill_Des"; one skill state per row
  std::vector<DefineStruct::HeroSkillInfo> vHeroSkillInfo;
  std::vector<Shared<DefineStruct::HeroSkillData>> m_vHeroSkillData;
  // 14 "Data/Skill_Upgrade"; the level of each skill's last row
  std::vector<DefineStruct::HeroSkillUpgradeInfo> vHeroSkillUpgradeInfo;
  std::array<int32_t, kSkillCount> SkillUpgradeMax{};
  // 15 "Data/Item": both lists hold the same records
  std::vector<Shared<DefineStruct::DropItemInfo>> vDropItemInfo;
  std::vector<Shared<DefineStruct::DropItemInfo>> m_vHeroItemData;
  // 16 "Data/Store_Buff"
  std::vector<DefineStruct::StoreBuffInfo> vStoreBuffInfo;
  // 17 "Data/Fairy"
  std::vector<Shared<DefineStruct::FairyInfo>> vAttackerFairyInfo;
  std::vector<Shared<DefineStruct::FairyInfo>> vHealerFairyInfo;
  // 18 "Data/PlayReward"
  std::vector<Shared<DefineStruct::PlayRewardData>> m_vPlayRewardData;
  // 19 "Data/Rune": keyed by level - 1, one dictionary per RuneType
  std::map<int32_t, DefineStruct::RuneData> m_vRuneSpeedDataList;
  std::map<int32_t, DefineStruct::RuneData> m_vRuneCriticalDataList;
  std::map<int32_t, DefineStruct::RuneData> m_vRuneEscapeDataList;
  std::map<int32_t, DefineStruct::RuneData> m_vRuneAttackDataList;
  std::map<int32_t, DefineStruct::RuneData> m_vRuneHealDataList;
  // 20 "Data/SpecialMission": keyed by row number, played in that order
  std::map<int32_t, DefineStruct::SpecialMissionInfo> m_vSpecialMissionList;
  // 21 "Data/WorldBossMonster": row k - 1 is stage k; one stage record per row
  std::vector<DefineStruct::WorldBossMonsterInfo> vWorldBossMonsterInfo;
  std::map<int32_t, Shared<DefineStruct::WorldBossStageData>> vWorldBossStageData;
  // 22 "Data/Fairy_Upgrade"; one level state per (type, skill type) group
  std::vector<DefineStruct::FairyLevelData> vFairyLevelData;
  std::vector<Shared<DefineStruct::FairyLevelInfo>> vFairyLevelInfo;

  // Reads every table in the fixed order below. Each reader appends to its containers (so
  // reading twice without ClearTables() duplicates rows); a table that cannot be read
  // whole leaves its containers untouched. The result names every table that failed and
  // why, including tables too small or with values the rules cannot use; the game must
  // not start unless it is ok().
  TableLoadResult LocalDataRead(const ResourceLoader& load);

  // The readers, in the order LocalDataRead runs them.
  void ReadHeroData(const ResourceLoader& load, TableLoadResult& result);
  void ReadMonsterData(const ResourceLoader& load, TableLoadResult& result);
  void ReadWaveData(const ResourceLoader& load, TableLoadResult& result);
  void ReadTipData(const ResourceLoader& load, TableLoadResult& result);
  void ReadCharacterUpgradeData(const ResourceLoader& load, TableLoadResult& result);
  void ReadEquipmentData(const ResourceLoader& load, TableLoadResult& result);
  void ReadHudleData();
  void ReadStoryStepData(const ResourceLoader& load, TableLoadResult& result);
  void ReadOnlineAchievementData(const ResourceLoader& load, TableLoadResult& result);
  void ReadAchievementData(const ResourceLoader& load, TableLoadResult& result);
  void ReadAchievementTitleData(const ResourceLoader& load, TableLoadResult& result);
  void ReadStoryData(const ResourceLoader& load, TableLoadResult& result);
  void ReadSkillData(const ResourceLoader& load, TableLoadResult& result);
  void ReadSkillUpgradeData(const ResourceLoader& load, TableLoadResult& result);
  void ReadDropItemData(const ResourceLoader& load, TableLoadResult& result);
  void ReadStoreBuff(const ResourceLoader& load, TableLoadResult& result);
  void ReadFairyData(const ResourceLoader& load, TableLoadResult& result);
  void ReadPlayRewardData(const ResourceLoader& load, TableLoadResult& result);
  void ReadRuneData(const ResourceLoader& load, TableLoadResult& result);
  void ReadSpecialMissionData(const ResourceLoader& load, TableLoadResult& result);
  void ReadBossMonsterData(const ResourceLoader& load, TableLoadResult& result);
  void ReadFairyLevelData(const ResourceLoader& load, TableLoadResult& result);

  // Empties every container above (the full reset's part for the tables).
  void ClearTables();

  // The level dictionary of a rune type (RuneType order); nullptr for any other value.
  const std::map<int32_t, DefineStruct::RuneData>* RuneDataList(int32_t runeType) const;
  std::map<int32_t, DefineStruct::RuneData>* RuneDataList(int32_t runeType);
};

}  // namespace data
