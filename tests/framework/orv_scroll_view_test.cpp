/*
 * Exercises a scroll view that shows long lists with a handful of reused rows, and the spring that
 * pulls its grid back into range. Build sets up a panel, grid, view and cell template; tests then
 * move the grid by touch or directly, run frames, and check where the grid stands and which item
 * each row shows. Rows are moved during frames, so a change of position has no visible effect on
 * them until Frames has run. The fixture's sizes are round numbers, which lets the expected
 * offsets and counts be worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_backend.h"
#include "engine/core/object.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/template.h"
#include "engine/ui/panel.h"
#include "engine/ui/widget.h"
#include "engine/ui_fixture.h"
#include "framework/scroll/orv_scroll_view.h"
#include "framework/scroll/orv_spring.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using Movement = OrvScrollView::Movement;
using Direction = OrvScrollView::Direction;

// Records what the view hands to a row, so tests can tell which item it shows and how often it was
// refreshed.
class TestCell : public OrvCellBase {
  QB_COMPONENT(TestCell)
 public:
  void UpdateData(const std::shared_ptr<CellData>& data, int refreshType) override {
    // -1 marks a row that was given no data, distinct from item 0.
    item = data ? data->Index() : -1;
    lastRefreshType = refreshType;
  }
  void Refresh() override { ++refreshes; }
  int item = -1;
  int lastRefreshType = -1;
  int refreshes = 0;
};

// The index is the item's identity in these tests: TestCell reports it and the expected positions
// are computed from it.
std::shared_ptr<CellData> Item(int32_t i) {
  auto d = std::make_shared<CellData>();
  d->Index(i);
  return d;
}

// A 400 x 300 clipping panel in the middle of the screen (design x 160..560, y 490..790)
// whose grid hangs from an anchor, so that the first rows fill the panel: at the bottom
// edge for rows that run upward, at the top for rows that run downward, at the left edge
// for the horizontal layout. Rows are 100 units along the scroll axis.
class ScrollTest : public qbtest::UiTest {
 public:
  void SetUp() override {
    UiTest::SetUp();
    // A fixed step makes the fling and spring tests repeatable; Frames(60) is one second.
    backend->SetFramePeriod(1.0 / 60);
    OrvScrollView::SetPopupPanelDepthSource(nullptr);
    Frames(2);
  }
  void TearDown() override {
    // The depth source is static and outlives the view. One test installs a lambda that refers to
    // its own local variable, which must not be called after that test.
    OrvScrollView::SetPopupPanelDepthSource(nullptr);
    UiTest::TearDown();
  }

  // rows is an upper limit. The default of 10 is more than the panel needs, so the row count then
  // follows from the panel size or the item count. Layout settings and data are in place before
  // ReUseCellInitialize, which creates the rows from them.
  void Build(Movement movement, Direction direction, int items, int rows = 10, bool withFoot = false) {
    GameObject* list = GameObject::Create("List", root);
    auto* panel = list->AddComponent<engine::ui::Panel>();
    panel->SetClipping(engine::ui::Clipping::SoftClip);
    panel->SetClipRegion({0, 0, 400, 300});
    // The offset sits on the anchor, so the grid's own local position starts at zero and reads
    // directly as the scroll distance. For upward rows the anchor is at -150, the panel's bottom
    // edge, and item 0, centred at 50, fills -150 to -50.
    GameObject* anchor = GameObject::Create("Anchor", list);
    if (movement == Movement::Horizontal) anchor->SetLocalPosition({-200, 0, 0});
    else if (direction == Direction::Reverse) anchor->SetLocalPosition({0, -150, 0});
    else anchor->SetLocalPosition({0, 100, 0});
    grid = GameObject::Create("Grid", anchor);
    view = list->AddComponent<OrvScrollView>();
    view->mScrollGrid = engine::Handle<GameObject>(grid);
    view->mMovement = movement;
    view->mDirection = direction;

    // Created without a parent, so destroying the list does not remove it; tests that build
    // repeatedly destroy it themselves.
    GameObject* cell = GameObject::Create("Cell");
    cell->AddComponent<engine::ui::Widget>()->SetDimensions(100, 100);
    cell->AddComponent<TestCell>();
    GameObject* foot = nullptr;
    if (withFoot) {
      foot = GameObject::Create("Foot");
      foot->AddComponent<engine::ui::Widget>()->SetDimensions(100, 100);
    }
    for (int i = 0; i < items; ++i) view->AddData(Item(i));
    view->ReUseCellInitialize(cell, rows, nullptr, foot);
    cellTemplate = cell;
    Frames(1);
  }

  // The item each row shows, in row order.
  std::vector<int> Shown() const {
    // Row order is the order of the reused rows, not of the items: after two rows have moved on,
    // the result is 5, 6, 2, 3, 4. The cast relies on Build having put a TestCell on the template.
    std::vector<int> out;
    for (const auto& r : view->mCellList) out.push_back(static_cast<TestCell*>(r.get())->item);
    return out;
  }
  // Every row stands where its item belongs in the layout.
  void ExpectRowsAtTheirItems() const {
    // Compares each row with the place of the item it shows, so it holds at any scroll offset and
    // after any number of moves.
    for (const auto& r : view->mCellList) {
      const auto* c = static_cast<TestCell*>(r.get());
      const Vec3 at = c->gameObject()->localPosition();
      const float i = static_cast<float>(c->item);
      if (view->mMovement == Movement::Horizontal) EXPECT_FLOAT_EQ(at.x, 50 + 100 * i) << "item " << c->item;
      else if (view->mDirection == Direction::Reverse) EXPECT_FLOAT_EQ(at.y, 50 + 100 * i) << "item " << c->item;
      else EXPECT_FLOAT_EQ(at.y, -100 * i) << "item " << c->item;
    }
  }
  int RowObjects() const { return static_cast<int>(grid->childCount()); }
  Vec3 GridAt() const { return grid->localPosition(); }
  // A touch that goes down at `from`, moves by `by` in one step and stays down.
  void DragBy(Vec2 from, Vec2 by) {
    driver->Down(from);
    // The press gets its own frame so that the view sees the touch at its starting point before
    // the movement arrives.
    Frames(1);
    driver->Move({from.x + by.x, from.y + by.y});
    Frames(1);
  }
  void Lift(Vec2 at) {
    driver->Up(at);
    Frames(1);
  }

  OrvScrollView* view = nullptr;
  GameObject* grid = nullptr;
  GameObject* cellTemplate = nullptr;
};

// A 300 panel holds three rows of 100, and two spare ones make 5. The scroll range is the rows'
// full length minus the panel: 20 * 100 - 300 = 1700.
TEST_F(ScrollTest, MakesRowsForThePanelPlusTwoAndTouchesInThePanel) {
  Build(Movement::Vertical, Direction::Reverse, 20);
  EXPECT_EQ(view->cellMaxCount(), 5);
  EXPECT_EQ(RowObjects(), 5);
  EXPECT_EQ(Shown(), std::vector<int>({0, 1, 2, 3, 4}));
  EXPECT_EQ(static_cast<TestCell*>(view->mCellList[0].get())->lastRefreshType, 0);
  ExpectRowsAtTheirItems();
  EXPECT_FLOAT_EQ(view->totalSize().y, 1700);
  EXPECT_FLOAT_EQ(cellTemplate->GetComponent<engine::ui::Widget>()->width(), 400);  // the panel's width
  const engine::ViewRect r = view->colliderRect();
  EXPECT_FLOAT_EQ(r.x, 160);
  EXPECT_FLOAT_EQ(r.y, 490);
  EXPECT_FLOAT_EQ(r.w, 400);
  EXPECT_FLOAT_EQ(r.h, 300);
  EXPECT_TRUE(view->scrollUse());
}

// Rows exist only for what the panel shows: the few rows move to the other end as the
// list scrolls and show the items that come in.
TEST_F(ScrollTest, RowsLeavingOneEndComeInAtTheOtherWithTheNextItems) {
  Build(Movement::Vertical, Direction::Reverse, 20);
  // At -250 items 0 and 1 lie wholly below the panel's bottom edge, item 1 by 50, while item 2
  // still shows. Their two rows therefore take items 5 and 6.
  DragBy({360, 780}, {0, -250});
  EXPECT_FLOAT_EQ(GridAt().y, -250);
  EXPECT_EQ(view->nextCellCount(), 2);
  EXPECT_EQ(Shown(), std::vector<int>({5, 6, 2, 3, 4}));
  ExpectRowsAtTheirItems();

  driver->Move({360, 780});
  Frames(1);
  EXPECT_FLOAT_EQ(GridAt().y, 0);
  EXPECT_EQ(view->nextCellCount(), 0);
  EXPECT_EQ(Shown(), std::vector<int>({0, 1, 2, 3, 4}));
  ExpectRowsAtTheirItems();
  EXPECT_EQ(RowObjects(), 5);
  Lift({360, 780});
}

// The grid follows the finger in interface units whatever the screen's pixel size.
TEST_F(ScrollTest, ADragMovesTheGridAsFarAsTheFingerOnAnyScreen) {
  // Half the design size of 720 x 1280, set before the list is built. Touch positions stay in
  // design units, so a drag of 250 is only 125 screen pixels but must still move the grid by 250.
  backend->SetScreenSize({360, 640});
  Build(Movement::Vertical, Direction::Reverse, 20);
  DragBy({360, 780}, {0, -250});
  EXPECT_NEAR(GridAt().y, -250, 1e-3f);
  EXPECT_EQ(view->nextCellCount(), 2);
  Lift({360, 530});
}

TEST_F(ScrollTest, AtMostThreeRowsMoveInAFrameAndNotPastTheLastItem) {
  Build(Movement::Vertical, Direction::Reverse, 20);
  grid->SetLocalPosition({0, -1000, 0});
  // At -1000 nine items have left the panel; item 9 just touches the edge and stays. Three rows a
  // frame reach 9 in three frames, and the fourth frame shows that the count then holds.
  for (int want : {3, 6, 9, 9}) {
    Frames(1);
    EXPECT_EQ(view->nextCellCount(), want);
  }
  ExpectRowsAtTheirItems();
  grid->SetLocalPosition({0, -1700, 0});
  Frames(5);
  // The limit is 20 items minus 5 rows. By position alone item 15 has left the panel too, but
  // there is no item 20 for its row to take.
  EXPECT_EQ(view->nextCellCount(), 15);  // items 15..19: the last one shows, none beyond
  EXPECT_EQ(Shown(), std::vector<int>({15, 16, 17, 18, 19}));
  ExpectRowsAtTheirItems();
  EXPECT_EQ(RowObjects(), 5);
}

TEST_F(ScrollTest, AVerticalDragStopsAtBothEndsOfTheRange) {
  Build(Movement::Vertical, Direction::Reverse, 5);  // 500 of rows in a 300 panel
  EXPECT_FLOAT_EQ(view->totalSize().y, 200);
  // The drag of 280 is longer than the range of 200, so the grid stops at -200.
  DragBy({360, 780}, {0, -280});
  EXPECT_FLOAT_EQ(GridAt().y, -200);
  // The finger goes from 500 to 785, which would carry the grid to +85; it is held at the start
  // instead.
  driver->Move({360, 785});  // above where the touch began
  Frames(1);
  EXPECT_FLOAT_EQ(GridAt().y, 0);
  EXPECT_TRUE(view->misTouchInScroll);
  // Held outside the panel: nothing moves.
  driver->Move({360, 300});
  Frames(1);
  EXPECT_FLOAT_EQ(GridAt().y, 0);
  Lift({360, 300});
  Frames(60);
  EXPECT_FLOAT_EQ(GridAt().y, 0);
  EXPECT_FALSE(view->misTouchInScroll);
}

// Ten moves of 20 carry the grid to -200. After the release it keeps going in the same direction,
// with each frame's step smaller than the last, until the momentum has all but died away.
TEST_F(ScrollTest, AReleasedDragFlingsOnAndSlowsDown) {
  Build(Movement::Vertical, Direction::Reverse, 40);
  driver->Down({360, 780});
  Frames(1);
  for (int i = 1; i <= 10; ++i) {
    driver->Move({360, 780.0f - 20.0f * i});
    Frames(1);
  }
  EXPECT_FLOAT_EQ(GridAt().y, -200);
  // Positive while the grid moves down: momentum is the previous sample minus the current one.
  EXPECT_FLOAT_EQ(view->momentum().y, 20);  // pointer pixels between the last two samples
  Lift({360, 580});
  const float afterRelease = GridAt().y;
  EXPECT_LT(afterRelease, -200);
  // The huge starting value lets the first step pass the "smaller than before" check.
  float last = afterRelease, lastStep = 1e9f;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    const float step = last - GridAt().y;
    EXPECT_GT(step, 0);
    EXPECT_LT(step, lastStep);
    lastStep = step;
    last = GridAt().y;
  }
  Frames(600);
  EXPECT_LE(view->momentum().Length(), 0.01f);
  EXPECT_FALSE(view->misTouchInScroll);
  EXPECT_GE(GridAt().y, -view->totalSize().y);
  ExpectRowsAtTheirItems();
  EXPECT_EQ(RowObjects(), 5);
}

TEST_F(ScrollTest, AFlingBackPastTheStartStopsThere) {
  Build(Movement::Vertical, Direction::Reverse, 40);
  grid->SetLocalPosition({0, -100, 0});
  Frames(1);
  driver->Down({360, 500});
  Frames(1);
  // Five moves of 15 bring the grid from -100 to -25, so only the momentum can carry it over the
  // start.
  for (int i = 1; i <= 5; ++i) {
    driver->Move({360, 500.0f + 15.0f * i});
    Frames(1);
  }
  Lift({360, 575});
  Frames(60);
  EXPECT_FLOAT_EQ(GridAt().y, 0);
  // Exactly zero, not merely small: reaching the end discards the remaining momentum.
  EXPECT_EQ(view->momentum().Length(), 0);
}

// Unlike the vertical list, this one may be dragged out of range while held and is brought back
// only after the release. The range is 20 * 100 - 400 = 1600, and the panel needs 400 / 100 + 2 =
// 6 rows.
TEST_F(ScrollTest, AHorizontalListSpringsBackIntoRangeAfterTheRelease) {
  Build(Movement::Horizontal, Direction::Direction, 20);
  EXPECT_EQ(view->cellMaxCount(), 6);
  EXPECT_FLOAT_EQ(view->totalSize().x, 1600);
  EXPECT_EQ(cellTemplate->GetComponent<engine::ui::Widget>()->height(), 300);  // the panel's height
  // Held, the drag is not limited.
  DragBy({200, 640}, {120, 0});
  EXPECT_FLOAT_EQ(GridAt().x, 120);
  Frames(5);
  EXPECT_FLOAT_EQ(GridAt().x, 120);
  Lift({320, 640});
  // The release puts the spring on the grid object, not on the view.
  auto* spring = grid->GetComponent<OrvSpring>();
  ASSERT_NE(spring, nullptr);
  EXPECT_FLOAT_EQ(spring->strength, 12);
  float last = GridAt().x;
  Frames(1);
  EXPECT_LT(GridAt().x, last);
  Frames(120);
  // Exact equality, because the spring sets the grid onto its target when it finishes and then
  // disables itself.
  EXPECT_EQ(GridAt().x, 0);
  EXPECT_FALSE(spring->enabled());

  // Past the far end.
  grid->SetLocalPosition({-1700, 0, 0});
  Frames(120);
  EXPECT_EQ(GridAt().x, -1600);
  EXPECT_FALSE(spring->enabled());
  EXPECT_EQ(view->nextCellCount(), 14);  // items 14..19
  ExpectRowsAtTheirItems();
  EXPECT_EQ(RowObjects(), 6);
}

TEST_F(ScrollTest, AHorizontalRowMovesOnlyOnceItIsFiftyPastTheEdge) {
  Build(Movement::Horizontal, Direction::Direction, 20);
  // Item 0 ends at 100, so at -150 it is exactly 50 past the left edge and stays. One unit further
  // it goes, and its row takes item 6.
  grid->SetLocalPosition({-150, 0, 0});
  Frames(1);
  EXPECT_EQ(view->nextCellCount(), 0);
  grid->SetLocalPosition({-151, 0, 0});
  Frames(1);
  EXPECT_EQ(view->nextCellCount(), 1);
  EXPECT_EQ(Shown(), std::vector<int>({6, 1, 2, 3, 4, 5}));
  ExpectRowsAtTheirItems();
}

// Rows that run downward from the top show later items as the list is pushed up.
TEST_F(ScrollTest, RowsRunningDownwardScrollUpward) {
  Build(Movement::Vertical, Direction::Direction, 20);
  ExpectRowsAtTheirItems();
  // The mirror image of the upward layout: pushing the grid up by 250 takes items 0 and 1 over the
  // top edge. Moving the finger back by 255 would end at -5 and is stopped at 0.
  DragBy({360, 500}, {0, 250});
  EXPECT_FLOAT_EQ(GridAt().y, 250);
  EXPECT_EQ(view->nextCellCount(), 2);
  EXPECT_EQ(Shown(), std::vector<int>({5, 6, 2, 3, 4}));
  ExpectRowsAtTheirItems();
  driver->Move({360, 495});
  Frames(1);
  EXPECT_FLOAT_EQ(GridAt().y, 0);  // not past the start
  EXPECT_EQ(view->nextCellCount(), 0);
  Lift({360, 495});
}

// A list scrolls once its rows, plus the foot in a horizontal list, cover the panel. Three rows of
// 100 cover the 300 height; across the 400 width they need the foot's 100 as well. The rows made
// count here, not the items: 20 items with only two rows asked do not scroll.
TEST_F(ScrollTest, WhetherAShortListScrolls) {
  struct Case {
    const char* what;
    Movement movement;
    int items, rows;
    bool foot, scrolls;
    int made;
  } const cases[] = {
      {"vertical, items fill the panel and two more", Movement::Vertical, 8, 10, false, true, 5},
      {"vertical, three rows just cover the panel", Movement::Vertical, 3, 10, false, true, 3},
      {"vertical, two rows leave a gap", Movement::Vertical, 2, 10, false, false, 2},
      {"vertical, fewer rows asked than items", Movement::Vertical, 20, 2, false, false, 2},
      {"horizontal, three rows and the foot cover the panel", Movement::Horizontal, 3, 10, true, true, 3},
      {"horizontal, three rows without a foot do not", Movement::Horizontal, 3, 10, false, false, 3},
  };
  for (const Case& c : cases) {
    Build(c.movement, Direction::Reverse, c.items, c.rows, c.foot);
    EXPECT_EQ(view->scrollUse(), c.scrolls) << c.what;
    EXPECT_EQ(static_cast<int>(view->mCellList.size()), c.made) << c.what;
    if (!c.scrolls) {
      DragBy({360, 780}, {-100, -100});
      EXPECT_EQ(GridAt(), Vec3::zero()) << c.what;
      Lift({260, 680});
    }
    // Each case builds a new list, and the old one would otherwise remain in the same place and
    // receive the next touches too. The template needs its own call because it has no parent.
    GameObject::Destroy(view->gameObject());
    GameObject::Destroy(cellTemplate);
    Frames(1);
  }
}

TEST_F(ScrollTest, AddingAnItemToAShortHorizontalListAddsARowBeforeTheFoot) {
  Build(Movement::Horizontal, Direction::Direction, 2, 10, true);
  ASSERT_FALSE(view->scrollUse());
  ASSERT_NE(view->footCellObject(), nullptr);
  // The foot takes the place after the last row: 50 + 100 * 2 = 250. The new item gets that place
  // and moves the foot on to 350.
  EXPECT_FLOAT_EQ(view->footCellObject()->localPosition().x, 250);
  view->AddCell(cellTemplate, Item(2));
  EXPECT_EQ(Shown(), std::vector<int>({0, 1, 2}));
  ExpectRowsAtTheirItems();
  EXPECT_FLOAT_EQ(view->footCellObject()->localPosition().x, 350);
  EXPECT_TRUE(view->scrollUse());
  EXPECT_EQ(view->cellMaxCount(), 3);
  // The rows that already existed are told to refresh when one is added.
  EXPECT_EQ(static_cast<TestCell*>(view->mCellList[0].get())->refreshes, 1);
  EXPECT_FLOAT_EQ(view->totalSize().x, 0);  // 100 foot + 300 rows - 400 panel
}

TEST_F(ScrollTest, TouchesWaitWhileAnotherPopupCoversTheHost) {
  Build(Movement::Vertical, Direction::Reverse, 20);
  GameObject* popup = GameObject::Create("Popup", root);
  auto* popupPanel = popup->AddComponent<engine::ui::Panel>();
  popupPanel->SetStartingRenderQueue(3501);
  view->basePopupPanel = engine::Handle<engine::ui::Panel>(popupPanel);
  // The source's value is compared with the host panel's queue of 3501: 100 above it means
  // covered, while 3551, only 50 above, means the host is on top. The lambda reads this variable
  // by reference, so the later assignment takes effect at once.
  int nextQueue = 3601;  // a second popup is open above the host
  OrvScrollView::SetPopupPanelDepthSource([&nextQueue] { return nextQueue; });
  DragBy({360, 780}, {0, -250});
  EXPECT_FLOAT_EQ(GridAt().y, 0);
  // Moved directly to the offset that gave two row moves in the earlier tests, to show that the
  // row handling pauses as well as the touches.
  grid->SetLocalPosition({0, -250, 0});
  Frames(1);
  EXPECT_EQ(view->nextCellCount(), 0);  // nor do rows move
  Lift({360, 530});

  nextQueue = 3551;  // the host is on top again
  grid->SetLocalPosition({0, 0, 0});
  DragBy({360, 780}, {0, -250});
  EXPECT_FLOAT_EQ(GridAt().y, -250);
  EXPECT_EQ(view->nextCellCount(), 2);
  Lift({360, 530});
}

// Loads the view's settings from JSON text instead of setting them in code. GapX and GapY shift
// the touch area from its usual corner (160, 490) to (170, 485).
TEST_F(ScrollTest, ATemplateSetsTheViewsLayoutAndGrid) {
  std::vector<std::string> errors;
  const auto t = engine::templates::Template::Parse("List.json", R"({
    "name": "List",
    "components": [
      { "type": "Panel", "clipping": "SoftClip", "clipRegion": [0, 0, 400, 300], "startingRenderQueue": 3501 },
      { "type": "OrvScrollView", "mScrollGrid": "Grid", "mMovement": "Vertical", "mDirection": "Reverse",
        "mMovementPower": 6, "GapX": 10, "GapY": -5, "basePopupPanel": "" } ],
    "children": [ { "name": "Grid", "position": [0, 40, 0] } ] })",
                                                    &errors);
  ASSERT_TRUE(t) << (errors.empty() ? "" : errors.front());
  GameObject* list = engine::templates::Instantiate(*t, root);
  Frames(1);
  auto* v = list->GetComponent<OrvScrollView>();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->mScrollGrid.get(), list->FindChild("Grid"));
  // The template places the grid at y 40, so the zero shows that the view resets it.
  EXPECT_EQ(v->mScrollGrid->localPosition(), Vec3::zero());  // the grid starts at its origin
  EXPECT_EQ(v->mMovement, Movement::Vertical);
  EXPECT_EQ(v->mDirection, Direction::Reverse);
  EXPECT_FLOAT_EQ(v->mMovementPower, 6);
  EXPECT_EQ(v->basePopupPanel.get(), list->GetComponent<engine::ui::Panel>());
  EXPECT_FLOAT_EQ(v->colliderRect().x, 170);
  EXPECT_FLOAT_EQ(v->colliderRect().y, 485);
}

TEST_F(ScrollTest, ASpringSnapsOntoItsTargetSwitchesOffAndReportsOnce) {
  GameObject* g = GameObject::Create("Moved", root);
  OrvSpring* sp = OrvSpring::Begin(g, {100, 50, 0}, 10);
  int finished = 0;
  sp->onFinished = [&finished, sp] {
    // current() names the spring only while its callback runs; after the frames it is null again.
    EXPECT_EQ(OrvSpring::current(), sp);
    ++finished;
  };
  Frames(1);
  EXPECT_GT(g->localPosition().x, 0);
  EXPECT_LT(g->localPosition().x, 100);
  Frames(200);
  EXPECT_EQ(g->localPosition(), Vec3(100, 50, 0));
  EXPECT_FALSE(sp->enabled());
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(OrvSpring::current(), nullptr);
  // Begin reuses the component already on the object. A caller that wants to be told of the end
  // has to set the callback again after each Begin.
  EXPECT_EQ(OrvSpring::Begin(g, {0, 0, 0}, 12), sp);  // the same spring, its callback cleared
  EXPECT_FALSE(sp->onFinished);
}

}  // namespace
