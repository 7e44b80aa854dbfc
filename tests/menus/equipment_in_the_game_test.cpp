// The rune popup, the equipment tab and its advertisement popup in the game's battle scene
// with the real popup stack, pressed by path as a player would: a rune's level-up and a
// weapon upgrade seen on screen, on the hero's skeleton and in the autosave read back with the
// save tool; the advertisement's grant when the view completes, fails, or ends after the
// popup closed; and the armour staying on while the hero runs.
#include <filesystem>
#include <string>

#include "../battle/command_run.h"
#include "../popups/recording_ads.h"
#include "data/save/save_files.h"
#include "engine/skeleton/skeleton_animation.h"
#include "menu_fixture.h"
#include "menus/equipment/equip_ad_popup.h"
#include "menus/equipment/equip_cell_script.h"
#include "menus/equipment/equipment_manager.h"

namespace menutest {
namespace {

using DefineEnum::EquipmentType;
using DefineEnum::RuneType;

constexpr const char* kEquipPanel = "UIRoot/Hud/Tabs/TabPanels/EquipmentPanel/Content/CellPanel";
constexpr const char* kRunePopup = "UIRoot/PopupParent/RunePopup(Clone)";
// This path ends in a slash, so child names are appended directly. The two above end in an object
// name and need a leading slash.
constexpr const char* kAdPopup = "UIRoot/PopupParent/EquipAdPopup(Clone)/Window/";

class EquipmentInTheGameTest : public MenuTest {
 public:
  void SetUp() override {
    MenuTest::SetUp();
    // Swaps in the popup service built by MakeGameServices, so a press creates real popup objects
    // that the paths above can find. It is set before StartMenus, like the picture port below.
    services.popups = battle::MakeGameServices(log).popups;
    // As the game does: the hero hands its skeleton to the equipment manager when it is made.
    DataManager::instance()->UpgradePorts.equipmentPictures = menus::EquipmentManager::Shared();
    StartMenus();
    dm->m_eCountryCode = DefineEnum::OrvCountryCode::US;
    // The recorder stands in for a real advertisement. A view stays pending until the test calls
    // Complete or Fail, so each test picks the moment it ends.
    dm->PlatformPorts.ads = ads;
  }
  // Hands out a reference to the live count, so assigning to it changes the game state without
  // redrawing any row.
  int32_t& Material(EquipmentType slot) { return dm->m_vHeroItemData.at(DefineEnum::ToInt(slot))->nItemCount; }
  // Reads the picture from the skeleton itself rather than from the game data. A missing hero
  // skeleton, a missing slot and an empty slot all give an empty string.
  std::string WornOn(const char* slot) const {
    engine::SkeletonAnimation* hero = Hero()->AnimationObject.get();
    const engine::Slot* s = hero ? hero->FindSlot(slot) : nullptr;
    return s && s->attachment() ? s->attachment()->name : "";
  }
  // The four item rows share one object name and the path finds the first of them, which is the
  // weapon's. The result is null while no such row exists.
  EquipCellScript* WeaponRow() const {
    engine::GameObject* g = engine::ui::UiTestDriver::Find(std::string(kEquipPanel) + "/EquipCellObject(Clone)");
    return g ? g->GetComponent<EquipCellScript>() : nullptr;
  }
  // Removes the old save first, so the dump can come only from a save written after this call. If
  // no autosave arrives within the limit of 720, it returns a null JSON value, which fails the
  // caller's is_object check.
  nlohmann::json AutosaveDump() {
    const std::string saved = data::SavePath(data::kSuperSaveDataFile);
    std::filesystem::remove(saved);
    const int autosaves = gm->m_nAutoSaveCount;
    if (!RunUntil([&] { return gm->m_nAutoSaveCount > autosaves; }, 60 * 12)) return {};
    return battletest::DumpSave(saved);
  }
  std::shared_ptr<poptest::RecordingAds> ads = std::make_shared<poptest::RecordingAds>();
};

TEST_F(EquipmentInTheGameTest, APlayerLevelsARuneAndUpgradesTheWeaponAndTheAutosaveKeepsBoth) {
  engine::ui::UiTestDriver ui(*eng);
  // The stock is the first level's cost plus 7, so paying once must leave exactly 7, whatever the
  // table's cost is.
  dm->m_vRuneInfoList.at(RuneType::Critical)->nRuneValue = dm->GetRuneData(RuneType::Critical, 0).nCost + 7;
  ASSERT_TRUE(Press("UIRoot/Hud/Tabs/CharacterTab"));
  ASSERT_TRUE(Press(std::string(kCharacterPanel) + "/CharacterCellObjectUp(Clone)/RuneButton"));
  Frames(30);
  ASSERT_TRUE(ui.IsActive(kRunePopup));
  engine::GameObject* cells = ui.Find(std::string(kRunePopup) + "/Window/CellPanel");
  ASSERT_EQ(cells->childCount(), 5u);
  EXPECT_EQ(ui.Text(std::string(kRunePopup) + "/Window/Stock/Rune1/Label"),
            "x" + std::to_string(dm->GetRuneData(RuneType::Critical, 0).nCost + 7));
  // The number at the end of the cell's name picks the Critical rune, which is also entry 1 of
  // m_vRuneInfoList in the save.
  const std::string critical = std::string(kRunePopup) + "/Window/CellPanel/RuneCellObject(Clone): 1";
  ASSERT_TRUE(Press(critical + "/UpgradeButton"));
  // The label counts levels from one and the data from zero: after a single level-up it reads
  // Lv.2, while the save checked below holds nRuneLevel 1.
  EXPECT_EQ(ui.Text(critical + "/RuneLevelLabel"), "Lv.2");
  EXPECT_EQ(ui.Text(std::string(kRunePopup) + "/Window/Stock/Rune1/Label"), "x7");
  ASSERT_TRUE(Press(std::string(kRunePopup) + "/Window/CloseButton"));
  Frames(30);

  // The weapon's tenth item is the first of the next look: its picture changes on the hero.
  dm->SetEquip(EquipmentType::Weapon, 9);
  // Read after SetEquip so that it is the need at item 9. The 3 spare pieces must be what is left
  // after the upgrade.
  const int32_t need = dm->GetEquipToIndex(EquipmentType::Weapon).nMaterialNeedCount;
  Material(EquipmentType::Weapon) = need + 3;
  EXPECT_EQ(WornOn("weapon"), "weapon1");
  ASSERT_TRUE(Press("UIRoot/Hud/Tabs/EquipmentTab"));
  Frames(1);
  engine::GameObject* panel = ui.Find(kEquipPanel);
  ASSERT_EQ(panel->childCount(), 6u);
  EXPECT_EQ(panel->GetChild(0)->name(), "EquipCharacter(Clone)");
  // The count is black when it covers the need. With a need of 20 the whole text would be
  // [000000]23[-][000000]/20[-].
  EXPECT_EQ(ui.Text(std::string(kEquipPanel) + "/EquipCellObject(Clone)/MaterialBackground/ItemCountLabel"),
            "[000000]" + std::to_string(need + 3) + "[-][000000]/" + std::to_string(need) + "[-]");
  // Remembered before the press, so the check after it can tell that the weapon's change left the
  // body slot alone.
  const std::string armour = WornOn("body");
  ASSERT_TRUE(PressOnRow(WeaponRow()->gameObject(), "MakeButton"));
  EXPECT_EQ(dm->m_vEquipStorage[EquipmentType::Weapon], 10);
  EXPECT_EQ(WornOn("weapon"), "weapon2");
  EXPECT_EQ(WornOn("body"), armour) << "only the weapon's slot changes";
  // Compares the first 13 characters: the 8-character colour tag, the digit 3, the closing tag and
  // the next bracket. The three pieces left are short of the next need, so the count turns red,
  // and the new need itself stays out of the check.
  EXPECT_EQ(ui.Text(std::string(kEquipPanel) + "/EquipCellObject(Clone)/MaterialBackground/ItemCountLabel").substr(0, 13),
            "[ff430f]3[-][");

  // Both changes were made before this wait, so the next autosave must hold them. Entry 0 of the
  // equipment and material lists is the weapon.
  const nlohmann::json save = AutosaveDump();
  ASSERT_TRUE(save.is_object()) << save.dump();
  ASSERT_TRUE(save.contains("m_vEquipStorage"));
  EXPECT_EQ(save["m_vEquipStorage"][0], 10) << save["m_vEquipStorage"].dump();
  EXPECT_EQ(save["m_vHeroItemData"][0], 3) << save["m_vHeroItemData"].dump();
  EXPECT_EQ(save["m_vRuneInfoList"][1].value("nRuneLevel", -1), 1) << save["m_vRuneInfoList"].dump();
  EXPECT_EQ(save["m_vRuneInfoList"][1].value("nRuneValue", -1), 7);
}

TEST_F(EquipmentInTheGameTest, ACompletedViewGrantsFiveMaterialShowsOnlyOkAndRedrawsTheRow) {
  dm->m_nLastPlayWave = 15;
  const int32_t need = dm->GetEquipToIndex(EquipmentType::Weapon).nMaterialNeedCount;
  // Five short of the need, so the grant of five lands exactly on it and the row goes from refused
  // to affordable.
  Material(EquipmentType::Weapon) = need - 5;
  ASSERT_TRUE(Press("UIRoot/Hud/Tabs/EquipmentTab"));
  Frames(1);
  ASSERT_TRUE(PressOnRow(WeaponRow()->gameObject(), "AdButton"));
  Frames(30);
  engine::ui::UiTestDriver ui(*eng);
  EXPECT_EQ(ui.SpriteName(std::string(kAdPopup) + "MaterialSprite"), "equipment_ui_11");
  EXPECT_EQ(ui.Text(std::string(kAdPopup) + "Text"), "Watch a video to get Weapon materials!");
  EXPECT_EQ(ui.Text(std::string(kAdPopup) + "AdButton/Label"), "Watch Video");

  const int32_t watched = dm->m_nWatchAdCount;
  ASSERT_TRUE(Press(std::string(kAdPopup) + "AdButton"));
  ASSERT_EQ(ads->shows, 1);
  // The test runs no frame between this call and the checks, so the grant, the popup's new look
  // and the row's redraw must all be done by the time Complete returns.
  ads->Complete();
  EXPECT_EQ(Material(EquipmentType::Weapon), need);
  EXPECT_EQ(dm->m_nWatchAdCount, watched + 1);
  EXPECT_TRUE(ui.IsActive(std::string(kAdPopup) + "OkButton"));
  EXPECT_FALSE(ui.IsActive(std::string(kAdPopup) + "AdButton"));
  EXPECT_FALSE(ui.IsActive(std::string(kAdPopup) + "CloseButton"));
  EXPECT_EQ(ui.Text(std::string(kAdPopup) + "Text"), "Rewards received!");
  // The colour tag is 8 characters long, so the prefix covers the tag and the digits of the need.
  // A black count shows that the row was redrawn with enough material.
  EXPECT_EQ(Text(WeaponRow()->ItemCountLabel).substr(0, 8 + std::to_string(need).size()),
            "[000000]" + std::to_string(need));
  EXPECT_TRUE(gm->refs.NewButton[DefineEnum::ToInt(DefineEnum::GameNewButtonUIType::EQUIPMENT)]->activeSelf());
  ASSERT_TRUE(Press(std::string(kAdPopup) + "OkButton"));
  Frames(30);
  EXPECT_EQ(ui.Find("UIRoot/PopupParent/EquipAdPopup(Clone)"), nullptr);
}

TEST_F(EquipmentInTheGameTest, AFailedViewKeepsTheOfferAndAViewEndingAfterClosingStillPays) {
  ASSERT_TRUE(Press("UIRoot/Hud/Tabs/EquipmentTab"));
  Frames(1);
  engine::ui::UiTestDriver ui(*eng);
  const int32_t before = Material(EquipmentType::Weapon);
  ASSERT_TRUE(PressOnRow(WeaponRow()->gameObject(), "AdButton"));
  Frames(30);
  ASSERT_TRUE(Press(std::string(kAdPopup) + "AdButton"));
  // A failed view must neither pay nor count as watched, and it must leave the button usable,
  // because the same button is pressed again below.
  ads->Fail();
  Frames(2);
  EXPECT_EQ(Material(EquipmentType::Weapon), before);
  EXPECT_TRUE(ui.IsActive(std::string(kAdPopup) + "AdButton")) << "the offer stays";
  EXPECT_EQ(dm->m_nWatchAdCount, 0);

  ASSERT_TRUE(Press(std::string(kAdPopup) + "AdButton"));
  // The popup is closed while the second view is still pending. The check below makes sure its
  // object is gone before the view completes, so the grant cannot depend on the popup being there.
  ASSERT_TRUE(Press(std::string(kAdPopup) + "CloseButton"));
  Frames(30);
  ASSERT_EQ(ui.Find("UIRoot/PopupParent/EquipAdPopup(Clone)"), nullptr);
  ads->Complete();
  Frames(1);
  // Five in total, although two views were started: the failed one added nothing.
  EXPECT_EQ(Material(EquipmentType::Weapon), before + 5);
  EXPECT_EQ(dm->m_nWatchAdCount, 1);
}

TEST_F(EquipmentInTheGameTest, TheArmourStaysOnTheHeroThroughItsRun) {
  dm->SetEquip(EquipmentType::Armor, 25);
  const std::string armour = WornOn("body");
  // Pins the starting picture to the data table's name for item 25, so the loop below does not
  // merely compare two empty strings.
  ASSERT_EQ(armour, dm->GetEquipDataSpriteName(EquipmentType::Armor, 25));
  PressStart();
  // Checks after every frame rather than once at the end, so armour that vanishes for a single
  // frame is caught and the message names that frame.
  for (int frame = 0; frame < 120; ++frame) {
    Frames(1);
    ASSERT_EQ(WornOn("body"), armour) << "frame " << frame;
  }
}

}  // namespace
}  // namespace menutest
