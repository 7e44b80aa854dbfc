// The JSON tree the web replies are read into.
#include <string_view>

#include "framework/json/orv_json.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qbfuzz::QuietLog();
  const auto tree = OrvModel::OrvJson::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size));
  if (tree) {
    static_cast<void>(tree->size());
    static_cast<void>(tree->TryGetInt32("result"));
  }
  return 0;
}
