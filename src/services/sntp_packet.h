#pragma once
// The bytes of one SNTP exchange (RFC 4330): the client request and the transmit time-stamp of the reply.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "data/date_time.h"

namespace OrvModel::Sntp {

inline constexpr size_t kPacketSize = 48;
using Packet = std::array<uint8_t, kPacketSize>;

// Seconds and fraction (units of 2^-32 s) since 1900-01-01 00:00 UTC.
struct Timestamp {
  uint32_t nSeconds = 0;
  uint32_t nFraction = 0;
};

// Leap indicator 0, version 3, mode 3 (client); every other byte zero.
Packet MakeRequest();

// The reply's transmit time-stamp, or nothing when the reply is no answer: shorter than a
// whole packet, or with a zero time-stamp (a server that does not know the time).
std::optional<Timestamp> ReadTransmitTimestamp(const uint8_t* pData, size_t nSize);

// Whole milliseconds since 1900: the fraction is truncated, so 2^32 - 1 adds 999 ms.
uint64_t ToMilliseconds(Timestamp ts);

// The time-stamp as a UTC date-time.
DateTime ToUtcDateTime(Timestamp ts);

}  // namespace OrvModel::Sntp
