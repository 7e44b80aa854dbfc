// File, version and colour helpers of the framework.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "framework/files/orv_util.h"
#include "framework/files/util_files.h"

namespace {

using engine::Files;
using Bytes = std::vector<uint8_t>;

class UtilFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() / ("qb_utilfiles_" + std::to_string(::getpid()) + "_" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    Files::SetDataRoot(root.string());
    engine::log::SetCapture(&logged);
  }
  void TearDown() override {
    engine::log::SetCapture(nullptr);
    Files::SetDataRoot("");
    std::filesystem::remove_all(root);
  }
  static std::string Data(const char* name) { return engine::JoinPath(Files::PersistentDataPath(), name); }
  static std::string Cache(const char* name) { return engine::JoinPath(Files::TemporaryCachePath(), name); }
  static std::string Text(const std::string& path) {
    const auto b = Files::ReadAll(path);
    return b ? std::string(b->begin(), b->end()) : "<missing>";
  }
  std::filesystem::path root;
  std::string logged;
};

TEST_F(UtilFilesTest, CopyFileMovesAndKeepsTheReplacedFile) {
  ASSERT_TRUE(Files::WriteAllText(Data("A"), "first"));
  EXPECT_TRUE(UtilFiles::CopyFile(Data("A"), Data("B")));
  EXPECT_EQ(Text(Data("B")), "first");
  EXPECT_FALSE(Files::Exists(Data("A")));
  EXPECT_FALSE(Files::Exists(Data("B_Back")));

  ASSERT_TRUE(Files::WriteAllText(Data("A"), "second"));
  ASSERT_TRUE(Files::WriteAllText(Data("B_Back"), "older"));
  EXPECT_TRUE(UtilFiles::CopyFile(Data("A"), Data("B")));
  EXPECT_EQ(Text(Data("B")), "second");
  EXPECT_EQ(Text(Data("B_Back")), "first");
  EXPECT_FALSE(Files::Exists(Data("A")));

  EXPECT_FALSE(UtilFiles::CopyFile(Data("missing"), Data("B")));
  EXPECT_EQ(Text(Data("B")), "second");
}

TEST_F(UtilFilesTest, CopyFileExReplacesOnlyWithAWholeCopy) {
  ASSERT_TRUE(Files::WriteAllText(Data("A"), "source"));
  ASSERT_TRUE(Files::WriteAllText(Data("B"), "target"));
  Files::SetFaultInjector([](Files::Step s) { return s == Files::Step::Rename; });
  EXPECT_FALSE(UtilFiles::CopyFileEx(Data("A"), Data("B")));
  Files::SetFaultInjector(nullptr);
  EXPECT_EQ(Text(Data("B")), "target");
  EXPECT_TRUE(UtilFiles::CopyFileEx(Data("A"), Data("B")));
  EXPECT_EQ(Text(Data("B")), "source");
  EXPECT_EQ(Text(Data("A")), "source");
  // A missing source leaves no stale target behind.
  EXPECT_FALSE(UtilFiles::CopyFileEx(Data("missing"), Data("B")));
  EXPECT_FALSE(Files::Exists(Data("B")));
}

TEST_F(UtilFilesTest, TestsAndDeletesLookInTheirOwnFolder) {
  ASSERT_TRUE(Files::WriteAllText(Data("only-data"), "x"));
  EXPECT_TRUE(UtilFiles::ExistsFileDataToDataPath("only-data"));
  EXPECT_FALSE(UtilFiles::ExistsFileData("only-data"));
  UtilFiles::FileDelete("only-data");
  EXPECT_TRUE(Files::Exists(Data("only-data")));
  UtilFiles::FileDeleteToDataPath("only-data");
  EXPECT_FALSE(Files::Exists(Data("only-data")));
  UtilFiles::FileDelete("never-there");  // no error
}

TEST_F(UtilFilesTest, LengthPrefixedTextRoundTripsAndRefusesDamage) {
  for (const std::string& text : {std::string(), std::string("Grüße, 勇者"), std::string(300, 'q')}) {
    ASSERT_TRUE(UtilFiles::SaveFileData("note", text));
    EXPECT_EQ(UtilFiles::LoadFileData("note"), text);
  }
  const auto stored = Files::ReadAll(Cache("note")).value();
  EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 2), (Bytes{0xAC, 0x02}));  // 300 as 7-bit groups
  EXPECT_EQ(UtilFiles::LoadFileData("missing"), "");
  ASSERT_TRUE(Files::WriteAll(Cache("bad"), Bytes{0x05, 'a', 'b'}));
  EXPECT_EQ(UtilFiles::LoadFileData("bad"), "");
  EXPECT_NE(logged.find(" : Create file was fail"), std::string::npos);
}

TEST_F(UtilFilesTest, SaveVersionFile) {
  EXPECT_EQ(UtilFiles::LoadFileVersion(), 0);
  ASSERT_TRUE(UtilFiles::SaveFileVersion(-715));
  EXPECT_EQ(UtilFiles::LoadFileVersion(), -715);
  EXPECT_EQ(Files::ReadAll(UtilFiles::DataSavePath())->size(), 8u);
  ASSERT_TRUE(Files::WriteAll(UtilFiles::DataSavePath(), Bytes{1, 2, 3}));
  EXPECT_EQ(UtilFiles::LoadFileVersion(), std::nullopt);
}

TEST(OrvUtilTest, ColoursFromAndToText) {
  struct Case {
    const char* text;
    std::optional<engine::Color> colour;
  };
  for (const Case& c :
       {Case{"#FF000080", engine::Color{1, 0, 0, 128 / 255.0f}}, Case{"0xFF0000", engine::Color{1, 0, 0, 1}},
        Case{"777777", engine::Color{119 / 255.0f, 119 / 255.0f, 119 / 255.0f, 1}}, Case{"FFFFF", std::nullopt},
        Case{"GG0000", std::nullopt}, Case{"", std::nullopt}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(OrvModel::OrvUtil::hexToColor(c.text), c.colour);
  }
  EXPECT_EQ(OrvModel::OrvUtil::colorToHex(engine::Color{1, 119 / 255.0f, 0, 0.5f}), "FF7700");
}

TEST(OrvUtilTest, TriangleWaveOverEachUnit) {
  for (const auto& [timer, value] :
       std::vector<std::pair<float, float>>{{0.f, 0.f}, {0.25f, 0.5f}, {0.5f, 1.f}, {0.75f, 0.5f}, {3.25f, 0.5f}})
    EXPECT_FLOAT_EQ(OrvModel::OrvUtil::RepeatValueCurrentTimeBase(timer), value) << timer;
}

}  // namespace
