#include "framework/log/log_string_helper.h"

#include <array>

namespace {

template <size_t N, class E>
std::string Lookup(const std::array<const char*, N>& texts, E value) {
  const auto i = static_cast<int32_t>(value);
  return i >= 0 && static_cast<size_t>(i) < N ? std::string(texts[static_cast<size_t>(i)]) : std::string();
}

constexpr std::array<const char*, 7> kCategory = {"gem",         "dead",   "buff", "play_reward",
                                                  "no_more_ads", "coupon", "error"};

constexpr std::array<const char*, 17> kItem = {"purchase_equipment_material",
                                               "purchase_buff",
                                               "revive",
                                               "magic_chest_open",
                                               "purchase_gold",
                                               "purchase_equipment",
                                               "purchase_fairy",
                                               "purchase_potion",
                                               "deadwave",
                                               "buff_skill",
                                               "buff_heal",
                                               "buff_attack",
                                               "buff_gold",
                                               "buff_speed",
                                               "succeed",
                                               "failed",
                                               "default"};

constexpr std::array<const char*, 22> kDetail = {"",
                                                 "material_weapon",
                                                 "material_shield",
                                                 "material_helm",
                                                 "material_armor",
                                                 "buff_purchase_gem",
                                                 "buff_purchase_ads",
                                                 "buff_auto_skill",
                                                 "buff_auto_heal",
                                                 "buff_auto_attack",
                                                 "buff_gold_2x",
                                                 "buff_speed_2x",
                                                 "fairy_attack_1",
                                                 "fairy_attack_2",
                                                 "fairy_attack_3",
                                                 "fairy_attack_4",
                                                 "fairy_attack_5",
                                                 "fairy_heal_1",
                                                 "fairy_heal_2",
                                                 "fairy_heal_3",
                                                 "fairy_heal_4",
                                                 "fairy_heal_5"};

constexpr std::array<const char*, 22> kValues = {
    "max_wave",         "char_up_att",  "char_up_hp",    "char_up_def",      "char_up_brth", "char_up_crit",
    "char_up_heal",     "skil_up_dmg",  "skil_up_smash", "skil_up_attspeed", "skil_up_def",  "skll_up_critdmg",
    "skil_up_critrate", "skil_up_aoe",  "skil_up_frz",   "skil_up_brth",     "skil_up_gold", "gem_remain",
    "weapon_level",     "shield_level", "armor_level",   "helm_level"};

constexpr std::array<const char*, 22> kValuesApi = {
    "wave",  "char",  "char",  "char", "char",  "char",  "char", "skill", "skill", "skill", "skill",
    "skill", "skill", "skill", "skil", "skill", "skill", "gem",  "equip", "equip", "equip", "equip"};

}  // namespace

std::string LogStringHelper::Get(LogEventCategory value) { return Lookup(kCategory, value); }
std::string LogStringHelper::Get(LogEventItem value) { return Lookup(kItem, value); }
std::string LogStringHelper::Get(LogEventDetail value) { return Lookup(kDetail, value); }
std::string LogStringHelper::Get(LogValues value) { return Lookup(kValues, value); }
std::string LogStringHelper::GetApi(LogValues value) { return Lookup(kValuesApi, value); }
