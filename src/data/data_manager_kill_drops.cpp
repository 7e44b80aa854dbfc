// What a killed monster leaves besides its gold: rune stones and equipment materials.
#include <array>
#include <utility>

#include "data/combat_rules.h"
#include "data/common_header.h"
#include "data/data_manager.h"
#include "data/sound_numbers.h"
#include "engine/core/random.h"

using namespace DefineEnum;

namespace {

constexpr float kItemDropVolume = 0.6f;

// The five rune rolls, in the order they are drawn.
constexpr std::array<std::pair<RuneType, int32_t>, 5> kRuneChances{{
    {RuneType::Speed, CommonHeader::RuneSPercent},
    {RuneType::Critical, CommonHeader::RuneCPercent},
    {RuneType::Escape, CommonHeader::RuneEPercent},
    {RuneType::Attack, CommonHeader::RuneAPercent},
    {RuneType::Heal, CommonHeader::RuneHPercent},
}};

void PlayItemDrop(const DataManager& dm) {
  if (auto player = dm.BattlePorts.sound.lock())
    player->PlaySound(OrvSound::ToIndex(OrvSound::eSound::item_drop), false, kItemDropVolume, 1.f);
}

}  // namespace

bool DataManager::isCreatePossibleRune() const {
  const int64_t last = m_nLastPlayWave;
  // First wave of the furthest wave's block of ten (1, 11, 21, ...).
  const int64_t first = last - (last - 1) % 10;
  return m_nNowWave >= first && m_nNowWave <= first + 9;
}

void DataManager::CreateKillDrops(float x, float y, int32_t monsterRow, int32_t material, float dropItemPercent,
                                  int32_t groundIndex, bool boss) {
  // The material roll is drawn first, before the rune rolls, whether or not it is used.
  const int32_t itemRoll = engine::Random::Range(0, 100);
  if (isCreatePossibleRune())
    for (const auto& [rune, percent] : kRuneChances)
      if (data::RollPercent(static_cast<float>(percent))) CreateRune(x, y, 0.f, rune, 1, groundIndex, false);

  if (boss) {
    for (int32_t slot = 0; slot < static_cast<int32_t>(data::kEquipmentSlots.size()); ++slot)
      CreateItem(x, y, 0.f, monsterRow, slot, groundIndex, true);
    PlayItemDrop(*this);
    return;
  }
  // A row naming no material drops none, whatever its chance.
  const bool isMaterial = material >= 0 && material < static_cast<int32_t>(data::kEquipmentSlots.size());
  if (isMaterial && dropItemPercent > static_cast<float>(itemRoll)) {
    CreateItem(x, y, 0.f, monsterRow, material, groundIndex, false);
    PlayItemDrop(*this);
  }
}
