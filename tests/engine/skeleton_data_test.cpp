// Reading skeleton files: what a good file gives, and which faults refuse the whole file.
#include <gtest/gtest.h>

#include "engine/skeleton/skeleton_data.h"
#include "skeleton_fixture.h"

namespace {

std::shared_ptr<const engine::SkeletonData> Parse(const std::string& text, std::string* error) {
  return engine::SkeletonData::Parse(text, "Skeleton/X", error);
}

TEST(SkeletonData, ReadsTheTestSkeleton) {
  std::string error;
  auto d = Parse(qbtest::kTestSkeleton, &error);
  ASSERT_TRUE(d) << error;
  EXPECT_FLOAT_EQ(d->width, 1.0f);  // 100 units at scale 0.01
  EXPECT_FLOAT_EQ(d->scale, 0.01f);
  EXPECT_EQ(d->atlas, "Skeleton/Test_atlas");
  ASSERT_EQ(d->bones.size(), 2u);
  EXPECT_EQ(d->bones[1].parent, 0);
  EXPECT_FLOAT_EQ(d->bones[1].x, 0.1f);
  ASSERT_EQ(d->slots.size(), 3u);
  EXPECT_EQ(d->slots[1].bone, 1);
  ASSERT_EQ(d->skins.size(), 2u);
  EXPECT_EQ(d->skins[0].name, "default");
  const engine::Attachment* sword = d->skins[0].Find(1, "sword");
  ASSERT_TRUE(sword);
  EXPECT_EQ(sword->region, "sword_a");
  EXPECT_FLOAT_EQ(sword->height, 0.3f);
  const engine::Animation* attack = d->FindAnimation("attack");
  ASSERT_TRUE(attack);
  ASSERT_EQ(attack->events.size(), 2u);
  EXPECT_FLOAT_EQ(attack->events[0].time, 0.25f);  // sorted by time
  EXPECT_EQ(attack->events[1].intValue, 3);
  EXPECT_FLOAT_EQ(attack->events[1].floatValue, 1.5f);
  EXPECT_EQ(attack->events[1].stringValue, "late");
  EXPECT_EQ(d->FindAnimation("walk"), nullptr);
}

TEST(SkeletonData, DurationAndKeyTimes) {
  std::string error;
  auto d = Parse(R"({"animations": {
      "a": {"events": [{"time": 0.4, "name": "e"}]},
      "b": {"duration": 0.5, "events": [{"time": 0.9, "name": "late"}, {"time": -1, "name": "early"}]}}})",
                 &error);
  ASSERT_TRUE(d) << error;
  EXPECT_FLOAT_EQ(d->FindAnimation("a")->duration, 0.4f);  // the last key when not given
  const auto& b = *d->FindAnimation("b");
  EXPECT_FLOAT_EQ(b.events[0].time, 0.0f);  // keys outside the animation are pulled in
  EXPECT_FLOAT_EQ(b.events[1].time, 0.5f);
  EXPECT_EQ(d->bones.size(), 1u);  // a file without bones gets a root
}

TEST(SkeletonData, FaultsRefuseTheFile) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"{", "JSON"},
      {"[]", "JSON"},
      {R"({"skeleton": {"scale": 0}})", "scale"},
      {R"({"bones": [{"name": "a", "parent": "b"}]})", "parent"},
      {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "twice"},
      {R"({"slots": [{"name": "s", "bone": "nope"}]})", "bone"},
      {R"({"slots": [{"name": "s", "color": "red"}]})", "colour"},
      {R"({"skins": {"default": {"nope": {}}}})", "slot"},
      {R"({"slots": [{"name": "s"}], "skins": {"default": {"s": {"a": {"type": "mesh"}}}}})", "type"},
      {R"({"slots": [{"name": "s"}], "skins": {"default": {"s": {"a": {"width": -1, "height": 2}}}}})", "negative"},
      {R"({"animations": {"a": {"duration": -1}}})", "duration"},
      {R"({"animations": {"a": {"slots": {"nope": {}}}}})", "slot"},
      {R"({"bones": [{"name": 7}]})", "type"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(Parse(c.text, &error), nullptr) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
  }
}

}  // namespace
