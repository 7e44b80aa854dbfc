// The table decoder under every schema: first byte picks the schema, the rest is the resource.
// A decoded table must encode back to the same bytes it was read from (bar what follows the rows).
#include <algorithm>
#include <cstdlib>

#include "data/tables/table_codec.h"
#include "data/tables/table_schema.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qbfuzz::QuietLog();
  const auto& schemas = data::AllTableSchemas();
  const qbfuzz::Choice c = qbfuzz::Choose(data, size, schemas.size());
  const data::TableSchema& schema = schemas[c.index];
  const data::DecodeResult decoded = data::DecodeTable(schema, c.rest);
  if (!decoded.ok) return 0;
  const data::EncodeResult encoded = data::EncodeTable(schema, decoded.table);
  if (!encoded.ok || encoded.bytes.size() > c.rest.size() ||
      !std::equal(encoded.bytes.begin(), encoded.bytes.end(), c.rest.begin()))
    std::abort();  // what was read is not what the bytes said
  return 0;
}
