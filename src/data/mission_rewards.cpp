#include "data/mission_rewards.h"

#include <array>

#include "data/data_manager.h"

using namespace DefineEnum;

namespace data {

namespace {

constexpr std::array<const char*, 16> kMissionRewardSprites = {
    "ui_12",      "ui_14",      "equipment_ui_11", "equipment_ui_12", "equipment_ui_13", "equipment_ui_14",
    "ui_store_3", "ui_store_4", "ui_store_5",      "ui_store_6",      "ui_store_7",      "ui_runic_1",
    "ui_runic_5", "ui_runic_2", "ui_runic_3",      "ui_runic_4"};

}  // namespace

std::string MissionKindName(SpecialMissionType type) {
  switch (type) {
    case SpecialMissionType::TouchAttack: return "TouchAttack";
    case SpecialMissionType::TouchHeal: return "TouchHeal";
    case SpecialMissionType::WaveClear: return "WaveClear";
    case SpecialMissionType::CharUpgrade: return "CharUpgrade";
    case SpecialMissionType::Rune: return "Rune";
    case SpecialMissionType::EquipMaterial: return "EquipMaterial";
    case SpecialMissionType::MonsterHunt: return "Monster";
    case SpecialMissionType::HeroAttack: return "HeroAttack";
    case SpecialMissionType::HeroDamage: return "HeroDamage";
    case SpecialMissionType::BossHunt: return "BossHunt";
    case SpecialMissionType::SkillUse: return "SkillUse";
    default: return "";
  }
}

std::string MissionRewardIcon(int32_t type) {
  return type >= 0 && static_cast<size_t>(type) < kMissionRewardSprites.size()
             ? kMissionRewardSprites[static_cast<size_t>(type)]
             : "";
}

bool GrantMissionReward(DataManager& dm, SpecialMissionRewardType type, int32_t value) {
  using R = SpecialMissionRewardType;
  switch (type) {
    case R::Gold: dm.StoreAndAchievAddGold(value); return true;
    case R::MagicStone: dm.AddMagicStone(value, 0); return true;
    case R::EquipWeaponMaterial:
    case R::EquipArmorMaterial:
    case R::EquipShieldMaterial:
    case R::EquipHelmetMaterial: dm.AddDropItem(ToInt(type) - ToInt(R::EquipWeaponMaterial), value); return true;
    case R::BuffAutoSkill:
    case R::BuffAutoSwordAttack:
    case R::BuffAutoHeal:
    case R::BuffGameSpeed2X:
    case R::BuffGold2X:
      dm.UseBuffItem(static_cast<StoreBuffType>(ToInt(type) - ToInt(R::BuffAutoSkill)), value, false);
      return true;
    case R::RuneS: dm.AddRune(RuneType::Speed, value); return true;
    case R::RuneC: dm.AddRune(RuneType::Critical, value); return true;
    case R::RuneE: dm.AddRune(RuneType::Escape, value); return true;
    case R::RuneA: dm.AddRune(RuneType::Attack, value); return true;
    case R::RuneH: dm.AddRune(RuneType::Heal, value); return true;
  }
  return false;
}

}  // namespace data
