#pragma once
// One coupon of the device-kept coupon table. Shared by reference like the other state records.
#include <cstdint>
#include <string>

#include "data/date_time.h"
#include "data/define_enum.h"

namespace DefineStruct {

struct couponObject {
  std::string strCouponText;         // the code, compared exactly
  OrvModel::DateTime dateTimeLimit;  // expiry
  DefineEnum::CouponProductType ProductType = DefineEnum::CouponProductType::MagicStone;
  int32_t ProductCount = 0;
};

}  // namespace DefineStruct
