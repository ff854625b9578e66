/*
 * Draws buttons and spin controls on a Skia canvas in one fixed colour scheme. Apart from the
 * arrows of a spin control, everything comes down to FillSolidRect, which takes its colours from
 * Schemes and its widths from metrics_. GetInstance builds the shared painter on first use, with
 * the metrics of the primary display. Both controls are painted from the background up, with the
 * frame last, so a change in the order of calls changes what stays visible.
 */
#include <NvxHost/painter/WindowPainter.h>

#include <NvxHost/drawing/SkiaUtility.h>

#include <include/core/SkCanvas.h>
#include <include/core/SkPath.h>

using Framework::Theme::ARGB;
using WindowPainter::SchemeColor;

namespace WindowPainter {

ARGB IWindowSchemeManager::GetColor(SchemeColor record) const {
    switch (record) {
        case SchemeColor::Highlight: return {255, 204, 228, 247};
        case SchemeColor::Border: return {255, 122, 122, 122};
        case SchemeColor::HighlightBorder: return {255, 0, 103, 192};
        case SchemeColor::Face: return {255, 230, 230, 230};
        case SchemeColor::Text: return {255, 32, 32, 32};
        case SchemeColor::Window: return {255, 252, 252, 252};
    }
    // A value outside the enumeration ends up here, since the switch has no default.
    return {};
}

const IWindowSchemeManager& Schemes() {
    static const IWindowSchemeManager schemes;
    return schemes;
}

const IMetrics& MetricsPrimaryDisplay() {
    static constexpr IMetrics kMetrics;
    return kMetrics;
}

}  // namespace WindowPainter

const WWindowPainter& WWindowPainter::GetInstance() {
    static const WWindowPainter painter(WindowPainter::MetricsPrimaryDisplay());
    return painter;
}

void WWindowPainter::FillSolidRect(const OQICDC& dc, const CRect& rect, ARGB color) const {
    if (rect.IsRectEmpty()) return;
    dc->getSkCanvas()->drawRect(SkiaUtility::CRectToSkRect(rect), SkiaUtility::MakePaint(color.Packed()));
}

void WWindowPainter::FrameRectangle(const OQICDC& dc, const CRect& rect, int width, ARGB color) const {
    // The border lies inside rect. With a 10 by 10 rect and width 2, inner runs from 2 to 8: the
    // top and bottom bars take the full 10 across, and the side bars just the 6 between them, so
    // no corner is painted twice.
    const CRect inner = rect.Deflated(width, width);
    // A border too thick to leave an inside covers the whole rect.
    if (inner.IsRectEmpty()) return FillSolidRect(dc, rect, color);
    FillSolidRect(dc, {rect.left, rect.top, rect.right, inner.top}, color);
    FillSolidRect(dc, {rect.left, inner.bottom, rect.right, rect.bottom}, color);
    FillSolidRect(dc, {rect.left, inner.top, inner.left, inner.bottom}, color);
    FillSolidRect(dc, {inner.right, inner.top, rect.right, inner.bottom}, color);
}

void WWindowPainter::DrawButton(const OQICDC& dc, const CRect& rect, const Button& button) const {
    const bool enabled = !(button.state & Button::kDisabled);
    // Disabled overrules the other state bits, so a disabled button that is also checked keeps the
    // plain face and border.
    const bool lit = enabled && (button.state & (Button::kChecked | Button::kHot | Button::kPressed));
    const bool pressed = enabled && (button.state & Button::kPressed);
    const auto& scheme = WindowPainter::Schemes();

    // Pressed is tested first because a pressed button also counts as lit.
    const SchemeColor face = pressed ? SchemeColor::HighlightBorder : lit ? SchemeColor::Highlight : SchemeColor::Face;
    FillSolidRect(dc, rect, scheme.GetColor(face));
    FrameRectangle(dc, rect, metrics_.ScaleX(static_cast<int>(button.borderWidth)),
                   scheme.GetColor(lit ? SchemeColor::HighlightBorder : SchemeColor::Border));
}

void WWindowPainter::DrawSpinControl(const OQICDC& dc, const SpinControl& spin) const {
    const auto color = [](SchemeColor record) { return WindowPainter::Schemes().GetColor(record); };
    const std::uint64_t state = spin.frame.button.state;
    const bool enabled = !(state & Button::kDisabled);
    FillSolidRect(dc, spin.frame.rect, color(enabled ? SchemeColor::Window : SchemeColor::Face));

    const auto drawArrow = [&](const SpinControl::Part& part, float direction) {
        const bool pressed = enabled && (part.button.state & Button::kPressed);
        const bool hot = enabled && (part.button.state & Button::kHot);
        const SchemeColor face = hot ? SchemeColor::Highlight : SchemeColor::Face;
        const SchemeColor ink = enabled ? SchemeColor::Text : SchemeColor::Border;
        FillSolidRect(dc, part.rect, color(pressed ? SchemeColor::HighlightBorder : face));

        // The arrow is placed around the centre of its part. With a reach of 2 and direction -1,
        // the tip is 2 above the centre and the base 2 below it, 3.5 to either side, because y
        // grows downwards here.
        const SkPoint centre = SkiaUtility::CRectToSkRect(part.rect).center();
        const auto reach = static_cast<float>(metrics_.ScaleX(2));
        SkPaint paint = SkiaUtility::MakePaint(color(pressed ? SchemeColor::Window : ink).Packed());
        paint.setAntiAlias(true);
        dc->getSkCanvas()->drawPath(SkPath::Polygon({centre + SkVector{0, direction * reach},
                                                     centre + SkVector{-1.75F * reach, -direction * reach},
                                                     centre + SkVector{1.75F * reach, -direction * reach}},
                                                    true),
                                    paint);
    };
    drawArrow(spin.upper, -1);
    drawArrow(spin.lower, 1);
    // The band shows just while the mouse is over it, drawn inset at both sides so that it stays
    // clear of the edges of its rect.
    if (spin.hasBand && enabled && (spin.band.button.state & Button::kHot)) {
        FillSolidRect(dc, spin.band.rect.Deflated(metrics_.ScaleX(3), 0), color(SchemeColor::Border));
    }

    const SchemeColor resting = state & Button::kOutlined ? SchemeColor::Border : SchemeColor::Face;
    // Framed after the parts, whose faces could otherwise cover the border.
    FrameRectangle(dc, spin.frame.rect, metrics_.ScaleX(1),
                   color(enabled && (state & Button::kHot) ? SchemeColor::HighlightBorder : resting));
}
