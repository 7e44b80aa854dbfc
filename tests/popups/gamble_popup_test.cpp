// The two store gambles from the game's own templates: what is drawn and credited, the reel's
// stop, the digits settling one after another on frame time, the result line, Get and the
// back key.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/ui/panel.h"
#include "popups/gamble/equipment_material_popup.h"
#include "popups/gamble/rune_buy_popup.h"
#include "reward_popup_fixture.h"

namespace {

using DefineEnum::PopupAddType;
using DefineEnum::PopupType;
using DefineEnum::RuneType;
using popups::GamblePopup;

constexpr float kRow = 132.f;  // the reel icons' height in the templates

// A gamble takes its values from scripted random numbers and credits its prize on opening; the
// reel and the digits merely show it afterwards. The tests therefore check the stock at once and
// the display after a number of frames.
class GambleTest : public poptest::RewardPopupTest {
 public:
  void SetUp() override {
    RewardPopupTest::SetUp();
    // A prize is added to the entry of the drawn kind, so the four materials and five runes must
    // exist before a gamble opens.
    for (int kind = 0; kind < 4; ++kind) {
      dm->vDropItemInfo.push_back(std::make_shared<DefineStruct::DropItemInfo>());
      dm->m_vHeroItemData.push_back(std::make_shared<DefineStruct::DropItemInfo>());
    }
    for (int rune = 0; rune < 5; ++rune)
      dm->m_vRuneInfoList[static_cast<RuneType>(rune)] = std::make_shared<DefineStruct::RuneInfo>();
  }
  // The held item of every equipment type needs `need` materials.
  void NeedForEveryType(int32_t need) {
    // Cleared first because a test may call this again with another need; the old rows would
    // otherwise stay ahead of the new ones.
    dm->vEquipmentData.clear();
    for (int kind = 0; kind < 4; ++kind) {
      DefineStruct::EquipmentData row;
      row.nType = kind;
      row.nTypeIndex = 0;
      row.nMaterialNeedCount = need;
      dm->vEquipmentData.push_back(row);
    }
  }
  // As the store opens a gamble: created, then GambleMaterial at once.
  GamblePopup* OpenGamble(PopupType type) {
    // No frame may run between creating the popup and the call below: left alone, it starts the
    // gamble by itself before its first frame.
    engine::GameObject* g = pm->CreatePopup(type, PopupAddType::Overlap);
    if (!g) return nullptr;
    auto* base = g->GetComponent<OrvPopup::PopupBase>();
    EXPECT_TRUE(base && base->GambleMaterial());
    // Gives null when the popup is not a gamble, which the callers assert against.
    return dynamic_cast<GamblePopup*>(base);
  }
  static float IconY(const GamblePopup& p, size_t i) { return p.EquipmentMaterialsTransform[i]->localPosition().y; }
  static std::string Digit(const GamblePopup& p, size_t i) { return p.MaterialCountLabel[i]->text(); }
  engine::Random& random() { return engine::Random::Instance(); }
  void CloseAll() {
    pm->CloseAllPopup();
    Frames(30);
  }
};

TEST_F(GambleTest, AMaterialGambleCreditsTheHeldItemsNeedUpToTenTimesAndSaves) {
  NeedForEveryType(7);
  // With a need of 7 the count runs from 7 to 69, one short of ten times the need. A scripted 3
  // comes out as 7 and a 500 as 69.
  const struct {
    int scripted, credited;
  } cases[] = {{7, 7}, {69, 69}, {30, 30}, {3, 7}, {500, 69}};
  // The stock carries over between the cases: 7, 76, 106, 113, 182.
  int32_t held = 0;
  for (const auto& c : cases) {
    // The order matters: the first number picks the kind of material, the second the count.
    random().ScriptInts({2, c.scripted});
    GamblePopup* p = OpenGamble(PopupType::EquipmentMaterialPopup);
    ASSERT_TRUE(p);
    EXPECT_TRUE(dynamic_cast<EquipmentMaterialPopup*>(p));
    EXPECT_EQ(p->materialRandomSeed, 2);
    EXPECT_EQ(p->nResultCount, c.credited) << c.scripted;
    held += c.credited;
    EXPECT_EQ(dm->GetDroptItemCount(2), held) << "credited before anything moves";
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->m_vHeroItemData[2], held);
    // The prize is already in the stock and the save while the reel has yet to run, so closing
    // early costs the player nothing.
    EXPECT_TRUE(p->ingFlag);
    EXPECT_EQ(p->state, GamblePopup::GambleState::Start);
    CloseAll();
  }
  // Every case drew kind 2, so the other three must still be empty.
  EXPECT_EQ(dm->GetDroptItemCount(0) + dm->GetDroptItemCount(1) + dm->GetDroptItemCount(3), 0);

  // A draw of a million or more fits the six digits.
  NeedForEveryType(200'000);
  // With a need of 200,000 this draw lies inside the range of up to 1,999,999, so it is the limit
  // of six digits that lowers it to 999,999.
  random().ScriptInts({0, 1'500'000});
  GamblePopup* p = OpenGamble(PopupType::EquipmentMaterialPopup);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->nResultCount, 999'999);
  EXPECT_EQ(dm->GetDroptItemCount(0), 999'999);
}

TEST_F(GambleTest, ARuneGambleAddsOneHundredToFiveHundredToTheStockInMemoryOnly) {
  // The amount is a float draw from 100 to 500 with its fraction dropped: 250.9 gives 250, and a
  // scripted 40 comes out as 100.
  const struct {
    int kind;
    float scripted;
    int credited;
  } cases[] = {{0, 100.f, 100}, {4, 500.f, 500}, {3, 250.9f, 250}, {1, 40.f, 100}};
  // Kind 2 is not drawn in any case, so its entry stays 0 and shows that no prize lands on the
  // wrong rune.
  std::vector<int32_t> stock(5, 0);
  for (const auto& c : cases) {
    random().ScriptInts({c.kind});
    random().ScriptFloats({c.scripted});
    GamblePopup* p = OpenGamble(PopupType::RuneBuyPopup);
    ASSERT_TRUE(p);
    EXPECT_TRUE(dynamic_cast<RuneBuyPopup*>(p));
    EXPECT_EQ(p->nResultCount, c.credited);
    stock[static_cast<size_t>(c.kind)] += c.credited;
    CloseAll();
  }
  for (int rune = 0; rune < 5; ++rune)
    EXPECT_EQ(dm->m_vRuneInfoList[static_cast<RuneType>(rune)]->nRuneValue, stock[static_cast<size_t>(rune)]);
  EXPECT_FALSE(Saved()) << "the game's next save writes the runes";
  for (int kind = 0; kind < 4; ++kind) EXPECT_EQ(dm->GetDroptItemCount(kind), 0);
}

TEST_F(GambleTest, TheReelStopsWithTheDrawnKindWhereIconZeroStarted) {
  NeedForEveryType(7);
  for (const PopupType type : {PopupType::EquipmentMaterialPopup, PopupType::RuneBuyPopup}) {
    const int icons = type == PopupType::RuneBuyPopup ? 5 : 4;
    for (int k = 0; k < icons; ++k) {
      SCOPED_TRACE(std::string(DefineEnum::PopupTypeName(type)) + " kind " + std::to_string(k));
      // One script serves both popups: the material gamble takes 7 as its count, the rune gamble
      // takes the float 200 as its amount.
      random().ScriptInts({k, 7});
      random().ScriptFloats({200.f});
      GamblePopup* p = OpenGamble(type);
      ASSERT_TRUE(p);
      // Asserted because the icons are indexed by kind below.
      ASSERT_EQ(p->EquipmentMaterialsTransform.size(), static_cast<size_t>(icons));
      EXPECT_FLOAT_EQ(p->fFixHeight, kRow);
      for (const auto& icon : p->EquipmentMaterialSprites) EXPECT_EQ(icon->width(), 132);  // 0.614 of 215
      Frames(200);
      EXPECT_EQ(p->state, GamblePopup::GambleState::End);
      EXPECT_EQ(Digit(*p, 0), "") << "the digits wait for the reel";
      Frames(40);
      // The reel is a ring, so neighbours wrap round: with four icons, the one before kind 0 is
      // kind 3.
      const auto at = [&](int i) { return IconY(*p, static_cast<size_t>((i + icons) % icons)); };
      // The drawn icon rests at -1, the next kind one row above at 131 and the previous one row
      // below at -133.
      EXPECT_NEAR(at(k), -1.f, 0.01f);
      EXPECT_NEAR(at(k + 1), kRow - 1.f, 0.01f);
      EXPECT_NEAR(at(k - 1), -kRow - 1.f, 0.01f);
      CloseAll();
    }
  }
}

TEST_F(GambleTest, TheEasingTableGrowsFromOneToTheDistance) {
  random().ScriptInts({0});
  GamblePopup* p = OpenGamble(PopupType::RuneBuyPopup);
  ASSERT_TRUE(p);
  // The distance is twenty rows of 132. Entry i times the distance is the distance raised to
  // i/120: 1 at the start, about 51.4 at entry 60 and about 2472 at entry 119, so the table itself
  // ends short of 2640.
  p->ListInitialize(2640.f);
  ASSERT_EQ(p->PercentList.size(), 120u);
  EXPECT_NEAR(p->PercentList[0] * 2640.f, 1.f, 1e-4f);
  EXPECT_NEAR(p->PercentList[60] * 2640.f, std::sqrt(2640.f), 0.01f);
  EXPECT_NEAR(p->PercentList[119] * 2640.f, std::pow(2640.f, 119.f / 120.f), 0.5f);
}

TEST_F(GambleTest, DigitsSettleUnitsFirstOneSecondApartAndGetWaitsForTheResult) {
  random().ScriptInts({3});
  random().ScriptFloats({305.f});
  GamblePopup* p = OpenGamble(PopupType::RuneBuyPopup);
  ASSERT_TRUE(p);
  // Every spinning digit shows 9 until it settles.
  for (int i = 0; i < 40; ++i) random().ScriptInts({9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
  // Long enough for the reel to stop, so the loop below starts counting about when the digits
  // begin to spin.
  Frames(240);
  const std::string window = "RuneBuyPopup(Clone)/Window/";
  // Holds the frame at which a digit first showed its final value; -1 means not yet.
  std::vector<int> settled(3, -1);
  // The digits of 305 from the units up. None of them is 9, so a spinning digit cannot be taken
  // for a settled one.
  const char* truth[] = {"5", "0", "3"};
  int resultAt = -1;
  for (int frame = 0; frame < 5 * 60; ++frame) {
    for (size_t d = 0; d < 3; ++d)
      if (settled[d] < 0 && Digit(*p, d) == truth[d]) settled[d] = frame;
    if (resultAt < 0 && !p->ingFlag) resultAt = frame;
    // Frame 90 lies between the first digit's stop near 60 and the second's near 120. The press
    // asks for no extra frames, which keeps the loop's count true.
    if (frame == 90) {
      // Get does nothing before the result line.
      ASSERT_TRUE(Click(window + "GetButton", 0));
      EXPECT_TRUE(pm->IsActivePopup(PopupType::RuneBuyPopup));
    }
    Frames(1);
  }
  // At 60 frames a second the units, tens and hundreds settle near frames 60, 120 and 180.
  for (size_t d = 0; d < 3; ++d) EXPECT_NEAR(settled[d], 60 * (static_cast<int>(d) + 1), 3) << "digit " << d;
  // The result must not come before the last digit; one frame is allowed for the order of updates
  // within a frame.
  EXPECT_GE(resultAt, settled[2] - 1);
  EXPECT_NEAR(resultAt, 180, 4);
  for (size_t d = 3; d < 6; ++d) EXPECT_EQ(Digit(*p, d), "") << "digit " << d << " keeps the template's text";
  EXPECT_EQ(p->GetLabel->text(), "You got 305 A rune stones!");
  EXPECT_EQ(p->GetButtonLabel->text(), "Get");
  ASSERT_TRUE(Click(window + "GetButton", 30));
  EXPECT_FALSE(pm->IsActivePopup(PopupType::RuneBuyPopup));
  // Scripted kind 3 is RuneType::Attack. The 305 were credited at the opening, and Get must not
  // add them again.
  EXPECT_EQ(dm->m_vRuneInfoList[RuneType::Attack]->nRuneValue, 305);
}

TEST_F(GambleTest, AnItemThatNeedsNoMaterialShowsZeroAndGetCloses) {
  NeedForEveryType(0);
  random().ScriptInts({1, 0});
  GamblePopup* p = OpenGamble(PopupType::EquipmentMaterialPopup);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->nResultCount, 0);
  // A count of 0 has no digits to settle one by one, so the result stands a few frames after the
  // reel instead of seconds later.
  Frames(245);
  // Zero is shown as one digit, not as an empty display.
  EXPECT_EQ(Digit(*p, 0), "0");
  EXPECT_FALSE(p->ingFlag);
  EXPECT_EQ(p->GetLabel->text(), "You got 0 materials: Armor!");
  ASSERT_TRUE(Click("EquipmentMaterialPopup(Clone)/Window/GetButton", 30));
  EXPECT_FALSE(pm->IsActivePopup(PopupType::EquipmentMaterialPopup));
}

TEST_F(GambleTest, TheBackKeyClosesAtAnyMomentAndThePrizeStays) {
  NeedForEveryType(7);
  // The first two moments fall before the digits begin, the last while they are settling.
  for (const int after : {1, 120, 260}) {
    random().ScriptInts({0, 20});
    GamblePopup* p = OpenGamble(PopupType::EquipmentMaterialPopup);
    ASSERT_TRUE(p);
    Frames(after);
    EXPECT_TRUE(pm->AndroidBackKeyPopupCheck());
    Frames(30);
    EXPECT_FALSE(pm->IsActivePopup(PopupType::EquipmentMaterialPopup)) << after;
  }
  // Three gambles of 20 each, all cut short, and each prize is kept.
  EXPECT_EQ(dm->GetDroptItemCount(0), 60);
  Frames(300);  // the stopped routines change nothing more
  EXPECT_EQ(dm->GetDroptItemCount(0), 60);
}

TEST_F(GambleTest, TheReelDrawsOverItsWindowAndAGambleOpenedByKindAlonePlaysOnce) {
  NeedForEveryType(7);
  random().ScriptInts({2, 9});
  // GambleMaterial is left out on purpose, to see the popup start the gamble itself.
  engine::GameObject* g = pm->CreatePopup(PopupType::EquipmentMaterialPopup, PopupAddType::Overlap);
  ASSERT_TRUE(g);
  auto* p = g->GetComponent<EquipmentMaterialPopup>();
  Frames(1);
  EXPECT_TRUE(p->ingFlag) << "started by itself before its first frame";
  EXPECT_EQ(dm->GetDroptItemCount(2), 9);
  // A further call still reports success but draws and credits nothing, so the stock stays at 9.
  EXPECT_TRUE(p->GambleMaterial());
  EXPECT_EQ(dm->GetDroptItemCount(2), 9) << "one gamble per window";

  engine::ui::UiContext window, icon;
  ASSERT_TRUE(engine::ui::ResolveContext(g->FindChild("Window"), &window));
  ASSERT_TRUE(engine::ui::ResolveContext(p->EquipmentMaterialsTransform[0].get(), &icon));
  // A higher render queue is drawn later, which puts the icons over the window's background.
  EXPECT_GT(icon.renderQueue, window.renderQueue);
  // The icons sit exactly 20 above the popup panel's starting queue, counted from 0 if the panel
  // has none set.
  EXPECT_EQ(icon.renderQueue, p->m_Panel->startingRenderQueue().value_or(0) + 20);
  EXPECT_EQ(p->CellPanel->depth(), p->m_Panel->depth() + 1);
}

}  // namespace
