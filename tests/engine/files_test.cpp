#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/application.h"
#include "engine/core/files.h"

namespace {

using engine::Files;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("qb_files_" + std::to_string(::getpid()) + "_" +
                                                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override {
    Files::SetFaultInjector(nullptr);
    std::filesystem::remove_all(dir);
  }
  std::string P(const char* name) const { return (dir / name).string(); }
  static std::vector<uint8_t> B(const std::string& s) { return {s.begin(), s.end()}; }
  std::string Read(const char* name) const {
    auto b = Files::ReadAll(P(name));
    return b ? std::string(b->begin(), b->end()) : std::string("<missing>");
  }
  std::filesystem::path dir;
};

TEST_F(FilesTest, ReplaceKeepsOldOrNewWhicheverStepFails) {
  using Step = Files::Step;
  for (Step failing : {Step::WriteTemp, Step::SyncTemp, Step::KeepPrevious, Step::Rename, Step::SyncDir}) {
    SCOPED_TRACE(static_cast<int>(failing));
    ASSERT_TRUE(Files::WriteAll(P("save"), B("old")));
    Files::Delete(P("save.prev"));
    Files::SetFaultInjector([failing](Step s) { return s == failing; });
    std::string error;
    const bool ok = Files::ReplaceKeepingPrevious(P("save"), B("new"), P("save.prev"), &error);
    Files::SetFaultInjector(nullptr);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.empty());
    const std::string now = Read("save");
    // The file is whole: either the old or the new bytes, never torn or missing.
    EXPECT_TRUE(now == "old" || now == "new") << now;
    if (now == "new") {
      EXPECT_EQ(Read("save.prev"), "old");
    }
    EXPECT_FALSE(Files::Exists(P("save.tmp")));
  }
}

TEST_F(FilesTest, ReplaceKeepsThePreviousFile) {
  ASSERT_TRUE(Files::ReplaceKeepingPrevious(P("save"), B("one"), P("save.prev")));
  EXPECT_FALSE(Files::Exists(P("save.prev")));  // nothing was there before
  ASSERT_TRUE(Files::ReplaceKeepingPrevious(P("save"), B("two"), P("save.prev")));
  EXPECT_EQ(Read("save"), "two");
  EXPECT_EQ(Read("save.prev"), "one");
}

// What a crash part way through a replace can leave: a torn temporary, the temporary as a
// second name of the current file, the kept file as a second name of the current one. The
// next replace writes through none of them: the new file is whole, the kept one is the old.
TEST_F(FilesTest, ReplaceKeepsThePreviousFilePastWhatACrashLeft) {
  enum class Left { TornTemporary, TemporaryNamesTheCurrent, KeptNamesTheCurrent };
  for (const Left left : {Left::TornTemporary, Left::TemporaryNamesTheCurrent, Left::KeptNamesTheCurrent}) {
    SCOPED_TRACE(static_cast<int>(left));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(Files::ReplaceKeepingPrevious(P("save"), B("zero"), P("save.prev")));
    ASSERT_TRUE(Files::ReplaceKeepingPrevious(P("save"), B("one"), P("save.prev")));
    switch (left) {
      case Left::TornTemporary: ASSERT_TRUE(Files::WriteAll(P("save.tmp"), B("st"))); break;
      case Left::TemporaryNamesTheCurrent: std::filesystem::create_hard_link(P("save"), P("save.tmp")); break;
      case Left::KeptNamesTheCurrent:
        std::filesystem::remove(P("save.prev"));
        std::filesystem::create_hard_link(P("save"), P("save.prev"));
        break;
    }
    ASSERT_TRUE(Files::ReplaceKeepingPrevious(P("save"), B("two"), P("save.prev")));
    EXPECT_EQ(Read("save"), "two");
    EXPECT_EQ(Read("save.prev"), "one");
    EXPECT_FALSE(Files::Exists(P("save.tmp")));
  }
}

// Each replace reuses the file it pushes out, so a save that shrinks leaves no old tail.
TEST_F(FilesTest, ReplacesOfChangingSizeKeepEachWholeFile) {
  const char* contents[] = {"a long first record", "short", "a much longer third record than both", "4th"};
  for (size_t i = 0; i < std::size(contents); ++i) {
    ASSERT_TRUE(Files::ReplaceKeepingPrevious(P("save"), B(contents[i]), P("save.prev")));
    EXPECT_EQ(Read("save"), contents[i]);
    if (i > 0) {
      EXPECT_EQ(Read("save.prev"), contents[i - 1]);
    }
  }
}

// An atomic write replaces the file whole, also past the temporary a crash left holding the
// old bytes, and leaves no temporary behind; a failed step leaves the old bytes.
TEST_F(FilesTest, AtomicWritesReplaceWholeAndLeaveNoTemporary) {
  ASSERT_TRUE(Files::WriteAtomic(P("cfg"), B("one")));
  ASSERT_TRUE(Files::WriteAll(P("cfg.tmp"), B("one")));
  ASSERT_TRUE(Files::WriteAtomic(P("cfg"), B("two")));
  EXPECT_EQ(Read("cfg"), "two");
  EXPECT_FALSE(Files::Exists(P("cfg.tmp")));
  Files::SetFaultInjector([](Files::Step s) { return s == Files::Step::Rename; });
  EXPECT_FALSE(Files::WriteAtomic(P("cfg"), B("three")));
  Files::SetFaultInjector(nullptr);
  EXPECT_EQ(Read("cfg"), "two");
  EXPECT_FALSE(Files::Exists(P("cfg.tmp")));
}

// A crash after the new file took its place but before its old name was removed leaves that
// name on the kept copy; the next replace writes a new file, never through the kept copy.
TEST_F(FilesTest, ATemporaryLeftAsANameOfTheKeptCopyIsNotWrittenThrough) {
  ASSERT_TRUE(Files::ReplaceKeepingPrevious(P("save"), B("one"), P("save.prev")));
  ASSERT_TRUE(Files::ReplaceKeepingPrevious(P("save"), B("two"), P("save.prev")));
  ASSERT_EQ(::link(P("save.prev").c_str(), P("save.tmp").c_str()), 0);
  Files::SetFaultInjector([](Files::Step s) { return s == Files::Step::KeepPrevious; });
  EXPECT_FALSE(Files::ReplaceKeepingPrevious(P("save"), B("three"), P("save.prev")));
  Files::SetFaultInjector(nullptr);
  EXPECT_EQ(Read("save"), "two");
  EXPECT_EQ(Read("save.prev"), "one");
  ASSERT_TRUE(Files::ReplaceKeepingPrevious(P("save"), B("three"), P("save.prev")));
  EXPECT_EQ(Read("save"), "three");
  EXPECT_EQ(Read("save.prev"), "two");
  EXPECT_FALSE(Files::Exists(P("save.tmp")));
}

TEST_F(FilesTest, FailuresAreReported) {
  std::string error;
  EXPECT_FALSE(Files::ReadAll(P("missing"), &error));
  EXPECT_NE(error.find("missing"), std::string::npos);
  error.clear();
  EXPECT_FALSE(Files::WriteAll(P("no/such/folder/file"), B("x"), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(Files::Rename(P("missing"), P("other"), &error));
  EXPECT_TRUE(Files::Delete(P("missing")));  // deleting what is not there is not a failure
}

TEST_F(FilesTest, DataRootHoldsTheThreeFolders) {
  Files::SetDataRoot(dir.string());
  EXPECT_EQ(Files::PersistentDataPath(), (dir / "persistent").string());
  EXPECT_EQ(Files::TemporaryCachePath(), (dir / "cache").string());
  EXPECT_EQ(Files::ExternalPath(), (dir / "external").string());
  EXPECT_TRUE(std::filesystem::is_directory(dir / "persistent"));
  Files::SetDataRoot("");
}

// The folders are made once; one removed behind the game's back comes again with the next
// write into it, while a write into a folder the game never made still fails.
TEST_F(FilesTest, AFolderRemovedWhileRunningIsMadeAgainByTheNextWrite) {
  Files::SetDataRoot(dir.string());
  const std::string save = engine::JoinPath(Files::PersistentDataPath(), "save");
  ASSERT_TRUE(Files::WriteAll(save, B("one")));
  std::filesystem::remove_all(dir / "persistent");

  EXPECT_EQ(Files::PersistentDataPath(), (dir / "persistent").string());
  std::string error;
  EXPECT_TRUE(Files::ReplaceKeepingPrevious(save, B("two"), save + ".old", &error)) << error;
  EXPECT_EQ(Read("persistent/save"), "two");
  std::filesystem::remove_all(dir / "persistent");
  EXPECT_TRUE(Files::WriteAtomic(save, B("three"), &error)) << error;
  EXPECT_EQ(Read("persistent/save"), "three");

  EXPECT_FALSE(Files::WriteAll(P("never-made/file"), B("x")));
  EXPECT_FALSE(std::filesystem::exists(dir / "never-made"));
  Files::SetDataRoot("");
}

// Without a data root the folders sit in the XDG locations under the name the program gave
// the engine; a saved game is found only while that name stays the same.
TEST_F(FilesTest, WithoutARootTheFoldersTakeTheProgramsName) {
  const auto restore = [](const char* key, const char* value) {
    if (value) setenv(key, value, 1);
    else unsetenv(key);
  };
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const char* cacheHome = std::getenv("XDG_CACHE_HOME");
  const std::string savedData = dataHome ? dataHome : "", savedCache = cacheHome ? cacheHome : "";
  setenv("XDG_DATA_HOME", (dir / "share").c_str(), 1);
  setenv("XDG_CACHE_HOME", (dir / "cache-home").c_str(), 1);
  const std::string folder = engine::Application::FolderName(), title = engine::Application::Title();

  engine::Application::SetNames("some-game", "Some Game");
  EXPECT_EQ(engine::Application::Title(), "Some Game");
  EXPECT_EQ(Files::PersistentDataPath(), (dir / "share" / "some-game").string());
  EXPECT_EQ(Files::TemporaryCachePath(), (dir / "cache-home" / "some-game").string());
  EXPECT_EQ(Files::ExternalPath(), (dir / "share" / "some-game-external").string());
  EXPECT_TRUE(std::filesystem::is_directory(dir / "share" / "some-game-external"));

  engine::Application::SetNames(folder, title);
  restore("XDG_DATA_HOME", dataHome ? savedData.c_str() : nullptr);
  restore("XDG_CACHE_HOME", cacheHome ? savedCache.c_str() : nullptr);
}

}  // namespace
