// The bridge to the Android side with the stand-in UI thread: answers reach DataManager on
// the main thread only, in a later frame; empty answers keep what is stored; the start-up
// report ends the wait.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "data/data_manager.h"
#include "engine/core/scene.h"
#include "engine/engine_fixture.h"
#include "services/native_manager.h"
#include "services/stand_in_android_side.h"

namespace {

using OrvNative::AndroidScript;
using OrvNative::NativeManager;
using OrvNative::StandInAndroidSide;

class NativeManagerTest : public qbtest::EngineTest {
 public:
  void SetUp() override {
    qbtest::EngineTest::SetUp();
    DataManager::SetNetworkClockSync([] {});
    dm = DataManager::instance();
  }
  void TearDown() override {
    NativeManager::SetAndroidSideFactory(nullptr);
    qbtest::EngineTest::TearDown();
    DataManager::SetNetworkClockSync(nullptr);
  }
  NativeManager* Start(AndroidScript script) {
    auto side = std::make_shared<StandInAndroidSide>(std::move(script));
    stand = side;
    NativeManager::SetAndroidSideFactory([side] { return side; });
    return NativeManager::instance();
  }
  // Frames until done() holds, with a real-time bound (the stand-in answers on its thread).
  bool RunUntilReal(const std::function<bool()>& done, double seconds = 5) {
    const auto start = std::chrono::steady_clock::now();
    while (!done()) {
      if (std::chrono::steady_clock::now() - start > std::chrono::duration<double>(seconds)) return false;
      eng->RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  DataManager* dm = nullptr;
  std::shared_ptr<StandInAndroidSide> stand;
};

TEST_F(NativeManagerTest, AnswersArriveOnTheMainThreadInALaterFrame) {
  NativeManager* nm = Start({"KR", "push-tok", 0, false});
  ASSERT_NE(nm, nullptr);
  EXPECT_EQ(nm->gameObject()->name(), "NativeManager");
  const std::thread::id main = std::this_thread::get_id();
  std::atomic<int> offMain{0};
  std::string country, token;
  NativeManager::GetCountry([&](std::string c) {
    if (std::this_thread::get_id() != main) ++offMain;
    country = c;
  });
  NativeManager::GetPushToken([&](std::string t) {
    if (std::this_thread::get_id() != main) ++offMain;
    token = t;
  });
  EXPECT_EQ(country, "");  // never inside the call
  ASSERT_TRUE(RunUntilReal(
      [&] { return !country.empty() && !token.empty() && dm->eNextState == DefineEnum::NextEnum::Complete; }));
  EXPECT_EQ(country, "KR");
  EXPECT_EQ(token, "push-tok");
  EXPECT_EQ(offMain, 0);
  EXPECT_EQ(dm->mCountryCode, "KR");  // the start-up report's country
  const auto calls = stand->Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0], "com.marrowby.orvnative.orvnative.GetCountry");
  EXPECT_EQ(calls[1], "com.marrowby.orvnative.orvnative.GetPushToken");
}

// Instant answers are awaited before the hand-over, so runs without a window repeat exactly.
TEST_F(NativeManagerTest, InstantAnswersLandInTheNextFrameEveryTime) {
  Start({"US", "t", 0, false});
  for (int round = 0; round < 20; ++round) {
    std::string country;
    NativeManager::GetCountry([&](std::string c) { country = c; });
    Frames(1);
    ASSERT_EQ(country, "US") << round;
  }
  EXPECT_EQ(dm->eNextState, DefineEnum::NextEnum::Complete);
}

TEST_F(NativeManagerTest, EmptyMessagesKeepTheStoredValuesButEndTheWait) {
  NativeManager* nm = Start({"", "", 0, false});
  dm->mCountryCode = "FR";
  dm->m_strToken = "kept";
  ASSERT_TRUE(RunUntilReal([&] { return dm->eNextState == DefineEnum::NextEnum::Complete; }));
  EXPECT_EQ(dm->mCountryCode, "FR");
  nm->PushTokenCallback("");
  EXPECT_EQ(dm->m_strToken, "kept");
  EXPECT_TRUE(dm->m_PushTokenCallbackFlag);
  nm->PushTokenCallback("fresh");
  EXPECT_EQ(dm->m_strToken, "fresh");
  NativeManager::PushInit();
  EXPECT_EQ(stand->Calls().back(), "com.marrowby.quillbarrow.pushreg.registToken");
}

TEST_F(NativeManagerTest, ASilentAndroidSideNeverAnswers) {
  Start({"US", "t", 0, true});
  bool answered = false;
  NativeManager::GetCountry([&](std::string) { answered = true; });
  EXPECT_FALSE(RunUntilReal([&] { return answered || dm->eNextState == DefineEnum::NextEnum::Complete; }, 0.3));
}

// An answer after a scene change still lands; the manager outlives scenes.
TEST_F(NativeManagerTest, ALateAnswerIsStillStored) {
  Start({"JP", "late-token", 0.05, false});
  NativeManager::GetPushToken([this](std::string t) { dm->m_strToken = t; });
  engine::SceneManager::RegisterScene("Empty", [] {});
  ASSERT_TRUE(eng->scenes().LoadNow("Empty"));
  ASSERT_TRUE(RunUntilReal([&] { return dm->m_strToken == "late-token"; }));
  EXPECT_NE(NativeManager::instance(), nullptr);
}

TEST_F(NativeManagerTest, StoppingWhileAnAnswerWaitsEndsCleanly) {
  auto side = std::make_shared<StandInAndroidSide>(AndroidScript{"US", "t", 30, false});
  side->Start([](const std::string&, const std::string&) {});
  side->RunOnUiThread([&] { side->CallStatic("c", "GetCountry"); });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const auto start = std::chrono::steady_clock::now();
  side->Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
