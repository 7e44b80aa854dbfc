/*
 * Checks that the writer's output is exact, can be read back by OrvJson and stays valid for
 * awkward text.
 */
#include <gtest/gtest.h>

#include "framework/json/orv_json.h"
#include "framework/json/orv_json_writer.h"

namespace {

using OrvModel::OrvJson;
using OrvModel::OrvJsonWriter;

TEST(OrvJsonWriter, MembersInTheOrderAdded) {
  EXPECT_EQ(OrvJsonWriter().Finish(), "{}");
  OrvJsonWriter w;
  w.Add("app", "quillbarrow").Add("os", std::string("and")).Add("AppVersion", 715).Add("uuid", "");
  EXPECT_EQ(w.Finish(), R"({"app":"quillbarrow","os":"and","AppVersion":715,"uuid":""})");
  // Finish does not close the writer: a later member is appended and the next Finish returns the
  // whole object again.
  w.Add("Gold", int64_t{-9000000000});
  EXPECT_EQ(w.Finish(), R"({"app":"quillbarrow","os":"and","AppVersion":715,"uuid":"","Gold":-9000000000})");
}

TEST(OrvJsonWriter, EscapedTextReadsBackUnchanged) {
  const std::string tricky = "q\"b\\s\n\t\x01 퀼";
  OrvJsonWriter w;
  w.Add("k\"ey", tricky).Add("n", -2147483647 - 1);
  const auto node = OrvJson::ParseJson(w.Finish());
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->GetString("k\"ey"), tricky);
  EXPECT_EQ(node->GetInt32("n"), -2147483647 - 1);
}

TEST(OrvJsonWriter, InvalidUtf8IsReplacedNotFatal) {
  OrvJsonWriter w;
  w.Add("bad", "a\xC3\x28z");
  const auto node = OrvJson::ParseJson(w.Finish());
  ASSERT_NE(node, nullptr);
  // C3 announces a two-byte character but 28 can't continue it, so C3 alone becomes U+FFFD (EF BF
  // BD) and 28 stays as "(".
  EXPECT_EQ(node->GetString("bad"), "a\xEF\xBF\xBD(z");
}

}  // namespace
