#include "framework/scroll/orv_scroll_view.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/templates/remap.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_space.h"
#include "framework/scroll/orv_spring.h"
#include "framework/scroll/scroll_steps.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {
OrvScrollView::PanelDepthSource& PanelDepthSourceSlot() {
  static OrvScrollView::PanelDepthSource source;
  return source;
}

// A popup's band: the next popup's render queue lies this far above the top one's.
constexpr int32_t kPopupQueueStep = 50;
// Pointer samples for the fling are taken about every 60th of a second.
constexpr float kSampleTime = 0.01667f;
constexpr float kSpringStrength = 12;
constexpr float kMinMomentum = 0.01f;
constexpr int kRecyclePasses = 3;
// The horizontal layout recycles a row only once it lies this far past the edge.
constexpr float kHorizontalRecycleMargin = 50;
}  // namespace

void OrvScrollView::SetPopupPanelDepthSource(PanelDepthSource source) { PanelDepthSourceSlot() = std::move(source); }

bool OrvScrollView::isRectInPoint(const engine::ViewRect& rect, Vec2 point) {
  return rect.x <= point.x && point.x <= rect.x + rect.w && rect.y <= point.y && point.y <= rect.y + rect.h;
}

void OrvScrollView::TakePanel() {
  if (!mPanel) {
    engine::ui::Panel* p = gameObject()->GetComponent<engine::ui::Panel>();
    if (!p) {
      p = gameObject()->AddComponent<engine::ui::Panel>();
      p->SetClipping(engine::ui::Clipping::SoftClip);
    }
    mPanel = engine::Handle<engine::ui::Panel>(p);
  }
  mResolution = 1.0f / engine::ui::CurrentViewport().scale;
}

void OrvScrollView::Awake() {
  TakePanel();
  mDefaultPosition = {0, 0};
  if (GameObject* grid = mScrollGrid.get()) grid->SetLocalPosition(Vec3::zero());
  ComputeColliderRect();
  mCellList.clear();
  mDataList.clear();
}

void OrvScrollView::Start() {
  TakePanel();
  // Again here: a view put together in code is placed after its components are added.
  ComputeColliderRect();
}

void OrvScrollView::ComputeColliderRect() {
  const engine::ui::Panel* p = mPanel.get();
  GameObject* root = engine::ui::FindRootObject(gameObject());
  if (!p || !root) {
    mColliderRect = {};
    return;
  }
  const engine::ViewRect clip = p->LocalClipRect();
  Vec2 corners[4];
  engine::ui::TransformRect(engine::ui::ToRootAffine(p->gameObject(), root), clip.x, clip.y, clip.x + clip.w,
                            clip.y + clip.h, corners);
  const engine::ViewRect r = engine::ui::BoundsOf(corners);
  const Vec2 bottomLeft = engine::ui::RootToDesign({r.x, r.y});
  const Vec2 d = mDefaultPosition;
  mColliderRect = {GapX + bottomLeft.x - d.x, GapY + bottomLeft.y - d.y, r.w + 2 * d.x, r.h + 2 * d.y};
}

void OrvScrollView::RemapReferences(const engine::CloneMap& map) {
  engine::templates::Remap(mScrollGrid, map);
  engine::templates::Remap(basePopupPanel, map);
  engine::templates::Remap(mPanel, map);
  engine::templates::Remap(FootCellObject, map);
  for (auto& row : mCellList) engine::templates::Remap(row, map);
}

bool OrvScrollView::IsTopPopup() const {
  const engine::ui::Panel* base = basePopupPanel.get();
  const PanelDepthSource& source = PanelDepthSourceSlot();
  if (!base || !source) return true;
  return base->startingRenderQueue().value_or(base->renderQueue()) + kPopupQueueStep == source();
}

void OrvScrollView::DisableSpring() {
  if (GameObject* grid = mScrollGrid.get())
    if (OrvSpring* sp = grid->GetComponent<OrvSpring>()) sp->SetEnabled(false);
}

float OrvScrollView::ClipWidth() const { return mPanel ? mPanel->clipRegion().w : 0; }
float OrvScrollView::ClipHeight() const { return mPanel ? mPanel->clipRegion().h : 0; }

float OrvScrollView::Range(bool horizontal) const { return std::max(0.0f, horizontal ? mTotalSize.x : mTotalSize.y); }

float OrvScrollView::Travel(float axisPosition) const {
  if (mMovement == Movement::Horizontal) return mDefaultPosition.x - axisPosition;
  // Rows that run downward show later items as the grid moves up.
  return mDirection == Direction::Direction ? axisPosition - mDefaultPosition.y : mDefaultPosition.y - axisPosition;
}

float OrvScrollView::AxisFromTravel(float travel) const {
  if (mMovement == Movement::Horizontal) return mDefaultPosition.x - travel;
  return mDirection == Direction::Direction ? mDefaultPosition.y + travel : mDefaultPosition.y - travel;
}

void OrvScrollView::Update() {
  GameObject* grid = mScrollGrid.get();
  if (!ScrollUse || !grid) return;
  if (!IsTopPopup()) return;
  // The pointer in pixels of the design area, from its bottom-left corner.
  const Vec2 design = engine::ui::RootToDesign(engine::ui::ScreenToRoot(engine::Input::mousePosition()));
  const Vec3 pointer{design.x / mResolution, design.y / mResolution, 0};
  if (engine::Input::GetMouseButton(0)) {
    if (isRectInPoint(mColliderRect, {pointer.x * mResolution, pointer.y * mResolution})) Drag(pointer);
  } else {
    Release();
  }
  RecycleRows();
}

void OrvScrollView::Drag(Vec3 pointer) {
  GameObject* grid = mScrollGrid.get();
  misTouchInScroll = true;
  if (!mIsTouchStartInitialized) {
    mIsTouchStartInitialized = true;
    mDragOrigin = pointer;
    mTouchPosition = {};
    mTouchDefaultGridPosition = grid->localPosition();
    DisableSpring();
    mMomentum = {};
  }
  mTouchTime += engine::Time::fixedDeltaTime();
  if (mTouchTime >= kSampleTime) {
    mTouchPosition[1] = mTouchPosition[0];
    mTouchPosition[0] = pointer;
    mTouchTime = 0;
  }
  const Vec3 p = mTouchDefaultGridPosition + (pointer - mDragOrigin) * mResolution;
  const Vec3 at = grid->localPosition();
  if (mMovement == Movement::Horizontal) {
    grid->SetLocalPosition({p.x, at.y, 0});
  } else {
    const float travel = Travel(p.y);
    if (travel < 0) grid->SetLocalPosition({mDefaultPosition.x, mDefaultPosition.y, 0});
    else if (travel > Range(false)) grid->SetLocalPosition({mDefaultPosition.x, AxisFromTravel(Range(false)), 0});
    else grid->SetLocalPosition({at.x, p.y, 0});
  }
  const Vec3 older = mTouchPosition[1], newer = mTouchPosition[0];
  mMomentum = older != Vec3::zero() ? Vec2{older.x - newer.x, older.y - newer.y} : Vec2{};
}

void OrvScrollView::Release() {
  GameObject* grid = mScrollGrid.get();
  Vec3 at = grid->localPosition();
  if (at.x > mDefaultPosition.x) OrvSpring::Begin(grid, {mDefaultPosition.x, at.y, 0}, kSpringStrength);
  else if (at.x < -Range(true)) OrvSpring::Begin(grid, {-Range(true), at.y, 0}, kSpringStrength);

  if (mMomentum.Length() > kMinMomentum) {
    const Vec2 offset = FlingStep(mMomentum, mMovementPower, engine::Time::unscaledDeltaTime());
    at = grid->localPosition();
    if (mMovement == Movement::Horizontal) {
      grid->SetLocalPosition({at.x - offset.x, at.y, 0});
    } else {
      const float travel = Travel(at.y - offset.y);
      if (travel < 0) {
        grid->SetLocalPosition({mDefaultPosition.x, mDefaultPosition.y, 0});
        mMomentum = {};
      } else {
        grid->SetLocalPosition({at.x, AxisFromTravel(std::min(travel, Range(false))), 0});
      }
    }
  } else {
    misTouchInScroll = false;
  }
  mIsTouchStartInitialized = false;
}

void OrvScrollView::RecycleRows() {
  const int32_t M = mCellMaxCount;
  if (M <= 0 || mCellList.size() < static_cast<size_t>(M)) return;
  const bool horizontal = mMovement == Movement::Horizontal;
  const float size = horizontal ? mCellSize.x : mCellSize.y;
  const float margin = horizontal ? kHorizontalRecycleMargin : 0;
  // Which way a row moves to come in at the far end.
  const float ahead = horizontal || mDirection == Direction::Reverse ? 1.0f : -1.0f;
  const auto data = static_cast<int32_t>(mDataList.size());
  for (int pass = 0; pass < kRecyclePasses; ++pass) {
    const Vec3 g = mScrollGrid->localPosition();
    const float travel = Travel(horizontal ? g.x : g.y);
    const int32_t n = mNextCellCount;
    int32_t item = 0;
    float shift = 0;
    if (travel > margin + size + size * static_cast<float>(n)) {
      if (n + M >= data) return;
      item = n + M;
      shift = ahead * size * static_cast<float>(M);
      ++mNextCellCount;
    } else if (n > 0 && travel <= margin + size * static_cast<float>(n)) {
      item = --mNextCellCount;
      shift = -ahead * size * static_cast<float>(M);
    } else {
      return;
    }
    OrvCellBase* row = mCellList[static_cast<size_t>(item % M)].get();
    if (!row) continue;
    const Vec3 at = row->gameObject()->localPosition();
    row->gameObject()->SetLocalPosition(horizontal ? Vec3{at.x + shift, 0, 0} : Vec3{0, at.y + shift, 0});
    Bind(row, item);
  }
}
