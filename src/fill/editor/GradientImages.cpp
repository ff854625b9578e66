/*
 * Draws the gradient editor's preview: a strip rendered by the RIP, with stop markers at its lower
 * edge and midpoint markers at its upper one. Each draw builds the fountain from the style again,
 * converts it for the display, renders it into images and then puts the markers on top. The two
 * marker images are shared by all stops, so their colour, rectangle and effect are set just before
 * each use.
 */
#include "GradientImages.h"

#include <NvxHost/drawing/SkiaUtility.h>

#include <include/core/SkCanvas.h>
#include <include/core/SkPath.h>

namespace fomui {
namespace {

using ColorSystem::ColorContext;
using ColorSystem::ViewProofSettings;
using WindowPainter::SchemeColor;

constexpr SkColor kStripFrame = SkColorSetARGB(255, 146, 146, 146);
constexpr SkColor kSwatchFrame = SkColorSetARGB(51, 0, 0, 0);

SkPaint Brush(SkColor color) { return SkPaint(SkColor4f::FromColor(color)); }

SkPaint Pen(SkColor color, float width) {
    SkPaint paint = Brush(color);
    paint.setStroke(true);
    paint.setStrokeWidth(width);
    return paint;
}

void DrawPentagon(SkCanvas& canvas, std::initializer_list<SkPoint> corners, bool selected) {
    const SkPath path = SkPath::Polygon(corners, true);
    const auto& scheme = WindowPainter::Schemes();
    // The fill comes first, so that the outline stays whole on top of it.
    for (SkPaint paint :
         {Brush(scheme.GetColor(selected ? SchemeColor::Highlight : SchemeColor::Window).Opaque()),
          Pen(scheme.GetColor(selected ? SchemeColor::HighlightBorder : SchemeColor::Border).Opaque(), 1)}) {
        paint.setAntiAlias(true);
        canvas.drawPath(path, paint);
    }
}

// The strip shows the stops from left to right, each above its marker, whatever the fountain's own geometry.
HBX_FOUNTAINFILL Straightened(const HBX_FOUNTAINFILL& fountain) {
    return {.colors = fountain.colors, .steps = fountain.steps};
}

// The upper half shows the colours without their opacity; a transparency has no such half.
void RenderGradientStrip(const OQICDC& dc, const CRect& rect, const HBX_FOUNTAINFILL& fountain, bool isTransparency) {
    const ColorContext& context = ColorContext::GetActiveColorContext();
    const HBX_FOUNTAINFILL shown = ForDisplay(Straightened(fountain), isTransparency, context);
    const QlmRip::State state = RIPCreateRS(context);
    // Without a state there is no display either; the gradient is then left out, but the frame is
    // still drawn.
    const QlmRip::Display display = state ? RIPInitializeDisplay(*state) : nullptr;
    const auto show = [&](const CRect& area, bool withOpacity) {
        const QlmRip::Image image = RenderFountain(state.get(), shown, {area.Width(), area.Height()}, withOpacity);
        if (display && image) RIPDisplay(*display, dc, *image, area);
    };
    show(rect, true);
    // Drawn second, as it covers part of the full image: in a strip from 0 to 40 it takes 0 to 20.
    // Both images have the same width, so their colours line up.
    if (!isTransparency) show({rect.left, rect.top, rect.right, (rect.top + rect.bottom) / 2}, false);
    dc->getSkCanvas()->drawRect(SkiaUtility::CRectToSkRect(rect), Pen(kStripFrame, 2));
}

}  // namespace

HBX_FOUNTAINFILL ForDisplay(const HBX_FOUNTAINFILL& fountain, bool asTransparency, const ColorContext& context) {
    const auto proof = ViewProofSettings::GetSafeActiveProofSettings(ViewProofSettings::GetActiveViewSettings(nullptr));
    return asTransparency ? fountain.CreateFountainFillAsTransparency(GrayContext(), proof)
                          : fountain.CreateFountainFillUsingProofSettings(context, proof);
}

QlmRip::Image RenderFountain(const _RS* state, const HBX_FOUNTAINFILL& fountain, CSize size, bool withOpacity) {
    QlmRip::Image image = RIPCreateImageEx2(QlmRip::ImageType::RGB, size.cx, size.cy);
    if (!image) return image;
    // The checkerboard has to be there before the fountain, which is blended over it.
    if (withOpacity) RIPFillWithTransparencyCheckerboard(*image);
    QlmGfx::RenderFountainFill(state, fountain, *image, withOpacity);
    return image;
}

void StopMarker::Draw(const OQICDC& dc, const DrawParams& params) const {
    if (!SanitizeDrawParams(dc, params, kNeedsCanvas)) return;
    const auto [left, top, right, bottom] = SkiaUtility::CRectToSkRect(params.rect);
    // DrawMarkers gives a rectangle of three reaches in height, one of them above the strip's
    // bottom. The shoulder at one third therefore lies on the strip's edge, and just the tip
    // reaches into the strip.
    const float shoulder = top + (bottom - top) / 3;
    SkCanvas& canvas = *dc->getSkCanvas();
    DrawPentagon(
        canvas,
        {{(left + right) / 2, top}, {left, shoulder}, {left, bottom - 1}, {right, bottom - 1}, {right, shoulder}},
        params.effect == kSelected);
    // The colour carries the stop's opacity, so the pentagon's own fill shines through a
    // transparent stop.
    canvas.drawRect({left + 1, shoulder + 1, right - 1, bottom - 2}, Brush(color));
    canvas.drawRect({left + 1, shoulder + 1, right - 2, bottom - 3}, Pen(kSwatchFrame, 1));
}

void MiddlePointMarker::Draw(const OQICDC& dc, const DrawParams& params) const {
    if (!SanitizeDrawParams(dc, params, kNeedsCanvas)) return;
    const auto [left, top, right, bottom] = SkiaUtility::CRectToSkRect(params.rect);
    const float waist = top + (bottom - top) / 2;
    DrawPentagon(*dc->getSkCanvas(),
                 {{left, top}, {left, waist}, {(left + right) / 2, bottom}, {right, waist}, {right, top}},
                 params.effect == kSelected);
}

void GradientEditorPreview::Draw(const OQICDC& dc, const DrawParams& params) const {
    // `owner_` is tested first: the style, the selection and the flag are references that are
    // valid only while it lives.
    if (owner_.expired() || !SanitizeDrawParams(dc, params, kNeedsExtent | kNeedsCanvas)) return;

    const WindowPainter::IMetrics& metrics = MetricsOf(dc, params);
    DrawParams strip = params;
    // The margins make room for the markers, which reach 6 to the sides, 12 below and 4 above
    // before scaling. At a scale of 1, a 100 by 40 area leaves a strip of 86 by 23. A smaller area
    // than the limits keeps its full size, as the margins would use up nearly all of it.
    if (CRect& rect = strip.rect; rect.Height() > metrics.ScaleY(20) && rect.Width() > metrics.ScaleX(21)) {
        rect = {rect.left + metrics.ScaleX(7), rect.top + metrics.ScaleY(5), rect.right - metrics.ScaleX(7),
                rect.bottom - metrics.ScaleY(12)};
    }
    HBX_FOUNTAINFILL fountain;
    NvxFOM::ApplyFillStyleToFountainFill(style_, fountain, ColorContext::GetActiveColorContext());
    RenderGradientStrip(dc, strip.rect, fountain, isTransparency_);
    DrawMarkers(dc, strip, fountain.GetColors());
}

void GradientEditorPreview::DrawMarkers(const OQICDC& dc, DrawParams params, const Stops& stops) const {
    const CRect strip = params.rect;
    const WindowPainter::IMetrics& metrics = MetricsOf(dc, params);
    const CSize stopReach{metrics.ScaleX(6), metrics.ScaleY(6)};
    const CSize midpointReach{metrics.ScaleX(4), metrics.ScaleY(4)};
    // Positions beyond kStripEnd are held at the strip's right edge.
    const auto xOf = [&](int index) {
        return strip.left + std::min<int>(stops[index].position, kStripEnd) * strip.Width() / kStripEnd;
    };

    for (int i = 0; i < Count(stops); ++i) {
        const int x = xOf(i);
        // The selection can have fewer entries than the fountain has stops; a stop beyond them
        // gets no marker, and `selection_.stops` is not read out of range.
        if (i < std::ssize(selection_.stops)) {
            stopMarker_->color =
                SkColorSetA(ColorContext::GetActiveColorContext().Show(stops[i].color), stops[i].opacity);
            params.rect = {x - stopReach.cx, strip.bottom - stopReach.cy, x + stopReach.cx,
                           strip.bottom + 2 * stopReach.cy};
            params.effect = selection_.stops[i] ? StopMarker::kSelected : 0;
            stopMarker_->Draw(dc, params);
        }
        // A midpoint belongs to the gap after its stop, so the last stop has none.
        if (i + 1 < Count(stops)) {
            // The midpoint is a percentage of the gap: with stops at x 10 and 90, a midpoint of 25
            // lands at 30.
            const int middle = x + (xOf(i + 1) - x) * std::clamp<int>(stops[i].midpoint, 0, 100) / 100;
            params.rect = {middle - midpointReach.cx, strip.top - midpointReach.cy, middle + midpointReach.cx,
                           strip.top + midpointReach.cy};
            params.effect = IsSelected(selection_.midpoints, i) ? MiddlePointMarker::kSelected : 0;
            midpointMarker_->Draw(dc, params);
        }
    }
}

}  // namespace fomui
