// The application going to the background and coming back (the window's minimise and
// restore), the continue button, and the developers' hooks.
#include <filesystem>
#include <optional>
#include <string>

#include "battle_fixture.h"
#include "data/ports/network_clock.h"
#include "data/save/save_files.h"
#include "engine/core/config.h"
#include "engine/core/scene.h"

namespace battletest {
namespace {

using DefineEnum::PopupType;

class PauseTest : public ClockedBattleTest {
 protected:
  // The window is minimised, the test's seconds pass, and it is restored.
  void AwayFor(int64_t seconds) {
    backend->QueueApplicationPause(true);
    Frames(1);
    clock->Advance(seconds);
    backend->QueueApplicationPause(false);
    Frames(1);
  }
};

TEST_F(PauseTest, ComingBackAfterMoreThanAMinuteOffersTheComebackGold) {
  const std::pair<int64_t, bool> cases[] = {{61, true}, {60, false}};
  for (const auto& [seconds, offered] : cases) {
    StartScene();
    StartAtWave(3, 3);
    ASSERT_FALSE(Active(gm->refs.ComebackGoldButton));
    AwayFor(seconds);
    EXPECT_EQ(Active(gm->refs.ComebackGoldButton), offered) << seconds;
    EXPECT_EQ(dm->ComebackRewardFlag, offered) << seconds;
    EXPECT_TRUE(Active(gm->refs.ContinueButton)) << seconds;
    EXPECT_TRUE(dm->m_bGamePause) << "paused until the player continues";
    eng.reset();
    SetUp();
  }
}

TEST_F(PauseTest, TheBattleStaysPausedUntilContinueIsPressed) {
  StartScene();
  StartAtWave(3, 3);
  AwayFor(5);
  const float clockAt = dm->m_fWaveStartTime;
  Frames(60);
  EXPECT_EQ(dm->m_fWaveStartTime, clockAt);
  EXPECT_EQ(dm->GameSpeed, 0.f);
  gm->ContinueEndProcess();
  EXPECT_FALSE(Active(gm->refs.ContinueButton));
  EXPECT_FALSE(dm->m_bGamePause);
  Frames(10);
  EXPECT_GT(dm->m_fWaveStartTime, clockAt);
}

TEST_F(PauseTest, BackFromAnAdvertisementOnlyShowsContinue) {
  StartScene();
  StartAtWave(3, 3);
  dm->AdsBackgroundFlag = true;
  dm->m_bMarketGoFlag = true;
  dm->ComebackRewardFlag = false;
  AwayFor(600);
  EXPECT_TRUE(Active(gm->refs.ContinueButton));
  EXPECT_FALSE(Active(gm->refs.ComebackGoldButton));
  EXPECT_FALSE(dm->AdsBackgroundFlag);
  EXPECT_FALSE(dm->ComebackRewardFlag);
  EXPECT_FALSE(log->Has("CreateTextPopup")) << "no review text either";
}

TEST_F(PauseTest, BackFromTheStorePageShowsTheReviewThanks) {
  StartScene();
  dm->m_bMarketGoFlag = true;
  AwayFor(5);
  EXPECT_FALSE(dm->m_bMarketGoFlag);
  EXPECT_TRUE(log->Has("CreateTextPopup"));
}

TEST_F(PauseTest, TheLeaveTimeIsOnDiskAtThePauseAndASecondTripKeepsTheFirst) {
  StartScene();
  StartAtWave(3, 3);
  const OrvModel::DateTime left = *clock->now;
  backend->QueueApplicationPause(true);
  Frames(1);
  EXPECT_EQ(dm->ServerRealTime, left);
  // What a restart would read: the leave time of the pause.
  const auto saved = data::ReadStoredFile(data::SavePath(data::kSuperSaveDataFile), nullptr);
  ASSERT_TRUE(saved.has_value()) << "saved at the pause";
  clock->Advance(120);
  backend->QueueApplicationPause(false);
  Frames(1);
  ASSERT_TRUE(Active(gm->refs.ComebackGoldButton));

  // A second trip while the come-back gold waits keeps the first leave time.
  backend->QueueApplicationPause(true);
  Frames(1);
  EXPECT_EQ(dm->ServerRealTime, left);
}

TEST_F(PauseTest, WithoutANetworkClockNoLeaveTimeIsTakenAndNoGoldOffered) {
  clock->now.reset();
  StartScene();
  dm->ServerRealTime = OrvModel::DateTime{1};
  AwayFor(3600);
  EXPECT_EQ(dm->ServerRealTime, OrvModel::DateTime{1});
  EXPECT_FALSE(Active(gm->refs.ComebackGoldButton));
  EXPECT_FALSE(dm->ComebackRewardFlag);
}

class DeveloperTest : public PauseTest {
 protected:
  void SetUp() override {
    engine::Config::Set("developer.enabled", "1");
    PauseTest::SetUp();
  }
  void TearDown() override {
    PauseTest::TearDown();
    engine::Config::Clear();
  }
};

TEST_F(DeveloperTest, TheSpeedButtonStepsByOneAndWrapsAboveTen) {
  StartScene();
  dm->GameSpeed = 1.2f;
  engine::ui::UiTestDriver ui(*eng);
  for (const float expected : {2.2f, 3.2f, 4.2f, 5.2f, 6.2f, 7.2f, 8.2f, 9.2f, 1.2f}) {
    std::string why;
    ASSERT_TRUE(ui.Click("UIRoot/Hud/Developer/GameSpeedButton", &why)) << why;
    EXPECT_NEAR(dm->GameSpeed, expected, 1e-4f);
  }
  EXPECT_EQ(LabelText(gm->refs.hud.GameSpeedLabel), "게임속도 1.2X");
  dm->GameSpeed = 2.f;
  for (int i = 0; i < 8; ++i) gm->GameSpeedResetButton();
  EXPECT_NEAR(dm->GameSpeed, 10.f, 1e-4f) << "10 itself does not wrap";
}

TEST_F(DeveloperTest, ThePanelHooksChangeWhatTheyName) {
  StartScene();
  ASSERT_TRUE(gm->refs.hud.CheetButton);
  gm->CheetButtonClick();
  EXPECT_TRUE(log->Has("CreatePopup CheetPopup"));
  const int32_t stones = dm->m_nMagicStone;
  gm->GameWaveResetButton();
  EXPECT_EQ(dm->m_nMagicStone, stones + 1000);
  gm->GameMoney1000Button();
  EXPECT_GE(dm->m_nGold, 50'000'000);
  gm->GameMoneyResetButton();
  EXPECT_EQ(dm->m_nGold, 0);
  const bool ai = CommonHeader::GetInstance().AiSystemFlag;
  gm->AutoAchievementCheck();
  EXPECT_NE(CommonHeader::GetInstance().AiSystemFlag, ai);
  gm->AutoAchievementCheck();
  const bool skills = dm->AutoSkillCheckFlag, upgrades = dm->AutoCharacterStatUpgradeFlag;
  gm->AutoSkillCheck();
  gm->AutoStatUpgradeCheck();
  EXPECT_NE(dm->AutoSkillCheckFlag, skills);
  EXPECT_NE(dm->AutoCharacterStatUpgradeFlag, upgrades);
}

TEST_F(DeveloperTest, TheResetRemovesTheSavedProgress) {
  StartScene();
  StartAtWave(3, 3);
  dm->SaveDataFile();
  dm->SaveDataFile();
  ASSERT_TRUE(std::filesystem::exists(data::SavePath(data::kSuperSaveDataFile)));
  gm->GameInitButton();
  EXPECT_TRUE(dm->NotSaveFlag);
  for (const char* name :
       {data::kSaveDataFile, data::kSuperSaveDataFile, data::kSuperSaveDataBackFile, data::kSuperSaveBackupFile})
    EXPECT_FALSE(std::filesystem::exists(data::SavePath(name))) << name;
}

TEST_F(PauseTest, TheDeveloperButtonsAreAbsentByDefault) {
  StartScene();
  EXPECT_FALSE(gm->refs.hud.CheetButton);
  EXPECT_FALSE(gm->refs.hud.GameSpeedButton);
}

}  // namespace
}  // namespace battletest
