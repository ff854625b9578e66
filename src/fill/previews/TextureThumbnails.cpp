/*
 * Builds an image of a texture and draws it into a rectangle of a device context. The indexed
 * entry point looks the texture up and passes the record to the other, which validates it, renders
 * it, tries to match the open photo and paints through a display colour context. A failed lookup
 * or render draws nothing.
 */
#include <NvxFOMUI/Functions.h>

#include <NvxHost/raster/DisplayImages.h>
#include <NvxHost/raster/TextureImages.h>
#include <NvxHost/textures/TextureService.h>

namespace {

// The photo editor shows a texture in the colour mode of its open image, when that can be done.
QlmRip::Image MatchOpenPhoto(QlmRip::Image image) {
    const _RIMAGE* photo = GetRastellaImage();
    if (!photo) return image;
    QlmRip::Image compatible = TXR_CreateCompatibleRIMAGE(*photo, RIPGetWidth(*image), RIPGetHeight(*image));
    const QlmRip::State state = RIPCreateRS();
    // If a step fails, the unconverted image is used, so the thumbnail still appears in its own
    // colour mode.
    if (compatible && state && RIPConvertImageToImage(*state, *compatible, *image)) return compatible;
    return image;
}

}  // namespace

int TXRSVR_PaintThumbnail(const Framework::OQICDC& dc, HBX_TXRINFO* info, const CRect& rect, unsigned width,
                          unsigned height) {
    if (!dc || !info) return 0;
    TXR_ValidateByTexture(info);
    // With no library named, the style is derived from the texture name. This has to come before
    // the build, which reads the same record.
    if (info->library[0] == 0) {
        NvxUtl::StringCopy(info->style, TXR_GetNonTranslatableStyleName(NvxUtl::FieldText(info->texture)));
    }

    QlmRip::Image image = TXR_BuildTextureToRImage(*info, width, height);
    if (!image) return 0;
    image = MatchOpenPhoto(std::move(image));
    NvxGfxView::SimpleRipDisplayImage(image.get(), ColorSystem::ColorContext::GetDisplayColorContext(0)).Draw(dc, rect);
    return 1;
}

void TXRSVR_IndexedPaintThumbnail(const Framework::OQICDC& dc, const wchar_t* library, unsigned index,
                                  const tagRECT* rect, unsigned width, unsigned height) {
    HBX_TXRINFO info;
    HBX_TILING tiling;
    if (library) NvxUtl::StringCopy(info.library, library);
    if (rect && TXRSVR_IndexedTxrGet(&info, &tiling, index)) TXRSVR_PaintThumbnail(dc, &info, *rect, width, height);
}
