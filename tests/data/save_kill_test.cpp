// Kill safety: a process saving in a loop is killed at random moments, again and again; after
// every kill the start-up load finds the last completed save (or the one in flight, if it had
// completed but not yet been reported), whole, and never needs a fallback.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <sstream>

#include "data/save/save_loader.h"
#include "data/save/save_writer.h"
#include "save_test_support.h"

extern char** environ;

namespace {

// A running `savetool stress`, whose completed save numbers arrive on a pipe.
class StressChild {
 public:
  StressChild(const std::string& root, int64_t from) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    // A killed process loses nothing the kernel already has, so flushing to storage (which
    // guards against power loss) only slows the loop.
    std::string tool = QB_SAVETOOL, command = "stress", fromOption = "--from", fromText = std::to_string(from);
    std::string rootText = root, noSync = "--no-sync";
    char* argv[] = {tool.data(),     command.data(), rootText.data(), fromOption.data(),
                    fromText.data(), noSync.data(),  nullptr};
    if (posix_spawn(&m_pid, tool.c_str(), &actions, nullptr, argv, environ) != 0) m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    m_fd = fds[0];
  }
  ~StressChild() {
    Kill();
    if (m_fd >= 0) ::close(m_fd);
  }
  bool started() const { return m_pid > 0; }

  // Blocks until `count` saves have been reported; false when the child ended first.
  bool WaitForReports(int count) {
    while (m_reports < count) {
      if (!ReadSome()) return false;
    }
    return true;
  }
  void Kill() {
    if (m_pid <= 0) return;
    ::kill(m_pid, SIGKILL);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    m_pid = -1;
    while (ReadSome()) {}
  }
  // The last number reported, or -1.
  int64_t last() const { return m_last; }

 private:
  bool ReadSome() {
    char buf[4096];
    const ssize_t n = ::read(m_fd, buf, sizeof buf);
    if (n <= 0) return false;
    m_pending.append(buf, static_cast<size_t>(n));
    size_t eol;
    while ((eol = m_pending.find('\n')) != std::string::npos) {
      m_last = std::stoll(m_pending.substr(0, eol));
      ++m_reports;
      m_pending.erase(0, eol + 1);
    }
    return true;
  }

  pid_t m_pid = -1;
  int m_fd = -1;
  std::string m_pending;
  int m_reports = 0;
  int64_t m_last = -1;
};

class SaveKillSafety : public qbtest::SaveFolderTest {};

TEST_F(SaveKillSafety, AKilledSaveNeverCostsMoreThanTheSaveInFlight) {
  constexpr int kKills = 220;
  std::mt19937 rng(20240611);
  int64_t last = 0;  // the last save known to be complete
  for (int round = 0; round < kKills; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    {
      StressChild child(root.string(), last + 1);
      ASSERT_TRUE(child.started());
      // Some rounds die before their first save, some after a backup (7 saves in a run).
      ASSERT_TRUE(child.WaitForReports(round == 0 ? 1 : static_cast<int>(rng() % 10)));
      ::usleep(rng() % 1500);
      child.Kill();
      if (child.last() > last) last = child.last();
    }
    qbtest::FakeSaveState state;
    data::SaveBookkeeping b;
    const data::StartupLoadReport report = data::ReadDataFile(b, "", state);
    ASSERT_EQ(report.eSource, data::SaveSource::Current) << logged;
    ASSERT_TRUE(report.vSetAside.empty());
    ASSERT_EQ(state.applied.size(), 1u);
    const data::SaveRecord& loaded = state.applied[0].first;
    const int64_t n = loaded.m_nGold;
    ASSERT_EQ(loaded, savetool::SampleRecord(n));
    ASSERT_TRUE(n == last || n == last + 1) << n << " after " << last;
    // The copies beside it are whole too: the previous save (or, killed between keeping it and
    // the move, the current one), and the backup when one exists.
    const int64_t previous = Holds(P(data::kSuperSaveDataBackFile));
    ASSERT_TRUE(previous == n - 1 || previous == n || (n == 1 && previous == -1)) << previous << " beside " << n;
    if (engine::Files::Exists(P(data::kSuperSaveBackupFile))) {
      ASSERT_GT(Holds(P(data::kSuperSaveBackupFile)), 0);
    }
    last = n;
  }
}

}  // namespace
