#pragma once

#include <Nvx/Numeric.h>

#include <algorithm>
#include <cstdint>

namespace WindowPainter {

/// The resolution of a display, in dots per inch.
struct IMetrics {
    static constexpr std::uint32_t kBaseDpi = 96;

    std::uint32_t dpiX = kBaseDpi;
    std::uint32_t dpiY = kBaseDpi;

    /// Scales a length given at 96 dpi. 0 and the "no value" mark -1 pass unchanged; all else gives at least 1.
    constexpr int ScaleX(int length) const { return Scale(length, dpiX); }
    constexpr int ScaleY(int length) const { return Scale(length, dpiY); }

private:
    static constexpr int Scale(int length, std::uint32_t dpi) {
        if (length == 0 || length == -1) return length;
        return std::max(NvxMath::Saturate(std::int64_t{length} * dpi / kBaseDpi), 1);
    }
};

}  // namespace WindowPainter
