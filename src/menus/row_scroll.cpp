/*
 * Computes and sets the scroll offset that brings one row to the middle of its tab; a row without
 * a ScrollView parent is left alone.
 */
#include "menus/row_scroll.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "menus/menu_tabs.h"

namespace menus {

void ScrollRowIntoView(engine::GameObject* row) {
  engine::GameObject* panel = row ? row->parent() : nullptr;
  auto* view = panel ? panel->GetComponent<engine::ui::ScrollView>() : nullptr;
  if (!view || panel->childCount() == 0) return;
  const auto height = [](engine::GameObject* g) {
    const auto* w = g->GetComponent<engine::ui::Widget>();
    return w ? static_cast<float>(w->height()) : 0.f;
  };
  engine::GameObject* first = panel->GetChild(0);
  // Positions are row centres, so a first row at 0 with a height of 100 has its top at 50.
  const float top = first->localPosition().y + height(first) * 0.5f;
  view->SetScrollOffset(top - row->localPosition().y - kTabContentHeight * 0.5f);
}

}  // namespace menus
