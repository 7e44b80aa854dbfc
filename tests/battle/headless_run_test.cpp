// The game binary without a window: it boots into the battle, presses start, plays, and
// stops at a frame count or a wave with a summary line.
#include <string>

#include <gtest/gtest.h>

#include "headless_run_fixture.h"

namespace battletest {
namespace {

TEST_F(HeadlessRunTest, PlaysFromAFreshSaveUntilTheWaveAndKeepsItsProgress) {
  const CommandResult first = Run("--until-wave 3");
  ASSERT_EQ(first.exitCode, 0) << first.out;
  EXPECT_NE(first.out.find("wave 3 (highest 3), gold "), std::string::npos) << first.out;

  // The save took the progress: the next run starts at wave 3 and stops once it is pressed
  // on (--waves is the other name of --until-wave).
  const CommandResult again = Run("--waves 3");
  ASSERT_EQ(again.exitCode, 0) << again.out;
  const size_t frames = again.out.find("frames ");
  ASSERT_NE(frames, std::string::npos) << again.out;
  EXPECT_NE(again.out.find("wave 3 (highest 3)"), std::string::npos) << again.out;
  EXPECT_LT(std::stoi(again.out.substr(frames + 7)), 10) << again.out;
}

TEST_F(HeadlessRunTest, StopsAfterTheFramesAsked) {
  const CommandResult r = Run("--frames 120");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_NE(r.out.find("wave 1 (highest 1), gold "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(", frames 120\n"), std::string::npos) << r.out;
}

}  // namespace
}  // namespace battletest
