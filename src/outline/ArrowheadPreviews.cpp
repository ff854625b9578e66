#include "ArrowheadPreviews.h"

#include <NvxHost/painter/WindowPainter.h>

namespace fomui {

void ArrowheadSnapshot::PaintFramed(const OQICDC& dc, const CRect& rect) const {
    ARRPaintArrowIntoDC(dc, rect, arrowhead, attributes, side);
    WWindowPainter::GetInstance().FrameRectangle(dc, rect, 1,
                                                 WindowPainter::Schemes().GetColor(WindowPainter::SchemeColor::Text));
}

void ArrowheadPreview::Draw(const OQICDC& dc, const DrawParams& params) const {
    if (!SanitizeDrawParams(dc, params, kNeedsExtent | kNeedsCanvas)) return;
    snapshot_.PaintFramed(dc, GetSquarePlacement(params.rect, snapshot_.side == ArrowSide::Left ? 1 : 0));
}

void PreviewNewArrowhead::Draw(const OQICDC& dc, const DrawParams& params) const {
    if (SanitizeDrawParams(dc, params, kNeedsExtent | kNeedsCanvas)) snapshot_.PaintFramed(dc, params.rect);
}

}  // namespace fomui
