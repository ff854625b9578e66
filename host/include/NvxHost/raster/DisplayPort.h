#pragma once

#include <NvxHost/model/FillHandle.h>

#include <cstdint>
#include <vector>

// A display port draws in base units, y upwards, on a raster image. It travels as a void pointer.

/// Draws one tile of a bitmap, full-colour or texture fill, which the engine then repeats. `block` holds a
/// UDI_VECTOR_FILL_BLOCK and stays the engine's. Answering 0 fails the drawing.
using UDIVectorFillCallback = int (*)(void* port, HMEM block, void* data);

struct UDI_VECTOR_FILL_BLOCK {
    const WRefCountFill* fill = nullptr;
    /// Where the tile goes: the bounds of the fill's picture, when it has any.
    RECT rect;
};

struct UDI_RIP_PORT_PARAM {
    /// The part of the plane that the image shows. Unless it is set, it hangs from the origin at a pixel a millimetre.
    RECT mappingRect;
    /// Without one FMGRDrawVectorCallback draws the tiles.
    UDIVectorFillCallback vectorFillCallback = nullptr;
    void* callbackData = nullptr;
    /// Whether the edges of hatch lines and of full-colour art are smoothed.
    int antiAlias = 0;
};

/// Makes what is drawn through it transparent: by `start` percent where its fill is white, by `end` where it is black.
struct HBX_LENS {
    static constexpr std::uint8_t kTransparency = 5;
    /// The sub-type of a lens that is the same all over: it heeds the colour of a uniform fill, and no other fill.
    static constexpr std::uint16_t kFlat = 0;

    /// A lens of any other kind changes nothing.
    std::uint8_t kind = 0;
    double start = 0;
    double end = 0;
    const HBX_FILL* fill = nullptr;
    /// The kind of a fountain, or the type of a tiled fill.
    std::uint16_t subType = kFlat;
};

/// How a shape is drawn. The records stay the caller's.
struct DISPATTRIB {
    const HBX_FILL* fill = nullptr;
    const HBX_LENS* lens = nullptr;
    /// Moves the tiles, lines or cells of both, about the middle of the shape. A fountain has its own geometry.
    MATRIX fillTransform;

    void SetSimpleFill(const HBX_FILL* record) { fill = record; }
    void SetSimpleLens(const HBX_LENS* record) { lens = record; }
};

namespace QlmCrv {

/// A closed curve of straight lines.
template <class Point>
struct PolycurveT {
    std::vector<Point> corners;

    static PolycurveT CreateRectangle(const RECT& rect) {
        return {{{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom}, {rect.left, rect.bottom}}};
    }
};

}  // namespace QlmCrv

/// Fills the curve, laying the fill out over `bounds`. Answers 0 for success; a null port, empty bounds and a record
/// that describes nothing drawable all fail.
NVX_API int UDIPolyCurve(void* port, const DISPATTRIB& attributes, const QlmCrv::PolycurveT<POINT>& curve,
                         const RECT& bounds);

/// The same for an upright rectangle. Of an odd size, the longer half lies to the right of `center` and below it.
NVX_API int FOMUDIRectangle(void* port, const DISPATTRIB& attributes, POINT center, CSize size, const RECT& bounds);

/// From now on the port's shapes take their colours from the document, through the proofed device, to the display.
NVX_API void UDISetColorContexts(void* port, const ColorSystem::ColorContext& document,
                                 const ColorSystem::ColorContext& display);
NVX_API void UDISetProofColorSettings(void* port, const ColorSystem::ProofSettings& proof);

/// The engine's own way to draw a tile. Answers 0 when the fill has no picture.
NVX_API int FMGRDrawVectorCallback(void* port, HMEM block);
/// Draws the full-colour art of that temporary-file entry into `rect`. False when the entry holds none.
NVX_API bool FILLPlayBUDITempFileToPort(unsigned id, void* port, const RECT& rect);
