// Levelling the hero's stats and rebuilding its stat record from levels, runes and gear.
#include "data/common_header.h"
#include "data/data_manager.h"
#include "data/orv_status.h"
#include "engine/core/saturate.h"

using namespace DefineEnum;

namespace {

// Items from this number on make their slot glow on the hero.
constexpr int32_t kGlowingItemNumber = 170;

constexpr std::array<EquipmentType, 4> kGlowOrder{EquipmentType::Weapon, EquipmentType::Armor, EquipmentType::Helmet,
                                                  EquipmentType::Shield};

// The fairy tip whose timer a level-up of the stat restarts.
FairyTipType TipOfStat(HeroStatType type) {
  switch (type) {
    case HeroStatType::Att: return FairyTipType::AttackLevelUp;
    case HeroStatType::SwordAtt: return FairyTipType::FairyAttackerLevelUp;
    case HeroStatType::Hp: return FairyTipType::HpLevelUp;
    case HeroStatType::Def: return FairyTipType::DefLevelUp;
    case HeroStatType::CtPower: return FairyTipType::DexLevelUp;
    default: return FairyTipType::FairyHealerLevelUp;
  }
}

bool Dying(const OrvStatus& stat) {
  return stat.CharacterState() == CharacterState::DIE || stat.CharacterState() == CharacterState::DYING;
}

// value + trunc(bonus x value), the addition in 64 bits.
int64_t WithBonus(int64_t value, float bonus) {
  return engine::SaturateAdd(value, engine::SaturateCast<int64_t>(bonus * static_cast<float>(value)));
}

}  // namespace

int32_t DataManager::CharacterStatLevelUp(HeroStatType type) {
  int32_t* level = HeroStatLevel(type);
  if (!level) return 0;
  UseGold(GetHeroStatToUpgradeCostData(type, 0));
  AddSpecialMissionValue(SpecialMissionType::CharUpgrade, 1);

  const int64_t before = GetHeroStatToLevel(type);
  *level = engine::SaturateAdd32(*level, 1);
  const int64_t value = GetHeroStatToLevel(type);
  // The record takes the bare value; the next refresh adds gear and runes.
  if (const auto hero = FirstHero()) {
    OrvStatus& stat = hero->Stat();
    switch (type) {
      case HeroStatType::Att: stat.SetAtt(value); break;
      case HeroStatType::SwordAtt: stat.SetSwordEnergyAtt(static_cast<float>(value)); break;
      case HeroStatType::Def: stat.SetDef(static_cast<float>(value)); break;
      case HeroStatType::CtPower: stat.SetCritical(static_cast<float>(value) * 0.01f); break;
      case HeroStatType::Heal: stat.SetRecovery(static_cast<float>(value)); break;
      case HeroStatType::Hp:
        if (!Dying(stat)) stat.SetHP(engine::SaturateAdd(stat.HP(), engine::SaturateSub(value, before)));
        stat.SetHPMax(value);
        break;
      default: break;
    }
  }
  FairyTipTimeReset(TipOfStat(type));
  CheckSkillUnlock();
  return 0;
}

bool DataManager::HeroStatAutoUpgrade() {
  if (!isUpgradePossible()) return false;
  // The cheapest stat is affordable whenever any stat is. Prices stop growing at the
  // int32 limit, so a huge hoard could mean billions of steps in one frame: one call
  // spends at most kMaxAutoUpgradeSteps and the next call goes on.
  constexpr int kMaxAutoUpgradeSteps = 100000;
  int steps = 0;
  do {
    CharacterStatLevelUp(GetUpgradePossibleLowCostStat());
    UpAddAchievementCount(AchievementConditionType::CharacterUpgrade);
  } while (++steps < kMaxAutoUpgradeSteps && isUpgradePossible());
  CheckSkillUnlock();
  GameHeroDataInit(true);
  SetNewButtonActive(GameNewButtonUIType::CHARACTER, isCharacterNewMarkWanted());
  return true;
}

float DataManager::GetRuneAbillityValue(RuneType type, int32_t extra) const {
  const auto it = m_vRuneInfoList.find(type);
  const int32_t level = (it != m_vRuneInfoList.end() && it->second) ? it->second->nRuneLevel : 0;
  return GetRuneData(type, engine::SaturateAdd32(level, extra)).fAbillity;
}

float DataManager::GetEquipAbility(EquipmentType type) const {
  const auto held = m_vEquipStorage.find(type);
  if (held == m_vEquipStorage.end()) return 0.f;
  // A held item the table lacks reads as the empty row: no bonus.
  const DefineStruct::EquipmentData item = GetEquipLocalData(type, held->second);
  const float scale = type == EquipmentType::Helmet ? 0.001f : 0.01f;
  return static_cast<float>(item.nAbilityValue) * scale;
}

void DataManager::GameHeroDataInit(bool refresh) {
  const auto hero = FirstHero();
  if (!hero) return;
  OrvStatus& stat = hero->Stat();
  const bool refill = !refresh && m_eGameResultType != GameResultType::WIN;

  stat.SetAtt(GetHeroStatToLevel(HeroStatType::Att));
  stat.SetSwordEnergyAtt(static_cast<float>(GetHeroStatToLevel(HeroStatType::SwordAtt)));
  stat.SetCoolTime(GetHeroAttTimeToLevel(HeroStatType::AttCoolTime));
  stat.SetAttSpeed(GetHeroAttTimeToLevel(HeroStatType::AttSpeed) + GetRuneAbillityValue(RuneType::Speed, 0));
  if (refill) {
    stat.SetHP(GetHeroStatToLevel(HeroStatType::Hp));
    stat.SetHPMax(stat.HP());
  }

  stat.SetDef(static_cast<float>(GetHeroStatToLevel(HeroStatType::Def)));
  stat.SetCriticalPercent(static_cast<float>(GetHeroStatToLevel(HeroStatType::CtPercent)) +
                          GetRuneAbillityValue(RuneType::Critical, 0));
  stat.SetDex(static_cast<float>(GetHeroStatToLevel(HeroStatType::Dex)) + GetRuneAbillityValue(RuneType::Escape, 0));
  stat.SetRecovery(static_cast<float>(GetHeroStatToLevel(HeroStatType::Heal)));
  stat.SetAtt(WithBonus(stat.Att(), GetEquipAbility(EquipmentType::Weapon)));

  const float armor = GetEquipAbility(EquipmentType::Armor);
  if (refresh) {
    // The current hit points stay; only the maximum follows the armour.
    const float hp = static_cast<float>(GetHeroStatToLevel(HeroStatType::Hp));
    stat.SetHPMax(engine::SaturateCast<int64_t>(armor * hp + hp));
  } else if (refill) {
    // After a won wave the hero keeps its hit points and maximum.
    stat.SetHP(WithBonus(stat.HP(), armor));
    stat.SetHPMax(stat.HP());
  }

  stat.SetDef(stat.Def() + stat.Def() * GetEquipAbility(EquipmentType::Shield));
  stat.SetCritical((GetHeroStatToLevel() + GetEquipAbility(EquipmentType::Helmet)) * 0.01f);
  const auto gear = std::dynamic_pointer_cast<data::IHeroGear>(hero);
  if (!refresh && gear) gear->ClearPoisonFlag();

  PerfectClearHP = stat.HPMax() - stat.HPMax() / 10;

  if (!gear) return;
  for (const EquipmentType slot : kGlowOrder) {
    const auto held = m_vEquipStorage.find(slot);
    gear->EquipmentEffect(slot, held != m_vEquipStorage.end() && held->second >= kGlowingItemNumber);
  }
}
