#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/reuse_grid.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "ui_fixture.h"

namespace {

using engine::GameObject;
using namespace engine::ui;

struct DemoRecord : GridRecord {
  explicit DemoRecord(std::string n) : name(std::move(n)) {}
  std::string name;
};

class DemoCell : public GridCell {
  QB_COMPONENT(DemoCell)
 public:
  void UpdateData(const std::shared_ptr<GridRecord>& record) override {
    ++binds;
    if (auto* r = dynamic_cast<DemoRecord*>(record.get()); r && m_Label) m_Label->SetText(r->name);
  }
  engine::Handle<Label> m_Label;
  int binds = 0;
};

QB_REGISTER_COMPONENT(DemoCell) { r.Field("m_Label", &DemoCell::m_Label); }

class UiScrollTest : public qbtest::UiTest {
 public:
  void SetUp() override {
    UiTest::SetUp();
    backend->SetFramePeriod(1.0 / 60);
    list = GameObject::Create("List", root);
    auto* panel = list->AddComponent<Panel>();
    panel->SetClipping(Clipping::SoftClip);
    panel->SetClipRegion({0, 0, 400, 300});  // y -150..150
    scroll = list->AddComponent<ScrollView>();
  }
  // Ten rows of 100 from the clip top down; the list is 1000 high in a 300 view.
  void AddRows() {
    for (int i = 0; i < 10; ++i) {
      GameObject* row = GameObject::Create("Row" + std::to_string(i), list);
      row->SetLocalPosition({0, 100.0f - 100.0f * i, 0});
      row->AddComponent<Sprite>()->SetDimensions(400, 100);
      row->AddComponent<Button>()->onClick.Add([this, i] { clicked.push_back(i); });
    }
    Frames(1);
  }
  GameObject* list = nullptr;
  ScrollView* scroll = nullptr;
  std::vector<int> clicked;
};

// Design y of a point at root y.
engine::Vec2 At(float rootY) { return {360, 640 + rootY}; }

TEST_F(UiScrollTest, DragFlingSpringAndReset) {
  AddRows();
  EXPECT_FLOAT_EQ(scroll->scrollOffset(), 0);

  // A drag moves the content with the finger and costs the row its click.
  driver->Down(At(0));
  Frames(1);
  driver->Move(At(100));
  Frames(1);
  driver->Move(At(200));
  Frames(1);
  EXPECT_FLOAT_EQ(scroll->scrollOffset(), 200);
  driver->Up(At(200));
  Frames(1);
  EXPECT_TRUE(clicked.empty());
  Frames(120);
  const float afterFling = scroll->scrollOffset();
  EXPECT_GT(afterFling, 200);  // flung on
  EXPECT_LE(afterFling, 700);  // never past the end
  EXPECT_FLOAT_EQ(scroll->velocity(), 0);

  // Pulled down past the top: half pace beyond the end, then the spring brings it back.
  scroll->ResetPosition();
  EXPECT_NEAR(scroll->scrollOffset(), 0, 1e-3);
  driver->Down(At(0));
  Frames(1);
  driver->Move(At(-100));
  Frames(1);
  driver->Move(At(-200));
  Frames(1);
  EXPECT_NEAR(scroll->scrollOffset(), -150, 1e-3);
  driver->Up(At(-200));
  Frames(90);
  EXPECT_NEAR(scroll->scrollOffset(), 0, 0.01);

  // A tap without a drag still clicks the row under it.
  std::string why;
  EXPECT_TRUE(driver->Click("UIRoot/List/Row1", &why)) << why;
  EXPECT_EQ(clicked, (std::vector<int>{1}));
  // A row scrolled out of the clip region cannot be touched.
  EXPECT_FALSE(driver->Click("UIRoot/List/Row5", &why));
}

TEST_F(UiScrollTest, ARowDestroyedDuringTheDragStillEndsIt) {
  AddRows();
  driver->Down(At(0));  // on Row1
  Frames(1);
  driver->Move(At(-100));
  Frames(1);
  GameObject::Destroy(driver->Find("UIRoot/List/Row1"));
  Frames(1);
  driver->Up(At(-100));
  Frames(90);
  EXPECT_FALSE(scroll->isDragging());
  EXPECT_NEAR(scroll->scrollOffset(), 0, 0.01);  // sprung back to the top
}

class UiGridTest : public UiScrollTest {
 public:
  void SetUp() override {
    UiScrollTest::SetUp();
    savedRoot = engine::Resources::Root();
    engine::Resources::SetRoot(std::string(QB_TEST_SOURCE_DIR) + "/engine/fixtures");
    GameObject* g = GameObject::Create("Grid", list);
    g->SetLocalPosition({0, 100, 0});  // row 0 at the clip top
    grid = g->AddComponent<ReuseGrid>();
    grid->SetCellTemplate("Prefab/Demo/StoryCellObject");
    grid->SetCellSize(400, 100);
  }
  void TearDown() override {
    engine::Resources::SetRoot(savedRoot);
    UiScrollTest::TearDown();
  }
  std::vector<std::string> Shown() {
    std::vector<std::string> out;
    for (GameObject* c : grid->cells()) out.push_back(c->FindChild("Label")->GetComponent<Label>()->text());
    return out;
  }
  size_t CellObjects() { return grid->gameObject()->childCount(); }
  ReuseGrid* grid = nullptr;
  std::string savedRoot;
};

TEST_F(UiGridTest, OnlyVisibleRowsHaveCellsAndCellsAreReused) {
  for (int i = 0; i < 20; ++i) grid->AddItem(std::make_shared<DemoRecord>("r" + std::to_string(i)));
  Frames(1);
  EXPECT_EQ(grid->Count(), 20);
  EXPECT_EQ(grid->GetItem(5)->Index(), 5);
  EXPECT_EQ(grid->GetItem(20), nullptr);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"r0", "r1", "r2"}));
  EXPECT_EQ(grid->cells()[0]->name(), "StoryCellObject(Clone): 0");
  EXPECT_EQ(CellObjects(), 3u);
  EXPECT_FLOAT_EQ(scroll->scrollOffset(), 0);  // the grid's full extent counts as content

  scroll->SetScrollOffset(250);
  Frames(1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"r2", "r3", "r4", "r5"}));
  EXPECT_EQ(CellObjects(), 4u);

  // A record at the top: every row shows the record before it.
  grid->InsertItem(std::make_shared<DemoRecord>("new"));
  Frames(1);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"r1", "r2", "r3", "r4"}));
  EXPECT_EQ(grid->GetItem(0)->Index(), 0);
  EXPECT_EQ(grid->GetItem(1)->Index(), 1);
  EXPECT_EQ(grid->Count(), 21);

  // Rebinding calls UpdateData on every visible cell.
  std::vector<int> before;
  for (GameObject* c : grid->cells()) before.push_back(c->GetComponent<DemoCell>()->binds);
  grid->RefreshAll();
  for (size_t i = 0; i < grid->cells().size(); ++i)
    EXPECT_EQ(grid->cells()[i]->GetComponent<DemoCell>()->binds, before[i] + 1);

  // Smaller cells: more rows show, each cell takes the new size.
  grid->SetCellSize(400, 50);
  grid->Resize();
  scroll->ResetPosition();
  Frames(1);
  EXPECT_EQ(Shown().size(), 6u);
  EXPECT_EQ(grid->cells()[0]->GetComponent<Sprite>()->height(), 50);
}

}  // namespace
