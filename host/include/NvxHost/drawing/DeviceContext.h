#pragma once

#include <Nvx/Geometry.h>
#include <Nvx/Handles.h>
#include <Nvx/Metrics.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class SkCanvas;
class SkSurface;

inline constexpr int MM_TEXT = 1;
inline constexpr int MM_ISOTROPIC = 7;
inline constexpr int MM_ANISOTROPIC = 8;

inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;

namespace Nvx2D {

/// How logical coordinates become device ones. It governs the conversion calls only: a canvas draws in pixels.
struct NVX_API Mapping {
    int mode = MM_TEXT;
    POINT windowOrigin;
    CSize windowExtent{1, 1};
    POINT viewportOrigin;
    CSize viewportExtent{1, 1};

    POINT ToDevice(POINT logical) const;
    POINT ToLogical(POINT device) const;
};

}  // namespace Nvx2D

/// What a window-system device context draws on.
struct NVX_API HDC__ {
    std::shared_ptr<SkSurface> surface;
    WindowPainter::IMetrics metrics;
    Nvx2D::Mapping mapping;
};

/// The host's device-context record. It shares its surface, so it stays usable for as long as it is held.
struct NVX_API __OQIDC : HDC__, std::enable_shared_from_this<__OQIDC> {
    explicit __OQIDC(HDC__ device = {}) : HDC__(std::move(device)) {}

    /// Never null: a record without a surface has a canvas that draws nothing.
    SkCanvas* getSkCanvas() const;

    std::vector<Nvx2D::Mapping> saved;
};

/// A new record on the surface of `dc`, or without one. OqiDetachHDC ends both.
NVX_API __OQIDC* OqiAttachHDC(HDC dc);
NVX_API __OQIDC* OqiCreateEmptyOQIDC();
NVX_API void OqiDetachHDC(__OQIDC* record);

namespace Framework {

/// A share of a device-context record.
using OQICDC = std::shared_ptr<__OQIDC>;

}  // namespace Framework

using Framework::OQICDC;

/// Saves the mapping. Restoring takes -1 for the latest save.
NVX_API void OqiSaveDC(const OQICDC& dc);
NVX_API void OqiRestoreDC(const OQICDC& dc, int level);
/// LOGPIXELSX or LOGPIXELSY; 0 for anything else.
NVX_API int OqiGetDeviceCaps(const OQICDC& dc, int index);

NVX_API void OqiSetMapMode(const OQICDC& dc, int mode);
NVX_API void OqiSetWindowOrg(const OQICDC& dc, int x, int y);
NVX_API void OqiSetViewportOrg(const OQICDC& dc, int x, int y);
/// An extent of 0 is refused.
NVX_API void OqiSetWindowExt(const OQICDC& dc, int cx, int cy);
NVX_API void OqiSetViewportExt(const OQICDC& dc, int cx, int cy);

/// The conversions round, and saturate at 32 bits.
NVX_API POINT OqiLPtoDP(const OQICDC& dc, POINT point);
NVX_API POINT OqiDPtoLP(const OQICDC& dc, POINT point);
NVX_API RECT OqiLPtoDP(const OQICDC& dc, const RECT& rect);
NVX_API RECT OqiDPtoLP(const OQICDC& dc, const RECT& rect);
/// The device bounds of logical points.
NVX_API RECT OqiGetPointsBBoxDP(const OQICDC& dc, std::span<const POINT> points);

namespace Nvx2D {

/// Saves the mapping of a device context and restores it at the end of the scope.
class SavedDC {
public:
    explicit SavedDC(OQICDC dc) : dc_(std::move(dc)) { OqiSaveDC(dc_); }
    ~SavedDC() { OqiRestoreDC(dc_, -1); }

    SavedDC(const SavedDC&) = delete;
    SavedDC& operator=(const SavedDC&) = delete;

private:
    OQICDC dc_;
};

/// A surface of that many pixels, at least 1 x 1, all transparent.
NVX_API std::shared_ptr<SkSurface> MakeSurface(int width, int height);

}  // namespace Nvx2D
