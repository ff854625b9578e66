/*
 * Draws polygons given in logical coordinates, and sets up a mapping in tenths of a millimetre for
 * them. The corners go to Skia unrounded and pass through a matrix derived from the context's
 * mapping, so edges can fall between pixels.
 */
#include <NvxHost/drawing/Polygons.h>

#include <NvxHost/drawing/SkiaUtility.h>

#include <include/core/SkCanvas.h>
#include <include/core/SkPath.h>
#include <include/core/SkSurface.h>

namespace Nvx2D {
namespace {

constexpr int kTenthsPerInch = 254;

// Mapping::ToDevice rounds to whole pixels, so the scale is measured over a long distance.
SkMatrix ToDeviceMatrix(const Mapping& mapping) {
    // At 96 dpi one unit of 96/254 pixel would round to 0, whereas 65536 units round to 24770
    // pixels, which gives 0.37796.
    constexpr int kFar = 1 << 16;
    const SkPoint origin = SkiaUtility::CPointToSkPoint(mapping.ToDevice({}));
    const SkVector reach = SkiaUtility::CPointToSkPoint(mapping.ToDevice({kFar, kFar})) - origin;
    return SkMatrix::Scale(reach.x() / kFar, reach.y() / kFar).postTranslate(origin.x(), origin.y());
}

void Draw(HDC dc, std::span<const POINT> corners, std::uint32_t color, SkPaint::Style style) {
    if (!dc->surface) return;
    std::vector<SkPoint> points(corners.size());
    std::ranges::transform(corners, points.begin(), SkiaUtility::CPointToSkPoint);
    SkPaint paint = SkiaUtility::MakePaint(color, style);
    paint.setAntiAlias(true);
    // The outline is closed, and under the even-odd rule an area that it encloses twice stays
    // empty.
    const SkPath path = SkPath::Polygon(points.data(), static_cast<int>(points.size()), true, SkPathFillType::kEvenOdd);
    // Transforms the path rather than the canvas, so the mapping does not scale the stroke width.
    dc->surface->getCanvas()->drawPath(path.makeTransform(ToDeviceMatrix(dc->mapping)), paint);
}

}  // namespace

// At 96 dpi, 254 units span 96 pixels. The negative height makes y grow upwards. If the two
// resolutions differ, the isotropic mode applies the smaller to both axes.
void SetIsotropicMapMode(HDC dc) {
    dc->mapping.mode = MM_ISOTROPIC;
    dc->mapping.windowExtent = {kTenthsPerInch, kTenthsPerInch};
    dc->mapping.viewportExtent = {static_cast<int>(dc->metrics.dpiX), -static_cast<int>(dc->metrics.dpiY)};
}

// OqiDPtoLP wants a shared pointer, so it gets a copy; wrapping `dc` itself would delete a context
// owned elsewhere.
RECT DPtoLP(HDC dc, const RECT& rect) { return OqiDPtoLP(std::make_shared<__OQIDC>(*dc), rect); }

void FillPolygon(HDC dc, std::span<const POINT> corners, std::uint32_t color) {
    Draw(dc, corners, color, SkPaint::kFill_Style);
}

void DrawPolygon(HDC dc, std::span<const POINT> corners, std::uint32_t color) {
    Draw(dc, corners, color, SkPaint::kStroke_Style);
}

}  // namespace Nvx2D
