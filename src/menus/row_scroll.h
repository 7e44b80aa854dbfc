#pragma once
// Scrolls a tab's row list, as a drag would, so that the row stands in the middle of the
// view: for the drivers that press a row's buttons by path (the in-game tests, the
// play-through), which must see the row before they tap it.
#include "engine/core/object.h"

namespace menus {

void ScrollRowIntoView(engine::GameObject* row);

}  // namespace menus
