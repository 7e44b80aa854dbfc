#pragma once
// Schema-driven reading and writing of the binary table format: a signed 32-bit row count,
// then the rows back to back. Reading is all or nothing: a file that is short, or whose
// count or a string length runs past its end, yields an error and no rows.
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "data/tables/table_schema.h"

namespace data {

// An Int or Frac column holds the stored integer (Frac: thousandths); a Str column the text.
using TableCell = std::variant<int32_t, std::string>;
using TableRow = std::vector<TableCell>;

struct RawTable {
  std::vector<TableRow> rows;
  size_t trailingBytes = 0;  // bytes after the last counted row (ignored by the game)
};

struct DecodeResult {
  bool ok = false;
  RawTable table;
  std::string error;  // "row 3, column 'nAtt': truncated int32 ... at byte 57" when not ok
};

DecodeResult DecodeTable(const TableSchema& schema, std::span<const uint8_t> bytes);

struct EncodeResult {
  bool ok = false;
  std::vector<uint8_t> bytes;
  std::string error;  // a cell of the wrong kind or a string too long for its length field
};

EncodeResult EncodeTable(const TableSchema& schema, const RawTable& table);

}  // namespace data
