#include "engine/ui/reuse_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/templates/instantiate.h"
#include "engine/templates/remap.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_space.h"
#include "engine/ui/widget.h"

namespace engine::ui {

void ReuseGrid::LateUpdate() { Reposition(); }

void ReuseGrid::AddItem(std::shared_ptr<GridRecord> record) {
  if (!record) return;
  record->SetIndex(static_cast<int32_t>(m_records.size()));
  m_records.push_back(std::move(record));
}

void ReuseGrid::InsertItem(std::shared_ptr<GridRecord> record) {
  if (!record) return;
  m_records.insert(m_records.begin(), std::move(record));
  for (size_t i = 0; i < m_records.size(); ++i) m_records[i]->SetIndex(static_cast<int32_t>(i));
  // Every row now holds another record.
  for (Cell& c : m_cells) c.row = -1;
}

void ReuseGrid::Clear() {
  m_records.clear();
  for (Cell& c : m_cells) c.row = -1;
  Reposition();
}

std::shared_ptr<GridRecord> ReuseGrid::GetItem(int position) const {
  if (position < 0 || position >= Count()) return nullptr;
  return m_records[static_cast<size_t>(position)];
}

void ReuseGrid::SetCellSize(int width, int height) {
  m_cellWidth = std::max(1, width);
  m_cellHeight = std::max(1, height);
}

void ReuseGrid::Resize() {
  for (Cell& c : m_cells)
    if (GameObject* g = c.obj.get())
      if (Widget* w = g->GetComponent<Widget>()) w->SetDimensions(m_cellWidth, m_cellHeight);
  for (Cell& c : m_cells)
    if (GameObject* g = c.obj.get(); g && c.row >= 0)
      g->SetLocalPosition({0, -static_cast<float>(c.row) * static_cast<float>(m_cellHeight), 0});
  Reposition();
}

void ReuseGrid::RefreshAll() {
  Reposition();
  for (Cell& c : m_cells)
    if (c.row >= 0)
      if (GridCell* gc = c.cell.get()) gc->UpdateData(m_records[static_cast<size_t>(c.row)]);
}

ViewRect ReuseGrid::LocalExtent() const {
  const float w = static_cast<float>(m_cellWidth), h = static_cast<float>(m_cellHeight);
  const float n = static_cast<float>(m_records.size());
  return {-w / 2, h / 2 - n * h, w, n * h};
}

void ReuseGrid::VisibleRows(int* first, int* last) const {
  *first = 0;
  *last = Count() - 1;
  const Panel* panel = gameObject()->GetComponentInParent<Panel>();
  ViewRect clip;
  GameObject* root = FindRootObject(gameObject());
  Affine2 inv;
  if (!panel || !root || !panel->RootClipRect(&clip) || !ToRootAffine(gameObject(), root).Inverse(&inv)) return;
  Vec2 c[4];
  TransformRect(inv, clip.x, clip.y, clip.x + clip.w, clip.y + clip.h, c);
  const ViewRect view = BoundsOf(c);
  const float h = static_cast<float>(m_cellHeight), top = view.y + view.h, bottom = view.y;
  *first = std::max(*first, static_cast<int>(std::floor((-h / 2 - top) / h)) + 1);
  *last = std::min(*last, static_cast<int>(std::ceil((h / 2 - bottom) / h)) - 1);
}

GameObject* ReuseGrid::MakeCell() {
  if (m_makeFailed) return nullptr;
  GameObject* g = nullptr;
  if (GameObject* proto = m_prototype.get()) g = GameObject::Instantiate(proto, gameObject());
  else if (!m_templatePath.empty()) g = templates::Instantiate(m_templatePath, gameObject());
  if (!g) {
    m_makeFailed = true;
    log::Warning("grid " + gameObject()->name() + " cannot make cells (no cell template)");
    return nullptr;
  }
  std::string name = g->name();
  if (name.size() < 7 || name.compare(name.size() - 7, 7, "(Clone)") != 0) name += "(Clone)";
  g->SetName(name + ": " + std::to_string(m_made++));
  g->SetLocalScale(Vec3::one());
  if (Widget* w = g->GetComponent<Widget>()) w->SetDimensions(m_cellWidth, m_cellHeight);
  if (!g->GetComponent<GridCell>()) log::Warning("grid cell " + g->name() + " has no GridCell component");
  return g;
}

void ReuseGrid::Bind(Cell& c, int row) {
  c.row = row;
  GameObject* g = c.obj.get();
  g->SetLocalPosition({0, -static_cast<float>(row) * static_cast<float>(m_cellHeight), 0});
  g->SetActive(true);
  if (GridCell* gc = c.cell.get()) {
    gc->m_row = row;
    gc->UpdateData(m_records[static_cast<size_t>(row)]);
  }
}

void ReuseGrid::Reposition() {
  if (!gameObject()) return;
  std::erase_if(m_cells, [](const Cell& c) { return !c.obj; });
  int first = 0, last = -1;
  if (!m_records.empty()) VisibleRows(&first, &last);
  for (Cell& c : m_cells)
    if (c.row < first || c.row > last) c.row = -1;
  for (int row = first; row <= last; ++row) {
    if (std::any_of(m_cells.begin(), m_cells.end(), [row](const Cell& c) { return c.row == row; })) continue;
    auto free = std::find_if(m_cells.begin(), m_cells.end(), [](const Cell& c) { return c.row < 0; });
    if (free == m_cells.end()) {
      GameObject* g = MakeCell();
      if (!g) break;
      m_cells.push_back({Handle<GameObject>(g), Handle<GridCell>(g->GetComponent<GridCell>()), -1});
      free = m_cells.end() - 1;
    }
    Bind(*free, row);
  }
  for (Cell& c : m_cells)
    if (c.row < 0) {
      if (GridCell* gc = c.cell.get()) gc->m_row = -1;
      if (GameObject* g = c.obj.get()) g->SetActive(false);
    }
}

void ReuseGrid::RemapReferences(const CloneMap& map) {
  // A cloned grid owns the cloned cells.
  for (Cell& c : m_cells) {
    templates::Remap(c.obj, map);
    templates::Remap(c.cell, map);
  }
}

std::vector<GameObject*> ReuseGrid::cells() const {
  std::vector<const Cell*> shown;
  for (const Cell& c : m_cells)
    if (c.row >= 0 && c.obj) shown.push_back(&c);
  std::sort(shown.begin(), shown.end(), [](const Cell* a, const Cell* b) { return a->row < b->row; });
  std::vector<GameObject*> out;
  for (const Cell* c : shown) out.push_back(c->obj.get());
  return out;
}

}  // namespace engine::ui
