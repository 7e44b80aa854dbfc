#pragma once
// The source form of the data tables: one CSV file per table, a header row naming the
// columns in file order, fractions written as decimals ("1.5", "-0.25"). The table
// compiler and the tests turn it into the binary resource and back through these calls.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/table_codec.h"
#include "data/tables/table_schema.h"

namespace data {

struct CsvError {
  std::string file;
  int line = 0;    // 1-based
  int column = 0;  // 1-based byte column within the line
  std::string message;

  std::string ToString() const;  // "file:line:column: message"
};

struct CsvParseResult {
  bool ok = false;
  RawTable table;
  CsvError error;
};

// Parses CSV source (RFC 4180 quoting, LF or CRLF line ends, an optional UTF-8 BOM, empty
// lines skipped) into the rows of a table; stops at the first bad cell.
CsvParseResult ParseTableCsv(const TableSchema& schema, std::string_view text, const std::string& fileName);

// Canonical CSV of a table: LF line ends, quotes only where a cell needs them, fractions
// in their shortest decimal form. ParseTableCsv of the result gives the same rows back.
std::string WriteTableCsv(const TableSchema& schema, const RawTable& table);

// 1500 -> "1.5", -250 -> "-0.25", 2000 -> "2".
std::string FormatFraction(int32_t thousandths);
// "1.5" -> 1500; false for anything but an optional '-', digits and at most three decimals,
// or a value outside the 32-bit range.
bool ParseFraction(std::string_view text, int32_t* thousandths);
bool ParseInt32(std::string_view text, int32_t* value);

struct TableBytesResult {
  bool ok = false;
  std::vector<uint8_t> bytes;
  std::string error;  // "file:line:column: message" for sources
};

// CSV source to the binary resource.
TableBytesResult CompileTableCsv(const TableSchema& schema, std::string_view text, const std::string& fileName);
// Reads "<dir>/<Name>.csv"; the table is chosen by the file stem.
TableBytesResult CompileTableCsvFile(const std::filesystem::path& path);

struct TableSetResult {
  bool ok = false;
  std::map<std::string, std::vector<uint8_t>> resources;  // "Data/Hero" -> bytes
  std::string error;
};

// Compiles every <Name>.csv of a folder; stops at the first bad source.
TableSetResult CompileTableDirectory(const std::filesystem::path& dir);

struct TableCsvResult {
  bool ok = false;
  std::string csv;
  std::string error;
  size_t trailingBytes = 0;  // bytes after the counted rows, which the game ignores
};

// Binary resource back to canonical CSV.
TableCsvResult DecompileTable(const TableSchema& schema, std::span<const uint8_t> bytes);

bool ReadWholeFile(const std::filesystem::path& path, std::string* out);

}  // namespace data
