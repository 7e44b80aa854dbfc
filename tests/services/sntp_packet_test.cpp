#include "services/sntp_packet.h"

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

using OrvModel::DateTime;
using OrvModel::kTicksPerMillisecond;
using OrvModel::kTicksPerSecond;
namespace Sntp = OrvModel::Sntp;

// 2024-01-01 00:00:00 UTC, as seconds since 1900 and as ticks since year 1.
constexpr uint32_t kNewYear2024Seconds = 3'913'056'000u;
constexpr int64_t kNewYear2024Ticks = 638'396'640'000'000'000;

Sntp::Packet ReplyWith(uint32_t nSeconds, uint32_t nFraction) {
  Sntp::Packet reply{};
  for (int i = 0; i < 4; ++i) {
    reply[40 + i] = static_cast<uint8_t>(nSeconds >> (24 - 8 * i));
    reply[44 + i] = static_cast<uint8_t>(nFraction >> (24 - 8 * i));
  }
  return reply;
}

TEST(SntpPacket, ReadsTheTransmitTimestampBigEndian) {
  Sntp::Packet reply = ReplyWith(0x01020304u, 0xA0B0C0D0u);
  reply[32] = 0xFF;  // receive time-stamp: not looked at
  const auto ts = Sntp::ReadTransmitTimestamp(reply.data(), reply.size());
  ASSERT_TRUE(ts.has_value());
  EXPECT_EQ(ts->nSeconds, 0x01020304u);
  EXPECT_EQ(ts->nFraction, 0xA0B0C0D0u);
}

TEST(SntpPacket, ShortOrZeroRepliesAreNoAnswer) {
  const Sntp::Packet zero = ReplyWith(0, 0);
  EXPECT_FALSE(Sntp::ReadTransmitTimestamp(zero.data(), zero.size()).has_value());
  const Sntp::Packet valid = ReplyWith(kNewYear2024Seconds, 0);
  EXPECT_FALSE(Sntp::ReadTransmitTimestamp(valid.data(), Sntp::kPacketSize - 1).has_value());
  EXPECT_FALSE(Sntp::ReadTransmitTimestamp(nullptr, Sntp::kPacketSize).has_value());
  // Either half alone is a time.
  const Sntp::Packet fractionOnly = ReplyWith(0, 1);
  EXPECT_TRUE(Sntp::ReadTransmitTimestamp(fractionOnly.data(), fractionOnly.size()).has_value());
}

TEST(SntpPacket, ConvertsToWholeMillisecondsAndTicks) {
  struct Case {
    uint32_t nSeconds;
    uint32_t nFraction;
    uint64_t nMilliseconds;
  };
  const Case cases[] = {
      {1, 0, 1000},
      {1, 0x80000000u, 1500},
      {1, 0xFFFFFFFFu, 1999},  // truncated, never rounded up to the next second
      {0, 4294968u, 1},        // just above 1 ms
      {0, 4294967u, 0},        // just below 1 ms
      {0xFFFFFFFFu, 0xFFFFFFFFu, 4'294'967'295'999ull},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nSeconds << " s + " << c.nFraction);
    EXPECT_EQ(Sntp::ToMilliseconds({c.nSeconds, c.nFraction}), c.nMilliseconds);
  }
  EXPECT_EQ(Sntp::ToUtcDateTime({kNewYear2024Seconds, 0}).Ticks, kNewYear2024Ticks);
  EXPECT_EQ(Sntp::ToUtcDateTime({kNewYear2024Seconds, 0xFFFFFFFFu}).Ticks,
            kNewYear2024Ticks + 999 * kTicksPerMillisecond);
}

class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* pZone) {
    if (const char* pOld = std::getenv("TZ")) m_old = pOld;
    setenv("TZ", pZone, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (m_old) setenv("TZ", m_old->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> m_old;
};

TEST(DateTime, UtcToLocalAddsTheZoneOffsetOfThatInstant) {
  const DateTime utc{kNewYear2024Ticks};
  {
    const ScopedTimeZone zone("UTC0");
    EXPECT_EQ(OrvModel::UtcToLocal(utc), utc);
  }
  {
    const ScopedTimeZone zone("JST-9");
    EXPECT_EQ(OrvModel::UtcToLocal(utc).Ticks, kNewYear2024Ticks + 9 * 3600 * kTicksPerSecond);
  }
  {
    // Central Europe: winter offset in January, summer offset in July.
    const ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(OrvModel::UtcToLocal(utc).Ticks, kNewYear2024Ticks + 3600 * kTicksPerSecond);
    const DateTime july{kNewYear2024Ticks + int64_t{182} * 86400 * kTicksPerSecond};
    EXPECT_EQ(OrvModel::UtcToLocal(july).Ticks, july.Ticks + 2 * 3600 * kTicksPerSecond);
  }
}

}  // namespace
