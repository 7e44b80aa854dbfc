#pragma once
// Little-endian binary reader and writer for tables and save files.
// The reader is bounds-checked and sticky: after the first failure every read returns a
// neutral value and ok() stays false, so a truncated or damaged file can never cause a
// read past the end or a huge allocation from a bad count.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class BinaryReader {
 public:
  BinaryReader() = default;
  explicit BinaryReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}
  explicit BinaryReader(const std::vector<uint8_t>& bytes) : m_bytes(bytes.data(), bytes.size()) {}

  int16_t ReadInt16();
  int32_t ReadInt32();
  int64_t ReadInt64();
  bool ReadBool();  // one byte, any non-zero value is true
  float ReadFloat();
  double ReadDouble();
  uint8_t ReadByte();
  std::vector<uint8_t> ReadBytes(size_t count);
  std::string ReadString16();  // int16 byte length, then UTF-8 bytes
  std::string ReadString32();  // int32 byte length, then UTF-8 bytes

  // A count read from the file that is negative, or that could not fit in the remaining
  // bytes at minItemBytes per item, fails the reader and gives 0.
  int32_t ReadCount(size_t minItemBytes = 1);

  bool ok() const { return m_ok; }
  size_t position() const { return m_pos; }
  size_t remaining() const { return m_ok ? m_bytes.size() - m_pos : 0; }
  bool AtEnd() const { return m_pos >= m_bytes.size(); }
  // Where and why the first failure happened ("" while ok).
  const std::string& error() const { return m_error; }
  void Fail(const std::string& why);

 private:
  bool Take(size_t n, const uint8_t** out, const char* what);
  std::string ReadStringBytes(int64_t len);

  std::span<const uint8_t> m_bytes;
  size_t m_pos = 0;
  bool m_ok = true;
  std::string m_error;
};

class BinaryWriter {
 public:
  // Inline: a save writes a few thousand of these.
  void WriteInt16(int16_t v) { Put(static_cast<uint16_t>(v), 2); }
  void WriteInt32(int32_t v) { Put(static_cast<uint32_t>(v), 4); }
  void WriteInt64(int64_t v) { Put(static_cast<uint64_t>(v), 8); }
  void WriteBool(bool v) { m_bytes.push_back(v ? 1 : 0); }
  void WriteFloat(float v);
  void WriteDouble(double v);
  void WriteByte(uint8_t v) { m_bytes.push_back(v); }
  void WriteBytes(std::span<const uint8_t> bytes);
  // Strings longer than the length field can hold are refused (returns false, writes nothing).
  bool WriteString16(const std::string& s);
  bool WriteString32(const std::string& s);

  // Room for n bytes in all, so that a writer of a known size grows its buffer once.
  void Reserve(size_t n) { m_bytes.reserve(n); }

  const std::vector<uint8_t>& bytes() const { return m_bytes; }
  std::vector<uint8_t> Take() { return std::move(m_bytes); }

 private:
  // Little-endian; grown by resizing, which costs far less per value than a range insert.
  void Put(uint64_t v, int n) {
    const size_t at = m_bytes.size();
    m_bytes.resize(at + static_cast<size_t>(n));
    uint8_t* out = m_bytes.data() + at;
    for (int i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(v >> (8 * i));
  }
  std::vector<uint8_t> m_bytes;
};

}  // namespace engine
