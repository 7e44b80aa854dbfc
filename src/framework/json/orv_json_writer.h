#pragma once
// Writes one flat JSON object for a request body: members appear in the order they are
// added; values are strings or integers. Text that is not valid UTF-8 is written with
// replacement characters rather than failing.
#include <cstdint>
#include <string>
#include <string_view>

namespace OrvModel {

class OrvJsonWriter {
 public:
  OrvJsonWriter& Add(std::string_view key, std::string_view value);
  OrvJsonWriter& Add(std::string_view key, const char* value) { return Add(key, std::string_view(value ? value : "")); }
  OrvJsonWriter& Add(std::string_view key, const std::string& value) { return Add(key, std::string_view(value)); }
  OrvJsonWriter& Add(std::string_view key, int64_t value);
  OrvJsonWriter& Add(std::string_view key, int32_t value) { return Add(key, static_cast<int64_t>(value)); }
  OrvJsonWriter& Add(std::string_view key, bool value) = delete;  // requests carry no booleans

  // The closed object; the writer stays usable for more members.
  std::string Finish() const { return m_strText + "}"; }

 private:
  void Key(std::string_view key);

  std::string m_strText = "{";
};

// A JSON string literal of the text, quotes included.
std::string JsonQuote(std::string_view text);

}  // namespace OrvModel
