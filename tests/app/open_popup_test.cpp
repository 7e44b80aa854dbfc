#include "app/open_popup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(OpenPopupParse, KindsByNameAndFrames) {
  struct Case {
    const char* text;
    bool ok;
    DefineEnum::PopupType type;
    long frame;
  };
  const Case cases[] = {
      {"RuneBuyPopup@300", true, DefineEnum::PopupType::RuneBuyPopup, 300},
      {"GotoStorePopup@1", true, DefineEnum::PopupType::GotoStorePopup, 1},
      {"RuneBuyPopup", false, {}, 0},
      {"RuneBuyPopup@0", false, {}, 0},
      {"RuneBuyPopup@x", false, {}, 0},
      {"NoSuchPopup@5", false, {}, 0},
      {"@5", false, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    const auto p = app::ParseOpenPopup(c.text, &error);
    ASSERT_EQ(p.has_value(), c.ok);
    if (!c.ok) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    EXPECT_EQ(p->type, c.type);
    EXPECT_EQ(p->frame, c.frame);
  }
}

}  // namespace
