#pragma once
// StoreTabScript: the store tab (on the content of the tab's panel): a reusable grid of offers, built the
// first time the tab's object is active: the gold treasure, the equipment material and rune
// gambles, the ticket pack, then one row per buff-table row. The records never change; the
// rows redraw as the grid binds them (scrolling, the tab button's rebind).
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/reuse_grid.h"
#include "engine/ui/scroll_view.h"

namespace menus {
inline constexpr const char* kStoreRowTemplate = "Prefab/Cell/StoreCellObject";
}  // namespace menus

class StoreTabScript : public engine::Component {
  QB_COMPONENT(StoreTabScript)
 public:
  void Start() override;
  // Shown again (the tab button, the go-to-store prompt): from the first row, redrawn, at
  // the first frame the list is shown (a hidden list measures no rows).
  void OnEnable() override { m_bShowFromTop = Initflag; }
  void Update() override;
  // Rebinds every visible cell.
  void Refresh();

  engine::Handle<engine::ui::ScrollView> ScrollPanel;
  engine::Handle<engine::ui::ReuseGrid> ScrollGrid;
  int32_t width = 0;
  bool Initflag = false;

 private:
  bool m_bShowFromTop = false;
};
