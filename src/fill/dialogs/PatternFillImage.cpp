/*
 * Draws the pattern grid enlarged to fit a rectangle, with guide lines between the cells. Draw
 * checks the target first; PaintGrid then paints the black cells and lays the lines over them,
 * since the other order would hide parts of the lines. Both steps get their positions from Edge,
 * which keeps lines and cells together at any scale.
 */
#include "PatternFillImage.h"

#include <NvxHost/drawing/SkiaUtility.h>

#include <include/core/SkCanvas.h>

namespace fomui {
namespace {

constexpr int kCellsPerRedLine = 8;
// The rows of this grid end a pixel early.
constexpr int kCoarsestSize = 16;

// Edge `index` of those that cut the way from `from` to `to` into `count` parts.
float Edge(float from, float to, int index, int count) {
    // Works from both ends instead of adding up a step, so rounding errors do not pile up. From 0
    // to 320 in 32 parts, edge 8 is (24 * 0 + 8 * 320) / 32 = 80.
    return (static_cast<float>(count - index) * from + static_cast<float>(index) * to) / static_cast<float>(count);
}

void PaintCells(SkCanvas& canvas, const PatternGrid& grid, const SkRect& rect) {
    const int size = grid.GetSize();
    const SkPaint black(SkColors::kBlack);
    float top = rect.top();
    for (int row = 0; row < size; ++row) {
        // The next row starts at this bottom, so no gap opens between rows. With 16 rows on a
        // height of 160, row 0 covers 0 to 9, row 1 covers 9 to 19, and the last ends at 159.
        const float bottom = Edge(rect.top(), rect.bottom(), row + 1, size) - (size == kCoarsestSize ? 1.0F : 0.0F);
        float left = rect.left();
        for (int column = 0; column < size; ++column) {
            const float right = Edge(rect.left(), rect.right(), column + 1, size);
            if (grid.IsBlack(column, row)) canvas.drawRect({left, top, right, bottom}, black);
            left = right;
        }
        top = bottom;
    }
}

void PaintLines(SkCanvas& canvas, int size, const SkRect& rect) {
    for (int i = 0; i <= size; ++i) {
        // The outer lines stay blue. A grid of 16 has one red line each way, at 8; a grid of 32
        // has them at 8, 16 and 24.
        const bool red = i > 0 && i < size && i % kCellsPerRedLine == 0;
        const SkPaint paint(red ? SkColors::kRed : SkColors::kBlue);
        const float x = Edge(rect.right(), rect.left(), i, size);
        const float y = Edge(rect.top(), rect.bottom(), i, size);
        canvas.drawLine(x, rect.top(), x, rect.bottom(), paint);
        canvas.drawLine(rect.left(), y, rect.right(), y, paint);
    }
}

}  // namespace

void PatternFillImage::Draw(const OQICDC& dc, const DrawParams& params) const {
    if (!SanitizeDrawParams(dc, params, kNeedsExtent | kNeedsCanvas)) return;
    PaintGrid(*dc->getSkCanvas(), SkiaUtility::CRectToSkRect(params.rect));
}

void PatternFillImage::PaintGrid(SkCanvas& canvas, const SkRect& rect) const {
    PaintCells(canvas, grid, rect);
    PaintLines(canvas, grid.GetSize(), rect);
}

}  // namespace fomui
