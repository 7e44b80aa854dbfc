#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/settings.h"

namespace {

TEST(Settings, StoredValuesSurviveAReloadAndDeleteAll) {
  const auto dir = std::filesystem::temp_directory_path() / ("qb_settings_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  engine::Files::SetDataRoot(dir.string());
  engine::Settings::Reload();
  engine::Settings::SetString("UUID", "abc");
  engine::Settings::SetInt("n", 5);
  ASSERT_TRUE(engine::Settings::Save());
  engine::Settings::Reload();
  EXPECT_EQ(engine::Settings::GetString("UUID"), "abc");
  EXPECT_EQ(engine::Settings::GetInt("n"), 5);
  EXPECT_EQ(engine::Settings::GetInt("missing", -1), -1);
  engine::Settings::DeleteAll();
  ASSERT_TRUE(engine::Settings::Save());
  engine::Settings::Reload();
  EXPECT_FALSE(engine::Settings::HasKey("UUID"));
  engine::Files::SetDataRoot("");
  engine::Settings::Reload();
  std::filesystem::remove_all(dir);
}

}  // namespace
