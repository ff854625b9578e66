/*
 * Turns image files into a packed array of colour bytes and paints that array again. ReadImage
 * sets the size, format and bytes together, and GetPixels and Draw rely on the three agreeing.
 * CreateBitmap joins file reading to decoding and gives an empty reference if either fails.
 */
#include <NvxHost/images/Bitmap.h>

#include <NvxHost/binding/DataContext.h>
#include <NvxHost/drawing/SkiaUtility.h>
#include <NvxHost/files/SystemIO.h>

#include "core/Files.h"
#include "core/Probes.h"
#include "model/Pictures.h"
#include "raster/Image.h"

namespace Framework {

bool IBitmap::ReadImage(std::string_view file) {
    // Decoding comes before any member changes, so a failed read leaves the previous picture
    // intact.
    const QlmRip::Image image = NvxHost::DecodeImage(file);
    if (!image) return false;

    const SkPixmap pixels = image->Pixels();
    size_ = {pixels.width(), pixels.height()};
    format_ = pixels.isOpaque() ? Format::RGB : Format::RGBA;
    bytes_.clear();
    for (int y = 0; y < size_.cy; ++y) {
        for (int x = 0; x < size_.cx; ++x) {
            // getColor undoes premultiplication, so the stored channels are straight and Draw has
            // to multiply by alpha again.
            const SkColor color = pixels.getColor(x, y);
            for (const auto channel : {SkColorGetR(color), SkColorGetG(color), SkColorGetB(color)}) {
                bytes_.push_back(channel);
            }
            if (format_ == Format::RGBA) bytes_.push_back(SkColorGetA(color));
        }
    }
    return true;
}

// Rows have no padding: an RGB row of 5 pixels spans 15 bytes.
IBitmap::PixelAccess IBitmap::GetPixels() { return {size_.cx, size_.cy, size_.cx * GetPixelSize(), format_, bytes_}; }

void IBitmap::Draw(const OQICDC& dc, const DrawParams& params) const {
    if (!SanitizeDrawParams(dc, params, kNeedsExtent | kNeedsCanvas)) return;
    const QlmRip::Image image = NvxHost::NewImage(QlmRip::ImageType::RGBA, size_.cx, size_.cy);
    if (!image) return;

    const SkPixmap pixels = image->Pixels();
    const std::uint8_t* pixel = bytes_.data();
    for (int y = 0; y < size_.cy; ++y) {
        // The pointer runs on from one row to the next, which works only while rows are unpadded.
        for (int x = 0; x < size_.cx; ++x, pixel += GetPixelSize()) {
            // RGB data has no fourth byte; pixel[3] would be the next pixel's red, or past the end
            // at the last pixel.
            const std::uint8_t alpha = format_ == Format::RGB ? SK_AlphaOPAQUE : pixel[3];
            *pixels.writable_addr32(x, y) = SkPreMultiplyARGB(alpha, pixel[0], pixel[1], pixel[2]);
        }
    }
    NvxHost::DrawImage(*dc->getSkCanvas(), *image, SkiaUtility::CRectToSkRect(params.rect));
}

}  // namespace Framework

namespace NvxComponent {

Framework::ImageRef<Framework::IBitmap> IThumbnailService::CreateBitmap(const NvxStringT& path) const {
    const auto file = NvxHost::ReadWholeFile(SystemIO::ToNative(path));
    auto bitmap = Framework::MakeImage<Framework::IBitmap>();
    return file && bitmap->ReadImage(*file) ? bitmap : decltype(bitmap)();
}

const IThumbnailService* IAppInterface::GetThumbnailService() const {
    static constexpr IThumbnailService kService;
    return NvxHost::Fails("GetThumbnailService") ? nullptr : &kService;
}

}  // namespace NvxComponent
