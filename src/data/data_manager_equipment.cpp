// Equipment: the held item of each slot, its chain in the Equipment table, its picture on
// the hero, and the crafting materials that move a slot up its chain.
#include <algorithm>
#include <cmath>
#include <vector>

#include "data/data_manager.h"
#include "data/ledger_log.h"
#include "data/tables/table_lookup.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"

using namespace DefineEnum;

namespace {

const DefineStruct::EquipmentData* FindEquipRow(const DataManager& dm, EquipmentType type, int32_t item) {
  return data::FindFirstRow(dm.vEquipmentData, [&](const DefineStruct::EquipmentData& row) {
    return row.nType == ToInt(type) && row.nTypeIndex == item;
  });
}

int32_t HeldItem(const DataManager& dm, EquipmentType type) {
  const auto it = dm.m_vEquipStorage.find(type);
  return it == dm.m_vEquipStorage.end() ? 0 : it->second;
}

// Items 0-9 look alike (group 1), 10-19 (group 2), and so on.
int32_t LookGroup(int32_t item) {
  return engine::SaturateCast<int32_t>(std::ceil((static_cast<float>(item) + 1.f) / 10.f));
}

// The held item's row when a next item follows it in the chain; null when the held item is
// the last of its chain or is not in the table at all (then no step lands on a real item).
const DefineStruct::EquipmentData* HeldRowWithNext(const DataManager& dm, EquipmentType type) {
  const int32_t held = HeldItem(dm, type);
  const DefineStruct::EquipmentData* row = FindEquipRow(dm, type, held);
  if (!row || held == INT32_MAX || !FindEquipRow(dm, type, held + 1)) return nullptr;
  return row;
}

bool MaterialCovers(const DataManager& dm, EquipmentType type, const DefineStruct::EquipmentData& row) {
  const int32_t held = dm.GetDroptItemCount(ToInt(type));
  return held >= 0 && held >= row.nMaterialNeedCount;
}

}  // namespace

DefineStruct::EquipmentData DataManager::GetEquipToIndex(EquipmentType type) const {
  return GetEquipLocalData(type, HeldItem(*this, type));
}

DefineStruct::EquipmentData DataManager::GetEquipLocalData(EquipmentType type, int32_t item) const {
  const auto* row = FindEquipRow(*this, type, item);
  return row ? *row : DefineStruct::EquipmentData{};
}

int32_t DataManager::GetEquipDataCount(EquipmentType type) const {
  int32_t count = 0;
  for (const auto& row : vEquipmentData)
    if (row.nType == ToInt(type)) ++count;
  return count;
}

std::string DataManager::GetEquipDataSpriteName(EquipmentType type, int32_t item) const {
  const auto* row = FindEquipRow(*this, type, item);
  return row ? row->nImageIndex : std::string();
}

int32_t DataManager::GetEquipLocalDataToGade(EquipmentType type, int32_t grade) const {
  std::vector<int32_t> items;
  for (const auto& row : vEquipmentData)
    if (row.nType == ToInt(type) && row.nGrade == grade) items.push_back(row.nTypeIndex);
  if (items.empty()) return -1;
  return items[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
}

bool DataManager::isEquipUpgradePossible() const {
  for (const EquipmentType slot : data::kEquipmentSlots) {
    const auto* row = HeldRowWithNext(*this, slot);
    if (row && MaterialCovers(*this, slot, *row)) return true;
  }
  return false;
}

namespace {

void ApplyEquipPicture(const DataManager& dm, EquipmentType type) {
  const auto pictures = dm.UpgradePorts.equipmentPictures.lock();
  if (!pictures) return;
  const int32_t held = HeldItem(dm, type);
  pictures->EquipmentChangeEx(type, dm.GetEquipDataSpriteName(type, held), LookGroup(held), 1.f, 0.f, 0.f, 0.f, 0.f);
}

}  // namespace

void DataManager::EquipmentInitialize() {
  for (const EquipmentType slot : data::kEquipmentSlots) ApplyEquipPicture(*this, slot);
}

bool DataManager::SetEquip(EquipmentType type, int32_t item) {
  if (!FindEquipRow(*this, type, item)) return false;
  m_vEquipStorage[type] = item;
  ApplyEquipPicture(*this, type);
  return true;
}

bool DataManager::UpgradeEquip(EquipmentType type) {
  if (!HeldRowWithNext(*this, type)) return false;
  m_vEquipStorage[type] = HeldItem(*this, type) + 1;
  ApplyEquipPicture(*this, type);
  FairyTipTimeReset(FairyTipType::Equipment);
  // The material was saved as spent just before; keep the item that it paid for with it.
  SaveDataFile();
  return true;
}

int32_t DataManager::GetHighEquipmentLevel() const {
  int32_t high = 0;
  for (const EquipmentType slot : data::kEquipmentSlots) high = std::max(high, HeldItem(*this, slot));
  return high;
}

void DataManager::EquipmentAutoUpgrade() {
  for (const EquipmentType slot : data::kEquipmentSlots) {
    const auto* row = HeldRowWithNext(*this, slot);
    if (!row || !MaterialCovers(*this, slot, *row)) continue;
    if (!UseItem(ToInt(slot), row->nMaterialNeedCount)) continue;
    UpgradeEquip(slot);
    UpAddAchievementCount(AchievementConditionType::BuyEquipment);
    if (auto lists = Ports.listRefresher.lock()) lists->UpgradeAllCell(ListViewType::EquipmentAll);
    GameHeroDataInit(true);
  }
}

namespace {

bool ValidMaterial(const DataManager& dm, int32_t material) {
  return material >= 0 && static_cast<size_t>(material) < dm.vDropItemInfo.size() &&
         static_cast<size_t>(material) < dm.m_vHeroItemData.size() && dm.m_vHeroItemData[material];
}

}  // namespace

std::shared_ptr<DefineStruct::DropItemInfo> DataManager::GetDropItemInfo(int32_t material) const {
  if (!ValidMaterial(*this, material)) return std::make_shared<DefineStruct::DropItemInfo>();
  return vDropItemInfo[static_cast<size_t>(material)];
}

namespace {

// Counts the pick-up and adds to the held count.
void CreditMaterial(DataManager& dm, int32_t material, int32_t count) {
  dm.UpAddAchievementCount(AchievementConditionType::GetItem);
  auto& held = dm.m_vHeroItemData[static_cast<size_t>(material)]->nItemCount;
  held = engine::SaturateAdd32(held, count);
}

// The material rows, the equipment new-mark and the save follow every change of a count.
void AfterMaterialChange(DataManager& dm) {
  if (auto lists = dm.Ports.listRefresher.lock()) lists->UpgradeAllCell(ListViewType::EquipmentItemRefresh);
  dm.SetNewButtonActive(GameNewButtonUIType::EQUIPMENT, dm.isEquipUpgradePossible());
  dm.SaveDataFile();
}

}  // namespace

int32_t DataManager::GetDropItem(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= vMonsterStat.size()) return 0;
  const DefineStruct::MonsterStat& row = vMonsterStat[static_cast<size_t>(index)];
  // A row without a material drop names an index past the materials.
  if (!ValidMaterial(*this, row.nDropItemIndex) || row.nDropItemCount < 0) return 0;
  CreditMaterial(*this, row.nDropItemIndex, row.nDropItemCount);
  data::ledger::MaterialCredited(row.nDropItemIndex, row.nDropItemCount);
  AfterMaterialChange(*this);
  AddSpecialMissionValue(SpecialMissionType::EquipMaterial, row.nDropItemCount);
  return row.nDropItemCount;
}

void DataManager::AddDropItem(int32_t material, int32_t count) {
  if (!ValidMaterial(*this, material) || count < 0) return;
  CreditMaterial(*this, material, count);
  AfterMaterialChange(*this);
}

int32_t DataManager::GetDroptItemCount(int32_t material) const {
  if (material < 0 || static_cast<size_t>(material) >= m_vHeroItemData.size() || !m_vHeroItemData[material]) return -1;
  return m_vHeroItemData[static_cast<size_t>(material)]->nItemCount;
}

bool DataManager::UseItem(int32_t material, int32_t count) {
  if (!ValidMaterial(*this, material) || count < 0) return false;
  auto& held = m_vHeroItemData[static_cast<size_t>(material)]->nItemCount;
  if (count > held) return false;
  held -= count;
  data::ledger::MaterialSpent(material, count);
  AfterMaterialChange(*this);
  return true;
}
