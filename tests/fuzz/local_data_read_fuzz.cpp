// The game's load of every table: the first byte picks the table the input stands in for, the
// others are the built ones. Whatever the bytes, the load reports or succeeds, never more.
#include <map>
#include <string>
#include <vector>

#include "data/tables/data_tables.h"
#include "data/tables/table_schema.h"
#include "engine/core/resources.h"
#include "fuzz_support.h"

namespace {

const std::map<std::string, std::vector<uint8_t>>& BuiltTables() {
  static const std::map<std::string, std::vector<uint8_t>> tables = [] {
    std::map<std::string, std::vector<uint8_t>> out;
    for (const data::TableSchema& s : data::AllTableSchemas())
      if (auto bytes = engine::Resources::LoadBytes(s.resource)) out[s.resource] = std::move(*bytes);
    return out;
  }();
  return tables;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qbfuzz::QuietLog();
  const auto& schemas = data::AllTableSchemas();
  const qbfuzz::Choice c = qbfuzz::Choose(data, size, schemas.size());
  const std::string replaced = schemas[c.index].resource;
  const std::vector<uint8_t> input(c.rest.begin(), c.rest.end());
  data::DataTables tables;
  tables.LocalDataRead([&](const std::string& path) -> std::optional<std::vector<uint8_t>> {
    if (path == replaced) return input;
    const auto& built = BuiltTables();
    const auto it = built.find(path);
    if (it == built.end()) return std::nullopt;
    return it->second;
  });
  return 0;
}
