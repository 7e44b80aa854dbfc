#pragma once
// A throw-away asset folder for one test: files written under it are found by resource
// path; the previous asset root and empty resource caches come back afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton_data.h"

namespace qbtest {

class TempAssets {
 public:
  TempAssets() : m_previous(engine::Resources::Root()) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "qb_assets_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';  // parameterised test names
    m_dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    engine::Resources::SetRoot(m_dir.string());
    ClearCaches();
  }
  ~TempAssets() {
    engine::Resources::SetRoot(m_previous);
    ClearCaches();
    std::filesystem::remove_all(m_dir);
  }
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  void Write(const std::string& relative, const std::string& text) const {
    Write(relative, std::vector<uint8_t>(text.begin(), text.end()));
  }
  void Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
    const auto path = m_dir / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  const std::filesystem::path& dir() const { return m_dir; }

 private:
  static void ClearCaches() {
    engine::SkeletonData::ClearCache();
    engine::Atlas::ClearCache();
  }
  std::string m_previous;
  std::filesystem::path m_dir;
};

}  // namespace qbtest
