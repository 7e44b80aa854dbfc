#include <gtest/gtest.h>

#include <string>

#include "framework/json/orv_json.h"

namespace {

using OrvModel::JsonList;
using OrvModel::JsonValue;
using OrvModel::OrvJson;

// Nested(2, "{\"a\":", "}", "1") gives {"a":{"a":1}}. Depth counts the opening pieces, so it can
// be set against kMaxDepth directly.
std::string Nested(int depth, const std::string& open, const std::string& close, const std::string& inner) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += open;
  s += inner;
  for (int i = 0; i < depth; ++i) s += close;
  return s;
}

// A refusal is total: the text cut after "rewards":5 gives nullptr, not a node with the entries
// read so far. The integer limits are exact, as 9223372036854775808 is refused here while
// 9223372036854775807 is read in the getter table below. The 10,000-level inputs must come back as
// nullptr too, not exhaust the stack.
TEST(OrvJson, RefusesTextThatIsNotOneWellFormedObject) {
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"cut before the closing brace", R"({"result":0,"rewards":5)"},
      {"cut inside a list", R"({"a":[1,2)"},
      {"cut inside a string", R"({"a":"xy)"},
      {"wrong closer", R"({"a":[1,2}})"},
      {"repeated key", R"({"a":1,"a":2})"},
      {"repeated key in a nested object", R"({"o":{"k":"x","k":"y"}})"},
      {"top-level list", "[1,2]"},
      {"top-level number", "5"},
      {"top-level string", R"("text")"},
      {"top-level null", "null"},
      {"text after the object", R"({"a":1} {"b":2})"},
      {"integer beyond 64 bits", R"({"a":123456789012345678901234567890})"},
      {"integer just beyond int64", R"({"a":9223372036854775808})"},
      {"negative integer beyond int64", R"({"a":-9223372036854775809})"},
      {"double beyond its range", R"({"a":1e400})"},
      {"invalid UTF-8 in a string", "{\"a\":\"\xC3\x28\"}"},
      {"lone surrogate escape", R"({"a":"\ud800"})"},
      {"bare word", R"({"a":yes})"},
      {"10,000 nested objects", Nested(10000, "{\"a\":", "}", "1")},
      {"10,000 nested lists", "{\"a\":" + Nested(10000, "[", "]", "1") + "}"},
      {"one level beyond the bound", Nested(OrvJson::kMaxDepth + 1, "{\"a\":", "}", "1")},
  };
  for (const auto& c : cases) EXPECT_EQ(OrvJson::ParseJson(c.text), nullptr) << c.name;
}

TEST(OrvJson, AcceptsNestingUpToTheBound) {
  auto node = OrvJson::ParseJson(Nested(OrvJson::kMaxDepth, "{\"a\":", "}", "7"));
  ASSERT_NE(node, nullptr);
  // Starts at 1 because the root is already the first level: kMaxDepth - 1 steps lead to the
  // innermost object, the one that holds 7.
  for (int i = 1; i < OrvJson::kMaxDepth; ++i) {
    node = node->GetJson("a");
    ASSERT_NE(node, nullptr) << i;
  }
  EXPECT_EQ(node->GetInt32("a"), 7);
}

// Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. Text converts
// only if all of it is a number with at most one sign, so "+42" works while " 42", "4x" and "+-4"
// do not.
TEST(OrvJson, GettersConvertOrGiveTheMissingValue) {
  const struct {
    const char* text;
    // -1 is what GetInt32 gives when nothing converts. A stored -1 would look the same, which is
    // why TryGetInt32 is checked beside it.
    int32_t nInt;  // GetInt32("a")
    bool bConverts;
    // Independent of the integer result: 2147483648 is too large for int32 yet still reads as its
    // digits. Objects, lists and missing keys read as empty text.
    const char* strText;  // GetString("a")
  } cases[] = {
      {R"({"a":0})", 0, true, "0"},
      {R"({"a":2147483647})", 2147483647, true, "2147483647"},
      {R"({"a":-2147483648})", -2147483647 - 1, true, "-2147483648"},
      {R"({"a":2147483648})", -1, false, "2147483648"},
      {R"({"a":-9223372036854775808})", -1, false, "-9223372036854775808"},
      {R"({"a":9223372036854775807})", -1, false, "9223372036854775807"},
      {R"({"a":2.5})", 2, true, "2.5"},
      {R"({"a":3.5})", 4, true, "3.5"},
      {R"({"a":-2.5})", -2, true, "-2.5"},
      {R"({"a":2.6})", 3, true, "2.6"},
      {R"({"a":1e3})", 1000, true, "1000"},
      {R"({"a":1e10})", -1, false, "10000000000"},
      {R"({"a":-1e300})", -1, false, "-1e+300"},
      {R"({"a":0.1})", 0, true, "0.1"},
      {R"({"a":1e-7})", 0, true, "1e-07"},
      {R"({"a":-0.0})", 0, true, "-0"},
      {R"({"a":"42"})", 42, true, "42"},
      {R"({"a":"+42"})", 42, true, "+42"},
      {R"({"a":"-7"})", -7, true, "-7"},
      {R"({"a":" 42"})", -1, false, " 42"},
      {R"({"a":"4x"})", -1, false, "4x"},
      {R"({"a":"+-4"})", -1, false, "+-4"},
      {R"({"a":""})", -1, false, ""},
      {R"({"a":"99999999999"})", -1, false, "99999999999"},
      {R"({"a":{"b":1}})", -1, false, ""},
      {R"({"a":[1]})", -1, false, ""},
      {R"({"b":1})", -1, false, ""},
  };
  for (const auto& c : cases) {
    const auto node = OrvJson::ParseJson(c.text);
    ASSERT_NE(node, nullptr) << c.text;
    EXPECT_EQ(node->GetInt32("a"), c.nInt) << c.text;
    EXPECT_EQ(node->TryGetInt32("a").has_value(), c.bConverts) << c.text;
    EXPECT_EQ(node->GetString("a"), c.strText) << c.text;
  }
}

// An integer takes int32 if it fits and int64 otherwise: -2147483649 is one below the int32
// minimum. A fraction or exponent makes it a double even for whole values such as 1.0 and 2E2, and
// quoted digits stay text.
TEST(OrvJson, NumbersAreStoredInTheNarrowestType) {
  const auto node = OrvJson::ParseJson(R"({"i":-5,"l":-2147483649,"u":4294967296,"d":1.0,"e":2E2,"s":"5"})");
  ASSERT_NE(node, nullptr);
  const auto& d = node->dict();
  EXPECT_TRUE(std::holds_alternative<int32_t>(d.at("i").value));
  EXPECT_TRUE(std::holds_alternative<int64_t>(d.at("l").value));
  EXPECT_EQ(std::get<int64_t>(d.at("u").value), 4294967296);
  EXPECT_TRUE(std::holds_alternative<double>(d.at("d").value));
  EXPECT_TRUE(std::holds_alternative<double>(d.at("e").value));
  EXPECT_TRUE(std::holds_alternative<std::string>(d.at("s").value));
}

TEST(OrvJson, RewardReplyAndMissingKeys) {
  const auto node = OrvJson::ParseJson(R"({"result":0,"rewards":5})");
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->size(), 2);
  EXPECT_TRUE(node->HasKey("result"));
  EXPECT_EQ(node->GetInt32("result"), 0);
  EXPECT_EQ(node->GetInt32("rewards"), 5);
  EXPECT_FALSE(node->HasKey("missing"));
  EXPECT_EQ(node->GetInt32("missing"), -1);
  EXPECT_EQ(node->GetString("missing"), "");
  EXPECT_EQ(node->GetList("missing"), nullptr);
  // A missing key gives an empty node, so lookups can be chained without a null check. A key that
  // exists but holds something else gives nullptr instead, as "result" does below.
  const auto empty = node->GetJson("missing");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->size(), 0);
  EXPECT_EQ(node->GetJson("result"), nullptr);  // holds a number
  EXPECT_EQ(node->GetList("result"), nullptr);
}

TEST(OrvJson, BooleansAndNullsLeaveNoEntry) {
  const auto node = OrvJson::ParseJson(R"({"t":true,"n":null,"one":1,"f":false,"l":[1,true,null,"x",false]})");
  ASSERT_NE(node, nullptr);
  // Of the five keys only "one" and "l" remain.
  EXPECT_EQ(node->size(), 2);
  EXPECT_FALSE(node->HasKey("t"));
  EXPECT_FALSE(node->HasKey("n"));
  EXPECT_FALSE(node->HasKey("f"));
  const auto list = node->GetList("l");
  ASSERT_NE(list, nullptr);
  // Dropped elements close up: "x" stands at index 3 in the text but is read at index 1, so
  // positions in a list with booleans or nulls don't match the document.
  ASSERT_EQ(list->size(), 2u);
  EXPECT_EQ(OrvModel::JsonToInt32((*list)[0]), 1);
  EXPECT_EQ(OrvModel::JsonToString((*list)[1]), "x");
  // A key whose first value was dropped may come again.
  const auto again = OrvJson::ParseJson(R"({"a":null,"a":3})");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetInt32("a"), 3);
}

TEST(OrvJson, NestedObjectsAndListsKeepDocumentOrder) {
  const auto node = OrvJson::ParseJson(R"({
    "player": {"name": "Quill", "stats": {"level": 12}},
    "grid": [[1, 2], [], {"k": "v"}, 3000000000, 0.25],
    "empty": {}
  })");
  ASSERT_NE(node, nullptr);
  const auto player = node->GetJson("player");
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->GetString("name"), "Quill");
  EXPECT_EQ(player->GetJson("stats")->GetInt32("level"), 12);
  EXPECT_EQ(node->GetJson("empty")->size(), 0);

  const auto grid = node->GetList("grid");
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->size(), 5u);
  // std::get throws if the element holds another type, so each access also checks how the element
  // was stored.
  const auto& inner = std::get<std::shared_ptr<const JsonList>>((*grid)[0].value);
  ASSERT_EQ(inner->size(), 2u);
  EXPECT_EQ(OrvModel::JsonToInt32((*inner)[1]), 2);
  EXPECT_TRUE(std::get<std::shared_ptr<const JsonList>>((*grid)[1].value)->empty());
  EXPECT_EQ(std::get<std::shared_ptr<const OrvJson>>((*grid)[2].value)->GetString("k"), "v");
  // 3000000000 is above the int32 maximum of 2147483647, hence the int64 alternative.
  EXPECT_EQ(std::get<int64_t>((*grid)[3].value), 3000000000);
  EXPECT_EQ(std::get<double>((*grid)[4].value), 0.25);
}

TEST(OrvJson, StringsWithEscapesAndNonAscii) {
  const auto node = OrvJson::ParseJson(
      R"({"esc":"q\"b\\s\/n\nt\tu\u00e9\ud83d\ude00","raw":"퀼배로우 ✓","키":"값","nul":"a\u0000b"})");
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->GetString("esc"), "q\"b\\s/n\nt\tu\xC3\xA9\xF0\x9F\x98\x80");
  EXPECT_EQ(node->GetString("raw"), "퀼배로우 ✓");
  EXPECT_EQ(node->GetString("키"), "값");
  // The length is given because a plain "a\0b" literal would be cut at the zero byte and compare
  // as "a".
  EXPECT_EQ(node->GetString("nul"), std::string("a\0b", 3));
}

TEST(OrvJson, ConstructedOverAMap) {
  OrvModel::JsonDict dict;
  // The explicit int32_t selects the variant alternative that parsed small integers use.
  dict.emplace("n", JsonValue{int32_t{9}});
  const OrvJson node(std::move(dict));
  EXPECT_EQ(node.size(), 1);
  EXPECT_EQ(node.GetInt32("n"), 9);
  const OrvJson none;
  EXPECT_EQ(none.size(), 0);
  EXPECT_EQ(none.GetInt32("n"), -1);
  EXPECT_EQ(none.GetJson("n")->size(), 0);
}

}  // namespace
