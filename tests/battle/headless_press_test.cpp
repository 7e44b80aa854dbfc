// Presses by path on the command line drive the game binary as the test driver does; a
// press that could not be made fails the run and says why.
#include <string>

#include <gtest/gtest.h>

#include "headless_run_fixture.h"

namespace battletest {
namespace {

TEST_F(HeadlessRunTest, PressesByPathAreMadeInOrderOrFailTheRun) {
  // The tab bar's hide button, once the battle shows it, then again from frame 400 on.
  const CommandResult made =
      RunWithStderr("--frames 500 --quiet --press UIRoot/Hud/HideTabButton --press UIRoot/Hud/HideTabButton@400");
  EXPECT_EQ(made.exitCode, 0) << made.out;
  const size_t one = made.out.find("press: UIRoot/Hud/HideTabButton at frame ");
  ASSERT_NE(one, std::string::npos) << made.out;
  const size_t two = made.out.find("press: UIRoot/Hud/HideTabButton at frame 4", one + 1);
  EXPECT_NE(two, std::string::npos) << made.out;

  const CommandResult missed = RunWithStderr("--frames 200 --quiet --press UIRoot/Hud/NoSuchButton");
  EXPECT_EQ(missed.exitCode, 1) << missed.out;
  EXPECT_NE(missed.out.find("--press UIRoot/Hud/NoSuchButton was not made: there is no such object"),
            std::string::npos)
      << missed.out;

  const CommandResult refused = RunWithStderr("--frames 1 --press UIRoot/Hud/HideTabButton@0");
  EXPECT_NE(refused.exitCode, 0);
  EXPECT_NE(refused.out.find("must be 1 or later"), std::string::npos) << refused.out;
}

}  // namespace

}  // namespace battletest
