#include "services/sntp_packet.h"

namespace OrvModel::Sntp {

namespace {

constexpr size_t kTransmitOffset = 40;
// 1900-01-01 00:00 UTC in ticks.
constexpr int64_t kSntpEpochTicks = 599'266'080'000'000'000;

uint32_t ReadBigEndian32(const uint8_t* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
}

}  // namespace

Packet MakeRequest() {
  Packet request{};
  request[0] = 0x1B;
  return request;
}

std::optional<Timestamp> ReadTransmitTimestamp(const uint8_t* pData, size_t nSize) {
  if (pData == nullptr || nSize < kPacketSize) return std::nullopt;
  const Timestamp ts{ReadBigEndian32(pData + kTransmitOffset), ReadBigEndian32(pData + kTransmitOffset + 4)};
  if (ts.nSeconds == 0 && ts.nFraction == 0) return std::nullopt;
  return ts;
}

uint64_t ToMilliseconds(Timestamp ts) {
  return static_cast<uint64_t>(ts.nSeconds) * 1000u + ((static_cast<uint64_t>(ts.nFraction) * 1000u) >> 32);
}

DateTime ToUtcDateTime(Timestamp ts) {
  // At most about 4.3e16 ticks after 1900, far inside the signed range.
  return DateTime{kSntpEpochTicks + static_cast<int64_t>(ToMilliseconds(ts)) * kTicksPerMillisecond};
}

}  // namespace OrvModel::Sntp
