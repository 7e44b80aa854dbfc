// The game binary without a window: it boots into the battle, presses start, plays, and
// stops at a frame count or a wave with a summary line.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

struct RunResult {
  int exitCode = -1;
  std::string out;
};

class HeadlessRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("qb_headless_" + std::to_string(::getpid()) + "_" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // No time server is asked for long.
    std::ofstream(dir / "quillbarrow.conf") << "ntp.servers = 127.0.0.1\nntp.deadline_seconds = 0.2\n";
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  RunResult Run(const std::string& args) const {
    const std::string command = std::string(QB_BINARY_ROOT) + "/src/quillbarrow --headless --data-dir '" +
                                (dir / "data").string() + "' --config '" + (dir / "quillbarrow.conf").string() + "' " +
                                args + " 2>/dev/null";
    RunResult r;
    if (FILE* pipe = popen(command.c_str(), "r")) {
      char buffer[512];
      while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) r.out.append(buffer, n);
      const int status = pclose(pipe);
      r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return r;
  }

  std::filesystem::path dir;
};

TEST_F(HeadlessRunTest, PlaysFromAFreshSaveUntilTheWaveAndKeepsItsProgress) {
  const RunResult first = Run("--until-wave 3");
  ASSERT_EQ(first.exitCode, 0) << first.out;
  EXPECT_NE(first.out.find("wave 3 (highest 3), gold "), std::string::npos) << first.out;

  // The save took the progress: the next run starts at wave 3 and stops once it is pressed on.
  const RunResult again = Run("--until-wave 3");
  ASSERT_EQ(again.exitCode, 0) << again.out;
  const size_t frames = again.out.find("frames ");
  ASSERT_NE(frames, std::string::npos) << again.out;
  EXPECT_NE(again.out.find("wave 3 (highest 3)"), std::string::npos) << again.out;
  EXPECT_LT(std::stoi(again.out.substr(frames + 7)), 10) << again.out;
}

TEST_F(HeadlessRunTest, StopsAfterTheFramesAsked) {
  const RunResult r = Run("--frames 120");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  EXPECT_NE(r.out.find("wave 1 (highest 1), gold "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(", frames 120\n"), std::string::npos) << r.out;
}

}  // namespace
