// The online game service through SocialManager over the scripted local stand-in, by
// frames on the headless clock: sign-in, reports, the cloud save and the cloud load.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "social_fixture.h"

namespace socialtest {
namespace {

using OrvSocial::LocalAnswer;
using OrvSocial::LocalOnlineGameService;
using OrvSocial::LocalOnlineGameScript;
using Type = DefineEnum::SocialType;

TEST_F(SocialTest, SignInLetsTheTitleGoOnWhateverTheAnswer) {
  for (const bool succeeds : {true, false}) {
    SCOPED_TRACE(succeeds);
    sm->m_bLoginFlag = false;
    dm->bSignFlag = false;
    service->script.signInSucceeds = succeeds;
    sm->Login(Type::OnlineService);
    EXPECT_FALSE(dm->bSignFlag);  // the answer comes in a later frame
    ASSERT_GE(RunUntil([&] { return dm->bSignFlag; }), 0);
    EXPECT_EQ(sm->m_bLoginFlag, succeeds);
  }
  EXPECT_EQ(service->calls.front(), "Activate saved-games debug");
}

TEST_F(SocialTest, ReportsAndScreensReachTheServiceOnlyWhileSignedIn) {
  for (const bool signedIn : {false, true}) {
    SCOPED_TRACE(signedIn);
    service->calls.clear();
    sm->m_bLoginFlag = signedIn;
    sm->SetAchievement("ach_wave_100", Type::OnlineService);
    sm->SetLeaderBoardScore("board_kills", 2147483647);
    sm->ShowAchievement(Type::OnlineService);
    sm->ShowLeaderboard(Type::OnlineService);
    sm->ShowAchievement(static_cast<Type>(3));  // a kind nobody serves
    const std::vector<std::string> expected =
        signedIn ? std::vector<std::string>{"ReportProgress ach_wave_100 100", "ReportScore board_kills 2147483647",
                                            "ShowAchievementsUI", "ShowLeaderboardUI"}
                 : std::vector<std::string>{};
    EXPECT_EQ(service->calls, expected);
  }
}

TEST_F(SocialTest, CloudSaveWritesTheSaveFileAsItIs) {
  const Bytes local = SaveWithGold(777);
  dm->TotalPlayTime = 4321.5f;
  service->timeline().fromWorkerThread = true;
  engine::Random::Instance().ScriptInts({280, 1});
  sm->ActionNewGameSaveRequest();
  EXPECT_TRUE(dm->NotSaveFlag);
  EXPECT_TRUE(IndicatorOn());
  EXPECT_EQ(dm->SaveDataFile(), data::SaveOutcome::Skipped);  // nothing changes the file while it is copied
  ASSERT_TRUE(UntilIdle());
  EXPECT_FALSE(dm->NotSaveFlag);
  EXPECT_FALSE(IndicatorOn());
  EXPECT_NE(TopPopupText().find(Text("CloudSaveCompleteText")), std::string::npos) << TopPopupText();

  sm->ActionNewGameSaveRequest();
  ASSERT_TRUE(UntilIdle());
  const auto listed = service->List();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].metadata.Filename, "snapshotTemp-1");
  EXPECT_EQ(listed[1].metadata.Filename, "snapshotTemp-280");
  for (const auto& s : listed) {
    EXPECT_EQ(s.metadata.Description.rfind("CSD Wave: ", 0), 0u) << s.metadata.Description;
    EXPECT_DOUBLE_EQ(s.metadata.TotalTimePlayedSeconds, 4321.5);
    const Bytes signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    ASSERT_GT(s.cover.size(), 33u);
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), s.cover.begin()));
    EXPECT_EQ(s.cover[25], 2);  // colour type RGB, 24 bits a pixel
  }
  sm->m_bLoginFlag = true;
  OrvSocial::SavedGameMetadata opened = listed[1].metadata;
  opened.IsOpen = true;
  Bytes body;
  service->ReadBinaryData(opened, [&](OrvSocial::SavedGameRequestStatus, const Bytes& b) { body = b; });
  ASSERT_GE(RunUntil([&] { return !body.empty(); }), 0);
  EXPECT_EQ(body, local);
}

TEST_F(SocialTest, CloudSaveThatFailsUnblocksSavingWithoutAMessage) {
  struct Case {
    const char* name;
    LocalAnswer open, commit;
    bool localSave;
  };
  for (const Case& c : {Case{"open refused", LocalAnswer::Fails, LocalAnswer::Succeeds, true},
                        Case{"no local save", LocalAnswer::Succeeds, LocalAnswer::Succeeds, false},
                        Case{"commit refused", LocalAnswer::Succeeds, LocalAnswer::Fails, true},
                        Case{"open never answers", LocalAnswer::NeverAnswers, LocalAnswer::Succeeds, true},
                        Case{"commit never answers", LocalAnswer::Succeeds, LocalAnswer::NeverAnswers, true}}) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(LocalOnlineGameService::Folder());
    if (c.localSave) SaveWithGold(5);
    else std::filesystem::remove(data::SavePath(data::kSuperSaveDataFile));
    service->script.opens = {c.open};
    service->script.commits = {c.commit};
    const double start = engine::Time::realtimeSinceStartup();
    sm->ActionNewGameSaveRequest();
    ASSERT_TRUE(UntilIdle());
    const bool never = c.open == LocalAnswer::NeverAnswers || c.commit == LocalAnswer::NeverAnswers;
    if (never) {
      EXPECT_GE(engine::Time::realtimeSinceStartup() - start, OrvSocial::SocialManager::kRequestTimeoutSeconds);
    }
    EXPECT_FALSE(dm->NotSaveFlag);
    EXPECT_FALSE(IndicatorOn());
    EXPECT_EQ(popups->PopupOpenCount(), 0);
    EXPECT_TRUE(service->List().empty());
    EXPECT_EQ(dm->SaveDataFile(), data::SaveOutcome::Saved);
  }
}

TEST_F(SocialTest, AnAnswerAfterTheTimeOutIsIgnored) {
  SaveWithGold(5);
  const int drawn = 42;
  engine::Random::Instance().ScriptInts({drawn});
  service->script.answerSeconds = OrvSocial::SocialManager::kRequestTimeoutSeconds + 1;
  sm->ActionNewGameSaveRequest();
  ASSERT_TRUE(UntilIdle());
  EXPECT_FALSE(IndicatorOn());
  ASSERT_GE(RunUntil([&] { return service->timeline().Pending() == 0; }), 0);  // the open answers late
  EXPECT_EQ(service->calls, std::vector<std::string>{"Open snapshotTemp-" + std::to_string(drawn)});
  EXPECT_EQ(popups->PopupOpenCount(), 0);
  EXPECT_FALSE(dm->NotSaveFlag);
  EXPECT_NE(logged.find("late answer"), std::string::npos);
}

// ---- cloud load ----

class CloudLoadTest : public SocialTest {
 public:
  void SetUp() override {
    SocialTest::SetUp();
    cloud = SaveWithGold(1234);
    local = SaveWithGold(5);
  }
  void Load() {
    OrvSocial::SocialManager::CloudDataLoad();
    ASSERT_TRUE(UntilIdle());
  }
  // Nothing changed: the running state, the local file, saving allowed, the indicator off.
  void ExpectNothingChanged() {
    EXPECT_EQ(dm->m_nGold, 5);
    EXPECT_EQ(LocalSave(), local);
    EXPECT_FALSE(dm->NotSaveFlag);
    EXPECT_FALSE(IndicatorOn());
  }
  Bytes cloud, local;
};

TEST_F(CloudLoadTest, RefusedSnapshotsChangeNothingAndSaySo) {
  Bytes truncated(cloud.begin(), cloud.begin() + static_cast<std::ptrdiff_t>(cloud.size() / 2));
  Bytes flipped = cloud;
  flipped[flipped.size() / 2] ^= 0x10;
  struct Case {
    const char* name;
    std::string description;
    Bytes body;
    const char* message;
    const char* readerLog;
  };
  for (const Case& c : {Case{"lower-case prefix", "csd Wave: 1/2/2026", cloud, "CloudDataVersionText", ""},
                        Case{"no prefix", "Wave 3", cloud, "CloudDataVersionText", ""},
                        Case{"truncated", "CSD Wave: 1/2/2026", truncated, "CloudLoadFailText", "Cloud Load Failed"},
                        Case{"bit flipped", "CSD Wave: 1/2/2026", flipped, "CloudLoadFailText", "Cloud Load Failed"},
                        Case{"current body named older", "SaveData 3", cloud, "CloudLoadFailText",
                             "Create file was fail"}}) {
    SCOPED_TRACE(c.name);
    const std::string scene = engine::SceneManager::activeSceneName();
    logged.clear();
    popups->CloseAllPopup();
    Frames(2);
    Plant("snapshotTemp-7", c.description, c.body);
    Load();
    ExpectNothingChanged();
    EXPECT_NE(TopPopupText().find(Text(c.message)), std::string::npos) << TopPopupText();
    EXPECT_NE(logged.find(c.readerLog), std::string::npos) << logged;
    Frames(60);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), scene) << "no restart";
  }
}

TEST_F(CloudLoadTest, FailedPickOpenOrReadChangesNothing) {
  struct Case {
    const char* name;
    int pick;
    LocalAnswer open, read;
  };
  for (const Case& c : {Case{"picker cancelled", LocalOnlineGameScript::kCancel, LocalAnswer::Succeeds,
                             LocalAnswer::Succeeds},
                        Case{"open refused", 0, LocalAnswer::Fails, LocalAnswer::Succeeds},
                        Case{"read refused", 0, LocalAnswer::Succeeds, LocalAnswer::Fails},
                        Case{"read never answers", 0, LocalAnswer::Succeeds, LocalAnswer::NeverAnswers}}) {
    SCOPED_TRACE(c.name);
    Plant("snapshotTemp-9", "CSD Wave: 1/2/2026", cloud);
    service->calls.clear();
    service->script.picks = {c.pick};
    service->script.opens = {c.open};
    service->script.reads = {c.read};
    Load();
    ExpectNothingChanged();
    EXPECT_EQ(popups->PopupOpenCount(), 0);
    if (c.pick < 0) {
      EXPECT_EQ(service->calls, std::vector<std::string>{"Picker \"Cloud Save Data\" 5 delete"});
    }
  }
}

TEST_F(CloudLoadTest, GoodSnapshotReplacesTheLocalSaveThenRestartsAtTheLogo) {
  engine::SceneManager::RegisterScene("Logo", [] {});
  engine::Time::SetFixedDeltaTime(0.02f);
  for (int i = 0; i < 7; ++i) Plant("snapshotTemp-" + std::to_string(i + 1), "SaveData old", local);
  Plant("snapshotTemp-200", "CSD Wave: 12/29/2026 5:21:36 PM", cloud);  // the newest
  service->timeline().fromWorkerThread = true;
  OrvSocial::SocialManager::CloudDataLoad();
  ASSERT_TRUE(RunUntil([&] { return IndicatorOn(); }) >= 0);
  ASSERT_TRUE(UntilIdle());
  EXPECT_EQ(service->calls[0], "Picker \"Cloud Save Data\" 5 delete");
  EXPECT_EQ(sm->loadMetadata.Filename, "snapshotTemp-200");
  EXPECT_EQ(dm->m_nGold, 1234);
  EXPECT_FALSE(IndicatorOn());
  EXPECT_TRUE(dm->NotSaveFlag);
  EXPECT_NE(TopPopupText().find(Text("LoadSafeDataText")), std::string::npos) << TopPopupText();
  const Bytes written = LocalSave();
  EXPECT_NE(written, local);

  dm->m_nGold = 99;
  EXPECT_EQ(dm->SaveDataFile(), data::SaveOutcome::Skipped);  // nothing saved before the restart
  Frames(50);
  EXPECT_NE(engine::SceneManager::activeSceneName(), "Logo");
  Frames(1);
  EXPECT_EQ(engine::SceneManager::activeSceneName(), "Logo");
  EXPECT_EQ(popups->PopupOpenCount(), 0);
  EXPECT_EQ(LocalSave(), written);

  // The next start reads the loaded state.
  dm = DataManager::instance();
  dm->DataAllReset();
  ASSERT_TRUE(tabletest::OkApartFrom(dm->LocalDataRead(tables.Loader()), {}));
  const data::StartupLoadReport report = dm->ReadDataFile();
  EXPECT_EQ(report.eSource, data::SaveSource::Current);
  EXPECT_EQ(dm->m_nGold, 1234);
}

TEST_F(CloudLoadTest, ASnapshotThatCannotBeSavedLeavesTheLocalSaveForTheRestart) {
  engine::SceneManager::RegisterScene("Logo", [] {});
  Plant("snapshotTemp-4", "CSD Wave: 1/2/2026", cloud);
  engine::Files::SetFaultInjector([](engine::Files::Step step) { return step == engine::Files::Step::Rename; });
  Load();
  engine::Files::SetFaultInjector(nullptr);
  EXPECT_EQ(LocalSave(), local);
  EXPECT_TRUE(dm->NotSaveFlag);  // the running state is the snapshot's: it must not be saved now
  EXPECT_NE(TopPopupText().find(Text("CloudLoadFailText")), std::string::npos) << TopPopupText();
  ASSERT_GE(RunUntil([] { return engine::SceneManager::activeSceneName() == "Logo"; }, 60), 0);
  EXPECT_EQ(LocalSave(), local);
}

TEST_F(CloudLoadTest, AnotherPressWhileOneRunsStartsNothing) {
  Plant("snapshotTemp-3", "CSD Wave: 1/2/2026", cloud);
  service->script.answerSeconds = 1;
  OrvSocial::SocialManager::CloudDataLoad();
  OrvSocial::SocialManager::CloudDataLoad();
  sm->ActionNewGameSaveRequest();
  EXPECT_EQ(service->calls, std::vector<std::string>{"Picker \"Cloud Save Data\" 5 delete"});
  ASSERT_TRUE(UntilIdle());
  EXPECT_EQ(dm->m_nGold, 1234);
}

}  // namespace
}  // namespace socialtest
