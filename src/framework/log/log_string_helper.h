#pragma once
// Names of the event-log categories, items, details and values as the log service spells
// them (misspellings included: they are the service's keys).
#include <cstdint>
#include <string>

enum class LogEventCategory : int32_t { GEM = 0, DEAD, BUFF, PLAY_REWARD, NO_ADS, COUPON, ERROR_REPORT };

enum class LogEventItem : int32_t {
  PURCHASE_EQUIMENT_MATERIAL = 0,
  PURCHASE_BUFF,
  REVIVE,
  MAGIC_CHEST_OPEN,
  PURCHASE_GOLD,
  PURCHASE_EQUIPMENT,
  PURCHASE_FAIRY,
  PURCHASE_POTION,
  DEAD_WAVE,
  BUFF_AUTOSKILL,
  BUFF_AUTOHEAL,
  BUFF_AUTOATTACK,
  BUFF_GOLD2X,
  BUFF_SPEED2X,
  COUPON_SUCCEED,
  COUPON_FAILED,
  NONE,
};

enum class LogEventDetail : int32_t {
  NONE = 0,
  EQUIPMENT_MATERIAL_WEAPON,
  EQUIPMENT_MATERIAL_SHIELD,
  EQUIPMENT_MATERIAL_HELM,
  EQUIPMENT_MATERIAL_ARMOR,
  BUFF_PURCHASE_GEM,
  BUFF_PURCHASE_ADS,
  BUFF_AUTOSKILL,
  BUFF_AUTOHEAL,
  BUFF_AUTOATTACK,
  BUFF_GOLD2X,
  BUFF_SPEED2X,
  FAIRY_ATTACK_1,
  FAIRY_ATTACK_2,
  FAIRY_ATTACK_3,
  FAIRY_ATTACK_4,
  FAIRY_ATTACK_5,
  FAIRY_HEAL_1,
  FAIRY_HEAL_2,
  FAIRY_HEAL_3,
  FAIRY_HEAL_4,
  FAIRY_HEAL_5,
};

enum class LogValues : int32_t {
  MAX_WAVE = 0,
  CHARACTER_UPGRADE_ATTACK,
  CHARACTER_UPGRADE_HP,
  CHARACTER_UPGRADE_DEFENCE,
  CHARACTER_UPGRADE_BREATH,
  CHARACTER_UPGRADE_CRITICAL,
  CHARACTER_UPGRADE_HEAL,
  SKILL_UPGRADE_DAMAGE,
  SKILL_UPGRADE_SMASH,
  SKILL_UPGRADE_ATTACKSPEED,
  SKILL_UPGRADE_DEFENCE,
  SKILL_UPGRADE_CRITICAL_DAMAGE,
  SKILL_UPGRADE_CRITICAL_RATE,
  SKILL_UPGRADE_AOE,
  SKILL_UPGRADE_FREEZE,
  SKILL_UPGRADE_BREATH,
  SKILL_UPGRADE_GOLD,
  GEM,
  EQUIPMENT_WEAPON_LEVEL,
  EQUIPMENT_SHIELD_LEVEL,
  EQUIPMENT_ARMOR_LEVEL,
  EQUIPMENT_HELM_LEVEL,
};

class LogStringHelper {
 public:
  // The service's text of a value; empty for a value outside its enumeration.
  static std::string Get(LogEventCategory value);
  static std::string Get(LogEventItem value);
  static std::string Get(LogEventDetail value);
  static std::string Get(LogValues value);
  // The group a value is reported under.
  static std::string GetApi(LogValues value);
};
