// The text table reader, with and without the game's need for entries.
#include "data/tables/text_table.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qbfuzz::QuietLog();
  const qbfuzz::Choice c = qbfuzz::Choose(data, size, 2);
  const std::vector<uint8_t> input(c.rest.begin(), c.rest.end());
  data::TextTable texts;
  data::ReadTextData([&](const std::string&) { return std::optional<std::vector<uint8_t>>(input); }, texts,
                     c.index == 0 ? 0 : 100);
  static_cast<void>(texts.GetText(DefineEnum::OrvCountryCode::US, "Common_Complete"));
  return 0;
}
