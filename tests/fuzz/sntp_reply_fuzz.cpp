// The network clock's reading of a time server's reply.
#include "fuzz_support.h"
#include "services/sntp_packet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qbfuzz::QuietLog();
  if (const auto ts = OrvModel::Sntp::ReadTransmitTimestamp(data, size)) {
    static_cast<void>(OrvModel::Sntp::ToMilliseconds(*ts));
    static_cast<void>(OrvModel::Sntp::ToUtcDateTime(*ts));
  }
  return 0;
}
