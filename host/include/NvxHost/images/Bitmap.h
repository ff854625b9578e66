#pragma once

#include <NvxHost/images/Image.h>

#include <span>
#include <string_view>

namespace Framework {

/// An image made of pixels, stretched over the rectangle that it is drawn in. A new one has none.
class NVX_API IBitmap : public FlexibleImage {
public:
    enum class Format { RGBA = 1, RGB = 2 };

    /// The rows, the top one first, with a byte for each channel. Alpha is not multiplied in.
    struct PixelAccess {
        int width = 0;
        int rows = 0;
        std::size_t stride = 0;
        Format format = Format::RGBA;
        std::span<std::uint8_t> data;
    };

    /// Reads a PNG or JPEG file. False leaves the bitmap as it was.
    bool ReadImage(std::string_view file);
    /// The access lasts until the next ReadImage.
    PixelAccess GetPixels();

    int GetWidth() const { return size_.cx; }
    int GetHeight() const { return size_.cy; }

    void Draw(const OQICDC& dc, const DrawParams& params) const override;
    bool IsValid() const override { return !bytes_.empty(); }

private:
    std::size_t GetPixelSize() const { return format_ == Format::RGB ? 3 : 4; }

    CSize size_;
    Format format_ = Format::RGBA;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace Framework

namespace NvxComponent {

class NVX_API IThumbnailService {
public:
    /// A picture of what the file holds; empty for all but PNG and JPEG files.
    Framework::ImageRef<Framework::IBitmap> CreateBitmap(const NvxStringT& path) const;
};

}  // namespace NvxComponent
