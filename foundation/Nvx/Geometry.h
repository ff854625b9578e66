#pragma once

#include <Nvx/Export.h>
#include <Nvx/Numeric.h>

#include <cstdint>

struct NVX_API tagPOINT {
    std::int32_t x = 0;
    std::int32_t y = 0;

    bool operator==(const tagPOINT&) const = default;
};
using POINT = tagPOINT;
using CPoint = tagPOINT;

struct NVX_API CSize {
    std::int32_t cx = 0;
    std::int32_t cy = 0;

    bool operator==(const CSize&) const = default;
};

/// In device space `right` and `bottom` lie just outside. Engine rectangles have y growing upwards, `top` above
/// `bottom`, and so a negative Height().
struct NVX_API tagRECT {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    constexpr std::int32_t Width() const { return NvxMath::Saturate(std::int64_t{right} - left); }
    constexpr std::int32_t Height() const { return NvxMath::Saturate(std::int64_t{bottom} - top); }
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr POINT CenterPoint() const { return {left + Width() / 2, top + Height() / 2}; }
    constexpr tagRECT Deflated(std::int32_t dx, std::int32_t dy) const {
        return {left + dx, top + dy, right - dx, bottom - dy};
    }
    constexpr tagRECT Offset(std::int32_t dx, std::int32_t dy) const {
        return {left + dx, top + dy, right + dx, bottom + dy};
    }

    bool operator==(const tagRECT&) const = default;
};
using RECT = tagRECT;
using CRect = tagRECT;

/// The left and top edges count as inside, the right and bottom edges do not.
constexpr bool PtInRect(const RECT& rect, POINT point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}
