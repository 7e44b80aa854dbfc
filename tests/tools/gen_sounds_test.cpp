// The placeholder sound generator: its list file, and tones that differ per sound.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "sound_list.h"
#include "tones.h"

namespace {

TEST(GenSounds, ReadsTheListAndRefusesFaults) {
  std::vector<gensounds::SoundEntry> entries;
  std::string error;
  ASSERT_TRUE(
      gensounds::ParseSoundList("# sounds\nSound/title music\n\n  sound/item_get  # a pick-up\n", &entries, &error))
      << error;
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].path, "Sound/title");
  EXPECT_TRUE(entries[0].music);
  EXPECT_EQ(entries[1].path, "sound/item_get");
  EXPECT_FALSE(entries[1].music);
  EXPECT_EQ(entries[1].line, 4);

  for (const char* bad :
       {"Sound/a loud\n", "Sound/a music extra\n", "../outside\n", "/abs/path\n", "Sound/a\nSound/a\n"}) {
    std::vector<gensounds::SoundEntry> none;
    EXPECT_FALSE(gensounds::ParseSoundList(bad, &none, &error)) << bad;
    EXPECT_NE(error.find("line"), std::string::npos);
  }
}

TEST(GenSounds, TonesDifferAndMusicLoopsCleanly) {
  std::set<std::vector<int16_t>> distinct;
  for (int n = 0; n < 40; ++n) {
    const auto w = gensounds::EffectTone(n);
    EXPECT_EQ(w.channels, 1);
    EXPECT_GE(w.samples.size(), static_cast<size_t>(0.1 * gensounds::kSampleRate));
    EXPECT_LE(w.samples.size(), static_cast<size_t>(0.5 * gensounds::kSampleRate));
    distinct.insert(w.samples);
  }
  EXPECT_EQ(distinct.size(), 40u);
  for (int n = 0; n < 3; ++n) {
    const auto m = gensounds::MusicLoop(n);
    EXPECT_GE(m.samples.size(), static_cast<size_t>(2 * gensounds::kSampleRate));
    // Silent at both ends, so the loop joins without a click.
    EXPECT_LT(std::abs(m.samples.front()), 200);
    EXPECT_LT(std::abs(m.samples.back()), 200);
    EXPECT_TRUE(distinct.insert(m.samples).second);
  }
}

TEST(GenSounds, TheShippedListNamesEverySoundOnce) {
  std::ifstream in(std::string(QB_SOURCE_ROOT) + "/assets/Sound/sounds.txt");
  ASSERT_TRUE(in);
  std::stringstream text;
  text << in.rdbuf();
  std::vector<gensounds::SoundEntry> entries;
  std::string error;
  ASSERT_TRUE(gensounds::ParseSoundList(text.str(), &entries, &error)) << error;
  EXPECT_EQ(entries.size(), 34u);
  size_t music = 0;
  for (const auto& e : entries) music += e.music;
  EXPECT_EQ(music, 3u);
}

}  // namespace
