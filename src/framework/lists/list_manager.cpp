#include "framework/lists/list_manager.h"

#include <optional>

#include "data/data_manager.h"
#include "engine/core/object.h"
#include "framework/util/existing_data_manager.h"

using DefineEnum::ActiveTabType;
using DefineEnum::ListViewType;

namespace {

bool IsAchievementKind(ListViewType type) {
  return type == ListViewType::AchievementRefresh || type == ListViewType::AchievementSolo;
}

bool IsFairyKind(ListViewType type) { return type == ListViewType::FairyAttacker || type == ListViewType::FairyHealer; }

struct TabRefresh {
  ActiveTabType tab;
  int32_t refreshType;
};

// The tab that must be shown for a hero, skill or equipment kind, and the refresh type
// its rows receive; none for the other kinds.
std::optional<TabRefresh> TabRefreshOf(ListViewType type) {
  switch (type) {
    case ListViewType::CharacterStatTab: return TabRefresh{ActiveTabType::Character, 1};
    case ListViewType::CharacterStatTabGoldCheck: return TabRefresh{ActiveTabType::Character, 0};
    case ListViewType::SkillGoldCheck: return TabRefresh{ActiveTabType::Skill, 0};
    case ListViewType::SkillUnlockCheck: return TabRefresh{ActiveTabType::Skill, 1};
    case ListViewType::EquipmentAll: return TabRefresh{ActiveTabType::Equipment, 0};
    case ListViewType::EquipmentItemRefresh: return TabRefresh{ActiveTabType::Equipment, 1};
    default: return std::nullopt;
  }
}

void FairyCellUpdate(const engine::Handle<engine::GameObject>& row) {
  if (engine::GameObject* obj = row.get())
    if (IFairyCell* cell = obj->GetComponent<IFairyCell>()) cell->CellUpdate();
}

template <class Map>
typename Map::mapped_type Lookup(const Map& m, ListViewType type) {
  const auto it = m.find(type);
  return it == m.end() ? nullptr : it->second;
}

}  // namespace

const std::shared_ptr<ListManager>& ListManager::GetInstance() {
  static const std::shared_ptr<ListManager> pInstance = [] {
    std::shared_ptr<ListManager> made(new ListManager());
    made->Take(framework::ExistingDataManager());
    return made;
  }();
  return pInstance;
}

ListManager::ListManager() = default;

DataManager* ListManager::GameState() {
  if (DataManager* dm = DM.get()) return dm;
  return Take(DataManager::instance());
}

DataManager* ListManager::Take(DataManager* dm) {
  DM = engine::MakeHandle(dm);
  if (dm) dm->Ports.listRefresher = weak_from_this();
  return dm;
}

void ListManager::addList(ListViewType type, std::shared_ptr<const RowList> list) {
  dictionary[type] = std::move(list);
}

void ListManager::addList(ListViewType type, std::shared_ptr<const AchievementList> list) {
  AchieveDictionary[type] = std::move(list);
}

void ListManager::deleteList(ListViewType type) {
  if (IsAchievementKind(type)) AchieveDictionary.erase(type);
  else dictionary.erase(type);
}

void ListManager::ClearList() {
  dictionary.clear();
  AchieveDictionary.clear();
}

std::shared_ptr<const ListManager::RowList> ListManager::FindList(ListViewType type) const {
  return Lookup(dictionary, type);
}

std::shared_ptr<const ListManager::AchievementList> ListManager::FindAchievementList(ListViewType type) const {
  return Lookup(AchieveDictionary, type);
}

void ListManager::UpgradeAllCell(ListViewType type) {
  // Held locally: a row's refresh may register a new list under the same kind.
  const std::shared_ptr<const RowList> rows = FindList(type);
  if (!rows) return;
  if (IsFairyKind(type)) {
    for (const auto& row : *rows) FairyCellUpdate(row);
    return;
  }
  const std::optional<TabRefresh> refresh = TabRefreshOf(type);
  if (!refresh) return;
  const DataManager* dm = GameState();
  if (!dm || dm->m_eActiveTabType != refresh->tab) return;
  for (const auto& row : *rows)
    if (engine::GameObject* obj = row.get())
      if (CellBase* cell = obj->GetComponent<CellBase>()) cell->UpdateData(refresh->refreshType);
}

void ListManager::UpgradeAllCellAchievement(ListViewType type, int32_t condition) {
  const std::shared_ptr<const AchievementList> rows = FindAchievementList(type);
  if (!rows) return;
  if (type == ListViewType::AchievementSolo) {
    if (condition < 0 || static_cast<size_t>(condition) >= rows->size()) return;
    if (AchievementCellBase* cell = (*rows)[static_cast<size_t>(condition)].get()) cell->m_bRefreshFlag = true;
  } else if (type == ListViewType::AchievementRefresh) {
    for (const auto& row : *rows)
      if (AchievementCellBase* cell = row.get()) cell->m_bRefreshFlag = true;
  }
}

void ListManager::UpdateCell(ListViewType type, int32_t index) {
  if (!IsFairyKind(type)) return;
  const std::shared_ptr<const RowList> rows = FindList(type);
  if (!rows || index < 0 || static_cast<size_t>(index) >= rows->size()) return;
  FairyCellUpdate((*rows)[static_cast<size_t>(index)]);
}
