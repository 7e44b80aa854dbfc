// The text table: seven languages per key, in file order.
#include <gtest/gtest.h>

#include "data/tables/text_table.h"
#include "table_test_util.h"

namespace {

using data::TextTable;
using DefineEnum::OrvCountryCode;

TextTable ReadOk(const tabletest::TableSet& set) {
  TextTable texts;
  const data::TableLoadResult r = data::ReadTextData(set.Loader(), texts);
  EXPECT_TRUE(r.ok()) << r.ToString();
  return texts;
}

TEST(TextTable, EachLanguageGetsItsOwnText) {
  const TextTable texts = ReadOk(tabletest::TableSet::Fixtures());
  const std::pair<OrvCountryCode, const char*> cases[] = {
      {OrvCountryCode::KR, "완료"}, {OrvCountryCode::US, "Complete"}, {OrvCountryCode::ES, "Completado"},
      {OrvCountryCode::JP, "完了"}, {OrvCountryCode::FR, "Terminé"},  {OrvCountryCode::CN, "完成"},
      {OrvCountryCode::TW, "完成"},
  };
  for (const auto& [code, text] : cases) {
    EXPECT_EQ(texts.GetText(code, "Common_Complete"), text) << DefineEnum::ToInt(code);
    ASSERT_NE(texts.Language(code), nullptr);
    EXPECT_EQ(texts.Language(code)->size(), 3u);
  }
  // Placeholders, quotes and line breaks are kept as they are.
  EXPECT_EQ(texts.GetText(OrvCountryCode::US, "MissionToastText_TouchAttack"), "Touch attack, {0}%");
  EXPECT_EQ(texts.GetText(OrvCountryCode::US, "Quote_Line"), "Say \"hi\"\nand go");
}

TEST(TextTable, AnEmptyTextStaysEmptyForItsLanguageOnly) {
  const TextTable texts = ReadOk(tabletest::TableSet::Fixtures());
  ASSERT_EQ(texts.Language(OrvCountryCode::CN)->count("MissionToastText_TouchAttack"), 1u);
  EXPECT_EQ(texts.GetText(OrvCountryCode::CN, "MissionToastText_TouchAttack"), "");
  EXPECT_EQ(texts.GetText(OrvCountryCode::TW, "MissionToastText_TouchAttack"), "觸控攻擊 {0}%");
}

TEST(TextTable, MissingKeysAndLanguagesGiveTheEmptyText) {
  TextTable texts = ReadOk(tabletest::TableSet::Fixtures());
  EXPECT_EQ(texts.GetText(OrvCountryCode::US, "No_Such_Key"), "");
  EXPECT_EQ(texts.GetText(OrvCountryCode::None, "Common_Complete"), "");
  EXPECT_EQ(texts.Language(OrvCountryCode::MAX), nullptr);
  EXPECT_FALSE(texts.AddText(OrvCountryCode::None, "k", "v"));
  EXPECT_FALSE(texts.AddText(static_cast<OrvCountryCode>(42), "k", "v"));
}

TEST(TextTable, CountZeroLeavesEveryLanguageEmpty) {
  tabletest::TableSet set = tabletest::TableSet::Fixtures();
  TextTable texts = ReadOk(set);
  ASSERT_FALSE(texts.Empty());
  set.SetRows("Text", "");
  texts = ReadOk(set);
  EXPECT_TRUE(texts.Empty());
}

// A table with fewer entries than the keys the game asks for (a count lowered, or 0) would
// leave screens without words: it is refused and the texts stay as they were.
TEST(TextTable, FewerEntriesThanTheGameNeedsAreRefusedAndChangeNothing) {
  tabletest::TableSet set = tabletest::TableSet::Fixtures();
  TextTable texts = ReadOk(set);
  const std::string before = texts.GetText(OrvCountryCode::KR, "Common_Complete");
  ASSERT_FALSE(before.empty());
  struct Case {
    const char* rows;
    size_t minimum;
    const char* error;  // "" when accepted
  };
  const Case cases[] = {
      {"0,A,k,e,s,j,f,c,t\n", 2, "Data/Text: 1 entries, at least 2 needed (the keys the game's code asks for)"},
      {"", 1, "Data/Text: 0 entries, at least 1 needed (the keys the game's code asks for)"},
      {"0,A,k,e,s,j,f,c,t\n0,B,k,e,s,j,f,c,t\n", 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    set.SetRows("Text", c.rows);
    TextTable read = texts;
    const data::TableLoadResult r = data::ReadTextData(set.Loader(), read, c.minimum);
    EXPECT_EQ(r.ToString(), *c.error ? std::string(c.error) + "\n" : "");
    EXPECT_EQ(read.GetText(OrvCountryCode::KR, "Common_Complete"), *c.error ? before : "");
    EXPECT_EQ(read.GetText(OrvCountryCode::US, "A"), *c.error ? "" : "e");
  }
}

TEST(TextTable, TheLeadingNumberOfAnEntryHasNoEffect) {
  tabletest::TableSet set = tabletest::TableSet::Fixtures();
  set.SetRows("Text", "-2147483648,K,ko,en,es,ja,fr,cn,tw\n");
  const TextTable a = ReadOk(set);
  set.SetRows("Text", "2147483647,K,ko,en,es,ja,fr,cn,tw\n");
  const TextTable b = ReadOk(set);
  EXPECT_EQ(a.vLanguageText, b.vLanguageText);
  EXPECT_EQ(a.GetText(OrvCountryCode::JP, "K"), "ja");
}

TEST(TextTable, ARepeatedKeyKeepsItsFirstTextsAndIsReported) {
  tabletest::TableSet set = tabletest::TableSet::Fixtures();
  set.SetRows("Text", "0,K,a,b,c,d,e,f,g\n0,K,1,2,3,4,5,6,7\n0,L,x,x,x,x,x,x,x\n");
  TextTable texts;
  const data::TableLoadResult r = data::ReadTextData(set.Loader(), texts);
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.errors[0].ToString(), "Data/Text: row 1: key 'K' occurs more than once");
  EXPECT_EQ(texts.GetText(OrvCountryCode::FR, "K"), "e");
  EXPECT_EQ(texts.GetText(OrvCountryCode::FR, "L"), "x");
}

TEST(TextTable, ADamagedTableIsReportedAndLeavesTheTextsAsTheyWere) {
  tabletest::TableSet set = tabletest::TableSet::Fixtures();
  TextTable texts = ReadOk(set);
  const std::vector<uint8_t> whole = set.Bytes("Data/Text");
  for (size_t cut = 0; cut < whole.size(); ++cut) {
    set.Bytes("Data/Text").assign(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
    const data::TableLoadResult r = data::ReadTextData(set.Loader(), texts);
    ASSERT_EQ(r.errors.size(), 1u) << cut;
    EXPECT_EQ(r.errors[0].strTable, "Data/Text");
    EXPECT_EQ(texts.GetText(OrvCountryCode::KR, "Common_Complete"), "완료");
  }
  set.Remove("Data/Text");
  EXPECT_FALSE(data::ReadTextData(set.Loader(), texts).ok());
}

TEST(TextTable, ReadingAgainReplacesEveryText) {
  tabletest::TableSet set = tabletest::TableSet::Fixtures();
  TextTable texts = ReadOk(set);
  set.SetRows("Text", "0,New,ko,en,es,ja,fr,cn,tw\n");
  const data::TableLoadResult r = data::ReadTextData(set.Loader(), texts);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(texts.GetText(OrvCountryCode::US, "Common_Complete"), "");
  EXPECT_EQ(texts.GetText(OrvCountryCode::US, "New"), "en");
  EXPECT_EQ(texts.Language(OrvCountryCode::KR)->size(), 1u);
}

}  // namespace
