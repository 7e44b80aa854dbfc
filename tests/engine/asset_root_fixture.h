#pragma once
// A private asset folder for one test; the previous asset root comes back afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/resources.h"

namespace qbtest {

class AssetRootTest : public ::testing::Test {
 public:
  void SetUp() override {
    m_previous = engine::Resources::Root();
    root = std::filesystem::temp_directory_path() / ("qb_assets_" + std::to_string(::getpid()) + "_" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    engine::Resources::SetRoot(root.string());
  }
  void TearDown() override {
    engine::Resources::SetRoot(m_previous);
    std::filesystem::remove_all(root);
  }
  // Writes bytes to a file of the asset folder, making its folders.
  std::string WriteAsset(const std::string& path, const std::vector<uint8_t>& bytes) {
    const auto file = root / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return file.string();
  }

  std::filesystem::path root;

 private:
  std::string m_previous;
};

}  // namespace qbtest
