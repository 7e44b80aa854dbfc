#pragma once
// Field-level reading and writing shared by the current and the older save layouts (they
// agree on fields 1 to 51). Used only by save_codec.cpp.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "data/save/save_record.h"
#include "engine/core/binary.h"

namespace data::save_fields {

// A bounds-checked reader that names the field it failed in.
class FieldReader {
 public:
  explicit FieldReader(std::span<const uint8_t> bytes) : m_bytes(bytes), m_reader(bytes) {}

  // Names the field read next, for the failure message.
  void Field(const char* name);

  int32_t Int32() { return m_reader.ReadInt32(); }
  int64_t Int64() { return m_reader.ReadInt64(); }
  bool Bool() { return m_reader.ReadBool(); }
  uint8_t Byte() { return m_reader.ReadByte(); }
  // A list count: at most maxEntries, and no more entries than the remaining bytes can
  // hold at minItemBytes each.
  std::size_t Count(std::size_t minItemBytes, std::size_t maxEntries);
  // Ticks from 0001-01-01 up to the last storable date.
  DateTime Date();
  // An int32 byte count and that many bytes, at most kMaxSavedTextBytes.
  std::string Text();

  void Fail(const std::string& why) { m_reader.Fail(why); }
  bool ok() const { return m_reader.ok(); }
  std::size_t remaining() const { return m_reader.remaining(); }
  // The bytes not read yet (empty after a failure).
  std::span<const uint8_t> Rest() const;
  // "field <name>: <what went wrong> at byte <n>", or "" while ok.
  std::string error() const;

 private:
  std::span<const uint8_t> m_bytes;
  engine::BinaryReader m_reader;
  const char* m_field = "start";
  const char* m_failedField = nullptr;
};

void WriteDate(engine::BinaryWriter& w, DateTime date);
void WriteText(engine::BinaryWriter& w, const std::string& text);

// Fields 1 to 51.
void WriteCommonFields(engine::BinaryWriter& w, const SaveRecord& r);
void ReadCommonFields(FieldReader& f, SaveRecord& r);

// Whether the record can be written so that a reader takes it back: lists and texts within
// their bounds, fixed arrays no larger than their size, dates in range.
bool CheckWritable(const SaveRecord& r, std::string* why);
bool CheckDate(DateTime date);

}  // namespace data::save_fields
