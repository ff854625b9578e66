#pragma once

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

unsigned InternArt(VectorArt art);
/// Null when the entry holds anything else.
std::shared_ptr<const VectorArt> FindArt(unsigned id);
/// Empty when the entry holds anything else.
std::string ArtToBytes(unsigned id);
unsigned ArtFromBytes(std::string_view bytes);

unsigned InternBitmap(const _RIMAGE& image);
/// Null when the entry holds anything else.
UDIIMG* FindBitmap(unsigned id);
/// A PNG file, or the file that the picture was read from. Empty when the entry holds anything else.
std::string BitmapToBytes(unsigned id);
/// Reads a PNG or JPEG file.
unsigned BitmapFromBytes(std::string_view bytes);

}  // namespace NvxHost
