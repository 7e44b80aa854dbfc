#include <gtest/gtest.h>

#include "engine/core/config.h"
#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/saturate.h"

namespace {

TEST(Event, InvokeOverSnapshotRemoveAndOnce) {
  engine::Event e;
  int a = 0, b = 0;
  engine::Event::Id idB = 0;
  e.Add([&] {
    ++a;
    e.Remove(idB);  // removing during invoke does not skip this round's snapshot
  });
  idB = e.Add([&] { ++b; });
  e.Invoke();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  e.Invoke();
  EXPECT_EQ(b, 1);
  e.InvokeOnce();
  EXPECT_EQ(a, 3);
  EXPECT_TRUE(e.Empty());
  e.Add([&] { ++b; });
  e.Clear();
  e.Invoke();
  EXPECT_EQ(b, 1);
}

TEST(Random, RangesScriptAndSeed) {
  engine::Random r;
  EXPECT_EQ(r.RangeInt(5, 5), 5);
  EXPECT_EQ(r.RangeInt(5, 2), 5);
  for (int i = 0; i < 1000; ++i) {
    const int v = r.RangeInt(0, 100);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 100);
    const float f = r.RangeFloat(-1, 1);
    ASSERT_GE(f, -1);
    ASSERT_LE(f, 1);
    const auto p = r.InsideUnitSphere();
    ASSERT_LE(p.x * p.x + p.y * p.y + p.z * p.z, 1.0f);
  }
  r.ScriptInts({42, 500});
  EXPECT_EQ(r.RangeInt(0, 100), 42);
  EXPECT_EQ(r.RangeInt(0, 100), 99);  // scripted values are clamped into range
  engine::Random a, b;
  a.InitState(7);
  b.InitState(7);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.RangeInt(0, 1 << 30), b.RangeInt(0, 1 << 30));
}

TEST(Resources, PathsAreConfinedToTheAssetFolder) {
  for (const char* bad : {"../etc/passwd", "/etc/passwd", "Data/../../x", "a\\b", "", "./Data"})
    EXPECT_FALSE(engine::Resources::IsSafePath(bad)) << bad;
  EXPECT_FALSE(engine::Resources::IsSafePath(std::string_view("Data\0x", 6)));
  EXPECT_TRUE(engine::Resources::IsSafePath("Prefab/Popup/TextPopup"));
  EXPECT_FALSE(engine::Resources::LoadBytes("Data/NoSuchTable"));
}

TEST(Config, KeyValueLinesAndErrors) {
  engine::Config::Clear();
  std::string error;
  ASSERT_TRUE(engine::Config::LoadText("# comment\n server.base_url = https://x/ \n\nntp.port=1234\n", &error));
  EXPECT_EQ(engine::Config::GetString("server.base_url", ""), "https://x/");
  EXPECT_EQ(engine::Config::GetNumber("ntp.port", 0), 1234);
  EXPECT_EQ(engine::Config::GetNumber("missing", 5), 5);
  EXPECT_FALSE(engine::Config::LoadText("novalue\n", &error, "f.conf"));
  EXPECT_EQ(error, "f.conf:1: expected key = value");
  engine::Config::Clear();
}

TEST(Saturate, FloatToIntTruncatesAndClamps) {
  EXPECT_EQ(engine::SaturateCast<int32_t>(10.9f), 10);
  EXPECT_EQ(engine::SaturateCast<int32_t>(-10.9f), -10);
  EXPECT_EQ(engine::SaturateCast<int32_t>(1e20f), INT32_MAX);
  EXPECT_EQ(engine::SaturateCast<int32_t>(-1e20f), INT32_MIN);
  EXPECT_EQ(engine::SaturateCast<int64_t>(1e30), INT64_MAX);
  EXPECT_EQ(engine::SaturateCast<int32_t>(std::nanf("")), 0);
  EXPECT_EQ(engine::SaturateAdd(INT64_MAX, 1), INT64_MAX);
  EXPECT_EQ(engine::SaturateMul(INT64_MIN, 2), INT64_MIN);
  EXPECT_EQ(engine::SaturateNarrow<int32_t>(int64_t{1} << 40), INT32_MAX);
}

}  // namespace
