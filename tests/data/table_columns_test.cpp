// A table's columns are written once, in its record's VisitColumns: the schema the compiler
// uses and the reader both follow from that list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/row_cursor.h"
#include "data/tables/table_codec.h"
#include "data/tables/table_columns.h"
#include "data/tables/table_csv.h"

namespace fixture {

enum class Kind : int32_t { Plain = 0, Strong = 2 };

// A small table; nExtra is the column "added later": its one line below is all it took.
struct Row {
  int32_t nIndex = 0;
  Kind eKind = Kind::Plain;
  int64_t nHp = 0;
  float fSpeed = 0.f;
  std::string strName;
  int32_t nExtra = 0;
};

template <class V>
void VisitColumns(Row& r, V&& v) {
  v("nIndex", r.nIndex);
  v("eKind", r.eKind);
  v("nHp", r.nHp);
  v("fSpeed", r.fSpeed);
  v("strName", r.strName);
  v("nExtra", r.nExtra);
}

}  // namespace fixture

namespace {

data::TableSchema FixtureSchema() {
  return data::TableSchema{"Fixture", "Data/Fixture", data::ColumnsOf<fixture::Row>(), "Fixture"};
}

TEST(TableColumns, TheSchemaNamesAndTypesEveryColumnInOrder) {
  const data::TableSchema schema = FixtureSchema();
  ASSERT_EQ(schema.columns.size(), 6u);
  const std::vector<std::pair<std::string, data::ColumnType>> expected = {
      {"nIndex", data::ColumnType::Int},  {"eKind", data::ColumnType::Int},   {"nHp", data::ColumnType::Int},
      {"fSpeed", data::ColumnType::Frac}, {"strName", data::ColumnType::Str}, {"nExtra", data::ColumnType::Int}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(schema.columns[i].name, expected[i].first) << i;
    EXPECT_EQ(schema.columns[i].type, expected[i].second) << i;
  }
}

TEST(TableColumns, TheAddedColumnGoesFromTheSourceThroughTheCompilerIntoTheRecord) {
  const data::TableSchema schema = FixtureSchema();
  const std::string csv =
      "nIndex,eKind,nHp,fSpeed,strName,nExtra\n"
      "0,2,-5,1.5,Slime,7\n"
      "1,0,2147483647,0.001,\"Bat, big\",-3\n";
  const data::TableBytesResult compiled = data::CompileTableCsv(schema, csv, "Fixture.csv");
  ASSERT_TRUE(compiled.ok) << compiled.error;
  const data::DecodeResult decoded = data::DecodeTable(schema, compiled.bytes);
  ASSERT_TRUE(decoded.ok) << decoded.error;
  ASSERT_EQ(decoded.table.rows.size(), 2u);

  std::vector<fixture::Row> rows;
  for (const data::TableRow& raw : decoded.table.rows) {
    data::RowCursor cursor(schema, raw);
    rows.push_back(data::ReadColumns<fixture::Row>(cursor));
    EXPECT_TRUE(cursor.Complete());
  }
  EXPECT_EQ(rows[0].eKind, fixture::Kind::Strong);
  EXPECT_EQ(rows[0].nHp, -5);  // sign-extended into the 64-bit field
  EXPECT_FLOAT_EQ(rows[0].fSpeed, 1.5f);
  EXPECT_EQ(rows[0].strName, "Slime");
  EXPECT_EQ(rows[0].nExtra, 7);
  EXPECT_EQ(rows[1].nIndex, 1);
  EXPECT_EQ(rows[1].nHp, 2147483647);
  EXPECT_FLOAT_EQ(rows[1].fSpeed, 0.001f);
  EXPECT_EQ(rows[1].strName, "Bat, big");
  EXPECT_EQ(rows[1].nExtra, -3);

  // A source written before the column was added no longer fits, and says where.
  const data::TableBytesResult old =
      data::CompileTableCsv(schema, "nIndex,eKind,nHp,fSpeed,strName\n0,0,1,1,A\n", "Fixture.csv");
  EXPECT_FALSE(old.ok);
  EXPECT_NE(old.error.find("Fixture.csv"), std::string::npos) << old.error;
}

TEST(TableColumns, AReaderOfTheOlderLayoutIsToldTheRowDoesNotFit) {
  // A row of the table without nExtra, read by the record that has it.
  data::TableSchema older = FixtureSchema();
  older.columns.pop_back();
  const data::TableRow raw = {int32_t{0}, int32_t{0}, int32_t{1}, int32_t{1000}, std::string("A")};
  data::RowCursor cursor(older, raw);
  (void)data::ReadColumns<fixture::Row>(cursor);
  EXPECT_FALSE(cursor.Complete());
}

}  // namespace
