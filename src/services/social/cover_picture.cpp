#include "services/social/cover_picture.h"

#include <array>
#include <string_view>

namespace OrvSocial {

namespace {

uint32_t Crc32(const uint8_t* p, size_t n, uint32_t crc = 0) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

uint32_t Adler32(const std::vector<uint8_t>& data) {
  uint32_t a = 1, b = 0;
  for (uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void PutBE32(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// Deflate bits go out least significant first; Huffman codes most significant first.
class BitWriter {
 public:
  void Bits(uint32_t value, int count) {
    for (int i = 0; i < count; ++i) Bit((value >> i) & 1);
  }
  void Code(uint32_t code, int length) {
    for (int i = length - 1; i >= 0; --i) Bit((code >> i) & 1);
  }
  std::vector<uint8_t> Finish() {
    if (m_used) m_out.push_back(m_byte);
    m_byte = 0;
    m_used = 0;
    return std::move(m_out);
  }

 private:
  void Bit(uint32_t b) {
    m_byte |= static_cast<uint8_t>(b << m_used);
    if (++m_used == 8) {
      m_out.push_back(m_byte);
      m_byte = 0;
      m_used = 0;
    }
  }
  std::vector<uint8_t> m_out;
  uint8_t m_byte = 0;
  int m_used = 0;
};

// The fixed Huffman code of a literal/length symbol.
void FixedSymbol(BitWriter& w, int symbol) {
  if (symbol < 144) w.Code(0x30 + symbol, 8);
  else if (symbol < 256) w.Code(0x190 + symbol - 144, 9);
  else if (symbol < 280) w.Code(symbol - 256, 7);
  else w.Code(0xC0 + symbol - 280, 8);
}

constexpr std::array<int, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                          31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};

// One fixed-Huffman block whose only matches repeat the previous byte (distance 1).
std::vector<uint8_t> DeflateRuns(const std::vector<uint8_t>& data) {
  BitWriter w;
  w.Bits(1, 1);  // the last block
  w.Bits(1, 2);  // fixed Huffman codes
  size_t i = 0;
  while (i < data.size()) {
    size_t run = 0;
    if (i > 0)
      while (run < 258 && i + run < data.size() && data[i + run] == data[i - 1]) ++run;
    if (run < 3) {
      FixedSymbol(w, data[i]);
      ++i;
      continue;
    }
    int code = 28;
    while (kLengthBase[static_cast<size_t>(code)] > static_cast<int>(run)) --code;
    FixedSymbol(w, 257 + code);
    w.Bits(static_cast<uint32_t>(run) - kLengthBase[static_cast<size_t>(code)], kLengthExtra[static_cast<size_t>(code)]);
    w.Code(0, 5);  // distance 1
    i += run;
  }
  FixedSymbol(w, 256);
  return w.Finish();
}

void Chunk(std::vector<uint8_t>& out, std::string_view type, const std::vector<uint8_t>& body) {
  PutBE32(out, static_cast<uint32_t>(body.size()));
  const size_t start = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), body.begin(), body.end());
  PutBE32(out, Crc32(out.data() + start, out.size() - start));
}

}  // namespace

std::vector<uint8_t> EncodePngRgb(int width, int height, const std::vector<uint8_t>& rgb) {
  if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 3)
    return {};
  std::vector<uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutBE32(header, static_cast<uint32_t>(width));
  PutBE32(header, static_cast<uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits per channel, RGB, no interlace
  Chunk(out, "IHDR", header);

  const size_t stride = static_cast<size_t>(width) * 3;
  std::vector<uint8_t> raw;
  raw.reserve((stride + 1) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // no filter
    const auto row = rgb.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<size_t>(y));
    raw.insert(raw.end(), row, row + static_cast<std::ptrdiff_t>(stride));
  }
  std::vector<uint8_t> zlib{0x78, 0x01};
  const std::vector<uint8_t> deflated = DeflateRuns(raw);
  zlib.insert(zlib.end(), deflated.begin(), deflated.end());
  PutBE32(zlib, Adler32(raw));
  Chunk(out, "IDAT", zlib);
  Chunk(out, "IEND", {});
  return out;
}

std::vector<uint8_t> BlankPngRgb(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  return EncodePngRgb(width, height, std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 3, 0));
}

}  // namespace OrvSocial
