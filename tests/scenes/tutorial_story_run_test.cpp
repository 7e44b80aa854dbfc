// The game binary from a fresh save: the welcome story and the tutorial's first steps play
// on the way to wave 6, and the run prints the wave reached.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "../battle/headless_run_fixture.h"

namespace battletest {
namespace {

TEST_F(HeadlessRunTest, AFreshGameToWaveSixPlaysTheWelcomeStoryAndTheTutorial) {
  const CommandResult run = Run("--until-wave 6 --seed 3 -v --log-file '" + LogFile().string() + "'");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_NE(run.out.find("wave 6 (highest 6)"), std::string::npos) << run.out;
  std::stringstream log;
  log << std::ifstream(LogFile()).rdbuf();
  const std::string text = log.str();
  for (const char* line : {"story: scenario 0 plays", "story: ends after 4 steps", "tutorial: step 0 starts",
                           "tutorial: step 8 starts", "tutorial: step 7 ends", "tutorial: step 14 ends"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
}

}  // namespace
}  // namespace battletest
