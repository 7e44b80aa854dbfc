// The CSV source form of the tables: numbers, quoting, error positions and round trips.
#include <gtest/gtest.h>

#include "data/tables/table_csv.h"
#include "table_test_util.h"

namespace {

using data::TableSchemaNamed;

TEST(TableCsv, FractionsParseAndFormatExactly) {
  struct Case {
    const char* text;
    int32_t value;
    const char* canonical;
  };
  const Case cases[] = {{"1.5", 1500, "1.5"},
                        {"-0.25", -250, "-0.25"},
                        {"0", 0, "0"},
                        {"2", 2000, "2"},
                        {"0.001", 1, "0.001"},
                        {"1.500", 1500, "1.5"},
                        {"-0", 0, "0"},
                        {"2147483.647", 2147483647, "2147483.647"},
                        {"-2147483.648", INT32_MIN, "-2147483.648"}};
  for (const Case& c : cases) {
    int32_t v = 12345;
    ASSERT_TRUE(data::ParseFraction(c.text, &v)) << c.text;
    EXPECT_EQ(v, c.value) << c.text;
    EXPECT_EQ(data::FormatFraction(v), c.canonical) << c.text;
  }
  for (const char* bad : {"", "1.2345", "1.", ".5", "abc", "1e3", "1,5", "2147483.648", " 1", "--1", "+1"}) {
    int32_t v = 0;
    EXPECT_FALSE(data::ParseFraction(bad, &v)) << "'" << bad << "'";
  }
}

TEST(TableCsv, IntegersRejectAnythingButPlainDecimals) {
  int32_t v = 0;
  EXPECT_TRUE(data::ParseInt32("-2147483648", &v));
  EXPECT_EQ(v, INT32_MIN);
  for (const char* bad : {"", "+1", "1.0", "2147483648", "12a", " 3", "0x10"})
    EXPECT_FALSE(data::ParseInt32(bad, &v)) << "'" << bad << "'";
}

TEST(TableCsv, BadSourcesStopAtFileLineColumn) {
  const std::string header = "nIndex,strTextCode\n";  // the Tip table
  struct Case {
    std::string source;
    std::string where;     // expected "file:line:column"
    std::string mentions;  // part of the message
  };
  const std::string longText(32768, 'x');
  const Case cases[] = {
      {header + "0,a\n1,b,c\n", "Tip.csv:3:5", "3 cells"},
      {header + "0,a\n1\n", "Tip.csv:3:2", "missing 'strTextCode'"},
      {header + "0,a\nx1,b\n", "Tip.csv:3:1", "'x1' is not a 32-bit integer"},
      {header + "0," + longText + "\n", "Tip.csv:2:3", "longer than 32767"},
      {header + "0,\"open\n", "Tip.csv:2:3", "unterminated"},
      {header + "0,\"a\"b\n", "Tip.csv:2:6", "after a closing quote"},
      {header + "0,\xC3(\n", "Tip.csv:2:3", "UTF-8"},
      {"nIndex,strText\n0,a\n", "Tip.csv:1:8", "expects 'strTextCode'"},
      {"nIndex\n", "Tip.csv:1:7", "header has 1 columns"},
      {"", "Tip.csv:1:1", "no header"},
  };
  for (const Case& c : cases) {
    const data::TableBytesResult r = data::CompileTableCsv(TableSchemaNamed("Tip"), c.source, "Tip.csv");
    ASSERT_FALSE(r.ok) << c.where;
    EXPECT_EQ(r.error.rfind(c.where + ": ", 0), 0u) << r.error;
    EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
  }
  // A fraction column names the rule it broke.
  const data::TableBytesResult frac = data::CompileTableCsv(
      TableSchemaNamed("Rune"), "Unused,eRuneType,nLevel,nCost,fAbillity\n0,0,1,5,0.0005\n", "Rune.csv");
  ASSERT_FALSE(frac.ok);
  EXPECT_EQ(frac.error.rfind("Rune.csv:2:9: ", 0), 0u) << frac.error;
}

TEST(TableCsv, LongestStringAndSpecialCharactersRoundTrip) {
  const data::TableSchema& tip = TableSchemaNamed("Tip");
  data::RawTable table;
  table.rows = {{0, std::string(32767, 'y')}, {1, std::string("a,\"b\"\r\nc")}, {2, std::string()}};
  const std::string csv = data::WriteTableCsv(tip, table);
  const data::TableBytesResult bin = data::CompileTableCsv(tip, csv, "Tip.csv");
  ASSERT_TRUE(bin.ok) << bin.error;
  const data::DecodeResult back = data::DecodeTable(tip, bin.bytes);
  ASSERT_TRUE(back.ok) << back.error;
  EXPECT_EQ(back.table.rows, table.rows);
}

TEST(TableCsv, AcceptsBomCrlfAndBlankLines) {
  const std::string source = "\xEF\xBB\xBFnIndex,strTextCode\r\n\r\n0,\"two\r\nlines\"\r\n1,b\r\n\r\n";
  const data::CsvParseResult r = data::ParseTableCsv(TableSchemaNamed("Tip"), source, "Tip.csv");
  ASSERT_TRUE(r.ok) << r.error.ToString();
  ASSERT_EQ(r.table.rows.size(), 2u);
  EXPECT_EQ(std::get<std::string>(r.table.rows[0][1]), "two\r\nlines");
  EXPECT_EQ(data::WriteTableCsv(TableSchemaNamed("Tip"), r.table), "nIndex,strTextCode\n0,\"two\r\nlines\"\n1,b\n");
}

TEST(TableCsv, ErrorLinesCountLinesInsideQuotedCells) {
  const std::string source = "nIndex,strTextCode\n0,\"a\nb\nc\"\nbad,x\n";
  const data::TableBytesResult r = data::CompileTableCsv(TableSchemaNamed("Tip"), source, "Tip.csv");
  ASSERT_FALSE(r.ok);
  EXPECT_EQ(r.error.rfind("Tip.csv:5:1: ", 0), 0u) << r.error;
}

// Every fixture compiles and decompiles back to the identical text.
TEST(TableCsv, EveryFixtureRoundTripsIdentically) {
  size_t seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(tabletest::FixtureDir())) {
    if (entry.path().extension() != ".csv") continue;
    ++seen;
    std::string source;
    ASSERT_TRUE(data::ReadWholeFile(entry.path(), &source));
    const data::TableSchema* schema = data::FindTableSchemaForSource(entry.path().stem().string());
    ASSERT_NE(schema, nullptr) << entry.path();
    const data::TableBytesResult bin = data::CompileTableCsvFile(entry.path());
    ASSERT_TRUE(bin.ok) << bin.error;
    const data::TableCsvResult back = data::DecompileTable(*schema, bin.bytes);
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.csv, source) << entry.path();
  }
  EXPECT_EQ(seen, data::AllTableSchemas().size()) << "one fixture per table";
}

}  // namespace
