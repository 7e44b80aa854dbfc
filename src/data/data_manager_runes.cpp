// Runes: five kinds with a level and a stock of stones, the level-up from stock, and the
// game's weighted lottery.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>

#include "data/data_manager.h"
#include "data/ledger_log.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"

using namespace DefineEnum;

namespace {

DefineStruct::RuneInfo* RuneState(const DataManager& dm, RuneType type) {
  const auto it = dm.m_vRuneInfoList.find(type);
  return it == dm.m_vRuneInfoList.end() ? nullptr : it->second.get();
}

}  // namespace

DefineStruct::RuneData DataManager::GetRuneData(RuneType type, int32_t level) const {
  const auto* rows = RuneDataList(ToInt(type));
  if (!rows) return {};
  // Past the kind's last row (one level ahead at the last level, a damaged save) the kind's
  // own nearest lower row answers, never another kind's.
  const auto above = rows->upper_bound(level);
  if (above == rows->begin()) return {};
  return std::prev(above)->second;
}

bool DataManager::isCompleteRuneLevelUp(RuneType type) const {
  const auto* rows = RuneDataList(ToInt(type));
  const DefineStruct::RuneInfo* rune = RuneState(*this, type);
  if (!rows || !rune) return false;
  return static_cast<int64_t>(rune->nRuneLevel) + 1 >= static_cast<int64_t>(rows->size());
}

bool DataManager::isPossibleRuneLevelup(RuneType type) const {
  const auto* rows = RuneDataList(ToInt(type));
  const DefineStruct::RuneInfo* rune = RuneState(*this, type);
  if (!rows || !rune || isCompleteRuneLevelUp(type)) return false;
  const auto row = rows->find(rune->nRuneLevel);
  return row != rows->end() && row->second.nCost >= 0 && rune->nRuneValue >= row->second.nCost;
}

void DataManager::RuneLevelup(RuneType type) {
  if (!isPossibleRuneLevelup(type)) return;
  DefineStruct::RuneInfo* rune = RuneState(*this, type);
  rune->nRuneValue -= RuneDataList(ToInt(type))->at(rune->nRuneLevel).nCost;
  rune->nRuneLevel += 1;
  SaveDataFile();
  GameHeroDataInit(true);
}

void DataManager::AddRune(RuneType type, int32_t count) {
  DefineStruct::RuneInfo* rune = RuneState(*this, type);
  if (!rune || count < 0) return;
  AddSpecialMissionValue(SpecialMissionType::Rune, count);
  rune->nRuneValue = engine::SaturateAdd32(rune->nRuneValue, count);
  data::ledger::RuneCredited(type, count);
  if (auto lists = Ports.listRefresher.lock()) lists->UpgradeAllCell(ListViewType::CharacterStatTab);
}

int32_t DataManager::GetLottery(std::span<const int32_t> per) const {
  int64_t sum = 0;
  for (const int32_t weight : per) sum += std::max(weight, 0);
  if (sum <= 0) return 0;
  const int64_t drawn =
      engine::Random::Range(0, static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max())));
  int64_t running = 0;
  for (size_t i = 0; i < per.size(); ++i) {
    running += std::max(per[i], 0);
    if (drawn < running) return static_cast<int32_t>(i);
  }
  return 0;
}
