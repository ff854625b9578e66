/*
 * Draws previews that need no fill handle: a flat transparency and two kinds of texture thumbnail.
 * Each Draw goes on only if SanitizeDrawParams accepts the device context and the parameters. The
 * transparency is composed in memory as black over a checkerboard and then displayed, while the
 * texture thumbnails are painted by the TXRSVR functions straight onto the device context.
 */
#include <NvxFOMUI/FillPreviews.h>

#include <NvxFOMUI/Functions.h>

namespace FillPreviews {

UniformTransparencyPresetImage::UniformTransparencyPresetImage(double transparency) : transparency_(transparency) {}

void UniformTransparencyPresetImage::Draw(const OQICDC& dc, const DrawParams& params) const {
    if (SanitizeDrawParams(dc, params, kNeedsExtent | kNeedsCanvas)) Draw(dc, params.rect);
}

void UniformTransparencyPresetImage::Draw(const OQICDC& dc, const CRect& rect) const {
    using QlmRip::ImageType;
    // Transparency turns into opacity here: 0.25 gives 0.75 * 255 = 191.25, rounded to 191. The
    // clamp keeps values outside 0 to 1 from wrapping around in the eight-bit cast.
    const auto opacity = static_cast<std::uint8_t>(NvxMath::Round(std::clamp(1 - transparency_, 0.0, 1.0) * 255));
    const int width = rect.Width();
    const int height = rect.Height();

    const QlmRip::State state = RIPCreateRS();
    const QlmRip::Image alpha = RIPCreateImageEx(ImageType::Gray, width, height, CLR_COLORSPEC::MakeGRAY(opacity));
    const QlmRip::Image checkerboard = RIPCreateTransparencyCheckerboard(width, height);
    const QlmRip::Image black = RIPCreateImageEx(ImageType::RGB, width, height, CLR_COLORSPEC::MakeRGB(0, 0, 0));
    // If any of the images or the state could not be created, nothing is drawn.
    if (!state || !alpha || !checkerboard || !black) return;

    // The alpha has to be attached before the blit, which lays the black over the checkerboard;
    // the checkerboard image then holds the finished picture.
    RIPSetAlpha(*black, alpha.get());
    RIPStretchBlitInContext(*state, *checkerboard, *black);
    NvxGfxView::SimpleRipDisplayImage(checkerboard.get(), ColorSystem::ColorContext::GetDisplayColorContext(0))
        .Draw(dc, rect);
}

TexturePreviewFromTextureInfo::TexturePreviewFromTextureInfo(const HBX_TXRINFO& info) : info_(info) {}

void TexturePreviewFromTextureInfo::Draw(const OQICDC& dc, const DrawParams& params) const {
    if (!SanitizeDrawParams(dc, params, kNeedsExtent | kNeedsCanvas)) return;
    TXRSVR_PaintThumbnail(dc, &info_, params.rect, params.rect.Width(), params.rect.Height());
}

TexturePreviewFromFillIndex::TexturePreviewFromFillIndex(int index, NvxStringT library)
    : index_(index), library_(std::move(library)) {}

void TexturePreviewFromFillIndex::Draw(const OQICDC& dc, const DrawParams& params) const {
    if (!SanitizeDrawParams(dc, params, kNeedsExtent | kNeedsCanvas)) return;
    TXRSVR_IndexedPaintThumbnail(dc, library_.GetString(), index_, &params.rect, params.rect.Width(),
                                 params.rect.Height());
}

}  // namespace FillPreviews
