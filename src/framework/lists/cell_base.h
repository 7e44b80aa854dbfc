#pragma once
// Bases of the menu rows that the row-list registry refreshes. The meaning of a refresh
// type belongs to each row class (1: a full redraw, an unlock check or the material
// counts; 0: the affordability check or a summary redraw).
#include <cstdint>

#include "engine/core/component.h"

class CellBase : public engine::Component {
 public:
  virtual void UpdateData(int32_t refreshType) { (void)refreshType; }
};

// An achievement row: the registry only marks it, and the row redraws itself after the
// next frame whichever tab is shown.
class AchievementCellBase : public CellBase {
 public:
  bool m_bRefreshFlag = false;
};

// A fairy row of the fairy change popup (refreshed whatever tab is shown).
class IFairyCell {
 public:
  virtual ~IFairyCell() = default;
  virtual void CellUpdate() = 0;
};
