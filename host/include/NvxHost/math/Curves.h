#pragma once

#include <Nvx/Geometry.h>

#include <span>
#include <vector>

namespace NvxMath {

/// A cubic curve: start, two control points, end.
using Bezier = std::span<const POINT, 4>;

/// The bounds of the points with `top` above `bottom`; all zero for none.
NVX_API RECT GetPointsBBox(std::span<const POINT> points);

/// How many lines, from 1 to `most`, make a curve within those bounds look smooth.
NVX_API int CalculateNumBezierLines(const RECT& bounds, int most);
NVX_API int CalculateNumBezierLines(Bezier curve, int most);

/// The `lines` + 1 corners of the flattened curve, from its start to its end.
NVX_API std::vector<POINT> BezierToLines(Bezier curve, int lines);

}  // namespace NvxMath
