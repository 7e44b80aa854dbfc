#include "data/save/save_fields.h"

namespace data::save_fields {

void FieldReader::Field(const char* name) {
  if (!ok() && m_failedField == nullptr) m_failedField = m_field;
  m_field = name;
}

std::size_t FieldReader::Count(std::size_t minItemBytes, std::size_t maxEntries) {
  const int32_t n = m_reader.ReadCount(minItemBytes);
  if (!ok()) return 0;
  if (static_cast<std::size_t>(n) > maxEntries) {
    Fail("count " + std::to_string(n) + " above " + std::to_string(maxEntries));
    return 0;
  }
  return static_cast<std::size_t>(n);
}

DateTime FieldReader::Date() {
  const int64_t ticks = m_reader.ReadInt64();
  if (ok() && !CheckDate(DateTime{ticks})) {
    Fail("date " + std::to_string(ticks) + " out of range");
    return {};
  }
  return DateTime{ticks};
}

std::string FieldReader::Text() {
  const std::size_t n = Count(1, kMaxSavedTextBytes);
  const std::vector<uint8_t> bytes = m_reader.ReadBytes(n);
  return ok() ? std::string(bytes.begin(), bytes.end()) : std::string();
}

std::span<const uint8_t> FieldReader::Rest() const {
  return ok() ? m_bytes.subspan(m_reader.position()) : std::span<const uint8_t>();
}

std::string FieldReader::error() const {
  if (ok()) return {};
  return std::string("field ") + (m_failedField ? m_failedField : m_field) + ": " + m_reader.error();
}

}  // namespace data::save_fields
