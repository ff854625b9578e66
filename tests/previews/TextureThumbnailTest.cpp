/*
 * Paints texture thumbnails, both directly with `TXRSVR_PaintThumbnail` and through the preview
 * classes, and compares the pixels. Textures come from the library by index. Where a texture
 * cannot be rendered the ground stays untouched, unlike the fill previews, which show an X. An
 * open photo also matters, since its colour mode is applied to a preview.
 */
#include <NvxFOMUI/Functions.h>
#include <NvxHarness/PhotoEditor.h>
#include <NvxHost/textures/TextureService.h>

#include "PreviewTest.h"

namespace {

using namespace FillPreviews;

class TextureThumbnail : public PreviewTest {
protected:
    static HBX_TXRINFO Texture(unsigned index) {
        HBX_TEXTUREFILL texture;
        EXPECT_TRUE(TXRSVR_IndexedTxrGet(&texture.info, &texture.vector.tiling, index));
        return texture.info;
    }

    const Picture picture{40, 40, 96, kUntouched};
};

TEST_F(TextureThumbnail, IsStretchedOverItsRectangleWithTheStyleOfItsTexture) {
    HBX_TXRINFO info = Texture(1);
    // The style is cleared so that the check below can show the call writing it back into `info`.
    info.style = {};
    EXPECT_EQ(TXRSVR_PaintThumbnail(picture.Dc(), &info, {10, 10, 30, 40}, 1, 1), 1);
    EXPECT_EQ(info.style, Texture(1).style);
    // A rendering of 1 x 1 stretched over the rectangle gives one colour for all 20 * 30 = 600
    // pixels, and none outside.
    EXPECT_EQ(picture.CountPixels(picture.Pixel(10, 10)), 20 * 30);
}

TEST_F(TextureThumbnail, AnswersZeroAndDrawsNothingWhenItCannotRender) {
    HBX_TXRINFO unknown;
    HBX_TXRINFO known = Texture(0);
    EXPECT_EQ(TXRSVR_PaintThumbnail(picture.Dc(), &unknown, picture.Bounds(), 8, 8), 0);
    EXPECT_EQ(TXRSVR_PaintThumbnail(picture.Dc(), nullptr, picture.Bounds(), 8, 8), 0);
    EXPECT_EQ(TXRSVR_PaintThumbnail(picture.Dc(), &known, picture.Bounds(), 0, 8), 0);
    // The product of these sizes does not fit in 32 bits, so a wrapped size must not pass for a
    // small one.
    EXPECT_EQ(TXRSVR_PaintThumbnail(picture.Dc(), &known, picture.Bounds(), UINT32_MAX, UINT32_MAX), 0);
    EXPECT_TRUE(IsUntouched(picture));
}

TEST_F(TextureThumbnail, AnIndexNamesATextureOfTheLibrary) {
    const Picture second = Draw(TexturePreviewFromFillIndex(1, NvxStringT(kDefaultTextureLibrary)));
    EXPECT_EQ(second, Draw(TexturePreviewFromTextureInfo(Texture(1))));
    EXPECT_NE(second, Draw(TexturePreviewFromTextureInfo(Texture(0))));
    EXPECT_TRUE(IsUntouched(Draw(TexturePreviewFromFillIndex(-1, {}))));
    EXPECT_TRUE(IsUntouched(Draw(TexturePreviewFromFillIndex(0, L"No such library"))));
}

TEST_F(TextureThumbnail, TakesTheModeOfTheOpenPhotoUnlessTheConversionFails) {
    const TexturePreviewFromTextureInfo preview(Texture(2));
    const Picture coloured = Draw(preview);
    NvxHarness::OpenPhoto(RIPCreateImageEx2(QlmRip::ImageType::Gray, 1, 1));

    // The same preview has already rendered in colour, so opening the photo must make it render
    // again.
    const std::uint32_t pixel = Draw(preview).Pixel(50, 50);
    // Equal only if red, green and blue all match the low byte and alpha is full.
    EXPECT_EQ(pixel, Gray(pixel & 0xFF));
    EXPECT_NE(pixel, coloured.Pixel(50, 50));

    const NvxHarness::Failing failing("RIPConvertImageToImage");
    // The gray photo is still open here, but without the conversion the coloured picture is used.
    EXPECT_EQ(Draw(preview), coloured);
}

}  // namespace
