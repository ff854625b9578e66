/*
 * Draws one built-in icon, a padlock made of four rectangles, in the painter's text colour. Any
 * other name draws nothing.
 */
#include <NvxHost/images/Icons.h>

#include <NvxHost/drawing/SkiaUtility.h>
#include <NvxHost/painter/WindowPainter.h>

#include <include/core/SkCanvas.h>

void Framework::DrawIcon(std::wstring_view name, const OQICDC& dc, const CRect& rect) {
    constexpr std::wstring_view kPadlock = L"guid://ee5feefe-f50c-4f0f-8cd6-7e4fded6f1e1";
    // On a grid of eight by eight: the shackle's top and sides, and the body.
    constexpr SkRect kPadlockParts[] = {{3, 1, 6, 2}, {2, 2, 3, 4}, {6, 2, 7, 4}, {1, 4, 8, 8}};
    if (name != kPadlock) return;

    // Each axis scales separately. In a 16 by 16 rect at the origin the body covers 2,8 to 16,16.
    const SkMatrix toRect = SkMatrix::RectToRect(SkRect::MakeWH(8, 8), SkiaUtility::CRectToSkRect(rect));
    const SkPaint paint =
        SkiaUtility::MakePaint(WindowPainter::Schemes().GetColor(WindowPainter::SchemeColor::Text).Packed());
    for (const SkRect& part : kPadlockParts) dc->getSkCanvas()->drawRect(toRect.mapRect(part), paint);
}
