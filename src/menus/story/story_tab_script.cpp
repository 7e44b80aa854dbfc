/*
 * Keeps the story list in step with the furthest wave. Attach builds the tab and its empty grid;
 * each AddList call works out how many chapters are open and adds records only for those the grid
 * lacks. The number of records is also the position from which the next search starts, so
 * m_vStoryData must stay in chapter order without gaps.
 */
#include "menus/story/story_tab_script.h"

#include <cmath>

#include "data/common_header.h"
#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "framework/util/util.h"
#include "menus/menu_row_layout.h"
#include "menus/story/story_cell_object.h"

namespace {

constexpr float kCellHeightFactor = 1.2f / 5.f * 1.105f;

}  // namespace

StoryTabScript* StoryTabScript::Attach(engine::GameObject* root, engine::GameObject* scrollPanel) {
  if (!root || !scrollPanel) return nullptr;
  auto* tab = root->AddComponent<StoryTabScript>();
  tab->ScrollPanel = engine::MakeHandle(scrollPanel);
  engine::GameObject* gridObject = engine::GameObject::Create("ScrollGrid", scrollPanel);
  auto* grid = gridObject->AddComponent<engine::ui::ReuseGrid>();
  grid->SetCellTemplate(menus::kStoryRowTemplate);
  tab->ScrollGrid = engine::MakeHandle(grid);
  return tab;
}

void StoryTabScript::AddList() {
  const DataManager* dm = DataManager::instance();
  engine::ui::ReuseGrid* grid = ScrollGrid.get();
  if (!dm || !grid) return;
  // Computed at each call because width is still 0 until the first-time block below has run.
  const auto cellHeight = [this] { return static_cast<int>(static_cast<float>(width) * kCellHeightFactor); };
  if (!Initflag) {
    width = menus::RowWidth(Util::instance()->FixedRatio, 1.f);
    Initflag = true;
    // Row 0's centre half a cell under the top of the clip window, taken before anything
    // has scrolled the panel.
    if (const engine::GameObject* panel = ScrollPanel.get())
      grid->gameObject()->SetLocalPosition(
          {0, std::fabs(panel->localPosition().y) - static_cast<float>(cellHeight()) * 0.5f, 0});
  }
  // With a gap of 10, waves 1 to 10 open one chapter and wave 11 opens the second.
  const int32_t opened = (dm->m_nLastPlayWave - 1) / CommonHeader::StoryGap + 1;
  if (grid->Count() >= opened) return;

  for (size_t k = static_cast<size_t>(grid->Count()); k < dm->m_vStoryData.size(); ++k) {
    const auto& chapter = dm->m_vStoryData[k];
    // The same rule for a single chapter: with a gap of 10, index 1 is skipped at wave 10 and
    // added at wave 11.
    if (!chapter || int64_t{chapter->nIndex} * CommonHeader::StoryGap >= dm->m_nLastPlayWave) continue;
    auto record = std::make_shared<StoryCellData>();
    record->m_nStoryIndex = chapter->nIndex;
    // The pointer is shared, not the chapter copied, so the cell sees kills and completion as they
    // happen.
    record->m_StoryInfo = chapter;
    grid->InsertItem(std::move(record));
  }
  grid->SetCellSize(static_cast<int>(static_cast<float>(width) * menus::kRowWidthFactor), cellHeight());
  grid->Resize();
  // Every mark is rewritten because the row that was on top before must lose its own. This comes
  // before RefreshAll, since a cell reads the mark only while it is being bound.
  for (int i = 0; i < grid->Count(); ++i)
    if (auto record = std::dynamic_pointer_cast<StoryCellData>(grid->GetItem(i))) record->LastCellFlag = i == 0;
  grid->RefreshAll();
}

QB_REGISTER_COMPONENT(StoryTabScript) {
  r.Field("ScrollPanel", &StoryTabScript::ScrollPanel);
  r.Field("ScrollGrid", &StoryTabScript::ScrollGrid);
}
