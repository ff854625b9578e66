/*
 * Loads the thumbnail of a fill file and draws it on a button in a cell of an asset list. The
 * first task that loads keeps the bitmap for later ones. The picture inside the container is tried
 * first and goes through ProcessBitmap, which the transparent variant uses to turn it grey over a
 * checkerboard; failing that, the host's thumbnail service is asked. Drawing also works without a
 * bitmap, and a load that failed is tried again by the next task.
 */
#include "catalogues/AssetThumbnails.h"

#include <NvxHost/assets/Containers.h>
#include <NvxHost/binding/DataContext.h>
#include <NvxHost/files/SystemIO.h>
#include <NvxHost/painter/WindowPainter.h>

using AssetList::CImageData;
using WindowPainter::IMetrics;
using WindowPainter::SchemeColor;

namespace fomui {
namespace {

constexpr Framework::IImage::Effect kEffectHot = 4;
constexpr Framework::IImage::Effect kEffectSelected = 32;
constexpr Framework::IImage::Effect kEffectFocused = 256;

constexpr int kFrameWidth = 2;

constexpr int kFull = 255;
constexpr int kDarkSquare = 192;
// Has to be a power of two, since ProcessBitmap tests it as a single bit of the row and the
// column.
constexpr int kSquareSide = 16;
// Even an opaque pixel lets the checkerboard show.
constexpr int kMostOpacity = 200;

// The largest rectangle of the bitmap's shape in the middle of `cell`.
CRect Fit(const CRect& cell, const Framework::IBitmap& bitmap) {
    const double width = cell.Width();
    const double height = cell.Height();
    // The bitmap's height must not be 0. The cast keeps the division from dropping the fraction.
    const double aspect = static_cast<double>(bitmap.GetWidth()) / bitmap.GetHeight();
    // At most one of the two cuts is made. A square bitmap in a cell of 200 by 100 has aspect 1
    // against 2, so 50 go from the left and from the right and nothing from the top and bottom.
    const double cutX = width / height > aspect ? std::abs(aspect * height - width) / 2 : 0;
    const double cutY = aspect > width / height ? std::abs(width / aspect - height) / 2 : 0;
    // Left and right are rounded outwards, top and bottom inwards. As the cuts are never negative,
    // the result stays within the cell.
    return {NvxMath::Truncate(std::floor(cell.left + cutX)), NvxMath::Truncate(std::ceil(cell.top + cutY)),
            NvxMath::Truncate(std::ceil(cell.right - cutX)), NvxMath::Truncate(std::floor(cell.bottom - cutY))};
}

// The grey of a pixel whose three channels add up to `sum`.
int TransparencyLevel(int sum, double a, double b) {
    const int grey = sum / 3;
    const double lightness = sum / (3.0 * kFull);
    // Equal bounds would divide by zero. They act as a threshold instead: darker pixels turn
    // black, the others keep their grey.
    if (a == b) return lightness < b ? 0 : grey;
    // With b = 0.2 and a = 0.7, a sum of 459 has grey 153 and lightness 0.6, which gives 153 x
    // 0.8, cut to 122. Below b the product is negative and becomes 0; well above a it can pass 255
    // and is capped.
    return std::clamp(NvxMath::Truncate(grey * ((lightness - b) / (a - b))), 0, kFull);
}

}  // namespace

NvxStringT PathOfAsset(std::wstring_view identifier) {
    const std::size_t dash = identifier.find(L'-');
    // Only the first dash separates, so "x-C:\a-b.fill" gives "C:\a-b.fill". An identifier without
    // a dash gives an empty path.
    return dash == 0 || dash == std::wstring_view::npos ? NvxStringT() : NvxStringT(identifier.substr(dash + 1));
}

std::unique_ptr<CImageData> ZipContainerAssetListImage::CreateImageData(const OQICDC& dc, const CRect& rect,
                                                                        Effect effect) const {
    return std::make_unique<CImageData>(*this, dc, rect, effect);
}

void ZipContainerAssetListImage::LoadAndDrawImage(const CImageData& task, const IMetrics* metrics) const {
    if (!bitmap_) LoadImage();
    DrawImage(task, metrics ? *metrics : WindowPainter::MetricsPrimaryDisplay());
}

void ZipContainerAssetListImage::LoadImage() const {
    const NvxStringT path = PathOfAsset(params_.assetId);
    // A container without a usable thumbnail leaves bitmap_ empty, and the service gets its turn.
    if (SystemIO::Path::Exists(path)) bitmap_ = ReadContainerThumbnail(path);
    if (bitmap_) return;
    if (const auto* service = NvxComponent::GetAppInterface()->GetThumbnailService()) {
        // This bitmap is kept as the service made it; ProcessBitmap is not applied.
        bitmap_ = service->CreateBitmap(path);
    }
}

ZipContainerAssetListImage::Bitmap ZipContainerAssetListImage::ReadContainerThumbnail(const NvxStringT& path) const {
    if (!ZipContainer::IsZipContainer(path)) return {};
    const auto container = QlmContainer::IsQlmContainer(path) ? QlmContainer::Open(path) : ZipContainer::Open(path);
    const auto png = container ? container->GetThumbnail() : std::nullopt;
    Bitmap bitmap = Framework::MakeImage<Framework::IBitmap>();
    // Returns an empty reference, not the bitmap that could not be filled, so that LoadImage sees
    // the failure.
    if (!png || !bitmap->ReadImage(*png)) return {};
    // Done once on loading, so that repeated drawing does not process the pixels again.
    ProcessBitmap(*bitmap);
    return bitmap;
}

void ZipContainerAssetListImage::DrawImage(const CImageData& task, const IMetrics& metrics) const {
    const WWindowPainter painter(metrics);
    const auto& scheme = WindowPainter::Schemes();
    painter.FillSolidRect(task.dc, task.rect, scheme.GetColor(SchemeColor::Window));

    const CRect frame = bitmap_ ? Fit(task.rect, *bitmap_) : task.rect;
    WWindowPainter::Button button(scheme.GetButtonImages());
    // Focus looks the same as hot.
    if (task.effect & (kEffectHot | kEffectFocused)) button.state |= WWindowPainter::Button::kHot;
    if (task.effect & kEffectSelected) button.state |= WWindowPainter::Button::kChecked;
    painter.DrawButton(task.dc, frame, button);

    // The frame's width is scaled to the display. In a very small cell this can leave no room, and
    // then the bitmap is not drawn.
    const CRect inside = frame.Deflated(metrics.ScaleX(kFrameWidth), metrics.ScaleY(kFrameWidth));
    if (!bitmap_) {
        painter.FillSolidRect(task.dc, inside, scheme.GetColor(SchemeColor::Face));
    } else if (!inside.IsRectEmpty()) {
        bitmap_->Draw(task.dc, {.rect = inside, .metrics = &metrics});
    }
}

void TransparentZipContainerAssetListImage::ProcessBitmap(Framework::IBitmap& bitmap) const {
    const Framework::IBitmap::PixelAccess pixels = bitmap.GetPixels();
    const bool hasAlpha = pixels.format != Framework::IBitmap::Format::RGB;
    // Any format but RGB is taken to have four bytes a pixel, the last of them alpha.
    const std::size_t size = hasAlpha ? 4 : 3;
    for (int row = 0; row < pixels.rows; ++row) {
        for (int column = 0; column < pixels.width; ++column) {
            const auto pixel = pixels.data.subspan(row * pixels.stride + column * size, size);
            const int level = TransparencyLevel(pixel[0] + pixel[1] + pixel[2], a_, b_);
            // Equal bits make a dark square: row 0 is dark in columns 0 to 15 and light in 16 to
            // 31, and row 16 begins the other way round.
            const int square = (column & kSquareSide) == (row & kSquareSide) ? kDarkSquare : kFull;
            const int opacity = hasAlpha ? std::min<int>(pixel[3], kMostOpacity) : kMostOpacity;
            // A level of 100 at opacity 200 on a dark square gives (55 x 192 + 100 x 200) / 255 =
            // 119.
            std::ranges::fill(pixel.first(3), ((kFull - opacity) * square + level * opacity) / kFull);
            // The checkerboard is already mixed in, so the pixel must not let anything more
            // through when it is drawn.
            if (hasAlpha) pixel[3] = kFull;
        }
    }
}

}  // namespace fomui
