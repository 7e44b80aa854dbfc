// Making the rows of the recycling scroll view and binding them to the data items.
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/saturate.h"
#include "engine/ui/widget.h"
#include "framework/scroll/orv_scroll_view.h"

using engine::GameObject;
using engine::Vec3;

namespace {
int32_t WholeCellsIn(float clip, float cell) { return engine::SaturateCast<int32_t>(clip / cell); }
int32_t CellsToCover(float clip, float cell) { return engine::SaturateCast<int32_t>(std::ceil(clip / cell)); }
}  // namespace

void OrvScrollView::AddData(std::shared_ptr<CellData> data) { mDataList.push_back(std::move(data)); }

void OrvScrollView::Bind(OrvCellBase* row, int32_t item) {
  if (row && item >= 0 && static_cast<size_t>(item) < mDataList.size())
    row->UpdateData(mDataList[static_cast<size_t>(item)], 0);
}

GameObject* OrvScrollView::MakeRow(GameObject* CellObject, Vec3 localPosition) {
  GameObject* row = GameObject::Instantiate(CellObject, mScrollGrid.get());
  row->SetLocalScale(Vec3::one());
  row->SetLocalPosition(localPosition);
  return row;
}

void OrvScrollView::UpdateScrollUse(int32_t rows, float clip, float cell, bool withFoot) {
  // The rows (with the foot row) reach across the panel.
  if ((withFoot ? rows + 1 : rows) >= CellsToCover(clip, cell)) ScrollUse = true;
}

void OrvScrollView::ReUseCellInitialize(GameObject* CellObject, int32_t CellCount, GameObject* HeadObject,
                                        GameObject* FootObject) {
  (void)HeadObject;
  engine::ui::Widget* cellWidget = CellObject ? CellObject->GetComponent<engine::ui::Widget>() : nullptr;
  if (!mScrollGrid || !cellWidget || !CellObject->GetComponent<OrvCellBase>()) {
    engine::log::Error("scroll view: the row template needs a widget and a row component, and the view a grid");
    ScrollUse = false;
    return;
  }
  const bool horizontal = mMovement == Movement::Horizontal;
  const float cw = ClipWidth(), ch = ClipHeight();
  if (horizontal) cellWidget->SetHeight(engine::SaturateCast<int>(ch));
  else cellWidget->SetWidth(engine::SaturateCast<int>(cw));
  const float w = static_cast<float>(cellWidget->width()), h = static_cast<float>(cellWidget->height());
  mCellSize = {w, h};
  const float cell = horizontal ? w : h, clip = horizontal ? cw : ch;
  if (cell <= 0) {
    engine::log::Error("scroll view: the row template has no size along the scroll axis");
    ScrollUse = false;
    return;
  }

  const auto data = static_cast<int32_t>(mDataList.size());
  mCellMaxCount = WholeCellsIn(clip, cell) + 2;
  // Rows only for items that exist: the recycling cycle must not outrun the data.
  const int32_t wanted = std::max(0, std::min(CellCount, data));
  if (wanted < mCellMaxCount) {
    ScrollUse = false;
    mCellMaxCount = wanted;
  }
  UpdateScrollUse(mCellMaxCount, clip, cell, FootObject != nullptr);

  for (int32_t i = 0; i < mCellMaxCount; ++i) {
    const float fi = static_cast<float>(i);
    Vec3 pos;
    if (horizontal) pos = {w / 2 + w * fi, 0, 0};
    else if (mDirection == Direction::Reverse) pos = {0, h / 2 + h * fi, 0};
    else pos = {0, -h * fi, 0};
    OrvCellBase* row = MakeRow(CellObject, pos)->GetComponent<OrvCellBase>();
    row->m_index = i;
    Bind(row, i);
    mCellList.emplace_back(row);
  }

  const float items = static_cast<float>(data);
  mTotalSize = {0, 0};
  if (horizontal) {
    if (FootObject) {
      GameObject* foot = MakeRow(FootObject, {w / 2 + w * items, 0, 0});
      FootCellObject = engine::Handle<GameObject>(foot);
      if (const auto* fw = foot->GetComponent<engine::ui::Widget>()) mTotalSize.x += static_cast<float>(fw->width());
    }
    mTotalSize.x += w * items;
    mTotalSize.x -= cw;
  } else {
    mTotalSize = {0, h * items - ch};
  }
}

void OrvScrollView::AddCell(GameObject* CellObject, std::shared_ptr<CellData> data) {
  mDataList.push_back(std::move(data));
  const float w = mCellSize.x;
  if (mMovement == Movement::Vertical || w <= 0) return;

  const auto items = static_cast<int32_t>(mDataList.size());
  const float cw = ClipWidth();
  const int32_t enough = WholeCellsIn(cw, w) + 2;
  const auto rows = static_cast<int32_t>(mCellList.size());
  GameObject* foot = FootCellObject.get();
  const Vec3 footAt{w / 2 + w * static_cast<float>(items), 0, 0};
  // A new row only while the rows still show the items one to one from the first, so
  // that the recycling order (row n mod count shows item n) holds for it too.
  const bool grow = rows < enough && mNextCellCount == 0 && rows == items - 1 && CellObject &&
                    CellObject->GetComponent<OrvCellBase>() && mScrollGrid;
  if (grow) {
    OrvCellBase* row =
        MakeRow(CellObject, {w / 2 + w * static_cast<float>(items - 1), 0, 0})->GetComponent<OrvCellBase>();
    row->m_index = items - 1;
    Bind(row, items - 1);
    mTotalSize.x += w;
    if (foot) foot->SetLocalPosition(footAt);
    mCellList.emplace_back(row);
    mCellMaxCount = rows + 1;
    UpdateScrollUse(rows + 1, cw, w, foot != nullptr);
  } else {
    mTotalSize.x += w;
    if (foot) foot->SetLocalPosition(footAt);
  }
  Refresh();
}

void OrvScrollView::Refresh() {
  for (const auto& row : mCellList)
    if (OrvCellBase* r = row.get()) r->Refresh();
  for (size_t i = static_cast<size_t>(std::max(0, mNextCellCount)); i < mCellList.size(); ++i)
    Bind(mCellList[i].get(), static_cast<int32_t>(i));
}
