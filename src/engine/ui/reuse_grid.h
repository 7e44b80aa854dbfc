#pragma once
// Reusable scrolling grid: one column of records under a scroll view, with cell objects
// made only for the rows that show. As the list scrolls, cells that leave the view are
// moved to the rows that come in and bound to their records (the cell's UpdateData).
// Row i sits at (0, -i x cellHeight) below the grid's origin. Cells are named
// "<template name>(Clone): <n>", n counting the cells made.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/draw_list.h"

namespace engine::ui {

// A record of the grid; the grid keeps Index equal to the record's position.
class GridRecord {
 public:
  virtual ~GridRecord() = default;
  int32_t Index() const { return m_Index; }
  void SetIndex(int32_t i) { m_Index = i; }

 private:
  int32_t m_Index = 0;
};

// Base of a cell's component: the grid calls UpdateData whenever it binds a record.
class GridCell : public Component {
 public:
  virtual void UpdateData(const std::shared_ptr<GridRecord>& record) { (void)record; }
  // The row this cell shows (-1 while unused).
  int row() const { return m_row; }

 private:
  friend class ReuseGrid;
  int m_row = -1;
};

class ReuseGrid final : public Component {
  QB_COMPONENT(ReuseGrid)
 public:
  void LateUpdate() override;

  // Cells are made from a template by resource path, or as clones of an object.
  void SetCellTemplate(std::string path) {
    m_templatePath = std::move(path);
    m_makeFailed = false;
  }
  const std::string& cellTemplate() const { return m_templatePath; }
  void SetCellPrototype(GameObject* original) {
    m_prototype = Handle<GameObject>(original);
    m_makeFailed = false;
  }

  void AddItem(std::shared_ptr<GridRecord> record);     // at the end
  void InsertItem(std::shared_ptr<GridRecord> record);  // at the top
  void Clear();
  int Count() const { return static_cast<int>(m_records.size()); }
  std::shared_ptr<GridRecord> GetItem(int position) const;

  int cellWidth() const { return m_cellWidth; }
  int cellHeight() const { return m_cellHeight; }
  void SetCellSize(int width, int height);
  void SetCellWidth(int width) { SetCellSize(width, m_cellHeight); }
  void SetCellHeight(int height) { SetCellSize(m_cellWidth, height); }
  // Gives every cell the cell size and lays the visible rows out again.
  void Resize();
  // Binds every visible cell again (UpdateData on each).
  void RefreshAll();
  // Lays out the rows that show now (also done after every frame).
  void Reposition();

  // The visible cells, top row first.
  std::vector<GameObject*> cells() const;
  // The rows' full extent in the grid's space (for the scroll view's bounds).
  ViewRect LocalExtent() const;

  void RemapReferences(const CloneMap& map) override;

 private:
  struct Cell {
    Handle<GameObject> obj;
    Handle<GridCell> cell;
    int row = -1;
  };
  GameObject* MakeCell();
  void VisibleRows(int* first, int* last) const;
  void Bind(Cell& c, int row);

  std::string m_templatePath;
  Handle<GameObject> m_prototype;
  std::vector<std::shared_ptr<GridRecord>> m_records;
  std::vector<Cell> m_cells;
  int m_cellWidth = 100;
  int m_cellHeight = 100;
  int m_made = 0;
  bool m_makeFailed = false;  // no cell could be made: not retried every frame
};

}  // namespace engine::ui
