#include "data/save/local_coupons.h"

#include <algorithm>

#include "data/save/save_codec.h"
#include "data/save/save_fields.h"

namespace data {

namespace {
constexpr std::size_t kCouponEntryBytes = 4 + 8 + 4 + 4;
}  // namespace

std::optional<std::vector<DefineStruct::couponObject>> ParseCouponTable(std::span<const uint8_t> plain,
                                                                        std::string* error) {
  save_fields::FieldReader f(plain);
  f.Field("leading text");
  f.Text();
  f.Field("entry count");
  const std::size_t n = f.Count(kCouponEntryBytes, kMaxSavedListEntries);
  std::vector<DefineStruct::couponObject> table;
  table.reserve(n);
  f.Field("entries");
  for (std::size_t i = 0; i < n && f.ok(); ++i) {
    DefineStruct::couponObject coupon;
    coupon.strCouponText = f.Text();
    coupon.dateTimeLimit = f.Date();
    coupon.ProductType = static_cast<DefineEnum::CouponProductType>(f.Int32());
    coupon.ProductCount = f.Int32();
    table.push_back(std::move(coupon));
  }
  f.Field("end");
  if (!f.ok()) {
    if (error) *error = f.error();
    return std::nullopt;
  }
  return table;
}

std::shared_ptr<DefineStruct::couponObject> FindCoupon(
    const std::vector<std::shared_ptr<DefineStruct::couponObject>>& table, const std::string& code) {
  const auto it =
      std::find_if(table.begin(), table.end(), [&](const auto& c) { return c && c->strCouponText == code; });
  return it == table.end() ? nullptr : *it;
}

}  // namespace data
