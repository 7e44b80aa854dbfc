#pragma once
// Geometry of the interface: the space of a UI root (view units: design space centred,
// y up) and the 2D transforms of objects into it.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/draw_list.h"

namespace engine::ui {

class UIRoot;

// x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine2 operator*(const Affine2& o) const {  // this after o
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  // False when the transform collapses an axis (a zero scale).
  bool Inverse(Affine2* out) const;
};

// The object's own transform (position, rotation, scale) seen in its parent's plane.
Affine2 LocalAffine(const GameObject* obj);
// The UI root object above obj (obj itself excluded), or null.
GameObject* FindRootObject(const GameObject* obj);
UIRoot* FindRoot(const GameObject* obj);
// obj's local space to the space of root (root's own transform excluded). With a null
// root, or one that is not above obj, up to the top of the tree.
Affine2 ToRootAffine(const GameObject* obj, const GameObject* root);

// A rectangle's corners through a transform: bottom-left, top-left, top-right, bottom-right.
void TransformRect(const Affine2& m, float x0, float y0, float x1, float y1, Vec2 out[4]);
// The axis-aligned box around corners.
ViewRect BoundsOf(const Vec2 corners[4]);
bool Intersect(const ViewRect& a, const ViewRect& b, ViewRect* out);
// Point inside a convex quad given in order (either winding).
bool QuadContains(const Vec2 q[4], Vec2 p);

}  // namespace engine::ui
