#include "data/tables/table_codec.h"

#include "engine/core/binary.h"
#include "engine/core/utf8_check.h"

namespace data {

DecodeResult DecodeTable(const TableSchema& schema, std::span<const uint8_t> bytes) {
  DecodeResult out;
  engine::BinaryReader reader(bytes);
  const int32_t count = reader.ReadCount(schema.MinRowBytes());
  if (!reader.ok()) {
    out.error = "row count: " + reader.error();
    return out;
  }
  out.table.rows.reserve(static_cast<size_t>(count));
  for (int32_t r = 0; r < count; ++r) {
    TableRow row;
    row.reserve(schema.columns.size());
    for (const ColumnDef& col : schema.columns) {
      const size_t at = reader.position();
      std::string bad;
      if (col.type == ColumnType::Str) {
        std::string text = reader.ReadString16();
        // The CSV compiler refuses such text, so a decoded table always compiles back.
        if (reader.ok() && !engine::IsValidUtf8(text)) bad = "string is not valid UTF-8 at byte " + std::to_string(at);
        row.emplace_back(std::move(text));
      } else {
        row.emplace_back(reader.ReadInt32());
      }
      if (!reader.ok()) bad = reader.error();
      if (!bad.empty()) {
        out.error = "row " + std::to_string(r) + ", column '" + col.name + "': " + bad;
        out.table.rows.clear();
        return out;
      }
    }
    out.table.rows.push_back(std::move(row));
  }
  out.table.trailingBytes = reader.remaining();
  out.ok = true;
  return out;
}

EncodeResult EncodeTable(const TableSchema& schema, const RawTable& table) {
  EncodeResult out;
  if (table.rows.size() > static_cast<size_t>(INT32_MAX)) {
    out.error = "too many rows";
    return out;
  }
  engine::BinaryWriter writer;
  writer.WriteInt32(static_cast<int32_t>(table.rows.size()));
  for (size_t r = 0; r < table.rows.size(); ++r) {
    const TableRow& row = table.rows[r];
    const std::string where = "row " + std::to_string(r);
    if (row.size() != schema.columns.size()) {
      out.error = where + ": " + std::to_string(row.size()) + " cells, the table has " +
                  std::to_string(schema.columns.size()) + " columns";
      return out;
    }
    for (size_t c = 0; c < row.size(); ++c) {
      const ColumnDef& col = schema.columns[c];
      const bool wantText = col.type == ColumnType::Str;
      if (wantText != std::holds_alternative<std::string>(row[c])) {
        out.error = where + ", column '" + col.name + "': expected " + ColumnTypeName(col.type);
        return out;
      }
      if (!wantText) {
        writer.WriteInt32(std::get<int32_t>(row[c]));
      } else if (!writer.WriteString16(std::get<std::string>(row[c]))) {
        out.error = where + ", column '" + col.name + "': string longer than 32767 bytes";
        return out;
      }
    }
  }
  out.bytes = writer.Take();
  out.ok = true;
  return out;
}

}  // namespace data
