#pragma once

#include <NvxHost/drawing/DeviceContext.h>

#include <cstdint>
#include <span>

// Drawing on a window-system device context in its logical coordinates. Colours are 0xAARRGGBB.

namespace Nvx2D {

/// MM_ISOTROPIC with the extents that it starts with: tenths of a millimetre, and y growing upwards.
NVX_API void SetIsotropicMapMode(HDC dc);
NVX_API RECT DPtoLP(HDC dc, const RECT& rect);

/// The closed figure through the corners, anti-aliased and filled by the alternate rule.
NVX_API void FillPolygon(HDC dc, std::span<const POINT> corners, std::uint32_t color);
/// Its outline, one pixel wide.
NVX_API void DrawPolygon(HDC dc, std::span<const POINT> corners, std::uint32_t color);

}  // namespace Nvx2D
