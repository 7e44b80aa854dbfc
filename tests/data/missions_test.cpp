// Special missions: progress of the active mission, its half-way and completion toasts,
// the guards, and the new-mark once it is reached.
#include "progress_fakes.h"

namespace {

using namespace DefineEnum;

class MissionTest : public dmtest::ProgressTest {
 public:
  void SetUp() override {
    dmtest::ProgressTest::SetUp();
    dm->m_nLastPlayWave = 7;  // missions count from wave 7 on
    texts->texts["MissionToastText_TouchAttack"] = "Touch attack {0}%";
    dm->SpecialMissionCallback.Add([this] { ++missionEvents; });
  }
  int missionEvents = 0;
};

TEST_F(MissionTest, TheActiveMissionAnnouncesHalfWayAndCompletionOnceAndStopsAtItsTarget) {
  // Mission 0: 40 touch attacks.
  dm->nNowMissionCompleteValue = 19;
  dm->AddSpecialMissionValue(SpecialMissionType::TouchAttack, 1);
  EXPECT_EQ(popups->toasts, (std::vector<std::string>{"Touch attack 50%"}));
  dm->AddSpecialMissionValue(SpecialMissionType::TouchAttack, 1);
  EXPECT_EQ(popups->toasts.size(), 1u);
  EXPECT_FALSE(Mark(GameNewButtonUIType::ACHIEVEMENT));

  dm->AddSpecialMissionValue(SpecialMissionType::TouchAttack, 25);
  EXPECT_EQ(dm->nNowMissionCompleteValue, 40);
  EXPECT_EQ(popups->toastDeletes, 1);
  EXPECT_EQ(popups->toasts, (std::vector<std::string>{"Touch attack 100%"}));
  EXPECT_EQ(hud->gotoAchievement, 1);
  EXPECT_TRUE(Mark(GameNewButtonUIType::ACHIEVEMENT));
  EXPECT_TRUE(dm->CompleteMessageFlag);
  EXPECT_TRUE(dm->GetIsPossibleAchievementReward());

  dm->AddSpecialMissionValue(SpecialMissionType::TouchAttack, 5);
  EXPECT_EQ(dm->nNowMissionCompleteValue, 40);
  EXPECT_EQ(popups->toasts.size(), 1u);
  EXPECT_EQ(hud->gotoAchievement, 1);
  EXPECT_EQ(missionEvents, 4);
}

TEST_F(MissionTest, ProgressJumpingPastTheTargetGivesOnlyTheCompletionToast) {
  dm->AddSpecialMissionValue(SpecialMissionType::TouchAttack, 100);
  EXPECT_EQ(popups->toasts, (std::vector<std::string>{"Touch attack 100%"}));
  EXPECT_TRUE(dm->CompleteSpecialMission50Flag);
  EXPECT_EQ(dm->nNowMissionCompleteValue, 40);
}

TEST_F(MissionTest, NothingCountsEarlyInBossModeForAnotherTypeOrAfterTheLastMission) {
  const auto tryAdd = [&](SpecialMissionType type) {
    dm->AddSpecialMissionValue(type, 30);
    EXPECT_EQ(dm->nNowMissionCompleteValue, 0);
  };
  dm->m_nLastPlayWave = 6;
  tryAdd(SpecialMissionType::TouchAttack);
  dm->m_nLastPlayWave = 7;
  dm->eGameMode = GameMode::Boss;
  tryAdd(SpecialMissionType::TouchAttack);
  dm->eGameMode = GameMode::Single;
  tryAdd(SpecialMissionType::HeroDamage);
  dm->nNowMissionIndex = 3;  // all three done
  EXPECT_FALSE(dm->GetPossibleSpecialMission());
  tryAdd(SpecialMissionType::TouchAttack);
  EXPECT_EQ(dm->GetNowSpecialMissionData().nMissionCompleteValue, 40);  // row 0 stands in
  EXPECT_FALSE(dm->GetIsPossibleAchievementReward());
  EXPECT_EQ(missionEvents, 0);
  EXPECT_TRUE(popups->toasts.empty());
}

TEST_F(MissionTest, KillsAndSkillUsesFeedTheirMissionsThroughTheAchievementCount) {
  dm->nNowMissionIndex = 1;  // 100 monster kills
  dm->UpAddAchievementCount(AchievementConditionType::MonsterKill);
  EXPECT_EQ(dm->nNowMissionCompleteValue, 1);
  dm->UpAddAchievementCount(AchievementConditionType::SkillUse);
  EXPECT_EQ(dm->nNowMissionCompleteValue, 1);

  dm->nNowMissionIndex = 2;  // 20 skill uses
  dm->nNowMissionCompleteValue = 0;
  dm->UpAddAchievementCount(AchievementConditionType::SkillUse);
  EXPECT_EQ(dm->nNowMissionCompleteValue, 1);
  EXPECT_EQ(dm->GetNowSpecialMissionData().eMissionType, SpecialMissionType::SkillUse);
}

}  // namespace
