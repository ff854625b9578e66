/*
 * Paints samples of two-colour and bitmap fills into a device context. Both painters save the
 * context, put the rectangle in order, render the fill into an image on white paper and then
 * display it. When the pattern or image is missing they draw an X instead. The thumbnail function
 * only looks up an image by its identifier and hands it to CBMP_PaintSample.
 */
#include <NvxFOMUI/Functions.h>

#include <NvxHost/model/TempFiles.h>
#include <NvxHost/raster/DeviceImage.h>
#include <NvxHost/raster/DisplayImages.h>

using ColorSystem::ColorContext;
using ColorSystem::ViewProofSettings;

namespace {

// The resolution of a display port that is not set up: one dot per millimetre.
constexpr double kSampleDotsPerKilometre = 1'000'000;
constexpr Framework::Theme::ARGB kPaper{255, 255, 255, 255};

struct TileImage {
    RECT rect;
    const UDIIMG* image;
};

int CBMP_DrawUDIIMGCallback(void* port, HMEM, void* data) {
    // The data is the TileImage that CBMP_PaintSample set on the port. A tile without an image
    // draws nothing, but the answer is still 1.
    const auto* tile = static_cast<const TileImage*>(data);
    if (tile && tile->image) FOMUDIUTLDrawImageFromUDIIMG(port, tile->image, tile->rect);
    return 1;
}

RECT Sorted(const RECT& rect) {
    // A rectangle given from 100 to 20 becomes 20 to 100, so that width and height are not
    // negative.
    return {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom), std::max(rect.left, rect.right),
            std::max(rect.top, rect.bottom)};
}

std::int32_t PixelsToBase(int pixels) {
    return NvxMath::Round(UNITConvertUnitToBase(Unit::kPixel, kSampleDotsPerKilometre, pixels));
}

void MapToBaseUnits(const OQICDC& dc) {
    // The mode must be set before the extents, which the fixed mapping modes ignore.
    OqiSetMapMode(dc, MM_ANISOTROPIC);
    OqiSetWindowOrg(dc, 0, 0);
    OqiSetWindowExt(dc, Unit::kBasePerInch, Unit::kBasePerInch);
    OqiSetViewportOrg(dc, 0, 0);
    // The negative height turns the y axis upwards. At 96 dots per inch, one inch of base units
    // covers 96 pixels.
    OqiSetViewportExt(dc, OqiGetDeviceCaps(dc, LOGPIXELSX), -OqiGetDeviceCaps(dc, LOGPIXELSY));
}

// `bounds` is in base units, with y upwards.
void FillBounds(void* port, const HBX_FILL& fill, const RECT& bounds) {
    DISPATTRIB attributes;
    attributes.SetSimpleFill(&fill);
    FOMUDIRectangle(port, attributes, bounds.CenterPoint(),
                    {bounds.Width(), NvxMath::Saturate(std::int64_t{bounds.top} - bounds.bottom)}, bounds);
}

}  // namespace

void PaintBitmapSampleIntoOQICDC(const OQICDC& dc, tagRECT rect, HBX_MONOBMPFILL* pattern, int keepTiling,
                                 int useColourManagement) {
    if (!dc) return;
    const Nvx2D::SavedDC saved(dc);
    rect = Sorted(rect);
    if (!pattern || !pattern->bitmap) return DrawXSample(dc, rect);

    const ColorContext& display = ColorContext::GetDisplayColorContext(0);
    NvxGfxView::RipDisplayImage sample;
    sample.Init(rect.Width(), -rect.Height(), CLR_COLORSPEC(kPaper), {}, display);
    void* port = sample.GetUDIPort();
    if (!port) return;

    const std::int32_t width = PixelsToBase(rect.Width());
    const std::int32_t height = PixelsToBase(rect.Height());
    HBX_FILL fill{.type = HbxFillType::MonoBitmap, .monoBitmap = *pattern};
    // Works on the copy in `fill`, so the caller's pattern keeps its own tiling. One tile then
    // takes the size of the whole sample.
    if (!keepTiling) fill.monoBitmap.tiling = {width, height};
    if (useColourManagement) {
        UDISetColorContexts(port, ColorContext::GetActiveColorContext(), display);
        UDISetProofColorSettings(
            port, ViewProofSettings::GetSafeActiveProofSettings(ViewProofSettings::GetActiveViewSettings(nullptr)));
    }
    FillBounds(port, fill, {0, 0, width, -height});
    sample.Display(dc, rect);
}

void CBMP_PaintSample(const OQICDC& dc, tagRECT rect, tagRECT, UDIIMG** image, int haveImage, HBX_TILING* tiling) {
    if (!dc) return;
    const Nvx2D::SavedDC saved(dc);
    rect = Sorted(rect);
    if (!haveImage || !image || !tiling) return DrawXSample(dc, rect);

    MapToBaseUnits(dc);
    // Needs the mapping set just before, while `rect` itself stays in device units.
    const RECT bounds = OqiDPtoLP(dc, rect);
    // Declared before `sample` so that it outlives the port, whose callback reads it.
    TileImage tile{bounds, *image};
    const auto setUp = [&](UDI_RIP_PORT_PARAM& port) {
        port.mappingRect = bounds;
        port.vectorFillCallback = CBMP_DrawUDIIMGCallback;
        port.callbackData = &tile;
    };
    NvxGfxView::RipDisplayImage sample;
    sample.Init(rect.Width(), rect.Height(), CLR_COLORSPEC(kPaper), setUp, ColorContext::GetActiveColorContext());
    if (!sample.GetUDIPort()) return;

    FillBounds(sample.GetUDIPort(), {.type = HbxFillType::Bitmap, .vector = {.tiling = *tiling, .bounds = bounds}},
               bounds);
    sample.Display(dc, rect);
}

void CLRBMP_ThumbnailUsingTempFile(unsigned identifier, const OQICDC& dc, const tagRECT* rect) {
    if (!rect) return;
    // Identifier 0, or data of another type, gives a null image, and the X sample is drawn.
    UDIIMG* image = identifier ? NvxUtils::any_cast_or<UDIIMG*>(TMPGetPrivateData(identifier), nullptr) : nullptr;
    HBX_TILING tiling = HBX_TILING::OverObject();
    CBMP_PaintSample(dc, *rect, {}, &image, image != nullptr, &tiling);
}
