#include "engine/core/binary.h"

#include <bit>
#include <cstring>
#include <limits>

namespace engine {

namespace {
uint64_t LoadLE(const uint8_t* p, int n) {
  uint64_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}
}  // namespace

void BinaryReader::Fail(const std::string& why) {
  if (!m_ok) return;
  m_ok = false;
  m_error = why + " at byte " + std::to_string(m_pos);
}

bool BinaryReader::Take(size_t n, const uint8_t** out, const char* what) {
  if (!m_ok) return false;
  if (n > m_bytes.size() - m_pos) {
    Fail(std::string("truncated ") + what + " (need " + std::to_string(n) + ", have " +
         std::to_string(m_bytes.size() - m_pos) + ")");
    return false;
  }
  *out = m_bytes.data() + m_pos;
  m_pos += n;
  return true;
}

int16_t BinaryReader::ReadInt16() {
  const uint8_t* p;
  return Take(2, &p, "int16") ? static_cast<int16_t>(LoadLE(p, 2)) : 0;
}
int32_t BinaryReader::ReadInt32() {
  const uint8_t* p;
  return Take(4, &p, "int32") ? static_cast<int32_t>(LoadLE(p, 4)) : 0;
}
int64_t BinaryReader::ReadInt64() {
  const uint8_t* p;
  return Take(8, &p, "int64") ? static_cast<int64_t>(LoadLE(p, 8)) : 0;
}
bool BinaryReader::ReadBool() {
  const uint8_t* p;
  return Take(1, &p, "bool") ? *p != 0 : false;
}
uint8_t BinaryReader::ReadByte() {
  const uint8_t* p;
  return Take(1, &p, "byte") ? *p : 0;
}
float BinaryReader::ReadFloat() {
  const uint8_t* p;
  if (!Take(4, &p, "float")) return 0.0f;
  return std::bit_cast<float>(static_cast<uint32_t>(LoadLE(p, 4)));
}
double BinaryReader::ReadDouble() {
  const uint8_t* p;
  if (!Take(8, &p, "double")) return 0.0;
  return std::bit_cast<double>(LoadLE(p, 8));
}
std::vector<uint8_t> BinaryReader::ReadBytes(size_t count) {
  const uint8_t* p;
  if (!Take(count, &p, "bytes")) return {};
  return std::vector<uint8_t>(p, p + count);
}
std::string BinaryReader::ReadStringBytes(int64_t len) {
  if (!m_ok) return {};
  if (len < 0) {
    Fail("negative string length " + std::to_string(len));
    return {};
  }
  const uint8_t* p;
  if (!Take(static_cast<size_t>(len), &p, "string")) return {};
  return std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(len));
}
std::string BinaryReader::ReadString16() { return ReadStringBytes(ReadInt16()); }
std::string BinaryReader::ReadString32() { return ReadStringBytes(ReadInt32()); }
int32_t BinaryReader::ReadCount(size_t minItemBytes) {
  const size_t at = m_pos;
  const int32_t n = ReadInt32();
  if (!m_ok) return 0;
  if (n < 0) {
    m_pos = at;
    Fail("negative count " + std::to_string(n));
    return 0;
  }
  if (minItemBytes > 0 && static_cast<uint64_t>(n) * minItemBytes > remaining()) {
    m_pos = at;
    Fail("count " + std::to_string(n) + " runs past the end");
    return 0;
  }
  return n;
}

void BinaryWriter::WriteFloat(float v) { Put(std::bit_cast<uint32_t>(v), 4); }
void BinaryWriter::WriteDouble(double v) { Put(std::bit_cast<uint64_t>(v), 8); }
void BinaryWriter::WriteBytes(std::span<const uint8_t> bytes) {
  m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}
bool BinaryWriter::WriteString16(const std::string& s) {
  if (s.size() > static_cast<size_t>(std::numeric_limits<int16_t>::max())) return false;
  WriteInt16(static_cast<int16_t>(s.size()));
  m_bytes.insert(m_bytes.end(), s.begin(), s.end());
  return true;
}
bool BinaryWriter::WriteString32(const std::string& s) {
  if (s.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) return false;
  WriteInt32(static_cast<int32_t>(s.size()));
  m_bytes.insert(m_bytes.end(), s.begin(), s.end());
  return true;
}

}  // namespace engine
