#pragma once
// The refresh protocol of the menu rows: the row-list registry passes 1 for a full redraw
// from the game state and 0 for a re-check of affordability; any other value does nothing.
// A row overrides the one or two it answers; the others stay empty.
#include <cstdint>

#include "framework/lists/cell_base.h"

namespace menus {

inline constexpr int32_t kFullRedraw = 1;
inline constexpr int32_t kAffordabilityCheck = 0;

class MenuCell : public CellBase {
 public:
  void UpdateData(int32_t refreshType) final {
    if (refreshType == kFullRedraw) FullRedraw();
    else if (refreshType == kAffordabilityCheck) AffordabilityCheck();
  }

 protected:
  virtual void FullRedraw() {}
  virtual void AffordabilityCheck() {}
};

}  // namespace menus
