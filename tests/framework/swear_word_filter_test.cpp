#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "framework/filter/swear_word_filter.h"

namespace {

using OrvModel::SwearWordFilter;

class SwearWordFilterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_strRoot = engine::Resources::Root();
    engine::Resources::SetRoot(QB_SOURCE_ROOT "/assets");
    SwearWordFilter::ReloadWordList();
  }
  void TearDown() override {
    engine::Resources::SetRoot(m_strRoot);
    SwearWordFilter::ReloadWordList();
  }
  std::string m_strRoot;
};

TEST_F(SwearWordFilterTest, OnlyAnExactEntryIsRefused) {
  const struct {
    const char* text;
    bool bUsable;
  } cases[] = {
      {"badword", false}, {"바보", false},   {"나쁜 말", false}, {"curse99", false}, {"badword ", true},
      {" badword", true}, {"BadWord", true}, {"BADWORD", true},  {"나쁜말", true},   {"my badword", true},
      {"badwords", true}, {"curse9", true},  {"", true},         {"Quill", true},
  };
  for (const auto& c : cases) EXPECT_EQ(SwearWordFilter::GetUsePossibleWord(c.text), c.bUsable) << c.text;
}

TEST_F(SwearWordFilterTest, EmptyOrMissingListAllowsEverything) {
  SwearWordFilter::SetWordList({});
  EXPECT_TRUE(SwearWordFilter::GetUsePossibleWord("badword"));
  engine::Resources::SetRoot(QB_SOURCE_ROOT "/no-such-folder");
  SwearWordFilter::ReloadWordList();
  EXPECT_TRUE(SwearWordFilter::GetUsePossibleWord("badword"));
}

TEST(SwearWordFilterList, OneWordPerLine) {
  using V = std::vector<std::string>;
  const struct {
    std::string text;
    V expected;
  } cases[] = {
      {"", {}},
      {"a\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"\xEF\xBB\xBF"
       "a\n\n\nb\n",
       {"a", "b"}},
      {" two words \n", {" two words "}},
      {"a\na\n", {"a", "a"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SwearWordFilter::ParseWordList(c.text), c.expected) << c.text;
}

}  // namespace
