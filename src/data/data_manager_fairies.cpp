// Fairies: ownership and use, their level rows, the ability slots the battle reads, and the
// two pets shown beside the hero.
#include <algorithm>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "data/tables/table_lookup.h"
#include "engine/core/object.h"
#include "engine/core/saturate.h"
#include "engine/skeleton/skeleton_animation.h"

using namespace DefineEnum;

namespace {

using FairyList = std::vector<std::shared_ptr<DefineStruct::FairyInfo>>;

constexpr int32_t kDecoratedFairyPosition = 5;  // the sixth fairy of a kind has a decoration

// The list of a kind; null for any other value.
FairyList* FairyListOf(DataManager& dm, FairyType type) {
  if (type == FairyType::Attaker) return &dm.vAttackerFairyInfo;
  if (type == FairyType::Healer) return &dm.vHealerFairyInfo;
  return nullptr;
}

DefineStruct::FairyInfo* FairyAt(DataManager& dm, FairyType type, int32_t index) {
  FairyList* list = FairyListOf(dm, type);
  if (!list || index < 0 || static_cast<size_t>(index) >= list->size()) return nullptr;
  return (*list)[static_cast<size_t>(index)].get();
}

bool Owned(const DefineStruct::FairyInfo& fairy) {
  return fairy.ePurchaseState == FairyState::Open || fairy.ePurchaseState == FairyState::Use;
}

template <class Fn>
void ForEachLevelState(const DataManager& dm, FairyType type, int32_t key, Fn fn) {
  for (const auto& state : dm.vFairyLevelInfo)
    if (state && state->nFiaryType == type && state->nFiarySkillType == key) fn(*state);
}

const DefineStruct::FairyLevelData* FindLevelRow(const DataManager& dm, FairyType type, int32_t key, int32_t level) {
  return data::FindFirstRow(dm.vFairyLevelData, [&](const DefineStruct::FairyLevelData& row) {
    return row.nFairyType == type && row.nFairySkillType == key && row.nFairyLevel == level;
  });
}

int32_t HighestLevel(const DataManager& dm, FairyType type, int32_t key) {
  int32_t highest = 0;
  for (const auto& row : dm.vFairyLevelData)
    if (row.nFairyType == type && row.nFairySkillType == key) highest = std::max(highest, row.nFairyLevel);
  return highest;
}

// The level of the last state of the fairy (0 without one).
int32_t LastStateLevel(const DataManager& dm, FairyType type, int32_t key) {
  int32_t level = 0;
  ForEachLevelState(dm, type, key, [&](const DefineStruct::FairyLevelInfo& s) { level = s.nFairyNowLevel; });
  return level;
}

void ShowPet(DataManager& dm, FairyType type, int32_t index) {
  const auto stage = dm.UpgradePorts.fairyStage.lock();
  if (!stage) return;
  const std::string base = type == FairyType::Attaker ? "Skeleton/Fairy/AttackerPet" : "Skeleton/Fairy/HealerPet";
  if (engine::SkeletonAnimation* pet = stage->FairyAnimation(type).get()) {
    pet->SetSkeletonData(base + std::to_string(index + 1));
    pet->Initialize(true);
  }
  if (engine::GameObject* decoration = stage->FairyBackgroundEffect(type).get())
    decoration->SetActive(index == kDecoratedFairyPosition);
}

}  // namespace

void DataManager::FairyChange(FairyType type, int32_t index) {
  FairyList* list = FairyListOf(*this, type);
  // A position outside the list would leave the kind without a fairy in use.
  if (!list || !FairyAt(*this, type, index)) return;
  for (size_t i = 0; i < list->size(); ++i) {
    DefineStruct::FairyInfo* fairy = (*list)[i].get();
    if (!fairy) continue;
    if (static_cast<int32_t>(i) == index) {
      fairy->ePurchaseState = FairyState::Use;
      ShowPet(*this, fairy->nFairyType, index);
    } else if (fairy->ePurchaseState == FairyState::Use) {
      fairy->ePurchaseState = FairyState::Open;
    }
  }
  if (auto lists = Ports.listRefresher.lock())
    lists->UpgradeAllCell(type == FairyType::Attaker ? ListViewType::FairyAttacker : ListViewType::FairyHealer);
  SaveDataFile();
}

void DataManager::FairyAbilityInitialize() {
  fFairyHeal.fill(0.f);
  fFairyAttacker.fill(0.f);
  const auto stage = UpgradePorts.fairyStage.lock();

  for (const FairyType type : {FairyType::Healer, FairyType::Attaker}) {
    const bool attacker = type == FairyType::Attaker;
    auto& slots = attacker ? fFairyAttacker : fFairyHeal;
    const FairyList list = *FairyListOf(*this, type);  // FairyChange below changes states only
    for (size_t i = 0; i < list.size(); ++i) {
      const DefineStruct::FairyInfo* fairy = list[i].get();
      if (!fairy) continue;
      if (Owned(*fairy)) {
        switch (fairy->nFairySkillType) {
          case 3:
            slots[3] = 1.f;
            if (stage) attacker ? stage->AutoAttackBuff(true) : stage->AutoHealBuff(true);
            break;
          case 2: slots[2] = 1.f; break;
          case 1: slots[1] += GetFairyLevelAbility(type, fairy->nFairyIndex, 0); break;
          default: break;
        }
      }
      if (fairy->ePurchaseState == FairyState::Use) FairyChange(type, static_cast<int32_t>(i));
    }
  }
}

float DataManager::GetFairyLevelAbility(FairyType type, int32_t key, int32_t extra) const {
  int32_t target = 0;
  ForEachLevelState(*this, type, key, [&](const DefineStruct::FairyLevelInfo& s) {
    target = engine::SaturateAdd32(s.nFairyNowLevel, extra);
  });
  const auto* row = FindLevelRow(*this, type, key, target);
  return row ? static_cast<float>(row->nFairyAbility) * 0.01f : 0.f;
}

void DataManager::FairyBuy(FairyType type, int32_t index) {
  DefineStruct::FairyInfo* fairy = FairyAt(*this, type, index);
  if (!fairy) return;
  fairy->ePurchaseState = FairyState::Open;
  FairyChange(type, index);
  FairyAbilityInitialize();
  if (auto lists = Ports.listRefresher.lock()) lists->UpgradeAllCell(ListViewType::CharacterStatTab);
  SaveDataFile();
}

bool DataManager::GetFairyPossibleUpgrade(FairyType type, int32_t key) const {
  const int32_t highest = HighestLevel(*this, type, key);
  bool possible = false;
  ForEachLevelState(*this, type, key,
                    [&](const DefineStruct::FairyLevelInfo& s) { possible = possible || s.nFairyNowLevel < highest; });
  return possible;
}

int32_t DataManager::GetFairyUpgradePrice(FairyType type, int32_t key) const {
  const int32_t level = LastStateLevel(*this, type, key);
  const auto* row = FindLevelRow(*this, type, key, engine::SaturateAdd32(level, 1));
  return row ? row->nFairyPrice : 0;
}

void DataManager::LevelupFairy(FairyType type, int32_t key) {
  const int32_t highest = HighestLevel(*this, type, key);
  std::vector<std::shared_ptr<DefineStruct::FairyLevelInfo>> rising;
  for (const auto& state : vFairyLevelInfo)
    if (state && state->nFiaryType == type && state->nFiarySkillType == key && state->nFairyNowLevel < highest)
      rising.push_back(state);
  // At the highest level of its rows (or past it, from a damaged save) a fairy rises no
  // further, and nothing is recomputed or saved.
  for (const auto& state : rising) {
    state->nFairyNowLevel += 1;
    FairyAbilityInitialize();
  }
}

int32_t DataManager::GetFairyNowLevel(FairyType type, int32_t key) const {
  for (const auto& state : vFairyLevelInfo)
    if (state && state->nFiaryType == type && state->nFiarySkillType == key) return state->nFairyNowLevel;
  return 0;
}

void DataManager::PetAnimation(FairyType /*type*/, FairyAnimationType animation) {
  const char* name = nullptr;
  switch (animation) {
    case FairyAnimationType::Running: name = "running"; break;
    case FairyAnimationType::Wait: name = "waiting"; break;
    case FairyAnimationType::Dead: name = "dead"; break;
    default: return;
  }
  const auto stage = UpgradePorts.fairyStage.lock();
  if (!stage) return;
  for (const FairyType pet : {FairyType::Attaker, FairyType::Healer}) {
    if (engine::SkeletonAnimation* anim = stage->FairyAnimation(pet).get()) {
      anim->SetAnimation(0, name, true);
      anim->timeScale = 1.f;
    }
  }
}
