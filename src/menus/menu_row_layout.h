#pragma once
// How every menu list lays out its rows under its scroll panel: a row is attached at the
// panel's origin at scale 1 and made as wide as the design space times the screen factor
// times the list's own factor; then each row after the first is stacked under the one
// before with the list's gap, and the list's scroll view goes back to its start.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace menus {

using RowList = std::vector<engine::Handle<engine::GameObject>>;

// Most lists take 0.98 of the width; a list names its own factor where it differs.
inline constexpr float kRowWidthFactor = 0.98f;

// trunc(720 x fixedRatio x factor), computed in single precision.
int32_t RowWidth(float fixedRatio, float factor = kRowWidthFactor);

// Parents the row to the scroll panel at local scale 1 and local (0, 0, 0) and sets its
// widget's width to RowWidth of the screen's FixedRatio. A missing row or panel is ignored.
void AttachRow(engine::GameObject* row, engine::GameObject* scrollPanel, float factor = kRowWidthFactor);

// Row 0 keeps its place; row i (from 1) goes to x 0, z 0 and
// y(i) = y(i-1) - h(i-1) x 0.5 - h(i) x 0.5 - gap (widget heights, single precision).
// Rows that are gone are skipped, as if they were not in the list. A list may take another
// share of each next row's height (nextShare) in place of 0.5.
void StackRows(const RowList& rows, float gap, float nextShare = 0.5f);

// Puts the scroll view of the panel (on the panel's object) back at its start.
void ResetScroll(engine::GameObject* scrollPanel);

// StackRows, then ResetScroll: the list's CellRePosition.
void LayOutRows(engine::GameObject* scrollPanel, const RowList& rows, float gap);

}  // namespace menus
