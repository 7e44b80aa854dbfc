#pragma once
// The web API's replies read into plain values, before anything of the player's state
// changes. Replies are outside input: these functions take any bytes and never throw.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/define_enum.h"

namespace OrvNetwork {

// What a coupon member grants.
enum class Grant { Gold, Stone, Material, Buff, Rune, Ticket, Wave };
struct GrantMember {
  const char* key;
  Grant grant;
  int32_t kind;  // material index, StoreBuffType or RuneType
  const char* textKey;
};
// The coupon's grant members in the order they are granted and listed.
inline constexpr std::array<GrantMember, 18> kCouponGrants{{
    {"Gold", Grant::Gold, 0, "Coupon_GoldText"},
    {"MagicStone", Grant::Stone, 0, "Coupon_GemText"},
    {"SwordMaterial", Grant::Material, 0, "Coupon_WeaponMaterialText"},
    {"ArmorMaterial", Grant::Material, 1, "Coupon_ArmorMaterialText"},
    {"ShieldMaterial", Grant::Material, 2, "Coupon_ShieldMaterialText"},
    {"HelmetMaterial", Grant::Material, 3, "Coupon_HelmetMaterialText"},
    {"AutoSkillBuff", Grant::Buff, DefineEnum::ToInt(DefineEnum::StoreBuffType::AutoSkill), "Coupon_BuffText1"},
    {"AutoBlessBuff", Grant::Buff, DefineEnum::ToInt(DefineEnum::StoreBuffType::AutoSword), "Coupon_BuffText2"},
    {"AutoHealBuff", Grant::Buff, DefineEnum::ToInt(DefineEnum::StoreBuffType::AutoHeal), "Coupon_BuffText3"},
    {"GameSpeed", Grant::Buff, DefineEnum::ToInt(DefineEnum::StoreBuffType::GameSpeed), "Coupon_BuffText4"},
    {"GoldBuff", Grant::Buff, DefineEnum::ToInt(DefineEnum::StoreBuffType::Gold), "Coupon_BuffText5"},
    {"RuneS", Grant::Rune, DefineEnum::ToInt(DefineEnum::RuneType::Speed), "Coupon_RuneText1"},
    {"RuneC", Grant::Rune, DefineEnum::ToInt(DefineEnum::RuneType::Critical), "Coupon_RuneText2"},
    {"RuneE", Grant::Rune, DefineEnum::ToInt(DefineEnum::RuneType::Escape), "Coupon_RuneText3"},
    {"RuneA", Grant::Rune, DefineEnum::ToInt(DefineEnum::RuneType::Attack), "Coupon_RuneText4"},
    {"RuneH", Grant::Rune, DefineEnum::ToInt(DefineEnum::RuneType::Heal), "Coupon_RuneText5"},
    {"BossTicket", Grant::Ticket, 0, "Coupon_TicketText"},
    {"Wave", Grant::Wave, 0, "Coupon_RebootText"},
}};

struct SignInReply {
  int32_t result = 0;
  std::optional<std::string> uuid;  // as sent; its form is checked where it is applied
  bool purchased = false;           // "purchased" was 1
  std::string marketURL;            // as sent; only a store or https address is ever opened
};
// Nothing when the text is no JSON object or has no integer "result".
std::optional<SignInReply> ParseSignInReply(std::string_view text);

struct CouponReply {
  int32_t result = 0;
  // With result 1: each grant member's amount, 0 when absent ("Gold" 64-bit, the rest 32).
  std::array<int64_t, kCouponGrants.size()> amounts{};
};
// Nothing when the text is no JSON object, has no integer "result", or (with result 1)
// holds a grant member that is not a decimal integer in range.
std::optional<CouponReply> ParseCouponReply(std::string_view text);

}  // namespace OrvNetwork
