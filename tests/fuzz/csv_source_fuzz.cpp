// The table compiler's CSV reader under every schema: first byte picks the schema. What it
// compiles must decode, and decompile to CSV that compiles to the same bytes.
#include <cstdlib>
#include <string_view>

#include "data/tables/table_codec.h"
#include "data/tables/table_csv.h"
#include "data/tables/table_schema.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qbfuzz::QuietLog();
  const auto& schemas = data::AllTableSchemas();
  const qbfuzz::Choice c = qbfuzz::Choose(data, size, schemas.size());
  const data::TableSchema& schema = schemas[c.index];
  const std::string_view text(reinterpret_cast<const char*>(c.rest.data()), c.rest.size());
  const data::TableBytesResult compiled = data::CompileTableCsv(schema, text, "fuzz.csv");
  if (!compiled.ok) return 0;
  const data::TableCsvResult back = data::DecompileTable(schema, compiled.bytes);
  if (!back.ok) std::abort();  // the compiler wrote a table its own decoder refuses
  const data::TableBytesResult again = data::CompileTableCsv(schema, back.csv, "fuzz.csv");
  if (!again.ok || again.bytes != compiled.bytes) std::abort();
  return 0;
}
