/*
 * Turns parallel arrays of points and node types into plain polylines, one per figure, and
 * measures the box around them, so that the box follows the drawn curve and not its control
 * points.
 */
#include <NvxHost/math/Paths.h>

#include <NvxHost/math/Curves.h>

namespace QlmCrv {

std::vector<std::vector<POINT>> FlattenFigures(std::span<const POINT> points, std::span<const NODETYPE> types) {
    constexpr int kLinesPerCurve = 64;

    std::vector<std::vector<POINT>> figures;
    for (std::size_t i = 0; i < std::min(points.size(), types.size()); ++i) {
        const NodeKind kind = KindOfNode(types[i]);
        if (kind == NodeKind::Control) continue;
        if (kind == NodeKind::Move || figures.empty()) figures.emplace_back();
        std::vector<POINT>& corners = figures.back();
        // A curve node at index i ends the segment made of points i - 3 to i. The flattened curve
        // starts with the corner that is already stored, so its first point is dropped. A curve
        // node among the first three points becomes a straight corner.
        if (kind == NodeKind::Curve && i >= 3) {
            const auto curve = NvxMath::BezierToLines(points.subspan(i - 3).first<4>(), kLinesPerCurve);
            corners.insert(corners.end(), curve.begin() + 1, curve.end());
        } else {
            corners.push_back(points[i]);
        }
    }
    return figures;
}

RECT GetTightBBox(std::span<const POINT> points, std::span<const NODETYPE> types) {
    std::vector<POINT> corners;
    for (const auto& figure : FlattenFigures(points, types))
        corners.insert(corners.end(), figure.begin(), figure.end());
    return NvxMath::GetPointsBBox(corners);
}

}  // namespace QlmCrv
