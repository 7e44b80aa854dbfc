// The menu tabs that exist: something bought or claimed in each.
#include "data/data_manager.h"
#include "engine/core/object.h"
#include "engine/ui/ui_test_driver.h"
#include "menus/row_scroll.h"
#include "steps.h"

namespace playthrough {

namespace {

// Ends in a slash because OpenTab appends the tab's name; the panel paths below have none, so
// their users add it.
constexpr const char* kTabs = "UIRoot/Hud/Tabs/";
constexpr const char* kCharacterPanel = "UIRoot/Hud/Tabs/TabPanels/CharacterPanel/Content/CellPanel";
constexpr const char* kSkillPanel = "UIRoot/Hud/Tabs/TabPanels/SkillPanel/Content/CellPanel";
constexpr const char* kAchievementPanel = "UIRoot/Hud/Tabs/TabPanels/AchievementPanel/Content/CellPanel";
constexpr const char* kStoryGrid = "UIRoot/Hud/Tabs/TabPanels/StoryPanel/Content/CellPanel/ScrollGrid";

DataManager* DM() { return DataManager::instance(); }

// True means only that the tab's button was pressed; whether the panel shows is left to the
// caller's checks.
bool OpenTab(Player& p, const std::string& tab) {
  if (!p.Press(kTabs + tab)) return false;
  p.Frames(2);
  return true;
}

// Press taps only what is in view, so a row further down its list has to be scrolled to first.
void ScrollTo(engine::GameObject* row) { menus::ScrollRowIntoView(row); }

}  // namespace

void CharacterTabStep(Trip& trip) {
  Player& p = trip.player;
  if (!OpenTab(p, "CharacterTab")) return;
  const std::string row = std::string(kCharacterPanel) + "/CharacterCellObject(Clone)";
  p.Check(Player::Text(std::string(kCharacterPanel) + "/CharacterCellObjectUp(Clone)/NameLabel") == "Hero",
          "the hero's header");
  // The welcome gold goes on attack (level 5 opens the first skill), as the first waves need.
  const int level = DM()->m_nHeroAttLevel;
  // The cost is read again before each tap, and 5000 gold is kept back: at a cost of 300 the loop
  // taps with 5300 gold and stops at 5299. It also ends after 40 taps, so the check below needs
  // twenty levels out of at most forty presses.
  for (int tap = 0; tap < 40 && DM()->m_nGold >= DM()->GetHeroStatToUpgradeCostData(DefineEnum::HeroStatType::Att, 0) + 5000;
       ++tap)
    p.Press(row + "/UpgradeButton");
  p.Check(DM()->m_nHeroAttLevel >= level + 20, "twenty attack levels and more bought");
  p.Check(Player::Text(row + "/LevelLabel") == "LV. " + std::to_string(DM()->m_nHeroAttLevel), "the row shows the level");
  const std::string pet = std::string(kCharacterPanel) + "/PetCellObject(Clone)";
  const int sword = DM()->m_nHeroSwordLevel;
  ScrollTo(engine::ui::UiTestDriver::Find(pet));
  p.Frames(1);
  p.Press(pet + "/UpgradeButton");
  p.Check(DM()->m_nHeroSwordLevel == sword + 1, "a companion level bought");
}

void SkillTabStep(Trip& trip) {
  Player& p = trip.player;
  if (!OpenTab(p, "SkillTab")) return;
  const std::string row = std::string(kSkillPanel) + "/SkillCellObject(Clone)";
  p.Check(Player::Text(row + "/SkillNameLabel") == "Power Up", "the first skill's row");
  const int level = DM()->m_vHeroSkillData[0]->nSkillLevel;
  // The coins of a few more kills, when the last waves' gold has been spent.
  const int64_t cost = DM()->m_vHeroSkillData[0]->nSkillUpCost;
  // No beat is played when the gold already covers the cost. If 7200 frames pass first, the button
  // is still pressed and the level check gives the verdict.
  const long end = p.eng().time().frameCount + 60 * 120;
  while (DM()->m_nGold < cost && p.eng().time().frameCount < end && !p.eng().quitRequested()) PlayOneBeat(p);
  p.Press(row + "/UpgradeButton");
  p.Check(DM()->m_vHeroSkillData[0]->nSkillLevel == level + 1, "the skill bought");
}

void AchievementTabStep(Trip& trip) {
  Player& p = trip.player;
  if (!OpenTab(p, "AchievementTab")) return;
  // The pointer is kept through the whole search, so the panel object has to live on while the
  // tabs are switched.
  engine::GameObject* panel = engine::ui::UiTestDriver::Find(kAchievementPanel);
  if (!p.Check(panel != nullptr, "the achievement list")) return;
  // The first row whose claim button shows, playing on until one does.
  std::string claim;
  // The limit is tested only between rounds, so the search can run past 18000 frames: forty beats
  // that each hold the attack for 30 frames add 1200 more.
  const long end = p.eng().time().frameCount + 60 * 300;
  while (claim.empty() && p.eng().time().frameCount < end && !p.eng().quitRequested()) {
    // The empty test on claim ends the scan at the first match, so a later row cannot replace it.
    for (size_t i = 0; i < panel->childCount() && claim.empty(); ++i) {
      engine::GameObject* row = panel->GetChild(i);
      if (row->activeInHierarchy() && Player::Active(row->Path() + "/GetAchievementButton")) {
        ScrollTo(row);
        claim = row->Path() + "/GetAchievementButton";
      }
    }
    if (!claim.empty()) break;
    // A few beats of play, then the tab opened afresh from another.
    for (int beat = 0; beat < 40; ++beat) PlayOneBeat(p);
    // The results are not used: if a press fails, the next round simply scans the list as it
    // stands.
    OpenTab(p, "CharacterTab");
    OpenTab(p, "AchievementTab");
  }
  if (!p.Check(!claim.empty(), "an achievement is due")) return;
  p.Frames(1);
  // Read after the search, so that gold earned in its beats is not taken for the reward.
  const int64_t gold = DM()->m_nGold;
  const int64_t stones = DM()->m_nMagicStone;
  p.Press(claim);
  // A claim may pay in gold or in magic stones, so a rise in either balance counts.
  p.Check(p.RunUntil([&] { return DM()->m_nGold > gold || DM()->m_nMagicStone > stones; }, 60 * 10),
          "the claim is paid");
}

// The move button is optional: without it the step ends after the chapter checks, with no failure
// counted.
void StoryTabStep(Trip& trip) {
  Player& p = trip.player;
  if (!OpenTab(p, "StoryTab")) return;
  const std::string top = std::string(kStoryGrid) + "/StoryCellObject(Clone): 0";
  if (!p.Check(Player::Active(top), "the story's newest chapter")) return;
  p.Check(!Player::Text(top + "/ExplainLabel").empty(), "its waves shown");
  // The first chapter's move button takes the hero back to its first wave.
  if (!Player::Active(top + "/MoveButton")) return;
  p.Press(top + "/MoveButton");
  p.Check(p.RunUntil([] { return DM()->m_eGameState == DefineEnum::GameState::PLAY; }, 60 * 20), "the battle plays on");
}

}  // namespace playthrough
