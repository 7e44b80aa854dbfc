// Readers of the progress tables: tips, stories, achievements, titles, special missions,
// play-time rewards and the built-in hurdle rewards.
#include <algorithm>

#include "data/tables/data_tables.h"
#include "data/tables/table_columns.h"
#include "data/tables/table_reading.h"

namespace data {

namespace {

using namespace DefineStruct;
using DefineEnum::AchievementConditionType;

constexpr size_t kTipRows = 30;                // 15 topic tips, then 15 general tips
constexpr size_t kOnlineAchievementRows = 45;  // five unlock groups of fixed rows
constexpr size_t kStoryRows = 100;             // chapters repeat these rows
constexpr int32_t kGoldTargetScale = 10000;    // GetTotalGold targets are stored in 10,000s

}  // namespace

void DataTables::ReadTipData(const ResourceLoader& load, TableLoadResult& result) {
  auto rows = ParseTableRows<FairyTip>(load, "Tip", result, ReadColumns<FairyTip>);
  if (!rows) return;
  RequireRows("Tip", rows->size(), kTipRows, "15 topic tips and 15 general tips", result);
  vFairyTipInfo.insert(vFairyTipInfo.end(), rows->begin(), rows->end());
}

void DataTables::ReadHudleData() {
  using DefineEnum::HudleRewardType;
  const HudleRewardInfo entries[] = {
      {100, HudleRewardType::Gold, 2000000},      {100, HudleRewardType::WeaponMaterial, 30},
      {100, HudleRewardType::ArmorMaterial, 30},  {100, HudleRewardType::ShieldMaterial, 30},
      {100, HudleRewardType::HelmetMaterial, 30}, {100, HudleRewardType::MagicStone, 10},
  };
  vHudleRewardInfo.insert(vHudleRewardInfo.end(), std::begin(entries), std::end(entries));
  // Consecutive entries of one wave form one reward, each with its own copy of its items.
  std::shared_ptr<HudleRewardData> group;
  for (const HudleRewardInfo& e : vHudleRewardInfo) {
    if (!group || group->nWaveIndex != e.nIndex) {
      group = std::make_shared<HudleRewardData>();
      group->nWaveIndex = e.nIndex;
      vHudleRewardData.push_back(group);
    }
    group->RewardInfo.push_back(e);
  }
}

void DataTables::ReadStoryStepData(const ResourceLoader& load, TableLoadResult& result) {
  auto rows = ParseTableRows<StoryStepData>(load, "Story", result, ReadColumns<StoryStepData>);
  if (!rows) return;
  if (std::none_of(rows->begin(), rows->end(), [](const StoryStepData& s) { return s.nScenarioIndex == 0; }))
    ReportMissing("Story", "no pages for scenario 0, which a first start plays", result);
  m_vStoryStepList.insert(m_vStoryStepList.end(), rows->begin(), rows->end());
}

void DataTables::ReadOnlineAchievementData(const ResourceLoader& load, TableLoadResult& result) {
  auto rows =
      ParseTableRows<OnlineAchievementInfo>(load, "Online_Achievement", result, ReadColumns<OnlineAchievementInfo>);
  if (!rows) return;
  RequireRows("Online_Achievement", rows->size(), kOnlineAchievementRows,
              "kills, waves, deaths, play time and upgrades unlock fixed rows 0-44", result);
  for (const OnlineAchievementInfo& a : *rows)
    vOnlineAchievementInfo.push_back(std::make_shared<OnlineAchievementInfo>(a));
}

void DataTables::ReadAchievementData(const ResourceLoader& load, TableLoadResult& result) {
  auto rows = ParseTableRows<AchievementInfo>(load, "Achievement", result, [](RowCursor& c) {
    AchievementInfo a = ReadColumns<AchievementInfo>(c);
    // Scaled in 64 bits, so every stored gold target keeps its size.
    if (a.nIndex == DefineEnum::ToInt(AchievementConditionType::GetTotalGold))
      a.nRewardConditionCountMax *= kGoldTargetScale;
    return a;
  });
  if (!rows) return;
  for (const AchievementInfo& a : *rows) {
    vAchievementInfo.push_back(std::make_shared<AchievementInfo>(a));
    // The first row of each chain opens it, as long as the chains come in order 0, 1, 2...
    if (m_vAchievementData.size() == static_cast<size_t>(a.nIndex) && a.nIndex >= 0)
      m_vAchievementData.emplace(static_cast<AchievementConditionType>(a.nIndex), std::make_shared<AchievementInfo>(a));
  }
  const size_t chains = static_cast<size_t>(DefineEnum::ToInt(AchievementConditionType::Max));
  if (m_vAchievementData.size() < chains)
    result.Add(TableSchemaNamed("Achievement").resource, "chains 0-" + std::to_string(chains - 1) +
                                                             " must each start in order; only " +
                                                             std::to_string(m_vAchievementData.size()) + " opened");
}

void DataTables::ReadAchievementTitleData(const ResourceLoader& load, TableLoadResult& result) {
  auto rows = ParseTableRows<AchievementTitleInfo>(load, "Title", result, ReadColumns<AchievementTitleInfo>);
  if (!rows) return;
  RequireRows("Title", rows->size(), 1, "the title text falls back to row 0", result);
  vAchievementTitleInfo.insert(vAchievementTitleInfo.end(), rows->begin(), rows->end());
}

void DataTables::ReadStoryData(const ResourceLoader& load, TableLoadResult& result) {
  auto rows = ParseTableRows<StoryInfo>(load, "Map_Change", result, ReadColumns<StoryInfo>);
  if (!rows) return;
  RequireRows("Map_Change", rows->size(), kStoryRows, "chapters repeat the first 100 rows", result);
  for (const StoryInfo& s : *rows) vStoryInfo.push_back(std::make_shared<StoryInfo>(s));
}

void DataTables::ReadPlayRewardData(const ResourceLoader& load, TableLoadResult& result) {
  auto rows = ParseTableRows<PlayRewardData>(load, "PlayReward", result, ReadColumns<PlayRewardData>);
  if (!rows) return;
  RequireRows("PlayReward", rows->size(), 1, "the play-time reward shows the next row", result);
  for (size_t r = 0; r < rows->size(); ++r) {
    const int32_t type = DefineEnum::ToInt((*rows)[r].eRewardType);
    if (type < DefineEnum::ToInt(DefineEnum::PlayRewardType::Gold) ||
        type > DefineEnum::ToInt(DefineEnum::PlayRewardType::BuffGameGold))
      ReportRow("PlayReward", r, "unknown eRewardType " + std::to_string(type), result);
  }
  for (const PlayRewardData& p : *rows) m_vPlayRewardData.push_back(std::make_shared<PlayRewardData>(p));
}

void DataTables::ReadSpecialMissionData(const ResourceLoader& load, TableLoadResult& result) {
  auto rows = ParseTableRows<SpecialMissionInfo>(load, "SpecialMission", result, ReadColumns<SpecialMissionInfo>);
  if (!rows) return;
  RequireRows("SpecialMission", rows->size(), 1, "the mission shown after the last is row 0", result);
  for (size_t r = 0; r < rows->size(); ++r) m_vSpecialMissionList.try_emplace(static_cast<int32_t>(r), (*rows)[r]);
}

}  // namespace data
