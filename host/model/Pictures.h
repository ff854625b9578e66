#pragma once

#include <NvxHost/model/FillRecords.h>
#include <NvxHost/raster/Rip.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The pictures of patterns, named by their entries in the temporary-file registry. Equal pictures have one shared
// entry, which lasts as long as the host. 0 names none, and is the answer for bytes that hold no sound picture.

namespace NvxHost {

/// The picture of a full-colour pattern: polygons, each over those before it, in a square tile with y upwards.
struct VectorArt {
    static constexpr int kSide = 1000;

    struct Shape {
        /// 0xAARRGGBB.
        std::uint32_t color = 0;
        std::vector<POINT> corners;
    };

    std::vector<Shape> shapes;
};

NVX_API unsigned InternArt(VectorArt art);
/// Null when the entry holds anything else.
NVX_API std::shared_ptr<const VectorArt> FindArt(unsigned id);
/// Empty when the entry holds anything else.
NVX_API std::string ArtToBytes(unsigned id);
NVX_API unsigned ArtFromBytes(std::string_view bytes);
bool IsArt(std::string_view bytes);

NVX_API unsigned InternBitmap(const _RIMAGE& image);
/// Null when the entry holds anything else.
NVX_API UDIIMG* FindBitmap(unsigned id);
/// A PNG file, or the file that the picture was read from. Empty when the entry holds anything else.
NVX_API std::string BitmapToBytes(unsigned id);
/// Reads a PNG or JPEG file.
NVX_API unsigned BitmapFromBytes(std::string_view bytes);

/// The picture of a bitmap or a full-colour pattern.
inline unsigned PictureFromBytes(HbxFillType type, std::string_view bytes) {
    return type == HbxFillType::Bitmap ? BitmapFromBytes(bytes) : ArtFromBytes(bytes);
}

/// Both are empty when they fail. The first reads a PNG or JPEG file.
QlmRip::Image DecodeImage(std::string_view bytes);
std::string EncodePng(const _RIMAGE& image);

}  // namespace NvxHost
