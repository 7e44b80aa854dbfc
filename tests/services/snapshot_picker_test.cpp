// The window's snapshot picker driven by taps on the headless backend: the player's pick
// (or cancel) decides which cloud snapshot is loaded, however long the player takes.
#include <gtest/gtest.h>

#include "engine/ui/label.h"
#include "engine/ui/ui_test_driver.h"
#include "services/social/local_snapshot_picker.h"
#include "social_fixture.h"

namespace {

using OrvSocial::LocalSnapshotPicker;
using socialtest::Bytes;

class SnapshotPickerTest : public socialtest::SocialTest {
 public:
  void SetUp() override {
    SocialTest::SetUp();
    service->picker = picker;
    ui = std::make_unique<engine::ui::UiTestDriver>(*eng);
    engine::SceneManager::RegisterScene("Logo", [] {});
    local = SaveWithGold(5);
  }
  static std::string PathOf(const std::string& child) {
    return std::string(LocalSnapshotPicker::kRootName) + "/Picker/" + child;
  }
  bool Tap(const std::string& child) {
    std::string why;
    const bool hit = ui->Click(PathOf(child), &why);
    EXPECT_TRUE(hit) << why;
    return hit;
  }
  // One of the picker's objects, shown or hidden.
  static const engine::GameObject* Child(const std::string& child) {
    const engine::GameObject* root = engine::GameObject::Find(LocalSnapshotPicker::kRootName);
    return root ? root->FindChild("Picker/" + child) : nullptr;
  }
  static bool Listed(int i) {
    const engine::GameObject* entry = Child("Entry" + std::to_string(i));
    return entry && entry->activeSelf();
  }
  static std::string Caption(int i) {
    const engine::GameObject* c = Child("Entry" + std::to_string(i) + "/Caption");
    const auto* label = c ? c->GetComponent<engine::ui::Label>() : nullptr;
    return label ? label->text() : "";
  }
  // Opens the picker through a cloud load and waits for it to show.
  void OpenPicker() {
    OrvSocial::SocialManager::CloudDataLoad();
    ASSERT_GE(RunUntil([&] { return picker->Shown(); }), 0);
  }

  std::shared_ptr<LocalSnapshotPicker> picker = std::make_shared<LocalSnapshotPicker>();
  std::unique_ptr<engine::ui::UiTestDriver> ui;
  Bytes local;
};

TEST_F(SnapshotPickerTest, TheTappedSnapshotIsTheOneLoaded) {
  Bytes golds[7];
  for (int i = 0; i < 7; ++i) {
    golds[i] = SaveWithGold(100 + i);
    Plant("snapshotTemp-" + std::to_string(i + 1), "CSD Wave: " + std::to_string(i + 1), golds[i]);
  }
  SaveWithGold(5);
  OpenPicker();
  // The five newest, newest first; the title as the game asked.
  for (int i = 0; i < LocalSnapshotPicker::kMaxEntries; ++i) {
    EXPECT_TRUE(Listed(i));
    EXPECT_EQ(Caption(i).rfind("CSD Wave: " + std::to_string(7 - i), 0), 0u) << Caption(i);
  }
  const auto* title = Child("Title")->GetComponent<engine::ui::Label>();
  EXPECT_EQ(title->text(), "Cloud Save Data");

  Frames(300);  // the pick waits for the player, past the requests' time limit
  EXPECT_TRUE(picker->Shown());
  EXPECT_EQ(dm->m_nGold, 5);
  ASSERT_TRUE(Tap("Entry1"));
  EXPECT_FALSE(picker->Shown());
  ASSERT_TRUE(UntilIdle());
  EXPECT_EQ(sm->loadMetadata.Filename, "snapshotTemp-6");
  EXPECT_EQ(dm->m_nGold, 105);
}

TEST_F(SnapshotPickerTest, CancelOrAnEmptyListChangesNothing) {
  struct Case {
    const char* name;
    bool planted;
  };
  for (const Case& c : {Case{"cancel with snapshots listed", true}, Case{"nothing stored", false}}) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(OrvSocial::LocalOnlineGameService::Folder());
    if (c.planted) Plant("snapshotTemp-3", "CSD Wave: 3", SaveWithGold(77));
    local = SaveWithGold(5);
    OpenPicker();
    EXPECT_EQ(Listed(0), c.planted);
    EXPECT_FALSE(Listed(1));
    const engine::GameObject* empty = Child("Empty");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->activeSelf(), !c.planted);
    std::string why;
    EXPECT_FALSE(ui->Click(PathOf("Entry1"), &why)) << "a hidden entry is not a choice";
    ASSERT_TRUE(Tap("Cancel"));
    ASSERT_TRUE(UntilIdle());
    EXPECT_EQ(dm->m_nGold, 5);
    EXPECT_EQ(LocalSave(), local);
    EXPECT_FALSE(dm->NotSaveFlag);
    EXPECT_FALSE(IndicatorOn());
    EXPECT_EQ(popups->PopupOpenCount(), 0);
  }
}

TEST_F(SnapshotPickerTest, ASecondShowWhileOpenIsCancelledAndTheFirstKept) {
  std::vector<int> first, second;
  picker->Show("Cloud Save Data", {"a", "b"}, [&](int pick) { first.push_back(pick); });
  picker->Show("Other", {"c"}, [&](int pick) { second.push_back(pick); });
  EXPECT_EQ(second, std::vector<int>{LocalSnapshotPicker::kCancel});
  EXPECT_EQ(Caption(1), "b");
  ASSERT_TRUE(Tap("Entry1"));
  EXPECT_EQ(first, std::vector<int>{1});
  EXPECT_EQ(second.size(), 1u);
}

TEST(SnapshotPickerCaption, DescriptionAndPlayedTime) {
  OrvSocial::LocalSnapshot s;
  s.metadata.Filename = "snapshotTemp-4";
  s.metadata.Description = "CSD Wave: 12";
  s.metadata.TotalTimePlayedSeconds = 3 * 3600 + 7 * 60 + 9.8;
  EXPECT_EQ(OrvSocial::LocalOnlineGameService::PickerCaption(s), "CSD Wave: 12  (played 3:07:09)");
  s.metadata.Description.clear();
  s.metadata.TotalTimePlayedSeconds = -5;
  EXPECT_EQ(OrvSocial::LocalOnlineGameService::PickerCaption(s), "snapshotTemp-4  (played 0:00:00)");
}

}  // namespace
