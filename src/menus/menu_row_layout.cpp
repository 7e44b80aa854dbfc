/*
 * Sizes rows to the screen and stacks them downwards. AttachRow puts each row at the same origin,
 * so StackRows has to follow once the rows are attached, or they lie on top of each other.
 */
#include "menus/menu_row_layout.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"
#include "framework/util/util.h"

namespace menus {

namespace {

// A row without a widget counts as height 0, so only the gap and its neighbour's share separate
// them.
float HeightOf(engine::GameObject* row) {
  const auto* w = row->GetComponent<engine::ui::Widget>();
  return w ? static_cast<float>(w->height()) : 0.f;
}

}  // namespace

// The fraction is cut off, not rounded: 720 x 1 x 0.98 = 705.6 gives 705.
int32_t RowWidth(float fixedRatio, float factor) {
  const float width = Util::resolutionWidth * fixedRatio * factor;
  return static_cast<int32_t>(width);
}

void AttachRow(engine::GameObject* row, engine::GameObject* scrollPanel, float factor) {
  if (!row || !scrollPanel) return;
  row->SetParent(scrollPanel);
  row->SetLocalScale({1, 1, 1});
  row->SetLocalPosition({0, 0, 0});
  if (auto* w = row->GetComponent<engine::ui::Widget>()) w->SetWidth(RowWidth(Util::instance()->FixedRatio, factor));
}

void StackRows(const RowList& rows, float gap, float nextShare) {
  engine::GameObject* previous = nullptr;
  for (const auto& handle : rows) {
    engine::GameObject* row = handle.get();
    if (!row) continue;
    if (previous) {
      // Positions are measured between row centres. With the first row at 0, heights 100 and 60, a
      // gap of 8 and the default share, the next row goes to 0 - 50 - 30 - 8 = -88.
      const float y = previous->localPosition().y - HeightOf(previous) * 0.5f - HeightOf(row) * nextShare - gap;
      row->SetLocalPosition({0, y, 0});
    }
    // Only live rows become `previous`, so a vanished row leaves no hole.
    previous = row;
  }
}

void ResetScroll(engine::GameObject* scrollPanel) {
  if (!scrollPanel) return;
  if (auto* view = scrollPanel->GetComponent<engine::ui::ScrollView>()) view->ResetPosition();
}

void LayOutRows(engine::GameObject* scrollPanel, const RowList& rows, float gap) {
  StackRows(rows, gap);
  ResetScroll(scrollPanel);
}

}  // namespace menus
