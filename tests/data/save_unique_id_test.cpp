// The stored id's rule: a new well-formed id replaces "UUID" and clears the stored settings.
#include <gtest/gtest.h>

#include "data/save/unique_id.h"
#include "save_test_support.h"

namespace {

using engine::Settings;

class StoredUniqueID : public qbtest::SaveFolderTest {
 protected:
  // The settings as stored on disk, read afresh.
  static std::pair<std::string, bool> Stored() {
    Settings::Reload();
    return {Settings::GetString("UUID"), Settings::HasKey("Other")};
  }
};

TEST_F(StoredUniqueID, OnlyANewWellFormedIdReplacesTheSettings) {
  struct Case {
    const char* name;
    std::string stored;
    bool changes;
  };
  for (const Case& c : {Case{"the same id", "old-id", false}, Case{"no id in the file", "", false},
                        Case{"a new id", "4f1c-99ab_Player.7", true}, Case{"control character", "id\n1", false},
                        Case{"space", "two words", false}, Case{"not ASCII", "pl\xC3\xA4yer", false},
                        Case{"too long", std::string(data::kMaxUniqueIDLength + 1, 'a'), false}}) {
    SCOPED_TRACE(c.name);
    std::string UniqueID = "old-id";
    Settings::DeleteAll();
    Settings::SetString("UUID", "old-id");
    Settings::SetInt("Other", 5);
    ASSERT_TRUE(Settings::Save());
    EXPECT_EQ(data::ApplyStoredUniqueID(c.stored, UniqueID), c.changes);
    EXPECT_EQ(UniqueID, c.changes ? c.stored : "old-id");
    const auto [uuid, otherKept] = Stored();
    EXPECT_EQ(uuid, c.changes ? c.stored : "old-id");
    EXPECT_EQ(otherKept, !c.changes);
  }
}

}  // namespace
