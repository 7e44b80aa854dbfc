#include "data/tables/table_csv.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/utf8_check.h"

namespace data {

namespace {

constexpr size_t kMaxStringBytes = 32767;

struct CsvField {
  std::string text;
  int line = 0;
  int column = 0;
};

struct CsvRecord {
  std::vector<CsvField> fields;
  int endLine = 0;
  int endColumn = 0;
  bool blank() const { return fields.size() == 1 && fields[0].text.empty(); }
};

// Splits CSV text into records, keeping where each field starts for error messages.
class CsvTokenizer {
 public:
  CsvTokenizer(std::string_view text, const std::string& file) : m_text(text), m_file(file) {
    if (m_text.substr(0, 3) == "\xEF\xBB\xBF") m_pos = 3;
  }

  bool AtEnd() const { return m_pos >= m_text.size(); }

  // false with *error set on a malformed quote.
  bool Next(CsvRecord* rec, CsvError* error) {
    rec->fields.clear();
    while (true) {
      CsvField field;
      field.line = m_line;
      field.column = m_column;
      if (Peek() == '"') {
        Advance();
        while (true) {
          if (AtEnd()) return Fail(error, field.line, field.column, "unterminated quoted cell");
          const char c = Advance();
          if (c == '"') {
            if (Peek() == '"') {
              Advance();
              field.text.push_back('"');
            } else {
              break;
            }
          } else {
            field.text.push_back(c);
          }
        }
        if (!AtEnd() && Peek() != ',' && Peek() != '\n' && Peek() != '\r')
          return Fail(error, m_line, m_column, "unexpected character after a closing quote");
      } else {
        while (!AtEnd() && Peek() != ',' && Peek() != '\n' && Peek() != '\r') field.text.push_back(Advance());
      }
      rec->fields.push_back(std::move(field));
      if (!AtEnd() && Peek() == ',') {
        Advance();
        continue;
      }
      rec->endLine = m_line;
      rec->endColumn = m_column;
      if (!AtEnd() && Advance() == '\r' && Peek() == '\n') Advance();
      return true;
    }
  }

 private:
  char Peek() const { return AtEnd() ? '\0' : m_text[m_pos]; }
  char Advance() {
    const char c = m_text[m_pos++];
    if (c == '\n' || (c == '\r' && Peek() != '\n')) {
      ++m_line;
      m_column = 1;
    } else if (c != '\r') {
      ++m_column;
    }
    return c;
  }
  bool Fail(CsvError* error, int line, int column, const std::string& message) {
    *error = CsvError{m_file, line, column, message};
    return false;
  }

  std::string_view m_text;
  std::string m_file;
  size_t m_pos = 0;
  int m_line = 1;
  int m_column = 1;
};

bool NeedsQuotes(const std::string& s) { return s.find_first_of(",\"\r\n") != std::string::npos; }

void AppendCell(std::string& out, const std::string& s) {
  if (!NeedsQuotes(s)) {
    out += s;
    return;
  }
  out.push_back('"');
  for (char c : s) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

// Checks one source cell against its column and converts it.
bool ConvertCell(const ColumnDef& col, const CsvField& field, TableCell* cell, std::string* why) {
  switch (col.type) {
    case ColumnType::Int: {
      int32_t v;
      if (!ParseInt32(field.text, &v)) {
        *why = "'" + field.text + "' is not a 32-bit integer (column '" + col.name + "')";
        return false;
      }
      *cell = v;
      return true;
    }
    case ColumnType::Frac: {
      int32_t v;
      if (!ParseFraction(field.text, &v)) {
        *why = "'" + field.text + "' is not a number with at most three decimals (column '" + col.name + "')";
        return false;
      }
      *cell = v;
      return true;
    }
    case ColumnType::Str:
      if (field.text.size() > kMaxStringBytes) {
        *why = "string of " + std::to_string(field.text.size()) + " bytes is longer than 32767 (column '" + col.name +
               "')";
        return false;
      }
      if (!engine::IsValidUtf8(field.text)) {
        *why = "string is not valid UTF-8 (column '" + col.name + "')";
        return false;
      }
      *cell = field.text;
      return true;
  }
  return false;
}

}  // namespace

std::string CsvError::ToString() const {
  return file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + message;
}

bool ParseInt32(std::string_view text, int32_t* value) {
  if (text.empty() || text[0] == '+') return false;
  int32_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  *value = v;
  return true;
}

bool ParseFraction(std::string_view text, int32_t* thousandths) {
  bool negative = false;
  if (!text.empty() && text[0] == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  const size_t dot = text.find('.');
  const std::string_view whole = text.substr(0, dot);
  const std::string_view decimals = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
  if (whole.empty() || (dot != std::string_view::npos && (decimals.empty() || decimals.size() > 3))) return false;
  int64_t v = 0;
  for (char c : whole) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    if (v > int64_t{1} << 32) return false;
  }
  int64_t frac = 0;
  for (size_t i = 0; i < 3; ++i) {
    const char c = i < decimals.size() ? decimals[i] : '0';
    if (c < '0' || c > '9') return false;
    frac = frac * 10 + (c - '0');
  }
  v = v * 1000 + frac;
  if (negative) v = -v;
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
  *thousandths = static_cast<int32_t>(v);
  return true;
}

std::string FormatFraction(int32_t thousandths) {
  const int64_t v = thousandths;
  const int64_t a = v < 0 ? -v : v;
  std::string out = (v < 0 ? "-" : "") + std::to_string(a / 1000);
  int64_t frac = a % 1000;
  if (frac != 0) {
    std::string digits = std::to_string(frac);
    digits.insert(0, 3 - digits.size(), '0');
    while (digits.back() == '0') digits.pop_back();
    out += "." + digits;
  }
  return out;
}

CsvParseResult ParseTableCsv(const TableSchema& schema, std::string_view text, const std::string& fileName) {
  CsvParseResult out;
  CsvTokenizer tok(text, fileName);
  CsvRecord rec;
  auto fail = [&](int line, int column, const std::string& message) {
    out.error = CsvError{fileName, line, column, message};
    out.table.rows.clear();
    return out;
  };

  bool haveHeader = false;
  while (!tok.AtEnd()) {
    if (!tok.Next(&rec, &out.error)) {
      out.table.rows.clear();
      return out;
    }
    if (rec.blank()) continue;
    const size_t want = schema.columns.size();
    if (!haveHeader) {
      haveHeader = true;
      for (size_t c = 0; c < rec.fields.size() && c < want; ++c)
        if (rec.fields[c].text != schema.columns[c].name)
          return fail(rec.fields[c].line, rec.fields[c].column,
                      "header names column '" + rec.fields[c].text + "', the table expects '" + schema.columns[c].name +
                          "' here");
      if (rec.fields.size() > want)
        return fail(rec.fields[want].line, rec.fields[want].column,
                    "header has " + std::to_string(rec.fields.size()) + " columns, table '" + schema.name + "' has " +
                        std::to_string(want));
      if (rec.fields.size() < want)
        return fail(rec.endLine, rec.endColumn,
                    "header has " + std::to_string(rec.fields.size()) + " columns, table '" + schema.name + "' has " +
                        std::to_string(want) + " (next: '" + schema.columns[rec.fields.size()].name + "')");
      continue;
    }
    if (rec.fields.size() > want)
      return fail(rec.fields[want].line, rec.fields[want].column,
                  "row has " + std::to_string(rec.fields.size()) + " cells, the table has " + std::to_string(want) +
                      " columns");
    if (rec.fields.size() < want)
      return fail(rec.endLine, rec.endColumn,
                  "row has " + std::to_string(rec.fields.size()) + " cells, the table has " + std::to_string(want) +
                      " columns (missing '" + schema.columns[rec.fields.size()].name + "')");
    TableRow row(want);
    for (size_t c = 0; c < want; ++c) {
      std::string why;
      if (!ConvertCell(schema.columns[c], rec.fields[c], &row[c], &why))
        return fail(rec.fields[c].line, rec.fields[c].column, why);
    }
    out.table.rows.push_back(std::move(row));
  }
  if (!haveHeader) return fail(1, 1, "no header row");
  out.ok = true;
  return out;
}

std::string WriteTableCsv(const TableSchema& schema, const RawTable& table) {
  std::string out;
  for (size_t c = 0; c < schema.columns.size(); ++c) {
    if (c) out.push_back(',');
    AppendCell(out, schema.columns[c].name);
  }
  out.push_back('\n');
  for (const TableRow& row : table.rows) {
    for (size_t c = 0; c < row.size() && c < schema.columns.size(); ++c) {
      if (c) out.push_back(',');
      if (const auto* s = std::get_if<std::string>(&row[c])) AppendCell(out, *s);
      else if (schema.columns[c].type == ColumnType::Frac) out += FormatFraction(std::get<int32_t>(row[c]));
      else out += std::to_string(std::get<int32_t>(row[c]));
    }
    out.push_back('\n');
  }
  return out;
}

TableBytesResult CompileTableCsv(const TableSchema& schema, std::string_view text, const std::string& fileName) {
  TableBytesResult out;
  const CsvParseResult parsed = ParseTableCsv(schema, text, fileName);
  if (!parsed.ok) {
    out.error = parsed.error.ToString();
    return out;
  }
  EncodeResult enc = EncodeTable(schema, parsed.table);
  if (!enc.ok) {
    out.error = fileName + ": " + enc.error;
    return out;
  }
  out.bytes = std::move(enc.bytes);
  out.ok = true;
  return out;
}

bool ReadWholeFile(const std::filesystem::path& path, std::string* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return false;
  *out = ss.str();
  return true;
}

TableBytesResult CompileTableCsvFile(const std::filesystem::path& path) {
  TableBytesResult out;
  const TableSchema* schema = FindTableSchemaForSource(path.stem().string());
  if (!schema) {
    out.error = path.string() + ": no table has its source named '" + path.stem().string() + "'";
    return out;
  }
  std::string text;
  if (!ReadWholeFile(path, &text)) {
    out.error = path.string() + ": cannot read the file";
    return out;
  }
  return CompileTableCsv(*schema, text, path.string());
}

TableSetResult CompileTableDirectory(const std::filesystem::path& dir) {
  TableSetResult out;
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
    if (entry.path().extension() == ".csv") files.push_back(entry.path());
  if (ec) {
    out.error = dir.string() + ": cannot list the folder";
    return out;
  }
  for (const std::filesystem::path& file : files) {
    TableBytesResult r = CompileTableCsvFile(file);
    if (!r.ok) {
      out.error = r.error;
      out.resources.clear();
      return out;
    }
    out.resources[FindTableSchemaForSource(file.stem().string())->resource] = std::move(r.bytes);
  }
  out.ok = true;
  return out;
}

TableCsvResult DecompileTable(const TableSchema& schema, std::span<const uint8_t> bytes) {
  TableCsvResult out;
  const DecodeResult dec = DecodeTable(schema, bytes);
  if (!dec.ok) {
    out.error = dec.error;
    return out;
  }
  out.csv = WriteTableCsv(schema, dec.table);
  out.trailingBytes = dec.table.trailingBytes;
  out.ok = true;
  return out;
}

}  // namespace data
