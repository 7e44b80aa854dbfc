// The web API's reading of a sign-in or coupon reply.
#include <string_view>

#include "fuzz_support.h"
#include "services/web_replies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qbfuzz::QuietLog();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  static_cast<void>(OrvNetwork::ParseSignInReply(text));
  static_cast<void>(OrvNetwork::ParseCouponReply(text));
  return 0;
}
