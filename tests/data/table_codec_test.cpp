// Decoding damaged table files: refused cleanly, never read past the end.
#include <gtest/gtest.h>

#include "data/tables/row_cursor.h"
#include "data/tables/table_codec.h"
#include "engine/core/binary.h"
#include "table_test_util.h"

namespace {

using data::DecodeTable;
using data::TableSchemaNamed;

// Every fixture table cut at every byte offset is refused with no rows.
TEST(TableCodec, TruncatedTableAtEveryOffsetIsRefused) {
  const tabletest::TableSet set = tabletest::TableSet::Fixtures();
  for (const auto& [resource, bytes] : set.resources()) {
    const data::TableSchema& schema = TableSchemaNamed(resource.substr(5));
    ASSERT_TRUE(DecodeTable(schema, bytes).ok) << resource;
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
      const data::DecodeResult r = DecodeTable(schema, std::span<const uint8_t>(bytes.data(), cut));
      ASSERT_FALSE(r.ok) << resource << " cut at " << cut;
      EXPECT_TRUE(r.table.rows.empty());
      EXPECT_FALSE(r.error.empty());
    }
  }
}

std::vector<uint8_t> Bytes(std::initializer_list<int32_t> ints) {
  engine::BinaryWriter w;
  for (int32_t v : ints) w.WriteInt32(v);
  return w.Take();
}

TEST(TableCodec, BadCountsAndLengthsAreRefused) {
  const data::TableSchema& tip = TableSchemaNamed("Tip");
  struct Case {
    std::vector<uint8_t> bytes;
    const char* mentions;
  };
  engine::BinaryWriter negativeLength;
  negativeLength.WriteInt32(1);
  negativeLength.WriteInt32(0);
  negativeLength.WriteInt16(-3);
  engine::BinaryWriter longLength;
  longLength.WriteInt32(1);
  longLength.WriteInt32(0);
  longLength.WriteInt16(500);
  longLength.WriteBytes(std::vector<uint8_t>(10, 'a'));
  // Strings the CSV compiler would refuse: a decoded table must always compile back.
  const auto tipWithText = [](std::initializer_list<uint8_t> text) {
    engine::BinaryWriter w;
    w.WriteInt32(1);
    w.WriteInt32(0);
    w.WriteInt16(static_cast<int16_t>(text.size()));
    w.WriteBytes(std::vector<uint8_t>(text));
    return w.Take();
  };
  const Case cases[] = {
      {Bytes({1000000000}), "runs past the end"},  // would otherwise reserve a billion rows
      {tipWithText({'a', 0xFF, 'b'}), "row 0, column 'strTextCode': string is not valid UTF-8 at byte 8"},
      {tipWithText({0xC3}), "not valid UTF-8"},              // a sequence cut short
      {tipWithText({0xC0, 0x80}), "not valid UTF-8"},        // an overlong NUL
      {tipWithText({0xED, 0xA0, 0x80}), "not valid UTF-8"},  // a surrogate
      {Bytes({-1}), "negative count"},
      {negativeLength.Take(), "row 0, column 'strTextCode': negative string length"},
      {longLength.Take(), "row 0, column 'strTextCode': truncated string"},
  };
  for (const Case& c : cases) {
    const data::DecodeResult r = DecodeTable(tip, c.bytes);
    ASSERT_FALSE(r.ok);
    EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
  }
}

TEST(TableCodec, CountZeroAndTrailingBytes) {
  const data::TableSchema& tip = TableSchemaNamed("Tip");
  const data::DecodeResult empty = DecodeTable(tip, Bytes({0, 77, 88}));
  ASSERT_TRUE(empty.ok);
  EXPECT_TRUE(empty.table.rows.empty());
  EXPECT_EQ(empty.table.trailingBytes, 8u);

  engine::BinaryWriter w;
  w.WriteInt32(1);
  w.WriteInt32(5);
  w.WriteString16("");
  w.WriteBytes(std::vector<uint8_t>{1, 2, 3});
  const data::DecodeResult one = DecodeTable(tip, w.bytes());
  ASSERT_TRUE(one.ok) << one.error;
  ASSERT_EQ(one.table.rows.size(), 1u);
  EXPECT_EQ(std::get<int32_t>(one.table.rows[0][0]), 5);
  EXPECT_EQ(std::get<std::string>(one.table.rows[0][1]), "");
  EXPECT_EQ(one.table.trailingBytes, 3u);
}

TEST(TableCodec, EncoderRefusesCellsThatDoNotFitTheSchema) {
  const data::TableSchema& tip = TableSchemaNamed("Tip");
  data::RawTable wrongKind;
  wrongKind.rows = {{std::string("0"), std::string("a")}};
  EXPECT_FALSE(data::EncodeTable(tip, wrongKind).ok);
  data::RawTable tooLong;
  tooLong.rows = {{0, std::string(32768, 'z')}};
  EXPECT_FALSE(data::EncodeTable(tip, tooLong).ok);
  data::RawTable shortRow;
  shortRow.rows = {{0}};
  EXPECT_FALSE(data::EncodeTable(tip, shortRow).ok);
}

}  // namespace

namespace {

// A reader that asks for columns the schema does not have in that order is caught.
TEST(TableCodec, RowCursorNoticesAReaderThatDoesNotFollowTheSchema) {
  const data::TableSchema& rune = TableSchemaNamed("Rune");  // Int, Int, Int, Int, Frac
  const data::TableRow row = {0, 1, 2, 30, 1500};
  data::RowCursor right(rune, row);
  right.Skip();
  EXPECT_EQ(right.Int(), 1);
  EXPECT_EQ(right.Int(), 2);
  EXPECT_EQ(right.Int(), 30);
  EXPECT_FLOAT_EQ(right.Frac(), 1.5f);
  EXPECT_TRUE(right.Complete());

  data::RowCursor fracAsInt(rune, row);
  for (int i = 0; i < 5; ++i) fracAsInt.Int();
  EXPECT_FALSE(fracAsInt.Complete());

  data::RowCursor tooFew(rune, row);
  tooFew.Int();
  EXPECT_FALSE(tooFew.Complete());

  data::RowCursor tooMany(rune, row);
  for (int i = 0; i < 6; ++i) tooMany.Skip();
  EXPECT_FALSE(tooMany.Complete());
  EXPECT_EQ(tooMany.Str(), "");
}

}  // namespace
