#include "engine/ui/ui_space.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui_root.h"

namespace engine::ui {

bool Affine2::Inverse(Affine2* out) const {
  const float det = a * d - b * c;
  if (std::fabs(det) < 1e-12f) return false;
  const float id = 1.0f / det;
  Affine2 r{d * id, -b * id, -c * id, a * id, 0, 0};
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  *out = r;
  return true;
}

Affine2 LocalAffine(const GameObject* obj) {
  const Vec3 p = obj->localPosition();
  const Vec3 s = obj->localScale();
  const Vec3 e = obj->localEulerAngles();
  if (e.x == 0 && e.y == 0 && e.z == 0) return {s.x, 0, 0, s.y, p.x, p.y};
  const Quat q = Quat::FromEuler(e);
  const Vec3 ax = q.Rotate({s.x, 0, 0});
  const Vec3 ay = q.Rotate({0, s.y, 0});
  return {ax.x, ax.y, ay.x, ay.y, p.x, p.y};
}

GameObject* FindRootObject(const GameObject* obj) {
  for (GameObject* g = obj ? obj->parent() : nullptr; g; g = g->parent())
    if (g->GetComponent<UIRoot>()) return g;
  return nullptr;
}

UIRoot* FindRoot(const GameObject* obj) {
  GameObject* g = FindRootObject(obj);
  return g ? g->GetComponent<UIRoot>() : nullptr;
}

Affine2 ToRootAffine(const GameObject* obj, const GameObject* root) {
  Affine2 m;
  for (const GameObject* g = obj; g && g != root; g = g->parent()) m = LocalAffine(g) * m;
  return m;
}

void TransformRect(const Affine2& m, float x0, float y0, float x1, float y1, Vec2 out[4]) {
  out[0] = m.Apply({x0, y0});
  out[1] = m.Apply({x0, y1});
  out[2] = m.Apply({x1, y1});
  out[3] = m.Apply({x1, y0});
}

ViewRect BoundsOf(const Vec2 c[4]) {
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, c[i].x);
    maxX = std::max(maxX, c[i].x);
    minY = std::min(minY, c[i].y);
    maxY = std::max(maxY, c[i].y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

bool Intersect(const ViewRect& a, const ViewRect& b, ViewRect* out) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  *out = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  return x1 >= x0 && y1 >= y0;
}

bool QuadContains(const Vec2 q[4], Vec2 p) {
  // A collapsed quad (zero width or height) contains nothing.
  const float area = (q[2].x - q[0].x) * (q[3].y - q[1].y) - (q[3].x - q[1].x) * (q[2].y - q[0].y);
  if (std::fabs(area) < 1e-9f) return false;
  bool pos = false, neg = false;
  for (int i = 0; i < 4; ++i) {
    const Vec2 a = q[i], b = q[(i + 1) % 4];
    const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    if (cross > 0) pos = true;
    if (cross < 0) neg = true;
  }
  return !(pos && neg);
}

}  // namespace engine::ui
