// SDL_mixer plays a clip on the dummy driver; skipped where no audio can be opened.
#ifdef QB_WITH_SDL
#include <cstdlib>

#include "engine/audio/audio_source.h"
#include "engine/audio/wav.h"
#include "engine/backend/sdl/sdl_audio.h"
#include "engine/core/object.h"
#include "engine_fixture.h"
#include "temp_assets.h"

namespace {

using SdlAudioTest = qbtest::EngineTest;

TEST_F(SdlAudioTest, SdlMixerPlaysAClipOnTheDummyDriver) {
  qbtest::TempAssets assets;
  engine::WavData tone;
  tone.samples.resize(22050);
  for (size_t i = 0; i < tone.samples.size(); ++i) tone.samples[i] = static_cast<int16_t>((i % 50) * 400 - 10000);
  assets.Write("Sound/hero_attack1.wav", engine::EncodeWav16(tone));

  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  auto device = engine::SdlAudioDevice::Open(&error);
  if (!device) GTEST_SKIP() << "no audio output: " << error;
  ASSERT_NE(engine::AudioDevice::Install(std::move(device)), nullptr);

  auto* src = engine::GameObject::Create("SoundManager")->AddComponent<engine::AudioSource>();
  src->SetClip("Sound/hero_attack1");
  src->SetVolume(0.3f);
  for (float pitch : {1.0f, 1.2f * 0.8f, 2.0f}) {
    src->SetPitch(pitch);
    src->Play();
    EXPECT_TRUE(src->isPlaying()) << pitch;
  }
  src->Stop();
  EXPECT_FALSE(src->isPlaying());
  src->SetClip("Sound/nothing");
  src->Play();
  EXPECT_FALSE(src->isPlaying());
}

}  // namespace
#endif
