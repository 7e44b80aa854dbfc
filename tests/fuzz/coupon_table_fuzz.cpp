// The coupon table kept on the device: first byte picks the enciphered file or its plain layout.
#include "data/save/local_coupons.h"
#include "data/save/save_cipher.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qbfuzz::QuietLog();
  const qbfuzz::Choice c = qbfuzz::Choose(data, size, 2);
  std::string error;
  if (c.index == 0) {
    if (const auto plain = data::DecryptFile(c.rest)) static_cast<void>(data::ParseCouponTable(*plain, &error));
  } else {
    static_cast<void>(data::ParseCouponTable(c.rest, &error));
  }
  return 0;
}
