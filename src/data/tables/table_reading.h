#pragma once
// Shared steps of the table readers: load a resource, decode it with its schema and turn
// each row into a record, all before anything is appended, so a bad table adds nothing.
#include <optional>
#include <string>
#include <vector>

#include "data/tables/row_cursor.h"
#include "data/tables/table_codec.h"
#include "data/tables/table_load_result.h"
#include "data/tables/table_schema.h"

namespace data {

// Loads and decodes one table; reports to result and gives nullopt on any failure.
std::optional<RawTable> LoadRawTable(const ResourceLoader& load, const TableSchema& schema, TableLoadResult& result);

// Decodes "Data/<name>" and converts each row with parse(RowCursor&) -> Rec.
template <class Rec, class Parse>
std::optional<std::vector<Rec>> ParseTableRows(const ResourceLoader& load, const char* name, TableLoadResult& result,
                                               Parse parse) {
  const TableSchema& schema = TableSchemaNamed(name);
  const std::optional<RawTable> raw = LoadRawTable(load, schema, result);
  if (!raw) return std::nullopt;
  std::vector<Rec> records;
  records.reserve(raw->rows.size());
  for (size_t r = 0; r < raw->rows.size(); ++r) {
    RowCursor cursor(schema, raw->rows[r]);
    records.push_back(parse(cursor));
    if (!cursor.Complete()) {
      result.Add(schema.resource, "row " + std::to_string(r) + " does not match the reader's columns");
      return std::nullopt;
    }
  }
  return records;
}

// Reports a table that has fewer rows than the rules use.
void RequireRows(const char* name, size_t have, size_t need, const char* why, TableLoadResult& result);

// Reports one bad value of a row.
void ReportRow(const char* name, size_t row, const std::string& what, TableLoadResult& result);

// The numbers of [first, last] that `has` refuses, as ranges: "2-1000", "3, 5-9"; at most
// `limit` ranges are listed, then how many more there are.
template <class Has>
std::string MissingRanges(int32_t first, int32_t last, Has has, size_t limit = 8) {
  std::string out;
  size_t ranges = 0;
  for (int32_t v = first; v <= last; ++v) {
    if (has(v)) continue;
    int32_t end = v;
    while (end < last && !has(end + 1)) ++end;
    if (ranges++ < limit)
      out += (out.empty() ? "" : ", ") + std::to_string(v) + (end > v ? "-" + std::to_string(end) : "");
    v = end;
  }
  if (ranges > limit) out += " and " + std::to_string(ranges - limit) + " more";
  return out;
}

// Reports what a table lacks that the rules look up.
void ReportMissing(const char* name, const std::string& what, TableLoadResult& result);

}  // namespace data
