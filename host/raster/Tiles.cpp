/*
 * Paints fills that repeat a tile: two-colour bitmaps, and pictures or textures drawn through a
 * callback. `PaintTiles` sets up the canvas so that one unit is one tile, measures that unit in
 * pixels and has `DrawTile` draw a tile of that size. `Repeat` then turns the tile into an endless
 * shader, which covers the clip. A failure at any of these steps makes `PaintTiles` answer false.
 */
#include <NvxHost/memory/MovableMemory.h>
#include <NvxHost/model/MonoBitmaps.h>

#include "raster/Port.h"

namespace NvxHost {
namespace {

using QlmRip::ImageType;

// A tile that appears larger than this, or than so many times the whole image, is drawn smaller and stretched.
constexpr int kLargestTile = 2048;
constexpr int kMostImagesPerTile = 4;

// The block holds a header followed directly by the rows of bits, hence the two locks on the same
// memory.
QlmRip::Image ColorCells(const HBX_MONOBMPFILL& pattern) {
    const NvxUtl::LockedBlock<MonoBitmapHeader> header(pattern.bitmap);
    const NvxUtl::LockedBlock<std::uint8_t> bytes(pattern.bitmap);
    if (!header || !bytes) return {};
    QlmRip::Image image = NewImage(ImageType::RGB, header->width, header->height);
    const auto rows = bytes.Items().subspan(sizeof *header);
    const std::size_t stride = MonoBitmapHeader::Stride(header->width);
    // A block too short for the size its header claims is refused before a bit is read.
    if (!image || rows.size() < stride * header->height) return {};

    const SkPMColor foreground = SkPreMultiplyColor(pattern.foreground.ToARGB());
    const SkPMColor background = SkPreMultiplyColor(pattern.background.ToARGB());
    // Direct writing is allowed because no snapshot of this new image exists yet.
    const SkPixmap pixels = image->Pixels();
    for (int y = 0; y < pixels.height(); ++y) {
        // The highest bit of a byte is its leftmost pixel: column 10 is tested in byte 1 with the
        // mask 0x20. A set bit means background.
        for (int x = 0; x < pixels.width(); ++x) {
            *pixels.writable_addr32(x, y) = rows[y * stride + x / 8] & 0x80 >> x % 8 ? background : foreground;
        }
    }
    return image;
}

bool DrawTwoColorTile(_RIMAGE& tile, const HBX_MONOBMPFILL& pattern) {
    const QlmRip::Image cells = ColorCells(pattern);
    if (!cells) return false;
    // Enlarged cells keep their hard edges.
    if (tile.Bounds().contains(cells->Bounds())) {
        // Default sampling takes the nearest cell. When the cells are larger than the tile in
        // either direction, the branch below smooths them instead.
        tile.Canvas().drawImageRect(cells->surface->makeImageSnapshot(), tile.Bounds(), SkSamplingOptions());
    } else {
        DrawImage(tile.Canvas(), *cells, tile.Bounds());
    }
    return true;
}

bool DrawTileThroughCallback(_RIMAGE& tile, const HBX_FILL& fill, UDI_RIP_PORT_PARAM parameters) {
    const RECT& bounds = IsPicturePattern(fill.type) ? fill.vector.bounds : fill.texture.vector.bounds;
    const bool hasBounds = bounds.Width() != 0 && bounds.Height() != 0;
    // Without bounds of its own, the picture is mapped to the tile's pixels, with y running
    // upwards. `parameters` is a copy, so the caller's port keeps its rectangle.
    parameters.mappingRect = hasBounds ? bounds : RECT{0, RIPGetHeight(tile), RIPGetWidth(tile), 0};

    // The request stores the address of this object, which must therefore live until the callback
    // has returned.
    const WRefCountFill shared(fill);
    const NvxUtl::OwnedBlock block(MEMMANAlloc(sizeof(UDI_VECTOR_FILL_BLOCK)));
    // The lock ends with this statement, before the callback receives the block.
    if (const NvxUtl::LockedBlock<UDI_VECTOR_FILL_BLOCK> request(block.get()); request) {
        *request = {&shared, parameters.mappingRect};
    } else {
        return false;
    }

    // The contexts are left at their defaults here instead of being taken from the port that is
    // being painted.
    Port port{tile, parameters};
    return parameters.vectorFillCallback ? parameters.vectorFillCallback(&port, block.get(), parameters.callbackData)
                                         : FMGRDrawVectorCallback(&port, block.get());
}

QlmRip::Image DrawTile(const Port& port, const HBX_FILL& fill, SkISize size) {
    // The new image is transparent, so whatever the callback leaves undrawn lets the background
    // through.
    QlmRip::Image tile = NewImage(ImageType::RGBA, size.width(), size.height());
    if (!tile || !(IsTwoColor(fill.type) ? DrawTwoColorTile(*tile, fill.monoBitmap)
                                         : DrawTileThroughCallback(*tile, fill, port.parameters))) {
        return {};
    }
    if (fill.type == HbxFillType::Bitmap) AdjustTile(*tile, fill.vector.parametric);
    return tile;
}

// The endless picture, in the pixels of the tile.
sk_sp<SkShader> Repeat(const _RIMAGE& tile, const HBX_TILING& tiling) {
    const auto mode = [&](HBX_TILING::Flag mirror) {
        return tiling.flags & mirror ? SkTileMode::kMirror : SkTileMode::kRepeat;
    };
    const SkSamplingOptions smooth(SkFilterMode::kLinear);
    sk_sp<SkShader> grid = tile.surface->makeImageSnapshot()->makeShader(mode(HBX_TILING::kMirrorHorizontal),
                                                                         mode(HBX_TILING::kMirrorVertical), smooth);
    if (tiling.interTileOffset == 0) return grid;

    // Two by two tiles are the least that repeats, once every other row or column is shifted.
    const int width = RIPGetWidth(tile);
    const int height = RIPGetHeight(tile);
    // Two tiles each way also hold a full period of mirroring, which is why the block itself can
    // simply repeat.
    const QlmRip::Image block = NewImage(ImageType::RGBA, 2 * width, 2 * height);
    if (!block) return nullptr;
    SkCanvas& canvas = block->Canvas();
    PaintShader(canvas, grid);

    const bool columns = tiling.flags & HBX_TILING::kColumnOffset;
    // The offset is a percentage of the tile: 25 with a height of 200 shifts every other column by
    // 50 pixels.
    const float shift = ToScalar(MulDiv(columns ? height : width, tiling.interTileOffset, 100));
    canvas.clipIRect(SkIRect::MakeLTRB(columns ? width : 0, columns ? 0 : height, 2 * width, 2 * height));
    // The unshifted tiles must go first, or they would show through transparent parts of the
    // shifted ones.
    canvas.clear(SK_ColorTRANSPARENT);
    canvas.translate(columns ? 0 : shift, columns ? shift : 0);
    PaintShader(canvas, grid);
    return block->surface->makeImageSnapshot()->makeShader(SkTileMode::kRepeat, SkTileMode::kRepeat, smooth);
}

}  // namespace

// The first tile hangs from the object's top left corner; its offsets move it right and down.
bool PaintTiles(const Port& port, const HBX_FILL& fill, const Placement& placement) {
    // The fill must be of a type that has a tiling, as the pointer is not tested.
    const HBX_TILING& tiling = *fill.GetTiling();
    if (tiling.width <= 0 || tiling.height <= 0) return false;
    const bool relative = tiling.flags & HBX_TILING::kScaleToObject;
    const SkRect& bounds = placement.bounds;

    SkCanvas& canvas = port.Canvas();
    canvas.concat(placement.transform);
    canvas.translate(bounds.left(), bounds.bottom());
    // For a relative tiling the size is a percentage of the object: a width of 50 on an object 200
    // wide gives 100. The minus sign makes y run down.
    canvas.scale(ToScalar(tiling.width) * (relative ? bounds.width() / 100 : 1),
                 -ToScalar(tiling.height) * (relative ? bounds.height() / 100 : 1));
    // Coming after the scaling, the offsets are in tiles: an `xOffset` of 25 moves the pattern by
    // a quarter of one.
    canvas.translate(ToScalar(tiling.xOffset) / 100, ToScalar(tiling.yOffset) / 100);

    const int largest =
        std::min(kLargestTile, kMostImagesPerTile * std::max(RIPGetWidth(port.image), RIPGetHeight(port.image)));
    const auto pixelsAlong = [&](float x, float y) {
        // Measuring a mapped vector takes in rotation and zoom but ignores the translation. Even a
        // tiny tile gets one pixel.
        return std::clamp(NvxMath::Round(canvas.getTotalMatrix().mapVector(x, y).length()), 1, largest);
    };
    const QlmRip::Image tile = DrawTile(port, fill, {pixelsAlong(1, 0), pixelsAlong(0, 1)});
    if (!tile) return false;
    // The shader works in pixels of the tile, so the unit square is divided into that many. The
    // bounds are floats, so this is no integer division.
    canvas.scale(1 / tile->Bounds().width(), 1 / tile->Bounds().height());
    return PaintShader(canvas, Repeat(*tile, tiling));
}

}  // namespace NvxHost
