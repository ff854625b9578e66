/*
 * Renders textures into new images and holds the one picture that is open in the photo editor.
 * Building goes through `PaintTexture`, which fits the texture's shader to a rectangle.
 */
#include <NvxHost/raster/TextureImages.h>

#include <NvxHarness/PhotoEditor.h>
#include <NvxHost/textures/TextureService.h>

#include "core/Probes.h"
#include "core/Services.h"
#include "raster/Port.h"
#include "textures/TexturePainter.h"

namespace {

struct PhotoEditor {
    QlmRip::Image openImage;
};

}  // namespace

bool NvxHost::PaintTexture(SkCanvas& canvas, const HBX_TXRINFO& info, const SkRect& rect) {
    const SkAutoCanvasRestore restore(&canvas, true);
    canvas.clipRect(rect);
    // One tile of the shader fills the unit square, which this matrix stretches over the
    // rectangle.
    canvas.concat(SkMatrix::RectToRect(SkRect::MakeWH(1, 1), rect));
    return PaintShader(canvas, MakeTextureShader(info));
}

QlmRip::Image TXR_BuildTextureToRImage(const HBX_TXRINFO& info, unsigned width, unsigned height) {
    if (NvxHost::Fails("TXR_BuildTextureToRImage")) return {};
    QlmRip::Image image =
        RIPCreateImageEx2(QlmRip::ImageType::RGB, NvxMath::Saturate(width), NvxMath::Saturate(height));
    // When painting fails, the white image is dropped, so callers get a finished texture or an
    // empty handle.
    if (!image || !NvxHost::PaintTexture(image->Canvas(), info, image->Bounds())) return {};
    return image;
}

QlmRip::Image TXRSVR_ExecuteTextureToRImage(HBX_TXRINFO& info, unsigned width, unsigned height) {
    // Validation gets the caller's own record and must come before the build reads it.
    TXR_ValidateByTexture(&info);
    return TXR_BuildTextureToRImage(info, width, height);
}

// The service keeps ownership; do not hold the pointer across `OpenPhoto`, which replaces the
// image.
const _RIMAGE* GetRastellaImage() { return NvxHost::Service<PhotoEditor>().openImage.get(); }

QlmRip::Image TXR_CreateCompatibleRIMAGE(const _RIMAGE& reference, int width, int height) {
    return RIPCreateImageEx2(reference.type, width, height);
}

void NvxHarness::OpenPhoto(QlmRip::Image image) { NvxHost::Service<PhotoEditor>().openImage = std::move(image); }
