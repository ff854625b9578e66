#pragma once

#include <NvxHost/raster/DisplayPort.h>

#include <include/core/SkMatrix.h>
#include <include/core/SkShader.h>

#include "raster/Image.h"

namespace NvxHost {

/// What the void pointer of a display port points to. The image must outlive it.
struct Port {
    _RIMAGE& image;
    UDI_RIP_PORT_PARAM parameters;
    ColorSystem::ColorContext context;
    /// The colours of shapes pass through these two before they reach `context`.
    ColorSystem::ColorContext document;
    ColorSystem::ProofSettings proof;

    static Port* From(void* port) { return static_cast<Port*>(port); }

    SkCanvas& Canvas() const { return image.Canvas(); }
    /// From base units to pixels; not finite for an empty mapping rectangle.
    SkMatrix ToDevice() const;
    /// The pixels that a rectangle of the plane covers.
    SkRect ToDevice(const RECT& rect) const;
};

/// The place of a fill on a canvas whose matrix takes base units. The painters below cover that canvas's clip, leave
/// its matrix changed, and answer false for a record that describes nothing drawable.
struct Placement {
    /// Those of the object, sorted, so that `fBottom` is its upper edge.
    SkRect bounds;
    /// From the plane of the tiles, lines or cells to that of the object.
    SkMatrix transform;
};

bool PaintFountain(SkCanvas& canvas, const HBX_FOUNTAINFILL& fountain, const SkRect& bounds, bool useOpacity);
bool PaintTiles(const Port& port, const HBX_FILL& fill, const Placement& placement);
bool PaintHatch(const Port& port, const HBX_HATCHFILL& hatch, const Placement& placement);

/// Applies the adjustments of a bitmap pattern to one tile.
void AdjustTile(_RIMAGE& tile, const HBX_PARAMETRIC& parametric);

/// Covers the clip with the shader; false for a null one.
bool PaintShader(SkCanvas& canvas, sk_sp<SkShader> shader);
/// Stretches one tile of the texture over `rect`; false for an unknown style.
bool PaintTexture(SkCanvas& canvas, const HBX_TXRINFO& info, const SkRect& rect);

/// A double as Skia takes it: one beyond the range of floats becomes infinite.
inline float ToScalar(double value) { return sk_double_to_float(value); }

}  // namespace NvxHost
