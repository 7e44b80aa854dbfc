// tablec: compiles a data table's CSV source into its binary resource, or decompiles a
// resource back into canonical CSV.
//
//   tablec compile Tables/Hero.csv -o Data/Hero        (table chosen by its source's file stem)
//   tablec decompile Data/Hero -o Hero.csv
//   tablec compile x.csv --table Monster -o Data/Monster
#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "data/tables/table_csv.h"

namespace {

namespace fs = std::filesystem;

// Writes through a temporary file so a failed run never leaves a half-written output
// that the build would take as up to date.
bool WriteFileAtomically(const fs::path& path, std::string_view bytes, std::string* error) {
  const fs::path tmp = path.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      *error = path.string() + ": cannot write the file";
      return false;
    }
  }
  std::error_code ec;
  fs::rename(tmp, path, ec);
  if (ec) {
    fs::remove(tmp, ec);
    *error = path.string() + ": cannot replace the file";
    return false;
  }
  return true;
}

// The table named by --table, else the one whose source or resource has the file's stem
// (a CSV source by its source name first, a binary resource by its table name first).
const data::TableSchema* PickSchema(const std::string& tableName, const fs::path& file, bool isSource,
                                    std::string* error) {
  const std::string stem = file.stem().string();
  const data::TableSchema* schema = nullptr;
  if (!tableName.empty()) {
    schema = data::FindTableSchema(tableName);
  } else {
    const data::TableSchema* bySource = data::FindTableSchemaForSource(stem);
    const data::TableSchema* byName = data::FindTableSchema(stem);
    schema = isSource ? (bySource ? bySource : byName) : (byName ? byName : bySource);
  }
  if (!schema) *error = file.string() + ": no table for '" + (tableName.empty() ? stem : tableName) + "' (use --table)";
  return schema;
}

int Fail(const std::string& message) {
  std::cerr << "tablec: " << message << "\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Data table compiler"};
  app.require_subcommand(1);

  std::string input, output, tableName;
  CLI::App* compile = app.add_subcommand("compile", "CSV source to binary resource");
  compile->add_option("input", input, "CSV source")->required();
  compile->add_option("-o,--output", output, "binary resource to write")->required();
  compile->add_option("--table", tableName, "table name (default: the table whose source has this file stem)");

  CLI::App* decompile = app.add_subcommand("decompile", "binary resource to CSV");
  decompile->add_option("input", input, "binary resource")->required();
  decompile->add_option("-o,--output", output, "CSV to write (default: standard output)");
  decompile->add_option("--table", tableName, "table name (default: the file stem)");

  CLI11_PARSE(app, argc, argv);

  std::string error;
  const data::TableSchema* schema = PickSchema(tableName, input, static_cast<bool>(*compile), &error);
  if (!schema) return Fail(error);

  std::string source;
  if (!data::ReadWholeFile(input, &source)) return Fail(input + ": cannot read the file");

  if (*compile) {
    const data::TableBytesResult r = data::CompileTableCsv(*schema, source, input);
    if (!r.ok) return Fail(r.error);
    const std::string_view bytes(reinterpret_cast<const char*>(r.bytes.data()), r.bytes.size());
    if (!WriteFileAtomically(output, bytes, &error)) return Fail(error);
    return 0;
  }

  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(source.data()), source.size());
  const data::TableCsvResult r = data::DecompileTable(*schema, bytes);
  if (!r.ok) return Fail(input + ": " + r.error);
  if (r.trailingBytes > 0)
    std::cerr << "tablec: " << input << ": warning: " << r.trailingBytes << " bytes after the last row are ignored\n";
  if (output.empty()) {
    std::cout << r.csv;
    return std::cout ? 0 : Fail("cannot write the output");
  }
  if (!WriteFileAtomically(output, r.csv, &error)) return Fail(error);
  return 0;
}
