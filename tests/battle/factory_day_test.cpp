// The free magic-stone factory's day at the battle start: restored on a new network date,
// not again on the same one, at once from the first start's 1970, never while the network
// clock is unsynchronised (its year-1 time would differ from any saved day).
#include "battle_fixture.h"
#include "data/common_header.h"

namespace battletest {
namespace {

constexpr int64_t kDay = 86'400 * OrvModel::kTicksPerSecond;

class FactoryDayTest : public ClockedBattleTest {};

TEST_F(FactoryDayTest, ClaimsComeBackOnANewNetworkDateOnly) {
  const int64_t today = OrvModel::kUnixEpochTicks + 20'816 * kDay;  // a day in 2026
  clock->now = OrvModel::DateTime{today + 10 * 3600 * OrvModel::kTicksPerSecond};
  StartScene();
  // The first start's dates are 1970: restored at once, the first claim 60 s after midnight.
  EXPECT_EQ(dm->sFreeHeartFactoryTodayCount, CommonHeader::FreeHeartFactoryDailyMaxCount);
  EXPECT_EQ(dm->FreeHeartFactoryDate.Ticks, today);
  EXPECT_EQ(dm->FreeHeartFactoryWaitDate.Ticks, today + 60 * OrvModel::kTicksPerSecond);

  // The same date later that day: what is left stays.
  dm->sFreeHeartFactoryTodayCount = 3;
  const OrvModel::DateTime wait{clock->now->Ticks + 30 * OrvModel::kTicksPerSecond};
  dm->FreeHeartFactoryWaitDate = wait;
  clock->now->Ticks += 3 * 3600 * OrvModel::kTicksPerSecond;
  gm->SetFactoryDay();
  EXPECT_EQ(dm->sFreeHeartFactoryTodayCount, 3);
  EXPECT_EQ(dm->FreeHeartFactoryWaitDate, wait);

  // Unsynchronised (year 1): nothing, whatever was saved.
  const auto synced = clock->now;
  clock->now.reset();
  gm->SetFactoryDay();
  EXPECT_EQ(dm->sFreeHeartFactoryTodayCount, 3);
  EXPECT_EQ(dm->FreeHeartFactoryDate.Ticks, today);
  EXPECT_EQ(dm->FreeHeartFactoryWaitDate, wait);

  // The next date: ten claims again.
  clock->now = OrvModel::DateTime{synced->Ticks + kDay};
  gm->SetFactoryDay();
  EXPECT_EQ(dm->sFreeHeartFactoryTodayCount, 10);
  EXPECT_EQ(dm->FreeHeartFactoryDate.Ticks, today + kDay);
  EXPECT_EQ(dm->FreeHeartFactoryWaitDate.Ticks, today + kDay + 60 * OrvModel::kTicksPerSecond);
}

TEST_F(FactoryDayTest, AStartOnAnUnsynchronisedClockRestoresNothing) {
  clock->now.reset();
  StartScene();
  EXPECT_EQ(dm->sFreeHeartFactoryTodayCount, 0);
  EXPECT_EQ(dm->FreeHeartFactoryDate, data::kUnixEpochDate);
}

}  // namespace
}  // namespace battletest
