// Audio sources on the recording device, pitch resampling and the WAV format.
#include <cmath>

#include "engine/audio/audio_recorder.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/resample.h"
#include "engine/audio/wav.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine_fixture.h"
#include "temp_assets.h"

namespace {

using Strings = std::vector<std::string>;

std::vector<uint8_t> ToneWav() {
  engine::WavData w;
  w.samples.assign(2205, 1000);
  return engine::EncodeWav16(w);
}

class AudioTest : public qbtest::EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    assets = std::make_unique<qbtest::TempAssets>();
    assets->Write("Sound/title.wav", ToneWav());
    assets->Write("sound/item_get.wav", ToneWav());
    holder = engine::GameObject::Create("SoundManager");
  }
  void TearDown() override {
    EngineTest::TearDown();
    assets.reset();
  }
  std::unique_ptr<qbtest::TempAssets> assets;
  engine::GameObject* holder = nullptr;
};

TEST_F(AudioTest, RecorderShowsAScriptedSequence) {
  auto* rec = engine::RecordingAudioDevice::Install();
  auto* music = holder->AddComponent<engine::AudioSource>();
  auto* effect = holder->AddComponent<engine::AudioSource>();

  music->SetClip("Sound/title");
  music->SetLoop(true);
  music->SetVolume(0.3f);
  music->Play();
  effect->SetClip("sound/item_get");
  effect->SetVolume(0.6f);
  effect->SetPitch(1.2f * 0.8f);
  effect->Play();
  EXPECT_TRUE(music->isPlaying());
  EXPECT_TRUE(effect->isPlaying());
  effect->Play();  // again: from the start
  effect->Stop();
  EXPECT_FALSE(effect->isPlaying());
  EXPECT_TRUE(music->isPlaying());
  music->SetVolume(7);  // clamped
  music->Stop();

  EXPECT_EQ(rec->CallStrings(), (Strings{
                                    "open 0",
                                    "clip 0 Sound/title",
                                    "loop 0 on",
                                    "volume 0 0.30",
                                    "play 0 Sound/title vol=0.30 pitch=1.00 loop",
                                    "open 1",
                                    "clip 1 sound/item_get",
                                    "volume 1 0.60",
                                    "pitch 1 0.96",
                                    "play 1 sound/item_get vol=0.60 pitch=0.96 once",
                                    "play 1 sound/item_get vol=0.60 pitch=0.96 once",
                                    "stop 1",
                                    "volume 0 1.00",
                                    "stop 0",
                                }));
}

TEST_F(AudioTest, MissingClipIsSilentAndLoggedOnce) {
  engine::RecordingAudioDevice::Install();
  auto* src = holder->AddComponent<engine::AudioSource>();
  std::string logged;
  engine::log::SetCapture(&logged);
  src->SetClip("Sound/nothing");
  src->Play();
  src->Play();
  engine::log::SetCapture(nullptr);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_EQ(logged.find("Sound/nothing"), logged.rfind("Sound/nothing"));
  EXPECT_NE(logged.find("Sound/nothing"), std::string::npos);
  src->SetClip("../secret");  // outside the asset folder: refused, silent
  src->Play();
  EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, SourcesCatchUpWithANewDeviceAndGiveBackTheirChannel) {
  auto* early = holder->AddComponent<engine::AudioSource>();
  early->SetClip("Sound/title");  // no device yet: kept on the source
  early->SetPitch(2);
  early->Play();
  EXPECT_FALSE(early->isPlaying());

  auto* rec = engine::RecordingAudioDevice::Install();
  early->Play();
  EXPECT_EQ(rec->CallStrings(),
            (Strings{"open 0", "clip 0 Sound/title", "pitch 0 2.00", "play 0 Sound/title vol=1.00 pitch=2.00 once"}));

  auto* rec2 = engine::RecordingAudioDevice::Install();  // the old one is gone
  EXPECT_FALSE(early->isPlaying());
  early->SetLoop(true);
  EXPECT_EQ(rec2->CallStrings(), (Strings{"open 0", "clip 0 Sound/title", "pitch 0 2.00", "loop 0 on"}));

  rec2->ClearCalls();
  engine::GameObject::Destroy(early);
  Frames(1);
  auto* next = holder->AddComponent<engine::AudioSource>();
  next->Play();
  EXPECT_EQ(rec2->CallStrings(), (Strings{"close 0", "open 0", "play 0  vol=1.00 pitch=1.00 once"}));
}

TEST(Resample, PitchKeysAndLinearInterpolation) {
  const struct {
    float pitch;
    int key;
  } keys[] = {{1.0f, 100}, {0.964f, 96}, {2.0f, 200}, {0.004f, 0}, {0.0f, 0}, {-1.0f, 0}, {NAN, 100}};
  for (const auto& k : keys) EXPECT_EQ(engine::PitchKey(k.pitch), k.key) << k.pitch;

  // Stereo frames (left, right): 0/100, 10/110, 20/120, 30/130, 40/140.
  const std::vector<int16_t> in = {0, 100, 10, 110, 20, 120, 30, 130, 40, 140};
  EXPECT_EQ(engine::ResampleLinear(in, 2, 200), (std::vector<int16_t>{0, 100, 20, 120, 40, 140}));
  EXPECT_EQ(engine::ResampleLinear(in, 2, 50),
            (std::vector<int16_t>{0, 100, 5, 105, 10, 110, 15, 115, 20, 120, 25, 125, 30, 130, 35, 135, 40, 140}));
  EXPECT_EQ(engine::ResampleLinear(in, 2, 100), in);
  EXPECT_EQ(engine::ResampleLinear(in, 2, 1), engine::ResampleLinear(in, 2, 10));  // clamped to the lowest pitch
  EXPECT_TRUE(engine::ResampleLinear({}, 2, 100).empty());
  EXPECT_TRUE(engine::ResampleLinear(in, 0, 100).empty());
}

TEST(Wav, RoundTripAndRefusals) {
  engine::WavData w;
  w.channels = 2;
  w.sampleRate = 44100;
  w.samples = {1, -2, 32767, -32768};
  const auto bytes = engine::EncodeWav16(w);
  EXPECT_EQ(bytes.size(), 44u + 8);
  const auto back = engine::DecodeWav16(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->channels, 2);
  EXPECT_EQ(back->sampleRate, 44100);
  EXPECT_EQ(back->samples, w.samples);
  std::vector<uint8_t> truncated(bytes.begin(), bytes.end() - 3);
  EXPECT_FALSE(engine::DecodeWav16(truncated));
  std::vector<uint8_t> notWav(bytes);
  notWav[0] = 'X';
  EXPECT_FALSE(engine::DecodeWav16(notWav));
}

}  // namespace
