// The companion rows of the character tab: the fairy in use, its ability, the ownership
// icons, the picture fitted to its frame, and the upgrade.
#include <string>

#include "menu_fixture.h"
#include "menus/menu_popups.h"

namespace menutest {
namespace {

using DefineEnum::FairyState;

// Checks the companion rows of the character tab, first their plain figures without a scene, then
// the sword and heal rows in the battle scene. SetStates writes the attacker fairies' states and
// redraws the sword row, whose icons, picture and ability text are then read. The last test taps
// the upgrade and skin buttons and checks gold, level and the popup asked for.
TEST(CompanionFiguresTest, TableAbilitiesShowAsThemselves) {
  for (int v : {1, 7, 14, 15, 17, 27, 30, 39}) {
    // Hundredths such as 0.07 have no exact float, so scaling back by 100 may land just under the
    // whole number, where plain truncation would show one less.
    const float ability = static_cast<float>(v) * 0.01f;
    EXPECT_EQ(menus::ShownFairyAbility(ability), v) << v;
  }
}

TEST(CompanionFiguresTest, APictureFillsItsFrameWidthKeepingItsShape) {
  EXPECT_EQ(menus::FitToFrame(100, 80, 150), (std::pair<int32_t, int32_t>{150, 120}));
  EXPECT_EQ(menus::FitToFrame(128, 96, 84), (std::pair<int32_t, int32_t>{84, 63}));
  // 84 / 90 x 110 = 102.67, cut to 102. Only the width is bound to the frame; the height may
  // exceed it.
  EXPECT_EQ(menus::FitToFrame(90, 110, 84), (std::pair<int32_t, int32_t>{84, 102}));
}

class CompanionRowsTest : public MenuTest {
 protected:
  PetCellObject* Sword() const { return CharacterRow(4)->GetComponent<PetCellObject>(); }
  PetCellObject* Heal() const { return CharacterRow(5)->GetComponent<PetCellObject>(); }
  // States go to the first fairies in order; the list must not be longer than the table, as []
  // does not check. The redraw covers the sword row only.
  void SetStates(std::initializer_list<FairyState> states) {
    size_t k = 0;
    for (const FairyState s : states) dm->vAttackerFairyInfo[k++]->ePurchaseState = s;
    Sword()->UpdateData(1);
  }
};

TEST_F(CompanionRowsTest, TheIconsTellWhichFairiesAreOwned) {
  StartMenus();
  using S = FairyState;
  // Icon n stands for fairy n + 1, so fairy 1 has none. Fairy 5, in the Open state, lights icon 4;
  // icons of fairies in the Purchase state are grey.
  SetStates({S::Use, S::Purchase, S::Purchase, S::Purchase, S::Open, S::Purchase});
  const char* expected[] = {"fairyattackupgrade_1_gray", "fairyattackupgrade_1_gray", "fairyattackupgrade_1_gray",
                            "fairyattackupgrade_2", "fairyattackupgrade_3_gray"};
  for (size_t n = 0; n < 5; ++n) EXPECT_EQ(Picture(Sword()->FairySkillSprite[n]), expected[n]) << n + 1;
  EXPECT_EQ(Text(Sword()->FairySkillLabel[0]), "Sword Energy Up");
  EXPECT_EQ(Text(Sword()->FairySkillLabel[3]), "Sword Critical");
  EXPECT_EQ(Text(Heal()->FairySkillLabel[4]), "Auto Heal");
  EXPECT_EQ(Picture(Heal()->FairySkillSprite[0]), "fairyhealupgrade_1_gray");
}

TEST_F(CompanionRowsTest, TheFairyInUseIsTheLowestMarkedOneFittedToTheFrame) {
  StartMenus();
  using S = FairyState;
  struct Case {
    std::initializer_list<FairyState> states;
    const char* picture;
  } const cases[] = {
      {{S::Use, S::Purchase, S::Purchase, S::Purchase, S::Purchase, S::Purchase}, "fairyattack1"},
      {{S::Open, S::Purchase, S::Purchase, S::Purchase, S::Purchase, S::Use}, "fairyattack6"},
      {{S::Open, S::Purchase, S::Use, S::Open, S::Use, S::Purchase}, "fairyattack3"},
  };
  for (const Case& c : cases) {
    // In the last case fairies 3 and 5 are both marked Use, and the lower, 3, is drawn.
    SetStates(c.states);
    EXPECT_EQ(Picture(Sword()->PetSprite), c.picture);
    const int frame = Sword()->PetBackgroundRect->width();
    EXPECT_EQ(Sword()->PetSprite->width(), frame) << c.picture;
  }
  // fairyattack1 is drawn 100 x 80: in the 84 frame it is 84 x 67.
  SetStates({S::Use, S::Purchase, S::Purchase, S::Purchase, S::Purchase, S::Purchase});
  // 84 x 80 / 100 = 67.2, cut to 67.
  EXPECT_EQ(Sword()->PetSprite->height(), 67);
  // A match at position 0 makes this a prefix test; the figure after it is left open.
  EXPECT_EQ(Text(Sword()->PetSkillLabel).rfind("Spark : ", 0), 0u) << Text(Sword()->PetSkillLabel);
  // No fairy in use: the picture and the text stay.
  const std::string before = Text(Sword()->PetSkillLabel);
  SetStates({S::Open, S::Open, S::Open, S::Open, S::Open, S::Open});
  EXPECT_EQ(Picture(Sword()->PetSprite), "fairyattack1");
  EXPECT_EQ(Text(Sword()->PetSkillLabel), before);
}

TEST_F(CompanionRowsTest, TheUpgradeTapPaysAndRefusesLikeAStatRow) {
  StartMenus();
  // Both companion rows bear one name; a path finds the first, the sword row.
  dm->m_nLastPlayWave = 10;
  const int32_t cost = dm->GetHeroStatToUpgradeCostData(DefineEnum::HeroStatType::SwordAtt, 0);
  dm->m_nGold = cost - 1;
  ASSERT_TRUE(PressOnRow(CharacterRow(4), "UpgradeButton"));
  EXPECT_EQ(dm->m_nHeroSwordLevel, 1);
  EXPECT_TRUE(log->calls.empty());
  dm->m_nGold = cost;
  ASSERT_TRUE(PressOnRow(CharacterRow(4), "UpgradeButton"));
  EXPECT_EQ(dm->m_nHeroSwordLevel, 2);
  EXPECT_EQ(dm->m_nGold, 0);
  EXPECT_EQ(Text(Sword()->LevelLabel), "LV. 2");
  EXPECT_EQ(Count("UIEffect 36"), 1);
  EXPECT_EQ(Count("PlaySound 20"), 1);
  EXPECT_EQ(Count("PlaySound 25"), 1);
  std::vector<DefineEnum::PopupType> asked;
  // The stub records the request and opens nothing. It holds asked by reference, so it is removed
  // before that vector goes out of scope.
  menus::SetMenuPopupOpenerForTests([&](DefineEnum::PopupType type) -> engine::GameObject* {
    asked.push_back(type);
    return nullptr;
  });
  ASSERT_TRUE(PressOnRow(CharacterRow(4), "SkinChangeButton"));
  menus::SetMenuPopupOpenerForTests(nullptr);
  EXPECT_EQ(asked, std::vector<DefineEnum::PopupType>{DefineEnum::PopupType::FairyChangePopup});
}

}  // namespace
}  // namespace menutest
