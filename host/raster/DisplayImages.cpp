/*
 * Shows raster images on a device context, and prepares an image together with the port that draws
 * into it. RipDisplayImage needs Init before Display has anything to show; until then, or after a
 * failed Init, Display does nothing. SimpleRipDisplayImage goes through RIPDisplay with its
 * display_, while the other two copy their pixels unconverted.
 */
#include <NvxHost/raster/DisplayImages.h>

#include <NvxHost/drawing/SkiaUtility.h>

#include "raster/Port.h"

namespace NvxGfxView {
namespace {

constexpr std::int64_t kBasePerMillimetre = 10000;

// These images are in the colours of the display already.
void Show(const _RIMAGE* image, const OQICDC& dc, const CRect& rect) {
    if (image && dc) NvxHost::DrawImage(*dc->getSkCanvas(), *image, SkiaUtility::CRectToSkRect(rect).makeSorted());
}

}  // namespace

void SimpleRipDisplayImage::Draw(const OQICDC& dc, const CRect& rect) const {
    if (image_) RIPDisplay(display_, dc, *image_, rect);
}

void SimpleFlexibleRipImage::Draw(const OQICDC& dc, const DrawParams& params) const {
    if (SanitizeDrawParams(dc, params, kNeedsExtent | kNeedsCanvas)) Show(image_.get(), dc, params.rect);
}

void RipDisplayImage::Init(int width, int height, const CLR_COLORSPEC& background, const PortSetUp& setUp,
                           const ColorSystem::ColorContext& context) {
    // Widened before abs, because the lowest int has no positive counterpart in 32 bits.
    const std::int64_t columns = std::abs(std::int64_t{width});
    const std::int64_t rows = std::abs(std::int64_t{height});
    // The old port refers to the old image, so it goes first. If the new image fails, no port is
    // left behind.
    port_.reset();
    image_ = RIPCreateImageEx(QlmRip::ImageType::RGB, NvxMath::Saturate(columns), NvxMath::Saturate(rows), background);
    if (!image_) return;

    // By default one pixel spans 10000 units and y points up: 100 by 50 pixels map to 1000000
    // across and -500000 down. setUp may change this before the port is made.
    UDI_RIP_PORT_PARAM parameters{
        {0, 0, NvxMath::Saturate(columns * kBasePerMillimetre), NvxMath::Saturate(-rows * kBasePerMillimetre)}};
    if (setUp) setUp(parameters);
    port_ = std::make_shared<NvxHost::Port>(NvxHost::Port{*image_, parameters, context});
}

void RipDisplayImage::Display(const OQICDC& dc, const CRect& rect) const { Show(image_.get(), dc, rect); }

}  // namespace NvxGfxView

void DrawXSample(const OQICDC& dc, const RECT& rect) {
    if (!dc) return;
    SkCanvas& canvas = *dc->getSkCanvas();
    const SkRect box = SkiaUtility::CRectToSkRect(rect).makeSorted();
    const SkAutoCanvasRestore restore(&canvas, true);
    canvas.clipRect(box);
    canvas.drawColor(SK_ColorWHITE);
    const SkPaint black(SkColors::kBlack);
    canvas.drawLine(box.left(), box.top(), box.right(), box.bottom(), black);
    canvas.drawLine(box.left(), box.bottom(), box.right(), box.top(), black);
}
