#pragma once
// What went wrong while loading the tables. The readers never crash or read past a file's
// end on bad input: they report here and the caller refuses to start with such tables.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace data {

// Maps a resource path such as "Data/Hero" to its bytes; nullopt when it does not exist.
using ResourceLoader = std::function<std::optional<std::vector<uint8_t>>(const std::string& path)>;

struct TableLoadError {
  std::string strTable;  // resource path, e.g. "Data/Monster"
  std::string strError;  // e.g. "row 12, column 'nHp': truncated int32 ... at byte 1460"

  std::string ToString() const { return strTable + ": " + strError; }
};

struct TableLoadResult {
  std::vector<TableLoadError> errors;

  bool ok() const { return errors.empty(); }
  void Add(const std::string& table, const std::string& error) { errors.push_back({table, error}); }
  // All errors, one a line; empty when ok.
  std::string ToString() const {
    std::string out;
    for (const TableLoadError& e : errors) out += e.ToString() + "\n";
    return out;
  }
};

}  // namespace data
