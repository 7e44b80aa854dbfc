#include <gtest/gtest.h>

#include "engine/core/binary.h"

namespace {

std::vector<uint8_t> Sample() {
  engine::BinaryWriter w;
  w.WriteInt16(-2);
  w.WriteInt32(123456789);
  w.WriteInt64(-9000000000LL);
  w.WriteBool(true);
  w.WriteFloat(1.5f);
  w.WriteString16("héllo");
  w.WriteString32("world");
  return w.Take();
}

TEST(Binary, RoundTripLittleEndian) {
  const auto bytes = Sample();
  EXPECT_EQ(bytes[0], 0xFE);  // -2 little-endian
  EXPECT_EQ(bytes[1], 0xFF);
  engine::BinaryReader r(bytes);
  EXPECT_EQ(r.ReadInt16(), -2);
  EXPECT_EQ(r.ReadInt32(), 123456789);
  EXPECT_EQ(r.ReadInt64(), -9000000000LL);
  EXPECT_TRUE(r.ReadBool());
  EXPECT_EQ(r.ReadFloat(), 1.5f);
  EXPECT_EQ(r.ReadString16(), "héllo");
  EXPECT_EQ(r.ReadString32(), "world");
  EXPECT_TRUE(r.ok());
  EXPECT_TRUE(r.AtEnd());
}

TEST(Binary, EveryTruncationIsRefusedWithoutReadingPastTheEnd) {
  const auto bytes = Sample();
  for (size_t cut = 0; cut < bytes.size(); ++cut) {
    std::vector<uint8_t> part(bytes.begin(), bytes.begin() + cut);
    engine::BinaryReader r(part);
    r.ReadInt16();
    r.ReadInt32();
    r.ReadInt64();
    r.ReadBool();
    r.ReadFloat();
    r.ReadString16();
    r.ReadString32();
    EXPECT_FALSE(r.ok()) << "cut at " << cut;
    EXPECT_FALSE(r.error().empty());
  }
}

TEST(Binary, BadLengthsAndCountsFail) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  const std::vector<Case> cases = {
      {"string length past the end", {0x10, 0x00, 'a', 'b'}},
      {"negative string length", {0xFF, 0xFF, 'a'}},
  };
  for (const auto& c : cases) {
    engine::BinaryReader r(c.bytes);
    EXPECT_EQ(r.ReadString16(), "") << c.what;
    EXPECT_FALSE(r.ok()) << c.what;
  }
  // A count that cannot fit in what is left is refused before anything is allocated.
  const std::vector<uint8_t> huge = {0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3};
  engine::BinaryReader r(huge);
  EXPECT_EQ(r.ReadCount(4), 0);
  EXPECT_FALSE(r.ok());
  const std::vector<uint8_t> neg = {0xFF, 0xFF, 0xFF, 0xFF};
  engine::BinaryReader r2(neg);
  EXPECT_EQ(r2.ReadCount(), 0);
  EXPECT_FALSE(r2.ok());
}

TEST(Binary, OversizeStringIsRefusedByTheWriter) {
  engine::BinaryWriter w;
  EXPECT_FALSE(w.WriteString16(std::string(40000, 'x')));
  EXPECT_TRUE(w.bytes().empty());
}

}  // namespace
