/*
 * Holds the coordinate mapping of a device context and converts points and rectangles through it.
 * The setters only store their values, and the scale is worked out anew at each conversion, so
 * mode, origins and extents can be set in any order. Saving and restoring cover the mapping alone,
 * not the surface or the metrics.
 */
#include <NvxHost/drawing/DeviceContext.h>

#include <NvxHost/math/Curves.h>

#include <include/core/SkCanvas.h>
#include <include/core/SkSurface.h>

namespace Nvx2D {
namespace {

struct Scale {
    double x = 1;
    double y = 1;
};

// Device pixels per logical unit, negative where an axis is flipped. Window extents are divisors
// and must not be zero. MM_TEXT ignores the extents, though the origins still apply. MM_ISOTROPIC
// takes the smaller magnitude for both axes and keeps each sign: 2 and -0.5 become 0.5 and -0.5.
Scale ScaleOf(const Mapping& mapping) {
    if (mapping.mode == MM_TEXT) return {};
    const Scale scale{static_cast<double>(mapping.viewportExtent.cx) / mapping.windowExtent.cx,
                      static_cast<double>(mapping.viewportExtent.cy) / mapping.windowExtent.cy};
    if (mapping.mode != MM_ISOTROPIC) return scale;
    const double smaller = std::min(std::abs(scale.x), std::abs(scale.y));
    return {std::copysign(smaller, scale.x), std::copysign(smaller, scale.y)};
}

// Computes in double, so that the subtraction cannot overflow, and rounds only at the end.
POINT Map(POINT point, POINT from, Scale scale, POINT to) {
    return {NvxMath::Round((static_cast<double>(point.x) - from.x) * scale.x + to.x),
            NvxMath::Round((static_cast<double>(point.y) - from.y) * scale.y + to.y)};
}

}  // namespace

POINT Mapping::ToDevice(POINT logical) const { return Map(logical, windowOrigin, ScaleOf(*this), viewportOrigin); }

// Swaps the origins and inverts the scale. As both directions round, a point need not survive the
// round trip unchanged.
POINT Mapping::ToLogical(POINT device) const {
    const Scale scale = ScaleOf(*this);
    return Map(device, viewportOrigin, {1 / scale.x, 1 / scale.y}, windowOrigin);
}

std::shared_ptr<SkSurface> MakeSurface(int width, int height) {
    sk_sp<SkSurface> surface = SkSurfaces::Raster(SkImageInfo::MakeN32Premul(std::max(width, 1), std::max(height, 1)));
    // Hands the reference over to the shared pointer, whose deleter gives it back to Skia's own
    // count.
    return {surface.release(), [](SkSurface* held) { SkSafeUnref(held); }};
}

}  // namespace Nvx2D

namespace {

// Keeps the corners in the order given, so a flipped axis yields a top greater than the bottom.
RECT FromCorners(POINT first, POINT second) { return {first.x, first.y, second.x, second.y}; }

}  // namespace

SkCanvas* __OQIDC::getSkCanvas() const {
    // A context without a surface draws on this shared null surface, which discards everything, so
    // callers need not test for one.
    static const sk_sp<SkSurface> nowhere = SkSurfaces::Null(1, 1);
    return surface ? surface->getCanvas() : nowhere->getCanvas();
}

// The new record is a copy: mapping changes made through it do not reach `dc`. It must be given
// back to OqiDetachHDC.
__OQIDC* OqiAttachHDC(HDC dc) { return new __OQIDC(*dc); }

__OQIDC* OqiCreateEmptyOQIDC() { return new __OQIDC; }

void OqiDetachHDC(__OQIDC* record) { delete record; }

void OqiSaveDC(const OQICDC& dc) { dc->saved.push_back(dc->mapping); }

// A negative level says how many saves to undo, so -2 brings back the mapping before the last two.
// Other levels do nothing, and it stops quietly when no saves are left.
void OqiRestoreDC(const OQICDC& dc, int level) {
    for (; level < 0 && !dc->saved.empty(); ++level) {
        dc->mapping = dc->saved.back();
        dc->saved.pop_back();
    }
}

int OqiGetDeviceCaps(const OQICDC& dc, int index) {
    if (index != LOGPIXELSX && index != LOGPIXELSY) return 0;
    return static_cast<int>(index == LOGPIXELSX ? dc->metrics.dpiX : dc->metrics.dpiY);
}

void OqiSetMapMode(const OQICDC& dc, int mode) { dc->mapping.mode = mode; }

void OqiSetWindowOrg(const OQICDC& dc, int x, int y) { dc->mapping.windowOrigin = {x, y}; }

void OqiSetViewportOrg(const OQICDC& dc, int x, int y) { dc->mapping.viewportOrigin = {x, y}; }

void OqiSetWindowExt(const OQICDC& dc, int cx, int cy) {
    // One zero discards both values, since ScaleOf divides by them.
    if (cx && cy) dc->mapping.windowExtent = {cx, cy};
}

void OqiSetViewportExt(const OQICDC& dc, int cx, int cy) {
    // A zero here would make the scale zero, which ToLogical inverts.
    if (cx && cy) dc->mapping.viewportExtent = {cx, cy};
}

POINT OqiLPtoDP(const OQICDC& dc, POINT point) { return dc->mapping.ToDevice(point); }

POINT OqiDPtoLP(const OQICDC& dc, POINT point) { return dc->mapping.ToLogical(point); }

RECT OqiLPtoDP(const OQICDC& dc, const RECT& rect) {
    return FromCorners(dc->mapping.ToDevice({rect.left, rect.top}), dc->mapping.ToDevice({rect.right, rect.bottom}));
}

RECT OqiDPtoLP(const OQICDC& dc, const RECT& rect) {
    return FromCorners(dc->mapping.ToLogical({rect.left, rect.top}), dc->mapping.ToLogical({rect.right, rect.bottom}));
}

RECT OqiGetPointsBBoxDP(const OQICDC& dc, std::span<const POINT> points) {
    const RECT box = OqiLPtoDP(dc, NvxMath::GetPointsBBox(points));
    // Sorts the edges again, because a negative scale swaps them.
    return {std::min(box.left, box.right), std::min(box.top, box.bottom), std::max(box.left, box.right),
            std::max(box.top, box.bottom)};
}
