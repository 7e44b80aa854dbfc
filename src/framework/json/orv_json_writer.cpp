#include "framework/json/orv_json_writer.h"

#include <nlohmann/json.hpp>

namespace OrvModel {

std::string JsonQuote(std::string_view text) {
  try {
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  } catch (...) {
    return "\"\"";  // only when out of memory
  }
}

void OrvJsonWriter::Key(std::string_view key) {
  if (m_strText.size() > 1) m_strText += ',';
  m_strText += JsonQuote(key);
  m_strText += ':';
}

OrvJsonWriter& OrvJsonWriter::Add(std::string_view key, std::string_view value) {
  Key(key);
  m_strText += JsonQuote(value);
  return *this;
}

OrvJsonWriter& OrvJsonWriter::Add(std::string_view key, int64_t value) {
  Key(key);
  m_strText += std::to_string(value);
  return *this;
}

}  // namespace OrvModel
