#pragma once
// Outlines inside a draw command's quad, in the quad's own coordinates (u along the
// bottom edge, v up the left edge, both 0..1), as triangle fans: triangles
// (p[0], p[i], p[i+1]). A backend maps them through the quad's corners, so rotated,
// scaled and sheared quads need nothing else.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

using UvFan = std::vector<Vec2>;

// The part of the quad a fill shows:
//   Horizontal from the left (inverted: from the right); Vertical from the bottom
//   (inverted: from the top); Radial90 around the bottom-left corner, Radial180 around
//   the bottom centre and Radial360 around the centre, sweeping clockwise from the top
//   or left edge (inverted: counter-clockwise). Exact: the square's corners are on the rim.
// Empty when nothing shows; None or an amount of 1 or more gives the whole quad.
UvFan FillFan(FillDirection fill, float amount, bool invert);
// A rectangle with corners rounded by ru x rv (in quad units).
UvFan RoundedRectFan(float ru, float rv, int segmentsPerCorner = 6);
// The ellipse inscribed in the quad.
UvFan EllipseFan(int segments = 48);

// The point of a quad (corners bottom-left, top-left, top-right, bottom-right) at (u, v).
Vec2 QuadPoint(const Vec2 (&corners)[4], Vec2 uv);
// Area of a fan in quad units (tests and culling).
float FanArea(const UvFan& fan);

}  // namespace engine
