/*
 * Creates, fills and draws images that live on Skia raster surfaces, and deletes the objects
 * behind the handles. Creation answers an empty handle on failure, so callers test it before use.
 * The blits, the conversion and the display calls all end in `DrawImage`, with a filter that
 * `FilterFor` derives from the colour context of a state or display.
 */
#include <NvxHost/raster/Rip.h>

#include <NvxHost/drawing/SkiaUtility.h>

#include <include/core/SkBitmap.h>
#include <include/effects/SkLumaColorFilter.h>

#include "core/Probes.h"
#include "raster/Image.h"

using ColorSystem::ColorContext;
using QlmRip::ImageType;

namespace NvxHost {

QlmRip::Image NewImage(ImageType type, int width, int height) {
    // The product is taken in 64 bits, since 70000 by 70000 would overflow an int and could pass
    // the limit.
    if (width <= 0 || height <= 0 || std::int64_t{width} * height > QlmRip::kMaxPixels) return {};
    sk_sp<SkSurface> surface = SkSurfaces::Raster(
        SkImageInfo::Make(width, height, type == ImageType::Gray ? kGray_8_SkColorType : kN32_SkColorType,
                          type == ImageType::RGBA ? kPremul_SkAlphaType : kOpaque_SkAlphaType));
    return QlmRip::Image(surface ? new _RIMAGE{type, std::move(surface)} : nullptr);
}

// A context either leaves colours alone or mixes their channels, so the primaries tell all about it.
sk_sp<SkColorFilter> FilterFor(const ColorContext& context) {
    const auto show = [&](std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        return SkColor4f::FromColor(context.Show(CLR_COLORSPEC::MakeRGB(red, green, blue)));
    };
    const SkColor4f red = show(255, 0, 0);
    // Red coming back unchanged is taken as proof that the context leaves colours alone, so the
    // other primaries are not asked.
    if (red == SkColors::kRed) return nullptr;

    const SkColor4f green = show(0, 255, 0);
    const SkColor4f blue = show(0, 0, 255);
    // A column holds what one primary becomes, so yellow turns into the sum of the first two. The
    // omitted fifth numbers are zero offsets, which keeps black black, and the last row keeps
    // alpha.
    const float rows[4][5] = {
        {red.fR, green.fR, blue.fR}, {red.fG, green.fG, blue.fG}, {red.fB, green.fB, blue.fB}, {0, 0, 0, 1}};
    return SkColorFilters::Matrix(rows[0]);
}

void DrawImage(SkCanvas& canvas, const _RIMAGE& image, const SkRect& rect, sk_sp<SkColorFilter> filter) {
    const SkRect shown = canvas.getTotalMatrix().mapRect(rect);
    // Sizes are compared in device pixels, after the canvas matrix. An image 1000 pixels wide
    // shown over 100 uses mipmaps; one shown at its own size or larger does not need them.
    const bool shrunk = shown.width() < image.Bounds().width() || shown.height() < image.Bounds().height();
    const SkSamplingOptions sampling(SkFilterMode::kLinear, shrunk ? SkMipmapMode::kLinear : SkMipmapMode::kNone);

    // Nothing is saved here; the guard notes the depth of the stack and on return pops the layer,
    // if one was opened.
    const SkAutoCanvasRestore restore(&canvas, false);
    // The layer confines the masking below to this image. Without it, `kDstIn` would also erase
    // what the canvas already holds.
    if (image.alpha) canvas.saveLayer(rect, nullptr);
    SkPaint paint;
    paint.setColorFilter(std::move(filter));
    canvas.drawImageRect(image.surface->makeImageSnapshot(), rect, sampling, &paint);
    if (!image.alpha) return;

    // Brightness of the alpha image becomes coverage: white keeps the picture and black removes
    // it. The new filter replaces that of the context, which must not touch the mask.
    paint.setColorFilter(SkLumaColorFilter::Make());
    paint.setBlendMode(SkBlendMode::kDstIn);
    canvas.drawImageRect(image.alpha, rect, sampling, &paint);
}

DrawingInContext::DrawingInContext(SkCanvas& canvas, const ColorContext& context) : restore_(&canvas, true) {
    SkPaint layer;
    layer.setColorFilter(FilterFor(context));
    // The filter takes effect when the layer is popped, which happens as `restore_` is destroyed.
    // Without a filter, drawing goes straight to the canvas.
    if (layer.getColorFilter()) canvas.saveLayer(nullptr, &layer);
}

}  // namespace NvxHost

void RIPDestroyImage(_RIMAGE* image) { delete image; }

void RIPDestroyRS(_RS* state) { delete state; }

void RIPShutdownDisplay(_RDISPLAY* display) { delete display; }

QlmRip::State RIPCreateRS(const ColorContext& context) {
    return QlmRip::State(NvxHost::Fails("RIPCreateRS") ? nullptr : new _RS{context});
}

QlmRip::Image RIPCreateImageEx(ImageType type, int width, int height, const CLR_COLORSPEC& color) {
    // The name asked about lacks the `Ex`, and the two creators below come through here, so one
    // answer governs all three.
    QlmRip::Image image = NvxHost::Fails("RIPCreateImage") ? nullptr : NvxHost::NewImage(type, width, height);
    if (image) RIPClearImage(*image, color);
    return image;
}

QlmRip::Image RIPCreateImageEx2(ImageType type, int width, int height) {
    return RIPCreateImageEx(type, width, height, CLR_COLORSPEC::MakeGRAY(255));
}

QlmRip::Image RIPCreateTransparencyCheckerboard(int width, int height) {
    QlmRip::Image image = RIPCreateImageEx2(ImageType::RGB, width, height);
    if (image) RIPFillWithTransparencyCheckerboard(*image);
    return image;
}

int RIPGetWidth(const _RIMAGE& image) { return image.surface->width(); }

std::int32_t RIPGetHRes(const _RIMAGE& image) { return image.resolution; }

int RIPGetHeight(const _RIMAGE& image) { return image.surface->height(); }

void RIPSetAlpha(_RIMAGE& image, const _RIMAGE* alpha) {
    // The snapshot keeps the alpha as it is now, whatever is later drawn on that image's canvas.
    // Null removes the alpha.
    image.alpha = alpha ? alpha->surface->makeImageSnapshot() : nullptr;
}

void RIPClearImage(_RIMAGE& image, const CLR_COLORSPEC& color) { image.Canvas().clear(color.ToARGB()); }

// Copying rows is several times as fast as a repeating shader.
void RIPFillWithTransparencyCheckerboard(_RIMAGE& image) {
    using QlmRip::kCheckerSide;
    const int width = RIPGetWidth(image);
    // The row is one square longer than the image, so that starting one square further in yields
    // the row with its colours swapped.
    std::vector<SkPMColor> row(width + kCheckerSide);
    for (std::size_t x = 0; x < row.size(); ++x) {
        row[x] = x / kCheckerSide % 2 ? QlmRip::kCheckerDark : QlmRip::kCheckerLight;
    }

    const int rows = std::min(2 * kCheckerSide, RIPGetHeight(image));
    SkBitmap band;
    band.allocN32Pixels(width, rows, true);
    for (int y = 0; y < rows; ++y) std::copy_n(&row[y < kCheckerSide ? 0 : kCheckerSide], width, band.getAddr32(0, y));
    // The last band may hang over the lower edge, where Skia cuts it off. The step is positive
    // because `NewImage` refuses a height of 0.
    for (int y = 0; y < RIPGetHeight(image); y += rows) image.surface->writePixels(band, 0, y);
}

void RIPLine(const _RS& state, _RIMAGE& image, POINT from, POINT to) {
    const auto upright = [&](POINT point) {
        // The y axis of the points runs upwards: in an image 100 high, a y of 30 is drawn at 70.
        return SkPoint::Make(static_cast<float>(point.x), image.Bounds().height() - static_cast<float>(point.y));
    };
    image.Canvas().drawLine(upright(from), upright(to), SkPaint(SkColor4f::FromColor(state.context.Show(state.color))));
}

void RIPStretchBlitInContext(const _RS& state, _RIMAGE& destination, const _RIMAGE& source) {
    NvxHost::DrawImage(destination.Canvas(), source, destination.Bounds(), NvxHost::FilterFor(state.context));
}

int RIPConvertImageToImage(const _RS& state, _RIMAGE& destination, const _RIMAGE& source) {
    // A source larger than the destination in either direction is refused. A smaller one lands
    // unscaled in the top left corner and leaves the rest untouched.
    if (NvxHost::Fails("RIPConvertImageToImage") || !destination.Bounds().contains(source.Bounds())) return 0;
    NvxHost::DrawImage(destination.Canvas(), source, source.Bounds(), NvxHost::FilterFor(state.context));
    return 1;
}

QlmRip::Display RIPInitializeDisplay(const _RS& state) {
    return QlmRip::Display(NvxHost::Fails("RIPInitializeDisplay") ? nullptr : new _RDISPLAY{state.context});
}

void RIPDisplay(const _RDISPLAY& display, const OQICDC& dc, const _RIMAGE& image, const CRect& rect) {
    if (!dc) return;
    NvxHost::DrawImage(*dc->getSkCanvas(), image, SkiaUtility::CRectToSkRect(rect).makeSorted(),
                       NvxHost::FilterFor(display.context));
}

void RIPDisplayImageRectEx(const _RDISPLAY* display, const OQICDC& dc, const _RIMAGE& image, const RECT& rect,
                           const _RS& state) {
    // The right and bottom edges are inclusive, so 0 to 99 covers 100 pixels. Adding in 64 bits
    // lets the largest edge saturate instead of overflowing.
    const auto beyond = [](std::int64_t edge) { return NvxMath::Saturate(edge + 1); };
    // The context of the state serves only when there is no display.
    RIPDisplay(display ? *display : _RDISPLAY{state.context}, dc, image,
               {rect.left, rect.top, beyond(rect.right), beyond(rect.bottom)});
}
