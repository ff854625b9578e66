#pragma once

#include <Nvx/Geometry.h>

#include <include/core/SkColor.h>
#include <include/core/SkPaint.h>
#include <include/core/SkPoint.h>
#include <include/core/SkRect.h>

namespace SkiaUtility {

inline SkRect CRectToSkRect(const CRect& rect) {
    return SkRect::Make(SkIRect::MakeLTRB(rect.left, rect.top, rect.right, rect.bottom));
}

inline SkPoint CPointToSkPoint(CPoint point) { return {static_cast<float>(point.x), static_cast<float>(point.y)}; }

/// A colour reference has red in its lowest byte. The result is opaque.
constexpr SkColor ColorRefToSkColor(std::uint32_t color) {
    return SkColorSetRGB(color & 0xFFU, color >> 8U & 0xFFU, color >> 16U & 0xFFU);
}

/// Not anti-aliased; a stroke is a hairline.
inline SkPaint MakePaint(SkColor color, SkPaint::Style style = SkPaint::kFill_Style) {
    SkPaint paint(SkColor4f::FromColor(color));
    paint.setStyle(style);
    return paint;
}

}  // namespace SkiaUtility
