// The two tabs in the game's battle scene, pressed by path as a player would: the character
// tab's rows with their texts, the attack and sword rows' upgrades, the skill tab's rows and
// a skill upgrade, then the autosave read back with the save tool.
#include <filesystem>
#include <string>

#include "../battle/command_run.h"
#include "data/gold_format.h"
#include "data/save/save_files.h"
#include "menu_fixture.h"

namespace menutest {
namespace {

constexpr const char* kRow = "/CharacterCellObject(Clone)";
constexpr const char* kPetRow = "/PetCellObject(Clone)";
constexpr const char* kSkillRow = "/SkillCellObject(Clone)";

TEST_F(MenuTest, APlayerBuysStatCompanionAndSkillLevelsAndTheAutosaveKeepsThem) {
  StartMenus();
  // The gold arrives some frames after the start. Every later sum is measured from the amount read
  // next, so it must be there first.
  ASSERT_TRUE(RunUntil([&] { return dm->m_nGold >= 50'000; }, 120)) << "the welcome gold of a first game";
  const int64_t gold = dm->m_nGold;
  ASSERT_TRUE(Press("UIRoot/Hud/Tabs/CharacterTab"));
  Frames(1);

  const std::string panel = kCharacterPanel;
  engine::ui::UiTestDriver ui(*eng);
  EXPECT_TRUE(ui.IsActive(panel + "/CharacterCellObjectUp(Clone)"));
  EXPECT_EQ(ui.Text(panel + "/CharacterCellObjectUp(Clone)/NameLabel"), "Hero");
  EXPECT_EQ(ui.Text(panel + "/CharacterCellObjectUp(Clone)/Stat0"),
            engine::ui::Format("Attack {0:#,##0}", dm->GetHeroStatToLevel(DefineEnum::HeroStatType::Att)));
  EXPECT_EQ(ui.Text(panel + kRow + "/CommentLabel"), "Raises the hero's attack.");
  EXPECT_EQ(ui.Text(panel + kRow + "/LevelLabel"), "LV. 1");
  EXPECT_EQ(ui.Text(panel + kPetRow + "/CommentLabel"), "Raises the attack fairy's sword energy.");
  EXPECT_EQ(ui.Text(panel + kPetRow + "/SkinChangeButton/SkinChangeLabel"), "Change Fairy");
  int rows = 0;
  // Counts active children only. The header hangs in the same panel, so it is one of the seven.
  for (size_t i = 0; i < ui.Find(panel)->childCount(); ++i) rows += ui.Find(panel)->GetChild(i)->activeSelf();
  EXPECT_EQ(rows, 7);

  // Attack to level 5 opens the first skill; the sword energy one level.
  int64_t paid = 0;
  for (int tap = 0; tap < 4; ++tap) {
    // The cost is read before each press because it belongs to the level about to be bought. Four
    // presses take the attack from level 1 to 5.
    paid += dm->GetHeroStatToUpgradeCostData(DefineEnum::HeroStatType::Att, 0);
    ASSERT_TRUE(Press(panel + kRow + "/UpgradeButton"));
  }
  paid += dm->GetHeroStatToUpgradeCostData(DefineEnum::HeroStatType::SwordAtt, 0);
  // This row is scrolled into view first; the attack row above is pressed where it stands.
  ASSERT_TRUE(PressOnRow(ui.Find(panel + kPetRow), "UpgradeButton"));
  EXPECT_EQ(ui.Text(panel + kRow + "/LevelLabel"), "LV. 5");
  EXPECT_EQ(ui.Text(panel + kPetRow + "/LevelLabel"), "LV. 2");

  ASSERT_TRUE(Press("UIRoot/Hud/Tabs/SkillTab"));
  Frames(1);
  const std::string skills = kSkillPanel;
  EXPECT_EQ(SkillRows().size(), 10u);
  EXPECT_TRUE(ui.IsActive(skills + kSkillRow + "/UpgradeButton")) << "the first skill opened at attack level 5";
  EXPECT_EQ(ui.Text(skills + kSkillRow + "/SkillNameLabel"), "Power Up");
  // Added before the press, for the same reason as the stat costs: it is the price of the level
  // being bought now.
  paid += dm->m_vHeroSkillData[0]->nSkillUpCost;
  ASSERT_TRUE(Press(skills + kSkillRow + "/UpgradeButton"));
  EXPECT_EQ(ui.Text(skills + kSkillRow + "/LevelLabel"), "LV.2");
  EXPECT_EQ(dm->m_nGold, gold - paid);
  EXPECT_EQ(LabelText(gm->refs.m_GoldCountLabel), data::FormatGoldCount(gold - paid));

  // NextAutosave gives null when no save came in time, and the is_object check below then fails
  // with a clear cause.
  const nlohmann::json save = NextAutosave();
  ASSERT_TRUE(save.is_object()) << save.dump();
  // The default of -1 turns a missing key into a failed comparison.
  EXPECT_EQ(save.value("m_nHeroAttLevel", -1), 5);
  EXPECT_EQ(save.value("m_nHeroSwordLevel", -1), 2);
  ASSERT_TRUE(save.contains("m_vHeroSkillData"));
  // Skill levels are stored from 0, so "LV.2" on screen is 1 in the save. The attack level is
  // stored as shown, 5 for "LV. 5".
  EXPECT_EQ(save["m_vHeroSkillData"][0].value("nSkillLevel", -1), 1);
  // value() returns the type of its default, so the int64_t keeps the gold from being read as an
  // int.
  EXPECT_EQ(save.value("m_nGold", int64_t{-1}), gold - paid);
}

}  // namespace
}  // namespace menutest
