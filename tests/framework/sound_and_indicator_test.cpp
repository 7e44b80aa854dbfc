// Music and effects by index on the recording audio device, the player's switches, and
// the busy indicator.
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "framework/framework_fixture.h"
#include "framework/popup/indicator.h"
#include "framework/sound/sound_manager.h"

namespace {

using OrvSound::eSound;
using OrvSound::SoundManager;

class SoundManagerTest : public fwtest::FrameworkTest {
 public:
  void SetUp() override {
    FrameworkTest::SetUp();
    dm = DataManager::instance();
    sm = SoundManager::instance();
    sm->Initialize();
    recorder->ClearCalls();
  }
  std::vector<std::string> Plays() const {
    std::vector<std::string> out;
    for (const auto& c : recorder->calls())
      if (c.kind == engine::AudioCall::Kind::Play)
        out.push_back(c.settings.clip + (c.settings.loop ? " loop" : " once"));
    return out;
  }

  DataManager* dm = nullptr;
  SoundManager* sm = nullptr;
};

TEST_F(SoundManagerTest, TheMusicPlayingIsNotRestarted) {
  sm->PlayBGM(eSound::GameBGM);
  sm->PlayBGM(eSound::GameBGM);
  EXPECT_EQ(Plays(), (std::vector<std::string>{"Sound/bgm1 loop"}));
  EXPECT_TRUE(sm->m_AudioBGM->isPlaying());
  EXPECT_FLOAT_EQ(sm->m_AudioBGM->volume(), 0.3f);
  sm->PlayBGM(eSound::GameBGM2);  // another track replaces it
  sm->StopBGM();
  EXPECT_FALSE(sm->m_AudioBGM->isPlaying());
  sm->PlayBGM(eSound::GameBGM2);  // after a stop the same track starts again
  EXPECT_EQ(Plays(), (std::vector<std::string>{"Sound/bgm1 loop", "Sound/bgm2 loop", "Sound/bgm2 loop"}));
}

TEST_F(SoundManagerTest, NothingPlaysWhileItsSwitchIsOff) {
  dm->m_bBGMFlag = false;
  dm->m_bSoundFlag = false;
  sm->PlayBGM(eSound::TitleBGM);
  sm->PlaySound(eSound::ButtonClick, false, 0.6f, 1);
  EXPECT_TRUE(recorder->calls().empty()) << testing::PrintToString(recorder->CallStrings());
  EXPECT_TRUE(sm->m_AudioSource[3]->clip().empty());  // not even loaded

  dm->m_bSoundFlag = true;  // effects on, music still off
  sm->PlaySound(eSound::ButtonClick, false, 0.6f, 1);
  sm->PlayBGM(eSound::TitleBGM);
  EXPECT_EQ(Plays(), (std::vector<std::string>{"Sound/buttonclick once"}));
}

TEST_F(SoundManagerTest, EffectsRestartAndOverlapAndStopWithoutTheMusic) {
  sm->PlayBGM(eSound::TitleBGM);
  sm->PlaySound(eSound::gold_get, false, 0.2f, 1);
  sm->PlaySound(eSound::gold_get, false, 0.2f, 1);
  sm->PlaySound(eSound::hero_attack1, false, 0.3f, 1.2f);
  EXPECT_EQ(Plays(), (std::vector<std::string>{"Sound/title loop", "sound/gold_get once", "sound/gold_get once",
                                               "Sound/hero_attack1 once"}));
  EXPECT_FLOAT_EQ(sm->m_AudioSource[4]->pitch(), 1.2f);
  sm->PlaySoundAllStop();
  EXPECT_FALSE(sm->m_AudioSource[15]->isPlaying());
  EXPECT_TRUE(sm->m_AudioBGM->isPlaying());
  sm->PlaySound(eSound::None, false, 1, 1);  // no clip of its own: ignored
  sm->PlaySound(eSound::Max, false, 1, 1);
  sm->PlayBGM(static_cast<eSound>(99));
  EXPECT_EQ(Plays().size(), 4u);
}

TEST_F(SoundManagerTest, InitializeMakesTheSourcesOnce) {
  const size_t sources = sm->gameObject()->GetComponents<engine::AudioSource>().size();
  EXPECT_EQ(sources, 35u);
  sm->Initialize();
  EXPECT_EQ(sm->gameObject()->GetComponents<engine::AudioSource>().size(), sources);
  EXPECT_TRUE(sm->gameObject()->persistent());
}

// Placeholder clips are made at build time for the names in assets/Sound/sounds.txt.
TEST(SoundListTest, EverySoundIsInTheBuildsSoundList) {
  std::ifstream in(std::string(QB_SOURCE_ROOT) + "/assets/Sound/sounds.txt");
  ASSERT_TRUE(in) << "no sound list";
  std::set<std::string> listed;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    listed.insert(line.substr(0, line.find(' ')));
  }
  for (const char* path : OrvSound::kSoundFileName) EXPECT_TRUE(listed.count(path)) << path;
}

TEST_F(SoundManagerTest, TheIndicatorFindsTheSceneObjectAgainAfterASceneChange) {
  PopupScene();
  Indicator* indicator = Indicator::instance();
  indicator->SetIndicator(true);
  EXPECT_TRUE(indicator->m_bIndicatorFlag);
  EXPECT_TRUE(indicator->MyGameObject->activeSelf());

  engine::SceneManager::RegisterScene("IndicatorNext", [this] { PopupScene(); });
  engine::SceneManager::LoadScene("IndicatorNext");
  Frames(1);
  indicator->SetIndicator(false);
  ASSERT_TRUE(indicator->MyGameObject);
  EXPECT_FALSE(indicator->MyGameObject->activeSelf());
  EXPECT_FALSE(indicator->m_bIndicatorFlag);
  // The game-state object hears of it through its port.
  EXPECT_EQ(dm->Ports.busyIndicator.lock().get(), static_cast<data::IBusyIndicator*>(indicator));
}

}  // namespace
