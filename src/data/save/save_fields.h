#pragma once
// The binary form of the fields that save_record_fields.h lists: a bounds-checked reader
// that names the field it failed in, and the visitors that read, write and bound-check a
// record through that list. Used by the save codec and the coupon table reader.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/save/save_record_fields.h"
#include "engine/core/binary.h"

namespace data::save_fields {

inline bool CheckDate(DateTime date) { return date.Ticks >= 0 && date.Ticks <= kMaxSavedDateTicks; }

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

// The fewest bytes one stored value of type T takes, to check a count against what is left.
template <class T>
std::size_t MinBytes() {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, uint8_t>) {
    return 1;
  } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, std::string>) {
    return 4;
  } else if constexpr (std::is_same_v<T, int64_t> || std::is_same_v<T, DateTime>) {
    return 8;
  } else {
    static_assert(kIsSavedEntry<T>);
    std::size_t n = 0;
    T sample{};
    VisitEntry(sample, [&n](const char*, auto& field) { n += MinBytes<std::remove_cvref_t<decltype(field)>>(); });
    return n;
  }
}

// Reads the fields a visiting function names, in its order.
class BinaryIn {
 public:
  explicit BinaryIn(FieldReader& f) : m_f(f) {}
  template <class T>
  void operator()(const char* name, T& field, std::size_t maxEntries = kMaxSavedListEntries) {
    m_f.Field(name);
    Read(field, maxEntries);
  }

 private:
  void Read(int32_t& v, std::size_t) { v = m_f.Int32(); }
  void Read(int64_t& v, std::size_t) { v = m_f.Int64(); }
  void Read(uint8_t& v, std::size_t) { v = m_f.Byte(); }
  void Read(DateTime& v, std::size_t) { v = m_f.Date(); }
  void Read(std::string& v, std::size_t) { v = m_f.Text(); }
  template <class B>
  requires std::is_same_v<B, bool>
  void Read(B& v, std::size_t) { v = m_f.Bool(); }
  template <class T>
  void Read(std::optional<T>& v, std::size_t maxEntries) {
    v.reset();
    if (!m_f.Bool()) return;
    v.emplace();
    Read(*v, maxEntries);
  }
  template <class T>
  void Read(std::vector<T>& v, std::size_t maxEntries) {
    const std::size_t n = m_f.Count(MinBytes<T>(), maxEntries);
    v.clear();
    v.reserve(n);
    for (std::size_t i = 0; i < n && m_f.ok(); ++i) {
      T e{};
      Read(e, maxEntries);
      v.push_back(e);
    }
  }
  template <class T, std::size_t N>
  void Read(std::array<T, N>& a, std::size_t maxEntries) {
    for (T& e : a) Read(e, maxEntries);
  }
  template <class T>
  requires kIsSavedEntry<T>
  void Read(T& e, std::size_t) {
    VisitEntry(e, [&](const char*, auto& field) { Read(field, 0); });
  }

  FieldReader& m_f;
};

// Writes the fields a visiting function names, in its order.
class BinaryOut {
 public:
  explicit BinaryOut(engine::BinaryWriter& w) : m_w(w) {}
  template <class T>
  void operator()(const char*, const T& field, std::size_t = 0) {
    Write(field);
  }

 private:
  void Write(int32_t v) { m_w.WriteInt32(v); }
  void Write(int64_t v) { m_w.WriteInt64(v); }
  void Write(uint8_t v) { m_w.WriteByte(v); }
  void Write(DateTime v) { m_w.WriteInt64(v.Ticks); }
  void Write(const std::string& v) {
    m_w.WriteInt32(static_cast<int32_t>(v.size()));
    m_w.WriteBytes(std::span(reinterpret_cast<const uint8_t*>(v.data()), v.size()));
  }
  template <class B>
  requires std::is_same_v<B, bool>
  void Write(B v) { m_w.WriteBool(v); }
  template <class T>
  void Write(const std::optional<T>& v) {
    m_w.WriteBool(v.has_value());
    if (v) Write(*v);
  }
  template <class T>
  void Write(const std::vector<T>& v) {
    m_w.WriteInt32(static_cast<int32_t>(v.size()));
    for (const auto& e : v) Write(static_cast<const T&>(e));
  }
  template <class T, std::size_t N>
  void Write(const std::array<T, N>& a) {
    for (const T& e : a) Write(e);
  }
  template <class T>
  requires kIsSavedEntry<T>
  void Write(const T& e) {
    VisitEntry(e, [&](const char*, const auto& field) { Write(field); });
  }

  engine::BinaryWriter& m_w;
};

// Whether every field a visiting function names is within what a reader takes back.
class WithinBounds {
 public:
  template <class T>
  void operator()(const char* name, const T& field, std::size_t maxEntries = kMaxSavedListEntries) {
    if (m_why.empty()) Check(name, field, maxEntries);
  }
  bool ok() const { return m_why.empty(); }
  const std::string& why() const { return m_why; }

 private:
  template <class T>
  void Check(const char* name, const T& field, std::size_t maxEntries) {
    if constexpr (std::is_same_v<T, std::string>) {
      if (field.size() > kMaxSavedTextBytes)
        m_why = std::string(name) + " is longer than " + std::to_string(kMaxSavedTextBytes) + " bytes";
    } else if constexpr (std::is_same_v<T, DateTime>) {
      if (!CheckDate(field)) m_why = std::string(name) + " lies outside 0001-01-01 to 9999-12-31";
    } else if constexpr (requires { field.has_value(); }) {
      if (field) Check(name, *field, maxEntries);
    } else if constexpr (requires(T & list) { list.push_back(list[0]); }) {
      if (field.size() > maxEntries)
        m_why = std::string(name) + " holds " + std::to_string(field.size()) + " entries, more than " +
                std::to_string(maxEntries);
      for (std::size_t i = 0; i < field.size() && m_why.empty(); ++i)
        Check(name, static_cast<const typename T::value_type&>(field[i]), maxEntries);
    }
  }

  std::string m_why;
};

}  // namespace data::save_fields
