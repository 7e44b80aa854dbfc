// The row layout every menu list shares and the refresh protocol of its rows.
#include <gtest/gtest.h>

#include <vector>

#include "../engine/engine_fixture.h"
#include "engine/core/object.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "framework/util/util.h"
#include "menus/menu_cell.h"
#include "menus/menu_row_layout.h"

namespace {

using engine::GameObject;

// Builds rows and a scroll panel by hand, without the game's templates, so every height is known
// and the expected positions can be worked out on paper.
class RowLayoutTest : public qbtest::EngineTest {
 protected:
  GameObject* Row(const char* name, int height) {
    GameObject* row = GameObject::Create(name);
    // The width of 300 is only a start value: AttachRow replaces it with the width for the screen.
    row->AddComponent<engine::ui::Widget>()->SetDimensions(300, height);
    return row;
  }
  GameObject* ScrollPanel() {
    GameObject* root = GameObject::Create("UIRoot");
    root->AddComponent<engine::ui::UIRoot>();
    GameObject* panel = GameObject::Create("CellPanel");
    panel->SetParent(root);
    auto* p = panel->AddComponent<engine::ui::Panel>();
    p->SetClipping(engine::ui::Clipping::SoftClip);
    // The view is 400 high, so a few rows of 150 are enough to make the list scroll.
    p->SetClipRegion({0, 0, 720, 400});
    panel->AddComponent<engine::ui::ScrollView>();
    return panel;
  }
};

TEST_F(RowLayoutTest, RowsOfKnownHeightsLandWhereTheRulePutsThem) {
  GameObject* panel = ScrollPanel();
  GameObject* header = Row("Header", 200);
  menus::RowList rows{engine::MakeHandle(header)};
  menus::AttachRow(header, panel);
  // Placed after attaching and before the layout, because the position of row 0 is what the layout
  // starts from.
  header->SetLocalPosition({0, 120, 0});
  for (const char* name : {"A", "B", "C"}) {
    GameObject* row = Row(name, 150);
    menus::AttachRow(row, panel);
    rows.push_back(engine::MakeHandle(row));
  }
  // A row made mid-list at another height takes its own half.
  GameObject* tall = Row("Tall", 180);
  menus::AttachRow(tall, panel);
  rows.push_back(engine::MakeHandle(tall));

  menus::LayOutRows(panel, rows, 7);
  EXPECT_FLOAT_EQ(header->localPosition().y, 120) << "row 0 keeps the place its list gave it";
  // Each step is half the upper row, half the lower row and the gap of 7: 100 + 75 + 7 = 182, then
  // 157 twice, then 75 + 90 + 7 = 172. That gives 120, -62, -219, -376 and -548.
  const float expected[] = {120, 120 - 100 - 75 - 7, 120 - 100 - 75 - 7 - 157, 120 - 100 - 75 - 7 - 314,
                            120 - 100 - 75 - 7 - 314 - 75 - 90 - 7};
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_FLOAT_EQ(rows[i]->localPosition().y, expected[i]) << i;
    EXPECT_EQ(rows[i]->localPosition().x, 0) << i;
    EXPECT_EQ(rows[i]->parent(), panel) << i;
    EXPECT_EQ(rows[i]->localScale().x, 1) << i;
  }
}

TEST_F(RowLayoutTest, ARowThatIsGoneTakesNoPlace) {
  GameObject* panel = ScrollPanel();
  menus::RowList rows;
  for (const char* name : {"A", "B", "C"}) {
    GameObject* row = Row(name, 150);
    menus::AttachRow(row, panel);
    rows.push_back(engine::MakeHandle(row));
  }
  GameObject* gone = rows[1].get();
  GameObject::Destroy(gone);
  // The frame lets the destruction take effect, so the handle in rows is empty by the time the
  // rows are stacked.
  Frames(1);
  menus::StackRows(rows, 7);
  // C moves up to the place right after A: 75 + 75 + 7 = 157 below 0, not 314.
  EXPECT_FLOAT_EQ(rows[2]->localPosition().y, -157);
}

TEST_F(RowLayoutTest, TheScrollViewGoesBackToItsStart) {
  GameObject* panel = ScrollPanel();
  menus::RowList rows;
  for (int i = 0; i < 6; ++i) {
    GameObject* row = Row("R", 150);
    menus::AttachRow(row, panel);
    rows.push_back(engine::MakeHandle(row));
  }
  menus::LayOutRows(panel, rows, 7);
  auto* view = panel->GetComponent<engine::ui::ScrollView>();
  // Six rows and five gaps make 935, which is 535 more than the view, so an offset of 300 lies
  // within the range.
  view->SetScrollOffset(300);
  // Without this check the test would also pass if the view had never moved.
  ASSERT_NE(view->scrollOffset(), 0);
  menus::LayOutRows(panel, rows, 7);
  EXPECT_NEAR(view->scrollOffset(), 0, 0.01f);
}

TEST(RowWidthTest, FollowsTheScreenShapeAndTheListFactor) {
  struct Case {
    float ratio, factor;
    int32_t width;
  };
  // 9:16 is the design shape (ratio 1); 3:4 is (0.75 / 0.5625); 720 x 1.3333 x 0.98 = 940.8.
  const Case cases[] = {{1.f, 0.98f, 705}, {0.75f / 0.5625f, 0.98f, 940}, {1.f, 0.95f, 684},
                        {0.75f / 0.5625f, 0.95f, 912}};
  for (const Case& c : cases) EXPECT_EQ(menus::RowWidth(c.ratio, c.factor), c.width) << c.ratio << " " << c.factor;
}

TEST_F(RowLayoutTest, AttachedRowsTakeTheWidthOfTheScreenTheyAreOn) {
  for (const auto& [screen, width] : {std::pair{engine::Vec2{720, 1280}, 705}, std::pair{engine::Vec2{960, 1280}, 940}}) {
    // The framework has already run SetUp once, so each shape first takes that engine down and
    // starts a new one. The last one is left for the framework to take down.
    TearDown();
    SetUp();
    // Set before the row is attached, since the row gets its width at that moment.
    backend->SetScreenSize(screen);
    GameObject* panel = ScrollPanel();
    GameObject* row = Row("R", 150);
    menus::AttachRow(row, panel);
    EXPECT_EQ(row->GetComponent<engine::ui::Widget>()->width(), width) << screen.x;
  }
}

// Writes down which of the two protected hooks UpdateData reached, 1 for the full redraw and 0 for
// the affordability check.
class ProbeCell : public menus::MenuCell {
 public:
  const char* TypeName() const override { return "ProbeCell"; }
  std::vector<int> calls;

 protected:
  void FullRedraw() override { calls.push_back(1); }
  void AffordabilityCheck() override { calls.push_back(0); }
};

TEST_F(RowLayoutTest, RowsAnswerOneAndZeroAndNothingElse) {
  auto* cell = GameObject::Create("Row")->AddComponent<ProbeCell>();
  // 2, -1 and 7 must reach neither hook. The expected list also fixes the order, the redraw first.
  for (int type : {1, 0, 2, -1, 7}) cell->UpdateData(type);
  EXPECT_EQ(cell->calls, (std::vector<int>{1, 0}));
}

}  // namespace
