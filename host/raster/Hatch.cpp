#include "raster/Port.h"

namespace NvxHost {
namespace {

// The canvas is turned so that the lines run along its x axis, one of them through the origin.
void PaintFamily(SkCanvas& canvas, float spacing, SkPaint pen) {
    const SkRect clip = canvas.getLocalClipBounds();
    const SkIRect pixels = canvas.getDeviceClipBounds();
    const float count = clip.height() / spacing;

    // Lines that touch, or that are closer than the pixels, show as a tint.
    if (pen.getStrokeWidth() >= spacing || !(count < static_cast<float>(pixels.width() + pixels.height()))) {
        pen.setAlphaf(std::min(pen.getStrokeWidth() / spacing, 1.0F));
        return canvas.drawPaint(pen);
    }
    const float first = std::floor(clip.top() / spacing);
    for (int i = 0; i <= NvxMath::Truncate(count) + 2; ++i) {
        const float y = (first + static_cast<float>(i)) * spacing;
        canvas.drawLine(clip.left(), y, clip.right(), y, pen);
    }
}

}  // namespace

bool PaintHatch(const Port& port, const HBX_HATCHFILL& hatch, const Placement& placement) {
    SkCanvas& canvas = port.Canvas();
    if (!hatch.background.IsInvalid()) canvas.drawColor(hatch.background.ToARGB());
    canvas.concat(placement.transform);
    if (!hatch.worldCoordinates) canvas.translate(placement.bounds.centerX(), placement.bounds.centerY());
    const float widthScale = hatch.scaleLines ? 1 : placement.transform.mapRadius(1);

    for (const HBX_HATCHLINE& family : hatch.lines) {
        if (family.spacing <= 0 || !std::isfinite(family.angle)) return false;
        SkPaint pen(SkColor4f::FromColor(family.color.ToARGB()));
        pen.setAntiAlias(port.parameters.antiAlias != 0);
        pen.setStrokeWidth(ToScalar(std::max(family.width, 0)) / widthScale);

        const SkAutoCanvasRestore restore(&canvas, true);
        canvas.rotate(ToScalar(std::fmod(family.angle, 180)));
        PaintFamily(canvas, ToScalar(family.spacing), pen);
    }
    return true;
}

}  // namespace NvxHost
