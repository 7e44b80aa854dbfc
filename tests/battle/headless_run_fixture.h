#pragma once
// Runs the game binary without a window in a fresh data folder of its own, with a time
// server setting that gives up at once, so a run never waits on the network.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "command_run.h"

namespace battletest {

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

  // The binary's exit code and summary line; its log (stderr) is dropped.
  CommandResult Run(const std::string& args) const { return RunRedirected(args, "2>/dev/null"); }
  // The same with what it writes on stderr ahead of its stdout, in one text.
  CommandResult RunWithStderr(const std::string& args) const { return RunRedirected(args, "2>&1"); }

  std::filesystem::path DataDir() const { return dir / "data"; }
  std::filesystem::path LogFile() const { return dir / "run.log"; }
  std::string SavePath() const { return (DataDir() / "persistent" / "SuperSaveData.Data").string(); }

  // Ten waves from a fresh save with seed 24, the debug log (the ledger) in LogFile().
  // Stopping once wave 11 is under way leaves wave 10 played to its end, its loot collected.
  CommandResult RunTenWaves() const {
    return Run("--until-wave 11 --seed 24 -v --log-file '" + LogFile().string() + "'");
  }

  std::filesystem::path dir;

 private:
  CommandResult RunRedirected(const std::string& args, const std::string& redirect) const {
    return RunCommand(std::string(QB_BINARY_ROOT) + "/src/quillbarrow --headless --data-dir '" + DataDir().string() +
                      "' --config '" + (dir / "quillbarrow.conf").string() + "' " + args + " " + redirect);
  }
};

}  // namespace battletest
