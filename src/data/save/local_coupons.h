#pragma once
// The coupon table kept on the device ("Data/Coupon", enciphered like the save files).
// Nothing in the game redeems these yet; the web coupon request is the one players use.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/coupon_object.h"

namespace data {

// The deciphered layout: an int32-length text (dropped), an int32 entry count, then per entry
// an int32-length code, int64 expiry ticks, int32 product type and int32 product count. The
// whole table or nothing: empty, with the reason, when any part is out of bounds or missing.
std::optional<std::vector<DefineStruct::couponObject>> ParseCouponTable(std::span<const uint8_t> plain,
                                                                        std::string* error);

// The first coupon with exactly this code, or null.
std::shared_ptr<DefineStruct::couponObject> FindCoupon(
    const std::vector<std::shared_ptr<DefineStruct::couponObject>>& table, const std::string& code);

}  // namespace data
