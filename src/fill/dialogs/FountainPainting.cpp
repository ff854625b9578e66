/*
 * Renders a fountain fill into an RGB image of the rectangle's size and displays it centred there.
 * The fill mode is attached to a raster state for the rendering, and the previous mode is put back
 * before display.
 */
#include <NvxFOMUI/Functions.h>

#include <NvxHost/raster/Rip.h>

#include "AttachedDC.h"
#include "FountainFillMode.h"

namespace {

// `rect` includes its right and bottom edges.
void FFLDisplayImageCentered(HDC dc, const RECT& rect, const _RIMAGE& image, const _RDISPLAY* display,
                             const _RS& state) {
    const int width = RIPGetWidth(image);
    const int height = RIPGetHeight(image);
    // The extra 1 makes up for the included edges. With edges 0 and 99 and an image 60 wide, the
    // offset is (99 + 1 - 60) / 2 = 20, so it covers 20 to 79.
    const RECT destination = RECT{0, 0, width - 1, height - 1}.Offset(rect.left + (rect.Width() + 1 - width) / 2,
                                                                      rect.top + (rect.Height() + 1 - height) / 2);
    RIPDisplayImageRectEx(display, fomui::AttachDC(dc), image, destination, state);
}

}  // namespace

// The caller owns the result and must free it, as FFLPaintFountainUsingRIP does through
// QlmRip::FillMode.
_RFILLMODE* FFLCreateRFillMode() { return RIPCreateFillMode().release(); }

void FFLPaintFountainUsingRIP(HDC dc, _RDISPLAY* display, tagRECT rect, unsigned, const HBX_FOUNTAINFILL* fountain, int,
                              int setUpFillMode, bool checkerboard, const ColorSystem::ColorContext& context) {
    const QlmRip::FillMode mode(FFLCreateRFillMode());
    // A fountain without stops has no colour to show.
    if (!mode || !fountain || fountain->GetNumColors() == 0) return;
    if (setUpFillMode) fomui::FFLSetFountainFillMode(*fountain, *mode);

    const QlmRip::State state = RIPCreateRS(context);
    if (!state) return;
    const _RFILLMODE* previous = RIPSetFillMode(*state, mode.get());
    const QlmRip::Image image = RIPCreateImageEx2(QlmRip::ImageType::RGB, rect.Width(), rect.Height());
    if (!image) return;

    state->flags = _RS::kUseFillMode;
    if (checkerboard) RIPFillWithTransparencyCheckerboard(*image);
    QlmGfx::RenderFountainFill(state.get(), *fountain, *image, checkerboard);
    RIPSetFillMode(*state, previous);
    FFLDisplayImageCentered(dc, {rect.left, rect.top, rect.right - 1, rect.bottom - 1}, *image, display, *state);
}
