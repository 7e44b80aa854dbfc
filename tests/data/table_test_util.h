#pragma once
// Builds table resources for tests from the CSV fixtures (through the same compiler the
// build uses) and serves them through a resource loader.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/tables/table_codec.h"
#include "data/tables/table_csv.h"
#include "data/tables/table_load_result.h"
#include "data/tables/table_schema.h"

namespace tabletest {

inline std::filesystem::path FixtureDir() { return std::filesystem::path(QB_TEST_SOURCE_DIR) / "data" / "fixtures"; }

class TableSet {
 public:
  // Every fixture table, compiled.
  static TableSet Fixtures() {
    TableSet set;
    data::TableSetResult r = data::CompileTableDirectory(FixtureDir());
    EXPECT_TRUE(r.ok) << r.error;
    set.m_resources = std::move(r.resources);
    return set;
  }

  // Replaces a table by CSV source text (the header row is added from the schema).
  void SetRows(const std::string& name, const std::string& rowsCsv) {
    const data::TableSchema& schema = data::TableSchemaNamed(name);
    std::string csv;
    for (size_t c = 0; c < schema.columns.size(); ++c) csv += (c ? "," : "") + schema.columns[c].name;
    csv += "\n" + rowsCsv;
    data::TableBytesResult r = data::CompileTableCsv(schema, csv, name + ".csv");
    ASSERT_TRUE(r.ok) << r.error;
    m_resources[schema.resource] = std::move(r.bytes);
  }

  // Keeps only the first n rows of a table.
  void KeepRows(const std::string& name, size_t n) {
    const data::TableSchema& schema = data::TableSchemaNamed(name);
    data::DecodeResult d = data::DecodeTable(schema, m_resources.at(schema.resource));
    ASSERT_TRUE(d.ok) << d.error;
    if (d.table.rows.size() > n) d.table.rows.resize(n);
    data::EncodeResult e = data::EncodeTable(schema, d.table);
    ASSERT_TRUE(e.ok) << e.error;
    m_resources[schema.resource] = std::move(e.bytes);
  }

  std::vector<uint8_t>& Bytes(const std::string& resource) { return m_resources.at(resource); }
  void Remove(const std::string& resource) { m_resources.erase(resource); }
  const std::map<std::string, std::vector<uint8_t>>& resources() const { return m_resources; }

  data::ResourceLoader Loader() const {
    return [this](const std::string& path) -> std::optional<std::vector<uint8_t>> {
      const auto it = m_resources.find(path);
      if (it == m_resources.end()) return std::nullopt;
      return it->second;
    };
  }

 private:
  std::map<std::string, std::vector<uint8_t>> m_resources;
};

// The errors of a load that name a table.
inline std::vector<std::string> ErrorsOf(const data::TableLoadResult& r, const std::string& resource) {
  std::vector<std::string> out;
  for (const data::TableLoadError& e : r.errors)
    if (e.strTable == resource) out.push_back(e.strError);
  return out;
}

// Success, or nothing but errors of the given tables. Rule tests that feed the rules a table
// the load refuses (a chain with a gap, a skill without levels) still see how the rules'
// own guards treat it: the readers append such rows and only report them.
inline ::testing::AssertionResult OkApartFrom(const data::TableLoadResult& r,
                                              const std::vector<std::string>& refusedTables) {
  for (const data::TableLoadError& e : r.errors)
    if (std::find(refusedTables.begin(), refusedTables.end(), e.strTable) == refusedTables.end())
      return ::testing::AssertionFailure() << r.ToString();
  return ::testing::AssertionSuccess();
}

}  // namespace tabletest
