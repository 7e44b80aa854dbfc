#pragma once
// Column layouts of the binary data tables. One schema per table lists its columns in file
// order; the readers, the table compiler and its decompiler all walk the same list, so a
// column can never be added to one of them and forgotten in another.
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace data {

enum class ColumnType {
  Int,   // signed 32-bit
  Frac,  // signed 32-bit thousandths (1500 is 1.5)
  Str,   // signed 16-bit byte length, then UTF-8 bytes
};

struct ColumnDef {
  std::string name;
  ColumnType type;
};

struct TableSchema {
  std::string name;      // "Hero_Upgrade": the resource suffix
  std::string resource;  // "Data/Hero_Upgrade"
  std::vector<ColumnDef> columns;
  std::string source;  // the stem of its CSV source file, mostly the name

  // Smallest number of bytes one row can take (every string empty).
  size_t MinRowBytes() const;
};

// Every table, the text table last.
const std::vector<TableSchema>& AllTableSchemas();
// nullptr when no table has that name.
const TableSchema* FindTableSchema(std::string_view name);
// The table whose CSV source has that file stem; nullptr for none.
const TableSchema* FindTableSchemaForSource(std::string_view stem);
// Looks a schema up by name; the name must be one of the built-in tables.
const TableSchema& TableSchemaNamed(std::string_view name);

const char* ColumnTypeName(ColumnType type);

}  // namespace data
