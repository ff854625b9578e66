/*
 * Draws the preview of a line end, sets up the coordinates for editing an arrowhead, and limits
 * how far one can be dragged. Arrowhead coordinates have the line's end at the origin and y
 * pointing up, so both the preview and the map mode turn y over, and both mirror x for the left
 * side. Dragging measures its snap distance through the mapping of the device context it is given.
 */
#include <NvxHost/model/Arrowheads.h>

#include <NvxHost/drawing/SkiaUtility.h>
#include <NvxHost/painter/WindowPainter.h>

#include <include/core/SkCanvas.h>
#include <include/core/SkPath.h>

namespace {

constexpr std::int32_t kReach = HBX_ARROWHEAD::kReach;

// The shift nearest to `shift` that keeps the stretch from `low` to `high` within reach, or takes it no further out.
double WithinReach(double shift, double low, double high) {
    // The lower limit is at most 0 and the upper at least 0, so the range is valid even for a
    // stretch that is already too long. With a reach of 100, a stretch from -50 to 50 and a shift
    // of 80, the limits are -50 and 50 and the result is 50.
    return std::clamp(shift, std::min(-kReach - low, 0.0), std::max(kReach - high, 0.0));
}

}  // namespace

void ARRPaintArrowIntoDC(const OQICDC& dc, const RECT& rect, HMEM arrowhead, const HBX_ARROWATTRIB& attributes,
                         ArrowSide side) {
    using WindowPainter::SchemeColor;
    constexpr float kHalfLine = HBX_ARROWHEAD::kLineWidth / 2.0F;
    constexpr float kSmallestReach = kReach / 2.0F;
    constexpr float kMargin = 0.9F;

    const bool left = side == ArrowSide::Left;
    const LockedArrowhead arrow(arrowhead);
    MATRIX matrix;
    if (!arrow || rect.IsRectEmpty() ||
        !HBXGetArrowMatrix(arrowhead, left ? ArrowMatrixKind::Left : ArrowMatrixKind::Right, attributes, matrix)) {
        return;
    }

    SkPath path;
    // With the even-odd rule a figure inside another cuts a hole, whichever way its points run.
    path.setFillType(SkPathFillType::kEvenOdd);
    for (std::vector<POINT>& figure : QlmCrv::FlattenFigures(arrow.points, arrow.nodeTypes)) {
        UTLTransformPoint(figure, matrix);
        path.moveTo(SkiaUtility::CPointToSkPoint(figure.front()));
        for (const POINT corner : figure) path.lineTo(SkiaUtility::CPointToSkPoint(corner));
    }
    const SkRect area = SkiaUtility::CRectToSkRect(rect);
    const SkRect box = path.getBounds();
    // The origin goes to the centre of the area, so what counts is the farthest distance from the
    // origin and not the size of the box. In an area 200 wide, a farthest x of 300 gives 0.45 *
    // 200 / 300 = 0.3, which puts the tip 90 pixels from the centre. The smallest reach keeps a
    // tiny arrowhead from being blown up to fill the area.
    const float scale = kMargin / 2 *
                        std::min(area.width() / std::max({kSmallestReach, -box.left(), box.right()}),
                                 area.height() / std::max({kSmallestReach, -box.top(), box.bottom()}));

    SkCanvas& canvas = *dc->getSkCanvas();
    // Takes back the clip and the transformation on return.
    const SkAutoCanvasRestore restore(&canvas, true);
    canvas.clipRect(area);
    canvas.drawColor(WindowPainter::Schemes().GetColor(SchemeColor::Window).Opaque());
    canvas.translate(std::round(area.centerX()), std::round(area.centerY()));
    // The left end is mirrored here, which is why HBXGetArrowMatrix is asked for the matrix of
    // that side.
    canvas.scale(left ? -scale : scale, -scale);

    SkPaint paint = SkiaUtility::MakePaint(WindowPainter::Schemes().GetColor(SchemeColor::Text).Opaque());
    paint.setAntiAlias(true);
    // The line starts a full area width behind the centre, so the clip cuts it at the edge, and it
    // stops at the arrowhead's line offset.
    canvas.drawRect({-area.width() / scale, -kHalfLine, -static_cast<float>(arrow->lineOffset), kHalfLine}, paint);
    canvas.drawPath(path, paint);
}

void ARRSetArrowMapMode(const OQICDC& dc, double zoom, const RECT& frame, ArrowSide side) {
    // At zoom 1 the shorter side of the frame shows 4 * kReach units, and at zoom 2 half as many.
    // The lower limits of 1 keep both extents from being zero.
    const int extent = std::max(NvxMath::Round(4 * kReach / zoom), 1);
    const int pixels = std::max(std::min(frame.Width(), frame.Height()), 1);
    const POINT centre = frame.CenterPoint();
    OqiSetMapMode(dc, MM_ISOTROPIC);
    OqiSetWindowOrg(dc, 0, 0);
    // In MM_ISOTROPIC the window extent has to be set before the viewport extent, as GDI fits the
    // viewport to it.
    OqiSetWindowExt(dc, extent, extent);
    OqiSetViewportOrg(dc, centre.x, centre.y);
    OqiSetViewportExt(dc, side == ArrowSide::Left ? -pixels : pixels, -pixels);
}

void ARRSnapDraggingArrow(const OQICDC& dc, POINT from, POINT& to, const RECT& bounds) {
    constexpr int kSnapPixels = 2;
    // The difference of two converted points cancels the origin, leaving the length of two pixels
    // in logical units.
    const double snap = std::abs(1.0 * OqiDPtoLP(dc, POINT{0, kSnapPixels}).y - OqiDPtoLP(dc, POINT{}).y);
    const double middle = (1.0 * bounds.top + bounds.bottom) / 2;

    const double dx = WithinReach(1.0 * to.x - from.x, bounds.left, bounds.right);
    double dy = WithinReach(1.0 * to.y - from.y, bounds.bottom, bounds.top);
    // Puts the middle of the box on the line when it comes close: with a middle of 10, a shift of
    // -9 and a snap of 2, the shift becomes -10. A drag without vertical movement is left alone.
    if (dy != 0 && std::abs(middle + dy) <= snap) dy = -middle;
    to = {NvxMath::Round(from.x + dx), NvxMath::Round(from.y + dy)};
}
