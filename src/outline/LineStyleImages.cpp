/*
 * Paints two pictures of a dash pattern held by an editor: a strip that repeats the pattern, and
 * the editable row of cells with its ruler and dragger. The strip only reads the editor. The row
 * first hands the editor its scaled values and frame, then applies the drag under way, and only
 * then reads the pattern back to paint it, so each painting shows the outcome of the drag. The
 * row's parts are drawn one over the other by a painter that lives for a single drawing.
 */
#include "LineStyleImages.h"

#include <NvxHost/drawing/SkiaUtility.h>
#include <NvxHost/images/Icons.h>
#include <NvxHost/painter/WindowPainter.h>

#include <include/core/SkCanvas.h>
#include <include/core/SkPath.h>

#include "DashPattern.h"

using SkiaUtility::MakePaint;
using WindowPainter::SchemeColor;
using WindowPainter::Schemes;

namespace fomui {
namespace {

constexpr CSize kPreviewCell{5, 6};
constexpr int kPreviewMarginCells = 2;
constexpr int kIconSide = 8;
constexpr int kLongTickEvery = 5;
constexpr SkColor kUnusedCell = 0xFF888888;
constexpr std::wstring_view kFixedCellIcon = L"guid://ee5feefe-f50c-4f0f-8cd6-7e4fded6f1e1";

SkColor Ink(SchemeColor record) { return Schemes().GetColor(record).Opaque(); }

// The order of the tests matters. With a count of 5, cells 5 and up are grey whatever they hold,
// cell 4 has the window colour even when it is a dash, and only cells 0 to 3 show their own kind.
SkColor CellColor(Colors cell, int index, int count) {
    if (index >= count) return kUnusedCell;
    if (index == count - 1 || cell == Colors::Gap) return Ink(SchemeColor::Window);
    return cell == Colors::Dash ? Ink(SchemeColor::Text) : SK_ColorBLACK;
}

// Measures the row once and then draws its parts. It keeps a reference to the device context and
// the canvas, so it must not outlive the Draw call that made it.
class RowPainter {
public:
    RowPainter(const OQICDC& dc, const CRect& rect, const WindowPainter::IMetrics& metrics, int count)
        : dc_(dc),
          canvas_(*dc->getSkCanvas()),
          rect_(rect),
          metrics_(metrics),
          count_(count),
          pitch_(metrics.ScaleX(kCellPitch)),
          half_(pitch_ / 2),
          margin_(metrics.ScaleY(kDraggerMargin)),
          middle_(rect.CenterPoint().y) {}

    // Covers the whole rectangle, so it has to come before the other parts.
    void Background() const {
        canvas_.drawRect(SkiaUtility::CRectToSkRect(rect_), MakePaint(Ink(SchemeColor::Highlight)));
    }

    void Cells(std::span<const Colors> cells) const {
        // Halving after the pitch is taken off or added keeps the band exactly one pitch tall when
        // the rectangle is at least that tall: a height of 21 and a pitch of 10 give the offsets 5
        // and 15.
        const int top = rect_.top + (rect_.Height() - pitch_) / 2;
        const int bottom = rect_.top + (rect_.Height() + pitch_) / 2;
        for (int i = 0; i < kMaxCells; ++i) {
            const SkRect cell = SkRect::MakeLTRB(Edge(i), top, Edge(i + 1), bottom);
            // The cell is read even when its index is past the count, so the span must hold at
            // least kMaxCells entries.
            canvas_.drawRect(cell, MakePaint(CellColor(cells[i], i, count_)));
            // The fill of the next cell covers half of the border they share, and that cell's own
            // stroke then draws the border again. Filling must therefore come before stroking,
            // cell by cell.
            canvas_.drawRect(cell, MakePaint(Ink(SchemeColor::Text), SkPaint::kStroke_Style));
        }
    }

    void Dragger() const {
        SkPaint paint = MakePaint(Ink(SchemeColor::Text), SkPaint::kStroke_Style);
        paint.setAntiAlias(true);
        const float x = Edge(count_);
        const float top = middle_ - half_ - margin_;
        const float bottom = middle_ + half_ + margin_;

        // Stroking the path anew with each part darkens the smoothed edges of the earlier ones.
        SkPath path;
        const auto stroke = [&](std::initializer_list<SkPoint> corners) {
            path.addPoly(corners, false);
            canvas_.drawPath(path, paint);
        };
        // Three lines side by side make the stem, centred on the right border of the pattern's
        // last cell.
        for (const float at : {x - 1, x, x + 1}) stroke({{at, top}, {at, bottom}});
        // addPoly is told not to close the figure, so each triangle repeats its first corner. Both
        // triangles point at the stem, one from above and one from below.
        stroke({{x - half_, top - margin_}, {x, top}, {x + half_, top - margin_}, {x - half_, top - margin_}});
        stroke({{x, bottom}, {x - half_, bottom + margin_}, {x + half_, bottom + margin_}, {x, bottom}});
    }

    void Ruler() const {
        const SkPaint paint = MakePaint(Ink(SchemeColor::Text), SkPaint::kStrokeAndFill_Style);
        const int foot = middle_ - half_ - margin_ / 2;
        for (int i = 0; i <= kMaxCells; ++i) {
            // With a middle of 20, a half pitch of 5 and a margin of 4 the foot is at 13, a long
            // tick ends at 9 and a short one at 11.
            const int head = i % kLongTickEvery == 0 ? foot - margin_ : middle_ - half_ - margin_;
            // The dragger stands at this border, so its tick is left out. The loop runs to
            // kMaxCells inclusive because the last cell has a right border too.
            if (i != count_) canvas_.drawLine(Edge(i), foot, Edge(i), head, paint);
        }
    }

    void FixedCellIcons() const {
        const int width = metrics_.ScaleX(kIconSide);
        const int height = metrics_.ScaleY(kIconSide);
        // The first and last cells of the pattern get the icon. With a count of 1 they are the
        // same cell, and the icon is drawn twice in one place.
        for (const int cell : {0, count_ - 1}) {
            const CRect place{NvxMath::Round(Edge(cell)), middle_ + height, NvxMath::Round(Edge(cell) + width),
                              middle_ + 2 * height};
            Framework::DrawIcon(kFixedCellIcon, dc_, place);
        }
    }

private:
    // The left border of a cell, and so also the right border of the one before it. The result is
    // a float, and callers that need whole pixels round it.
    float Edge(int index) const { return rect_.left + static_cast<float>(pitch_) * index; }

    const OQICDC& dc_;
    SkCanvas& canvas_;
    CRect rect_;
    WindowPainter::IMetrics metrics_;
    int count_;
    int pitch_;
    int half_;
    int margin_;
    int middle_;
};

}  // namespace

void StylePreviewImage::Draw(const OQICDC& dc, const DrawParams& params) const {
    if (!SanitizeDrawParams(dc, params, kNeedsExtent | kNeedsCanvas | kNeedsMetrics)) return;
    const CRect& rect = params.rect;
    const WWindowPainter painter(*params.metrics);
    painter.FillSolidRect(dc, rect, Schemes().GetColor(SchemeColor::Window));
    painter.FrameRectangle(dc, rect, 1, Schemes().GetColor(SchemeColor::Border));

    const int count = editor_.GetDraggerPosition();
    // The count is the divisor in the loop below, so an empty pattern shows only the paper and the
    // frame.
    if (count == 0) return;
    const std::vector<Colors> cells = editor_.GetCellColors();
    const int width = params.metrics->ScaleX(kPreviewCell.cx);
    const int height = params.metrics->ScaleY(kPreviewCell.cy);
    const int top = rect.top + (rect.Height() - height) / 2;
    // A strip 100 wide with cells 5 wide has 20 cells, less 2 at either end, so 16 are visited. A
    // strip too narrow gives a limit of 0 or less, and nothing is drawn.
    for (int i = 0; i < rect.Width() / width - 2 * kPreviewMarginCells; ++i) {
        // The last cell of each round is left blank, as CellColor does in the row. With a count of
        // 4 those are the cells 3, 7, 11 and so on.
        if (cells[i % count] != Colors::Dash || i % count == count - 1) continue;
        const int left = rect.left + (kPreviewMarginCells + i) * width;
        painter.FillSolidRect(dc, {left, top, left + width, top + height}, Schemes().GetColor(SchemeColor::Text));
    }
}

void EditLineStyleImage::Draw(const OQICDC& dc, const DrawParams& params) const {
    if (!SanitizeDrawParams(dc, params, kNeedsCanvas)) return;
    const WindowPainter::IMetrics& metrics = MetricsOf(dc, params);
    editor_.SetScaledValues(metrics);
    editor_.SetFrameRect(params.rect);
    FollowDrag(metrics.ScaleX(kCellPitch));

    const RowPainter painter(dc, params.rect, metrics, editor_.GetDraggerPosition());
    painter.Background();
    painter.Cells(editor_.GetCellColors());
    painter.Dragger();
    painter.Ruler();
    painter.FixedCellIcons();
}

// Runs at each drawing, so a repeated drawing at the same drag position must not change the
// pattern a second time.
void EditLineStyleImage::FollowDrag(int pitch) const {
    const Framework::Marker drag = editor_.GetLastPosition();
    if (!(drag.x >= 0 && drag.y >= 0)) return;

    if (editor_.IsCellMarkerSelected()) {
        const std::optional<int> cell = SweptCellAt(drag.x, pitch, editor_.GetDraggerPosition());
        // Without the comparison with the remembered cell, each redraw while the pointer rests in
        // one cell would flip it back and forth.
        if (!cell || *cell == editor_.GetCellIndex()) return;
        std::vector<Colors> cells = editor_.GetCellColors();
        cells[*cell] = Flipped(cells[*cell]);
        editor_.SetCellColors(std::move(cells));
        editor_.SetCellIndex(*cell);
    } else if (editor_.IsDraggerSelected()) {
        // A position that yields no count leaves the dragger where it is.
        if (const std::optional<int> count = CellCountAt(drag.x, pitch)) editor_.SetDraggerPosition(*count);
    }
}

}  // namespace fomui
