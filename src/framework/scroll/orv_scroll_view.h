#pragma once
// A drag-and-fling list over a clipping panel that shows a long list of data items with
// a small fixed set of rows: a row that leaves one end moves to the other end and is
// bound to the next item. The view polls the pointer each frame; a touch that starts
// inside the panel's touch rectangle drags the grid that holds the rows.
//
// Layouts: horizontal (rows left to right from the grid's origin; the grid moves left),
// vertical Reverse (rows upward from the origin; the grid moves down) and vertical
// Direction (rows downward from the origin; the grid moves up). The vertical drag and
// fling stop at the ends of the range; the horizontal one springs back after the release.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/templates/field_codec.h"
#include "framework/scroll/orv_cell_base.h"

namespace engine::ui {
class Panel;
}

class OrvScrollView : public engine::Component {
  QB_COMPONENT(OrvScrollView)
 public:
  enum class Movement : int32_t { Horizontal = 0, Vertical = 1 };
  enum class Direction : int32_t { Direction = 0, Reverse = 1 };

  // Where the render queue for the next popup comes from (the popup manager's panel
  // depth); the view reacts only while its hosting popup is the top one. Unset, every
  // view counts as on top.
  using PanelDepthSource = std::function<int32_t()>;
  static void SetPopupPanelDepthSource(PanelDepthSource source);

  void Awake() override;
  void Start() override;
  void Update() override;
  void RemapReferences(const engine::CloneMap& map) override;

  // Makes CellCount rows (fewer when there are fewer data items) from the row template,
  // which must carry an OrvCellBase, and a foot row after the last item when a foot
  // template is given (horizontal only). HeadObject is not used. The data items must be
  // in the list first.
  void ReUseCellInitialize(engine::GameObject* CellObject, int32_t CellCount, engine::GameObject* HeadObject,
                           engine::GameObject* FootObject);
  void AddData(std::shared_ptr<CellData> data);
  // Appends an item; in the horizontal layout the rows and the range grow with it.
  void AddCell(engine::GameObject* CellObject, std::shared_ptr<CellData> data);
  std::vector<std::shared_ptr<CellData>>& GetDataList() { return mDataList; }
  // Refresh() on every row, then rows not yet recycled bound again to their items.
  void Refresh();
  void DisableSpring();
  // Edges included.
  static bool isRectInPoint(const engine::ViewRect& rect, engine::Vec2 point);

  // Read-outs of the scrolling state.
  bool scrollUse() const { return ScrollUse; }
  int32_t nextCellCount() const { return mNextCellCount; }
  int32_t cellMaxCount() const { return mCellMaxCount; }
  engine::Vec2 totalSize() const { return mTotalSize; }
  engine::Vec2 cellSize() const { return mCellSize; }
  engine::Vec2 momentum() const { return mMomentum; }
  // In design units (0..720 from the left, 0..1280 from the bottom).
  const engine::ViewRect& colliderRect() const { return mColliderRect; }
  engine::GameObject* footCellObject() const { return FootCellObject.get(); }

  std::vector<engine::Handle<OrvCellBase>> mCellList;
  engine::Handle<engine::GameObject> mScrollGrid;
  Movement mMovement = Movement::Horizontal;
  Direction mDirection = Direction::Direction;
  float mMovementPower = 4;
  bool misTouchInScroll = false;
  float GapX = 0;
  float GapY = 0;
  engine::Handle<engine::ui::Panel> basePopupPanel;

 private:
  void TakePanel();
  void ComputeColliderRect();
  bool IsTopPopup() const;
  void Drag(engine::Vec3 pointer);
  void Release();
  void RecycleRows();
  // The grid's coordinate on the scroll axis turned into the distance travelled from the
  // start of the list (0 at the start, growing towards the far end).
  float Travel(float axisPosition) const;
  float AxisFromTravel(float travel) const;
  // The range's length, never below 0 (a list shorter than its panel does not scroll).
  float Range(bool horizontal) const;
  float ClipWidth() const;
  float ClipHeight() const;
  engine::GameObject* MakeRow(engine::GameObject* CellObject, engine::Vec3 localPosition);
  void Bind(OrvCellBase* row, int32_t item);
  void UpdateScrollUse(int32_t rows, float clip, float cell, bool withFoot);

  engine::Handle<engine::ui::Panel> mPanel;
  float mResolution = 1;   // design units per pointer pixel
  engine::Vec2 mMomentum;  // pointer pixels
  engine::Vec2 mTotalSize;
  int32_t mNextCellCount = 0;
  float mTouchTime = 0;
  engine::Vec3 mDragOrigin;
  engine::Vec3 mTouchDefaultGridPosition;
  std::array<engine::Vec3, 2> mTouchPosition{};
  bool mIsTouchStartInitialized = false;
  engine::ViewRect mColliderRect;
  std::vector<std::shared_ptr<CellData>> mDataList;
  engine::Vec2 mDefaultPosition;
  engine::Vec2 mCellSize;
  int32_t mCellMaxCount = 0;
  bool ScrollUse = true;
  engine::Handle<engine::GameObject> FootCellObject;
};

namespace engine::templates {
template <>
struct EnumNames<OrvScrollView::Movement> {
  static constexpr bool kHasNames = true;
  static const std::vector<std::pair<const char*, OrvScrollView::Movement>>& Table() {
    using M = OrvScrollView::Movement;
    static const std::vector<std::pair<const char*, M>> t = {{"Horizontal", M::Horizontal}, {"Vertical", M::Vertical}};
    return t;
  }
};
template <>
struct EnumNames<OrvScrollView::Direction> {
  static constexpr bool kHasNames = true;
  static const std::vector<std::pair<const char*, OrvScrollView::Direction>>& Table() {
    using D = OrvScrollView::Direction;
    static const std::vector<std::pair<const char*, D>> t = {{"Direction", D::Direction}, {"Reverse", D::Reverse}};
    return t;
  }
};
}  // namespace engine::templates
