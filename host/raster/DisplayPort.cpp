/*
 * Fills shapes on a raster port and plays vector fills into it. A port maps its own units to
 * pixels with ToDevice. UDIPolyCurve clips the canvas to the curve, paints the fill through that
 * clip with PaintFill and, for a transparency lens, thins the result with ApplyLens.
 * FMGRDrawVectorCallback takes its request from a memory block and hands it on by fill type. The
 * colour contexts and proof settings have to be set before drawing, since they are read from the
 * port at each call.
 */
#include <NvxHost/raster/DisplayPort.h>

#include <NvxHost/drawing/SkiaUtility.h>
#include <NvxHost/memory/MovableMemory.h>
#include <NvxHost/raster/DeviceImage.h>

#include <include/core/SkPath.h>

#include "core/Probes.h"
#include "model/Pictures.h"
#include "model/PostScriptPainter.h"
#include "raster/Port.h"

using SkiaUtility::CRectToSkRect;

namespace NvxHost {

// For 100 by 50 pixels and a mapping from (0, 0) to (1000000, -500000), the scales are 0.0001 and
// -0.0001, so y = -250000 lands on row 25. An empty mapping divides by zero, which gives a matrix
// that is not finite and that IsSound rejects.
SkMatrix Port::ToDevice() const {
    const SkRect mapping = CRectToSkRect(parameters.mappingRect);
    return SkMatrix::Scale(sk_ieee_float_divide(image.Bounds().width(), mapping.width()),
                           sk_ieee_float_divide(image.Bounds().height(), mapping.height()))
        .preTranslate(-mapping.left(), -mapping.top());
}

SkRect Port::ToDevice(const RECT& rect) const { return ToDevice().mapRect(CRectToSkRect(rect)); }

bool PaintShader(SkCanvas& canvas, sk_sp<SkShader> shader) {
    if (!shader) return false;
    SkPaint paint;
    paint.setShader(std::move(shader));
    canvas.drawPaint(paint);
    return true;
}

}  // namespace NvxHost

namespace {

using NvxHost::Placement;
using NvxHost::Port;
using NvxHost::ToScalar;

// The UDI drawing calls return 0 for success. FMGRDrawVectorCallback does the opposite and returns
// 0 when nothing was drawn.
constexpr int kFailed = 1;

SkPath PolygonOf(std::span<const POINT> corners) {
    std::vector<SkPoint> points(corners.size());
    std::transform(corners.begin(), corners.end(), points.begin(), SkiaUtility::CPointToSkPoint);
    return SkPath::Polygon(points, true);
}

// The transform works around the centre of the bounds, not around the origin. With bounds from 0
// to 100 and a scale of 2, x = 100 becomes (100 - 50) * 2 + 50 = 150, while the centre stays where
// it is unless the transform has an origin of its own.
Placement PlacementOf(const RECT& bounds, const MATRIX& transform) {
    const SkRect box = CRectToSkRect(bounds).makeSorted();
    return {box, SkMatrix::MakeAll(ToScalar(transform.xAxis.x), ToScalar(transform.yAxis.x),
                                   ToScalar(transform.origin.x), ToScalar(transform.xAxis.y),
                                   ToScalar(transform.yAxis.y), ToScalar(transform.origin.y), 0, 0, 1)
                     .preTranslate(-box.centerX(), -box.centerY())
                     .postTranslate(box.centerX(), box.centerY())};
}

// A matrix that flattens the plane has no inverse, and the painters could not find their way back
// from pixels to the fill.
bool IsSound(const SkMatrix& matrix) {
    SkMatrix inverse;
    return matrix.isFinite() && matrix.invert(&inverse);
}

bool PaintFill(const Port& port, const HBX_FILL& fill, const Placement& placement) {
    SkCanvas& canvas = port.Canvas();
    // The painters below move the canvas. Restoring it here lets a lens fill start from the same
    // matrix as the fill before it.
    const SkAutoCanvasRestore restore(&canvas, true);
    switch (fill.type) {
        case HbxFillType::None: return true;
        case HbxFillType::Uniform: canvas.drawColor(fill.color.ToARGB()); return true;
        case HbxFillType::Fountain: return NvxHost::PaintFountain(canvas, fill.fountain, placement.bounds, true);
        case HbxFillType::PostScript:
            canvas.concat(placement.transform);
            return NvxHost::PaintShader(canvas, NvxHost::MakePostScriptShader(fill.postScript));
        case HbxFillType::Hatch: return NvxHost::PaintHatch(port, fill.hatch, placement);
        default: return IsTiled(fill.type) && NvxHost::PaintTiles(port, fill, placement);
    }
}

float OpacityOf(double transparencyPercent) {
    // 25 percent gives 0.75, and 150 percent is cut to 100 and gives 0. Negative values and NaN
    // fail the comparison and count as opaque.
    return transparencyPercent > 0 ? ToScalar(1 - std::min(transparencyPercent, 100.0) / 100) : 1;
}

// Thins out what the current layer holds.
bool ApplyLens(const Port& port, const HBX_LENS& lens, const Placement& placement) {
    const float ofBlack = OpacityOf(lens.end);
    const float gain = OpacityOf(lens.start) - ofBlack;
    using namespace ColorSystem;
    // The last row turns brightness into alpha, running from ofBlack for black up to the opacity
    // of lens.start for white. With start 20 and end 60, ofBlack is 0.4 and gain 0.4, so a middle
    // grey of 0.5 gives 0.6.
    const float lightnessToAlpha[4][5] = {
        {}, {}, {}, {kLumaOfRed * gain, kLumaOfGreen * gain, kLumaOfBlue * gain, 0, ofBlack}};
    SkPaint mask;
    mask.setColorFilter(SkColorFilters::Matrix(lightnessToAlpha[0]));
    // Keeps the colours already in the layer below and multiplies them by the alpha of the mask.
    mask.setBlendMode(SkBlendMode::kDstIn);

    SkCanvas& canvas = port.Canvas();
    // Nothing is saved here, because saveLayer does that itself. Leaving the scope pops the layer,
    // and this is when the mask takes effect.
    const SkAutoCanvasRestore restore(&canvas, false);
    canvas.saveLayer(nullptr, &mask);
    // White stands for the opacity of lens.start, so a lens whose fill is absent or not heeded
    // thins evenly by that amount.
    canvas.drawColor(SK_ColorWHITE);
    const bool heeded = lens.fill && (lens.subType != HBX_LENS::kFlat || lens.fill->type == HbxFillType::Uniform);
    return !heeded || PaintFill(port, *lens.fill, placement);
}

}  // namespace

int UDIPolyCurve(void* port, const DISPATTRIB& attributes, const QlmCrv::PolycurveT<POINT>& curve, const RECT& bounds) {
    const Port* target = Port::From(port);
    if (NvxHost::Fails("UDIPolyCurve") || !target) return kFailed;
    const Placement placement = PlacementOf(bounds, attributes.fillTransform);
    // Tested ahead of the missing fill, so bad bounds or a bad transform fail even when there is
    // nothing to paint.
    if (placement.bounds.isEmpty() || !IsSound(target->ToDevice() * placement.transform)) return kFailed;
    if (!attributes.fill) return 0;

    SkCanvas& canvas = target->Canvas();
    // These three nest, from the display through the proof device to the document, and end in
    // reverse order.
    const NvxHost::DrawingInContext drawing(canvas, target->context);
    const NvxHost::DrawingInContext proofing(canvas, target->proof.device);
    const NvxHost::DrawingInContext inDocument(canvas, target->document);
    // From here on the canvas takes port units, which is what the curve and the placement are
    // given in.
    canvas.concat(target->ToDevice());
    canvas.clipPath(PolygonOf(curve.corners));

    const bool throughLens = attributes.lens && attributes.lens->kind == HBX_LENS::kTransparency;
    // The fill gets a layer of its own, as the lens would otherwise thin what was on the canvas
    // before.
    if (throughLens) canvas.saveLayer(nullptr, nullptr);
    if (!PaintFill(*target, *attributes.fill, placement)) return kFailed;
    return !throughLens || ApplyLens(*target, *attributes.lens, placement) ? 0 : kFailed;
}

int FOMUDIRectangle(void* port, const DISPATTRIB& attributes, POINT center, CSize size, const RECT& bounds) {
    using NvxMath::Saturate;
    // Right and bottom follow from left and top, which keeps odd sizes whole: width 5 around 0
    // runs from -2 to 3. The sums are made in 64 bits and then saturated, so a rectangle near the
    // limits does not wrap round.
    const std::int64_t left = std::int64_t{center.x} - size.cx / 2;
    const std::int64_t top = std::int64_t{center.y} + size.cy / 2;
    const RECT rect{Saturate(left), Saturate(top), Saturate(left + size.cx), Saturate(top - size.cy)};
    return UDIPolyCurve(port, attributes, QlmCrv::PolycurveT<POINT>::CreateRectangle(rect), bounds);
}

void UDISetColorContexts(void* port, const ColorSystem::ColorContext& document,
                         const ColorSystem::ColorContext& display) {
    if (Port* target = Port::From(port)) {
        target->document = document;
        target->context = display;
    }
}

void UDISetProofColorSettings(void* port, const ColorSystem::ProofSettings& proof) {
    if (Port* target = Port::From(port)) target->proof = proof;
}

int FMGRDrawVectorCallback(void* port, HMEM block) {
    const NvxUtl::LockedBlock<UDI_VECTOR_FILL_BLOCK> request(block);
    const Port* target = Port::From(port);
    if (!target || !request || !request->fill) return 0;

    const HBX_FILL& fill = request->fill->GetHBXFill();
    switch (fill.type) {
        case HbxFillType::Bitmap:
            return FOMUDIUTLDrawImageFromUDIIMG(port, NvxHost::FindBitmap(fill.vector.tmpImageId), request->rect);
        case HbxFillType::FullColor: return FILLPlayBUDITempFileToPort(fill.vector.tmpImageId, port, request->rect);
        case HbxFillType::Texture:
            return NvxHost::PaintTexture(target->Canvas(), fill.texture.info, target->ToDevice(request->rect));
        default: return 0;
    }
}

bool FILLPlayBUDITempFileToPort(unsigned id, void* port, const RECT& rect) {
    const auto art = NvxHost::FindArt(id);
    const Port* target = Port::From(port);
    if (!art || !target) return false;

    SkCanvas& canvas = target->Canvas();
    const NvxHost::DrawingInContext drawing(canvas, target->context);
    const SkRect tile = target->ToDevice(rect);
    canvas.clipRect(tile);
    // Art is drawn in a square of kSide with y pointing up. Its origin goes to the lower left of
    // the tile and the negative scale turns it over, so (kSide, kSide) meets the upper right
    // corner.
    canvas.translate(tile.left(), tile.bottom());
    canvas.scale(tile.width() / art->kSide, -tile.height() / art->kSide);
    for (const NvxHost::VectorArt::Shape& shape : art->shapes) {
        SkPaint paint(SkColor4f::FromColor(shape.color));
        paint.setAntiAlias(target->parameters.antiAlias != 0);
        canvas.drawPath(PolygonOf(shape.corners), paint);
    }
    return true;
}
