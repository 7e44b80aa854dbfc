/*
 * Builds the store's list of offers once and afterwards only rewinds and redraws it. Start hands
 * the scroll view and grid to the battle controller, adds the records, sizes and places the grid,
 * and sets Initflag last. From then on each enabling arms a flag that the next Update consumes.
 */
#include "menus/store/store_tab_script.h"

#include <memory>

#include "battle/game_main.h"
#include "data/data_manager.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/panel.h"
#include "framework/util/util.h"
#include "menus/store/store_cell_object.h"

using namespace DefineEnum;

namespace {

constexpr float kCellWidthFactor = 0.98f;

// Only the price is set; the kinds that use a filler read no other field of it when drawn or
// bought.
DefineStruct::StoreBuffInfo Filler(int32_t price) {
  DefineStruct::StoreBuffInfo info;
  info.nPrice = price;
  return info;
}

}  // namespace

void StoreTabScript::Start() {
  // The tab button and the go-to-store prompt reach the grid through the battle controller.
  if (battle::GameMain* gm = battle::GameMain::Current()) {
    gm->refs.hud.StoreScrollView = ScrollPanel;
    gm->refs.hud.StoreScrollGrid = ScrollGrid;
  }
  engine::ui::ReuseGrid* grid = ScrollGrid.get();
  const DataManager* dm = DataManager::instance();
  // Leaving here keeps Initflag false, so OnEnable arms no rewind for a list that was not built.
  if (Initflag || !grid || !dm) return;
  width = static_cast<int32_t>(Util::resolutionWidth * Util::instance()->FixedRatio);
  grid->AddItem(std::make_shared<StoreCellData>(StoreType::Gold, Filler(menus::kGoldTreasurePrice)));
  grid->AddItem(std::make_shared<StoreCellData>(StoreType::Equipment, Filler(menus::kEquipmentMaterialPrice)));
  grid->AddItem(std::make_shared<StoreCellData>(StoreType::Rune, Filler(menus::kFillerPrice)));
  grid->AddItem(std::make_shared<StoreCellData>(StoreType::Ticket, Filler(menus::kFillerPrice)));
  // Each record holds its own copy of the table row, so a later change to the table does not reach
  // the list.
  for (const DefineStruct::StoreBuffInfo& row : dm->vStoreBuffInfo)
    grid->AddItem(std::make_shared<StoreCellData>(StoreType::Buff, row));
  const float w = static_cast<float>(width);
  // The height is 0.228 of the width before truncation: a width of 1000 gives cells of about 980
  // by 228. The size must be set before cellHeight is read below.
  grid->SetCellSize(static_cast<int>(w * kCellWidthFactor), static_cast<int>(w * 1.2f / 5.f * 0.95f));
  grid->Resize();
  // Row 0's top at the top of the clipped view.
  if (const engine::ui::Panel* panel = ScrollPanel ? ScrollPanel->gameObject()->GetComponent<engine::ui::Panel>() : nullptr) {
    const engine::ui::ClipRegion clip = panel->clipRegion();
    // The clip's y is its centre, so half the height is added to reach the top edge. With y -100,
    // height 600 and a cell height of 228, the top is 200 and the grid goes to 86.
    const float top = clip.y + clip.h * 0.5f;
    grid->gameObject()->SetLocalPosition({0, top - static_cast<float>(grid->cellHeight()) * 0.5f, 0});
  }
  grid->RefreshAll();
  Initflag = true;
}

void StoreTabScript::Update() {
  // The flag is cleared as it is used, so one enabling causes one rewind and later scrolling is
  // left alone.
  if (!m_bShowFromTop) return;
  m_bShowFromTop = false;
  if (engine::ui::ScrollView* view = ScrollPanel.get()) view->ResetPosition();
  Refresh();
}

void StoreTabScript::Refresh() {
  if (engine::ui::ReuseGrid* grid = ScrollGrid.get()) grid->RefreshAll();
}

QB_REGISTER_COMPONENT(StoreTabScript) {
  r.Field("ScrollPanel", &StoreTabScript::ScrollPanel);
  r.Field("ScrollGrid", &StoreTabScript::ScrollGrid);
}
