#include "services/ntp_client.h"

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "sntp_responder/responder.h"

namespace OrvModel {
void PrintTo(const DateTime& time, std::ostream* pOut) { *pOut << time.Ticks << " ticks"; }
}  // namespace OrvModel

namespace {

using OrvModel::DateTime;
using OrvModel::kTicksPerMillisecond;
using OrvModel::kTicksPerSecond;
using OrvModel::NTPClient;
using sntp_responder::Responder;
using namespace std::chrono_literals;

// 2024-01-01 00:00:00 UTC, as seconds since 1900 and as ticks since year 1.
constexpr uint32_t kNewYear2024Seconds = 3'913'056'000u;
constexpr int64_t kNewYear2024Ticks = 638'396'640'000'000'000;
constexpr int64_t kTicksPerYear = int64_t{365} * 86400 * kTicksPerSecond;

// Loopback addresses: one port setting serves every server, so the two stand-in servers
// share a port on different addresses, and nothing listens on the third.
constexpr const char* kFirst = "127.0.0.2";
constexpr const char* kSecond = "127.0.0.1";
constexpr const char* kNobody = "127.0.0.3";

DateTime LocalNewYear2024Plus(int64_t nTicks) { return OrvModel::UtcToLocal(DateTime{kNewYear2024Ticks + nTicks}); }

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class NTPClientTest : public testing::Test {
 protected:
  void SetUp() override {
    m_second.Answer(kNewYear2024Seconds + 60, 0);
    ASSERT_TRUE(StartOnSharedPort());
    Configure({kFirst, kSecond});
  }
  void TearDown() override { NTPClient::Reset(); }

  // A fresh clock that asks the stand-in servers and reads the test's real time.
  void Configure(std::vector<std::string> vServers, bool bQuickTimeout = true) {
    NTPClient::Reset();
    NTPClient::SetRealtimeSource([this] { return m_fRealtime; });
    NTPClient::SetPort(m_second.Port());
    NTPClient::SetServers(std::move(vServers));
    // Short enough for quick tests; the default wait has a test of its own.
    if (bQuickTimeout) NTPClient::SetAddressTimeout(0.3);
  }

  bool StartOnSharedPort() {
    for (int nTry = 0; nTry < 10; ++nTry) {
      if (m_second.Start(kSecond, 0) && m_first.Start(kFirst, m_second.Port())) return true;
    }
    return false;
  }

  double m_fRealtime = 0;
  Responder m_first;
  Responder m_second;
};

TEST_F(NTPClientTest, FirstAnswerWinsAndLaterServersAreNotAsked) {
  m_first.Answer(kNewYear2024Seconds, 0xFFFFFFFFu);
  NTPClient::LoadRealTime();

  EXPECT_TRUE(NTPClient::IsLoaded());
  EXPECT_EQ(NTPClient::CurrentTime(), LocalNewYear2024Plus(999 * kTicksPerMillisecond));
  EXPECT_EQ(m_first.RequestCount(), 1);
  EXPECT_EQ(m_second.RequestCount(), 0);
  std::vector<uint8_t> vExpected(48, 0);
  vExpected[0] = 0x1B;
  EXPECT_EQ(m_first.LastRequest(), vExpected);
}

TEST_F(NTPClientTest, AnAddressThatGivesNoAnswerPassesToTheNext) {
  struct Case {
    const char* pName;
    std::string strFirstServer;
    std::function<void(Responder&)> fnSetUp;
    bool bFirstWins;
  };
  const Case cases[] = {
      {"unresolvable host", "no-such-host.invalid", [](Responder&) {}, false},
      {"nobody listening", kNobody, [](Responder&) {}, false},
      {"short reply", kFirst, [](Responder& r) { r.ShortReply(47); }, false},
      {"empty reply", kFirst, [](Responder& r) { r.ShortReply(0); }, false},
      {"zero time-stamp", kFirst, [](Responder& r) { r.Answer(0, 0); }, false},
      {"silent", kFirst, [](Responder& r) { r.Silent(); }, false},
      {"answer after the time-out", kFirst, [](Responder& r) { r.AnswerLate(kNewYear2024Seconds, 0, 800ms); }, false},
      {"answer within the time-out", kFirst, [](Responder& r) { r.AnswerLate(kNewYear2024Seconds, 0, 50ms); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    Configure({c.strFirstServer, kSecond});
    // A fresh server, so that no late answer of an earlier case is still pending.
    m_first.Stop();
    ASSERT_TRUE(m_first.Start(kFirst, m_second.Port()));
    c.fnSetUp(m_first);
    const int nSecondAsked = m_second.RequestCount();

    NTPClient::LoadRealTime();

    EXPECT_TRUE(NTPClient::IsLoaded());
    EXPECT_EQ(NTPClient::CurrentTime(), LocalNewYear2024Plus(c.bFirstWins ? 0 : 60 * kTicksPerSecond));
    EXPECT_EQ(m_second.RequestCount() - nSecondAsked, c.bFirstWins ? 0 : 1);
  }
}

TEST_F(NTPClientTest, AllSilentStaysNotLoadedWithinTheOverallDeadline) {
  m_first.Silent();
  m_second.Silent();
  NTPClient::SetAddressTimeout(3.0);
  NTPClient::SetOverallDeadline(0.4);
  const auto start = std::chrono::steady_clock::now();

  NTPClient::LoadRealTime();

  EXPECT_LT(SecondsSince(start), 1.5);
  EXPECT_FALSE(NTPClient::IsLoaded());
  // The deadline cut the first wait short, so the second server was never reached.
  EXPECT_EQ(m_first.RequestCount(), 1);
  EXPECT_EQ(m_second.RequestCount(), 0);
  m_fRealtime = 5;
  EXPECT_EQ(NTPClient::CurrentTime().Ticks, 5 * kTicksPerSecond);
  EXPECT_LT(NTPClient::CurrentTime().Ticks, kTicksPerYear);
}

TEST_F(NTPClientTest, ASilentAddressIsLeftAfterTheDefaultThreeSeconds) {
  Configure({kFirst, kSecond}, /*bQuickTimeout=*/false);
  ASSERT_EQ(NTPClient::Settings().fAddressTimeout, 3.0);
  ASSERT_EQ(NTPClient::Settings().fOverallDeadline, 6.0);
  m_first.Silent();
  const auto start = std::chrono::steady_clock::now();

  NTPClient::LoadRealTime();

  const double fElapsed = SecondsSince(start);
  EXPECT_TRUE(NTPClient::IsLoaded());
  EXPECT_EQ(NTPClient::CurrentTime(), LocalNewYear2024Plus(60 * kTicksPerSecond));
  EXPECT_GE(fElapsed, 2.9);
  EXPECT_LT(fElapsed, 4.5);
}

TEST_F(NTPClientTest, CurrentTimeAddsRealTimeSinceStartup) {
  m_first.Answer(kNewYear2024Seconds, 0);
  m_fRealtime = 10;  // the application has run 10 s before the clock synchronises
  NTPClient::LoadRealTime();
  ASSERT_TRUE(NTPClient::IsLoaded());
  EXPECT_EQ(NTPClient::CurrentTime(), LocalNewYear2024Plus(10 * kTicksPerSecond));
  m_fRealtime = 12.5;
  EXPECT_EQ(NTPClient::CurrentTime(), LocalNewYear2024Plus(125 * kTicksPerSecond / 10));

  // A later failed synchronisation keeps the time and the loaded state.
  NTPClient::SetServers({kNobody});
  NTPClient::LoadRealTime();
  EXPECT_TRUE(NTPClient::IsLoaded());
  EXPECT_EQ(NTPClient::CurrentTime(), LocalNewYear2024Plus(125 * kTicksPerSecond / 10));
}

TEST(NTPClient, StartsNotLoadedInYearOne) {
  NTPClient::Reset();
  NTPClient::SetRealtimeSource([] { return 0.0; });
  EXPECT_FALSE(NTPClient::IsLoaded());
  EXPECT_EQ(NTPClient::CurrentTime().Ticks, 0);
  EXPECT_EQ(NTPClient::Settings().vServers.size(), 7u);
  EXPECT_EQ(NTPClient::Settings().nPort, 123);
  EXPECT_EQ(NTPClient::Settings().fAddressTimeout, 3.0);
  NTPClient::Reset();
}

}  // namespace
