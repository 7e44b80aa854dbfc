// The achievement and story tabs in the game's battle scene, pressed by path as a player
// would: an achievement chain's step claimed from its row, the special mission's reward, then
// a chapter's move button; the new step, mission and wave on screen and in the autosave read
// back with the save tool.
#include <filesystem>
#include <string>

#include "../battle/command_run.h"
#include "data/save/save_files.h"
#include "menu_fixture.h"

namespace menutest {
namespace {

using DefineEnum::AchievementConditionType;

constexpr const char* kAchievementPanel = "UIRoot/Hud/Tabs/TabPanels/AchievementPanel/Content/CellPanel";
constexpr const char* kStoryGrid = "UIRoot/Hud/Tabs/TabPanels/StoryPanel/Content/CellPanel/ScrollGrid";

TEST_F(MenuTest, APlayerClaimsAnAchievementAndMovesToAChapterAndTheAutosaveKeepsBoth) {
  StartMenus();
  LevelUpHintsSeen();
  // A player who has reached wave 35: four chapters are open, the wave chain's first step is due.
  StartAtWave(35, 35);
  engine::ui::UiTestDriver ui(*eng);

  ASSERT_TRUE(Press("UIRoot/Hud/Tabs/AchievementTab"));
  Frames(2);
  const auto wave = AchievementConditionType::WaveClear;
  const std::string row = std::string(kAchievementPanel) + "/AchievementCellObject(Clone): 3";
  ASSERT_TRUE(ui.IsActive(row));
  const DefineStruct::AchievementInfo step = *dm->m_vAchievementData.at(wave);
  ASSERT_GE(34, step.nRewardConditionCountMax) << "the wave chain's step is reached";
  EXPECT_EQ(ui.Text(row + "/ConditionCountLabel"),
            "[683024]([-][FF0000]34[-][683024]/" + std::to_string(step.nRewardConditionCountMax) + ")[-]");
  EXPECT_EQ(ui.Text(row + "/NameLabel"), "Wave Breaker");
  EXPECT_TRUE(ui.IsActive(row + "/GetAchievementButton"));
  EXPECT_EQ(ui.Text(row + "/GetAchievementButton/GetLabel"), "Get");
  const int64_t gold = dm->m_nGold;
  ASSERT_TRUE(PressOnRow(ui.Find(row), "GetAchievementButton"));
  const DefineStruct::AchievementInfo& next = *dm->m_vAchievementData.at(wave);
  EXPECT_EQ(next.nOrder, step.nOrder + 1);
  EXPECT_EQ(ui.Text(row + "/ConditionCountLabel"),
            "[683024]([-][FF0000]34[-][683024]/" + std::to_string(next.nRewardConditionCountMax) + ")[-]");
  EXPECT_TRUE(RunUntil([&] { return dm->m_nGold >= gold + step.nRewardCount; }, 60 * 10)) << "the claim's coins";

  // The special mission done: its claim pays and the panel shows the next mission.
  dm->nNowMissionCompleteValue = dm->GetNowSpecialMissionData().nMissionCompleteValue;
  dm->SpecialMissionCallback.Invoke();
  const std::string mission = std::string(kAchievementPanel) + "/MissionCellObject(Clone)";
  ASSERT_TRUE(ui.IsActive(mission + "/GetButton"));
  EXPECT_EQ(ui.Text(mission + "/SpecialTitleLabel"), "Special Mission 1");
  ASSERT_TRUE(PressOnRow(ui.Find(mission), "GetButton"));
  EXPECT_EQ(dm->nNowMissionIndex, 1);
  EXPECT_EQ(ui.Text(mission + "/SpecialTitleLabel"), "Special Mission 2");
  EXPECT_FALSE(ui.IsActive(mission + "/GetButton"));

  ASSERT_TRUE(Press("UIRoot/Hud/Tabs/StoryTab"));
  Frames(2);
  const std::string top = std::string(kStoryGrid) + "/StoryCellObject(Clone): 0";
  ASSERT_TRUE(ui.IsActive(top));
  EXPECT_EQ(ui.Text(top + "/ExplainLabel"), "31+ waves") << "the newest chapter on top";
  EXPECT_TRUE(ui.IsActive(top + "/NowRuneStageSprite"));
  EXPECT_TRUE(ui.IsActive(top + "/ConditionBar")) << "the tutorial points at the first row's bar and move button";
  ASSERT_TRUE(Press(top + "/MoveButton"));
  ASSERT_TRUE(RunUntil([&] { return State() == DefineEnum::GameState::PLAY && dm->m_nNowWave == 31; }, 60 * 20));
  EXPECT_EQ(LabelText(gm->refs.m_WaveCountLabel), "31");

  const nlohmann::json save = NextAutosave();
  ASSERT_TRUE(save.is_object()) << save.dump();
  EXPECT_EQ(save.value("m_nNowWave", -1), 31);
  ASSERT_TRUE(save.contains("m_vAchievementData"));
  EXPECT_EQ(save["m_vAchievementData"][DefineEnum::ToInt(wave)].value("nOrder", -1), step.nOrder + 1);
  EXPECT_EQ(save.value("nNowMissionIndex", -1), 1);
}

}  // namespace
}  // namespace menutest
