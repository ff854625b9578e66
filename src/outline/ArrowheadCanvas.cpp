/*
 * Paints the arrowhead editor's canvas and works out what a drag does. Draw first gives the editor
 * the device context and frame, since ArrowheadMapping reads both from it to set up the conversion
 * between pixels and arrowhead units. CanvasPainter then draws in layers through that mapping, the
 * outline of a drag last. The arrowhead itself is not changed here.
 */
#include "ArrowheadCanvas.h"

#include <NvxHost/drawing/SkiaUtility.h>
#include <NvxHost/math/Curves.h>
#include <NvxHost/model/Arrowheads.h>

#include <include/core/SkCanvas.h>
#include <include/core/SkPath.h>

using SkiaUtility::MakePaint;

namespace fomui {
namespace {

constexpr double kCloseZoom = 4;
// The line is centred on y = 0, so its edges lie at plus and minus this value, in arrowhead units.
constexpr std::int32_t kHalfLine = HBX_ARROWHEAD::kLineWidth / 2;
constexpr int kCrossArm = 8;
// Pixels left free at the right and bottom: a frame 100 pixels wide gets an inner width of 97.
constexpr int kShadow = 3;
constexpr int kMaxLinesPerCurve = 32;

class CanvasPainter {
public:
    // Keeps a reference to the mapping, which must outlive the painter, and needs a context that
    // has a Skia canvas.
    CanvasPainter(const ArrowheadMapping& mapping, const CRect& rect)
        : mapping_(mapping),
          canvas_(*mapping.Dc()->getSkCanvas()),
          inner_(SkiaUtility::CRectToSkRect({rect.left, rect.top, rect.right - kShadow, rect.bottom - kShadow})),
          left_(rect.left) {}

    void Background() const {
        canvas_.drawRect(inner_, MakePaint(SK_ColorWHITE));
        canvas_.drawRect(inner_, stroke_);
    }

    void Cross() const {
        const SkPoint top = At({left_, kHalfLine});
        const SkPoint bottom = At({left_, -kHalfLine});
        // The two signs give two diagonals, each 16 pixels across, that meet in an X between the
        // line's edges.
        for (const int arm : {kCrossArm, -kCrossArm}) {
            canvas_.drawLine(top.x() - arm, top.y(), bottom.x() + arm, bottom.y(), stroke_);
        }
    }

    // Runs from the line's end to the inner left edge. Draw fills the present line and strokes the
    // one being dragged.
    void Line(std::int32_t end, SkPaint::Style style) const {
        const SkPoint top = At({end, kHalfLine});
        canvas_.drawRect({top.x(), top.y(), inner_.left(), At({end, -kHalfLine}).y()}, MakePaint(SK_ColorBLACK, style));
    }

    void Guides() const {
        for (const std::int32_t level : {0, -kHalfLine, kHalfLine}) {
            const float y = At({0, level}).y();
            canvas_.drawLine(inner_.left(), y, inner_.right(), y, stroke_);
        }
        const float x = At({}).x();
        canvas_.drawLine(x, inner_.top(), x, inner_.bottom(), stroke_);
    }

    // Points and node types run in parallel. Control nodes are passed over, because the curve node
    // after them takes them in: a curve at index 3 uses points 0 to 3. The first node that is not
    // a control starts the path whatever its kind, and a curve node with fewer than three points
    // before it becomes a straight line.
    void Shape(const ArrowShape& shape) const {
        SkPath path;
        for (std::size_t i = 0; i < shape.points.size(); ++i) {
            const NodeKind kind = KindOfNode(shape.nodeTypes[i]);
            if (kind == NodeKind::Control) continue;
            if (kind == NodeKind::Move || path.isEmpty()) {
                path.moveTo(At(shape.points[i]));
            } else if (kind == NodeKind::Curve && i >= 3) {
                AddCurve(path, shape.points.subspan(i - 3).first<4>());
            } else {
                path.lineTo(At(shape.points[i]));
            }
        }
        canvas_.drawPath(path, stroke_);
    }

    void Box(POINT corner, POINT opposite) const {
        SkRect box;
        // Setting from two points sorts the sides, so the box stays valid when scaling has flipped
        // the corners.
        box.set(At(corner), At(opposite));
        canvas_.drawRect(box, stroke_);
    }

private:
    SkPoint At(POINT logical) const { return SkiaUtility::CPointToSkPoint(mapping_.ToDevice(logical)); }

    void AddCurve(SkPath& path, NvxMath::Bezier curve) const {
        // The count follows the size in pixels, not in arrowhead units, so a curve can get more
        // lines when zoomed in, up to 32.
        const int lines = NvxMath::CalculateNumBezierLines(OqiGetPointsBBoxDP(mapping_.Dc(), curve), kMaxLinesPerCurve);
        const std::vector<POINT> corners = NvxMath::BezierToLines(curve, lines);
        // The first corner is the start of the curve, where the path already stands.
        for (const POINT corner : std::span(corners).subspan(1)) path.lineTo(At(corner));
    }

    const ArrowheadMapping& mapping_;
    SkCanvas& canvas_;
    SkRect inner_;
    std::int32_t left_;
    SkPaint stroke_ = MakePaint(SK_ColorBLACK, SkPaint::kStroke_Style);
};

}  // namespace

// Shares ownership of the editor's context, so it lives as long as the mapping. The state is saved
// before the map mode changes, and as saved_ is declared after dc_, it is destroyed while the
// context is still there.
ArrowheadMapping::ArrowheadMapping(const EditArrowheadDS& editor)
    : dc_(editor.GetDC()->shared_from_this()), saved_(dc_) {
    ARRSetArrowMapMode(dc_, editor.Get4XZoom() ? kCloseZoom : 1, editor.GetFrameRect(), ArrowSide::Right);
}

MATRIX DraggedMove(const EditArrowheadDS& editor, const ArrowheadMapping& mapping, const RECT& bounds) {
    const POINT from = mapping.ToLogical(editor.GetOldPosition());
    POINT to = mapping.ToLogical(editor.GetNewPosition());
    // Snapping comes before the difference is taken, so the move includes it. From (10, 20) to a
    // snapped (15, 18) the origin becomes (5, -2).
    ARRSnapDraggingArrow(mapping.Dc(), from, to, bounds);
    return {.origin = {static_cast<double>(to.x) - from.x, static_cast<double>(to.y) - from.y}};
}

Scaling DraggedScaling(EditArrowheadDS& editor, const ArrowheadMapping& mapping, const RECT& bounds) {
    const int handle = editor.GetArrowHeadOutlineNode(bounds);
    return ScaleByHandle(handle, bounds, editor.GetOldPosition(), mapping.ToLogical(editor.GetNewPosition()));
}

void EditArrowheadImage::Draw(const OQICDC& dc, const DrawParams& params) const {
    if (!SanitizeDrawParams(dc, params, kNeedsCanvas)) return;
    // Both setters must come before the mapping is built. They also run when there is no
    // arrowhead, in which case nothing is painted.
    editor_.SetDC(dc.get());
    editor_.SetFrameRect(params.rect);
    const LockedArrowhead arrow(editor_.GetArrowHead());
    if (!arrow) return;

    const ArrowheadMapping mapping(editor_);
    const CanvasPainter painter(mapping, params.rect);
    painter.Background();
    painter.Cross();
    // Negated in 64 bits, as the lowest 32-bit offset has no positive counterpart. An offset of 30
    // puts the line's end at x = -30.
    painter.Line(NvxMath::Saturate(-std::int64_t{arrow->lineOffset}), SkPaint::kFill_Style);
    painter.Guides();
    painter.Shape(arrow);

    const RECT bounds = NvxMath::GetPointsBBox(arrow.points);
    // Two opposite corners are enough, because the preview of a move or a scaling is an upright
    // box.
    POINT corners[] = {{bounds.left, bounds.top}, {bounds.right, bounds.bottom}};
    if (editor_.IsScalingArrow()) {
        const Scaling scaling = DraggedScaling(editor_, mapping, bounds);
        painter.Box(scaling.Apply(corners[0]), scaling.Apply(corners[1]));
    } else if (editor_.IsDragArrow()) {
        UTLTransformPoint(corners, DraggedMove(editor_, mapping, bounds));
        painter.Box(corners[0], corners[1]);
    } else if (editor_.IsDragLine()) {
        // Just the horizontal position counts, as dragging the line moves its end along the axis.
        painter.Line(mapping.ToLogical(editor_.GetNewPosition()).x, SkPaint::kStroke_Style);
    }
}

}  // namespace fomui
