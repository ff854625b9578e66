#include <NvxHost/math/Curves.h>

namespace NvxMath {

RECT GetPointsBBox(std::span<const POINT> points) {
    if (points.empty()) return {};
    RECT box{points[0].x, points[0].y, points[0].x, points[0].y};
    for (const POINT& point : points) {
        box = {std::min(box.left, point.x), std::max(box.top, point.y), std::max(box.right, point.x),
               std::min(box.bottom, point.y)};
    }
    return box;
}

int CalculateNumBezierLines(const RECT& bounds, int most) {
    // A chord strays from its arc with the square of its length.
    const double extent = std::hypot(bounds.Width(), bounds.Height());
    return std::max(std::min(Round(2 * std::sqrt(extent)), most), 1);
}

int CalculateNumBezierLines(Bezier curve, int most) { return CalculateNumBezierLines(GetPointsBBox(curve), most); }

std::vector<POINT> BezierToLines(Bezier curve, int lines) {
    lines = std::max(lines, 1);
    std::vector<POINT> corners;
    corners.reserve(lines + 1);
    for (int i = 0; i <= lines; ++i) {
        const double t = static_cast<double>(i) / lines;
        const double s = 1 - t;
        const auto at = [&](std::int32_t POINT::*axis) {
            return Round(s * s * s * (curve[0].*axis) + 3 * s * s * t * (curve[1].*axis) +
                         3 * s * t * t * (curve[2].*axis) + t * t * t * (curve[3].*axis));
        };
        corners.push_back({at(&POINT::x), at(&POINT::y)});
    }
    return corners;
}

}  // namespace NvxMath
