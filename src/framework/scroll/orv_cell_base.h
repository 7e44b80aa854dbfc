#pragma once
// The rows of the recycling scroll view and the data items they show.
#include <cstdint>
#include <memory>

#include "engine/core/component.h"

// One data item of a recycling list.
class CellData {
 public:
  virtual ~CellData() = default;
  int32_t Index() const { return m_Index; }
  void Index(int32_t index) { m_Index = index; }

 private:
  int32_t m_Index = 0;
};

// Base of a row component of the recycling scroll view. The view binds a row to an item
// with UpdateData (refresh type 0) whenever the row comes to show it.
class OrvCellBase : public engine::Component {
 public:
  virtual void UpdateData(const std::shared_ptr<CellData>& data, int refreshType) {
    (void)data;
    (void)refreshType;
  }
  virtual void Refresh() {}

  int32_t m_index = 0;  // the row's place among the rows, in creation order
};
