/*
 * Paints fountain fills as Skia gradients. GeometryOf places a plane from -1 to 1 over the object,
 * RampOf turns the colours into gradient stops, and PaintFountain combines the two in a shader
 * chosen by fountain type. RenderFountainFill is the way in for whole images: it turns the canvas
 * so that y points up and lets the fill mode of the state override the steps. A handler set
 * through OnFillModeUsed sees each mode that is applied this way.
 */
#include <NvxHarness/RasterEngine.h>

#include <include/core/SkPath.h>
#include <include/effects/SkGradientShader.h>

#include <numbers>

#include "core/Probes.h"
#include "core/Services.h"
#include "raster/Port.h"

namespace NvxHost {
namespace {

// From this many bands on, a fountain looks smooth.
constexpr int kSmoothSteps = 256;
// A curved ramp is drawn as this many straight pieces, so that every stop falls on the end of one.
constexpr int kRampPieces = 200;
// At 50 the two paddings would meet, leaving no room for the colours and a zero divisor in RampOf.
constexpr int kWidestPadding = 49;
constexpr double kSmallestScale = 1e-3;
constexpr double kLargestScale = 1e3;

// The stops of a Skia gradient. Without positions they are evenly spaced, which Skia looks up fastest.
struct Ramp {
    std::vector<SkColor> colors;
    std::vector<float> positions;

    void Add(SkColor color, double position) {
        colors.push_back(color);
        positions.push_back(ToScalar(position));
    }
};

// The blend mode of a stop rules the stretch after it, so the last one is not looked at. There
// must be at least one stop, or end() - 1 is out of range.
bool IsPiecewiseLinear(const CLR_FOUNTCOLOR_ARRAY& array) {
    return array.acceleration == 0 && array.rateMethod != ClrBlendRateMethod::Smooth &&
           std::all_of(array.stops.begin(), array.stops.end() - 1,
                       [](const CLR_FOUNTCOLOR& stop) { return stop.blendMode == ClrBlendMode::Direct; });
}

Ramp RampOf(const HBX_FOUNTAINFILL& fountain) {
    const CLR_FOUNTCOLOR_ARRAY& array = fountain.colors;
    const double padding = std::clamp<int>(fountain.padding, 0, kWidestPadding) / 100.0;
    // Squeezes the ramp between the paddings: with 10 percent, 0 becomes 0.1, 0.5 stays and 1
    // becomes 0.9.
    const auto padded = [&](double fraction) { return std::lerp(padding, 1 - padding, fraction); };

    Ramp ramp;
    if (const double steps = fountain.steps; steps > 0 && steps < kSmoothSteps) {
        for (int band = 0; band < steps; ++band) {
            // Each band has its colour at both ends, and two stops in one place make a hard edge.
            // Four steps sample at 0, 1/3, 2/3 and 1, and cover a quarter each. A single step
            // would divide by zero without the max, and samples at 0.
            const SkColor color = array.Sample(band / std::max(steps - 1, 1.0));
            ramp.Add(color, padded(band / steps));
            ramp.Add(color, padded((band + 1) / steps));
        }
    } else if (IsPiecewiseLinear(array)) {
        for (std::size_t i = 0; i < array.GetSize(); ++i) {
            const CLR_FOUNTCOLOR& stop = array[i];
            ramp.Add(SkColorSetA(stop.color.ToARGB(), stop.opacity), padded(stop.position / 100.0));
            // No extra stop is needed after the last colour, for a midpoint of 50, which a
            // straight blend already meets, or where the next stop leaves no distance to divide.
            if (i + 1 == array.GetSize() || stop.midpoint == 50 || stop.position >= array[i + 1].position) continue;
            const double share = std::clamp(stop.midpoint / 100.0, 0.001, 0.999);
            // A midpoint of 25 between stops at 20 and 60 gives 20 + 40 * 0.25 = 30, so the stop
            // added at 0.3 bends the ramp there.
            const double middle = std::lerp<double>(stop.position, array[i + 1].position, share) / 100;
            ramp.Add(array.Sample(middle), padded(middle));
        }
    } else {
        for (int i = 0; i <= kRampPieces; ++i) {
            // The reverse of padded, since these colours have no positions and are evenly spaced.
            // With 10 percent padding, piece 20 samples at 0 and piece 180 at 1; the pieces beyond
            // them ask for fractions outside that range.
            ramp.colors.push_back(array.Sample((1.0 * i / kRampPieces - padding) / (1 - 2 * padding)));
        }
    }
    return ramp;
}

SkTileMode TileModeOf(HbxFountainFillSpreadMethod method) {
    if (method == HbxFountainFillSpreadMethod::Reflect) return SkTileMode::kMirror;
    return method == HbxFountainFillSpreadMethod::Repeat ? SkTileMode::kRepeat : SkTileMode::kClamp;
}

bool IsCentred(ClrFountainFillType type) {
    return type == ClrFountainFillType::Radial || type == ClrFountainFillType::Conical ||
           type == ClrFountainFillType::Square;
}

// From the fountain's own plane, where it spans -1 to 1 on both axes, to that of the object.
SkMatrix GeometryOf(const HBX_FOUNTAINFILL& fountain, const SkRect& bounds) {
    constexpr double kRadiansPerDegree = std::numbers::pi / 180;
    const double degrees = static_cast<double>(fountain.angle) / NvxMath::kFineDegree;

    NvxMath::Vector span{bounds.width(), bounds.height()};
    if (!IsCentred(fountain.type)) {
        const double radians = degrees * kRadiansPerDegree;
        // The extent of the box along the direction of the gradient, so that the ramp ends at the
        // outermost corners. A box of 100 by 50 gives 100 at 0 degrees and 50 at 90.
        span.x = span.y = std::abs(span.x * std::cos(radians)) + std::abs(span.y * std::sin(radians));
    } else if (!fountain.anisotropic) {
        span.x = span.y = std::max(span.x, span.y);
    }
    const auto radius = [](double length, double scale) {
        // Half the length, as the plane reaches 1 to either side. A negative scale keeps its sign
        // and mirrors the fill, and a scale of zero becomes 0.001 so that the matrix can still be
        // inverted.
        return ToScalar(length / 2 * std::copysign(std::clamp(std::abs(scale), kSmallestScale, kLargestScale), scale));
    };
    const double skew = fountain.anisotropic ? std::clamp(fountain.skew, -kSteepestSkew, kSteepestSkew) : 0;
    const NvxMath::Vector origin = fountain.GetOrigin();

    // Scale, skew and rotation come before the move, so they work around the centre of the
    // fountain. The origin is a fraction of the box: an x of 0.5 puts the centre on the right
    // edge.
    return SkMatrix::Scale(radius(span.x, fountain.scale.x),
                           radius(span.y, fountain.anisotropic ? fountain.scale.y : fountain.scale.x))
        .postSkew(ToScalar(std::tan(skew * kRadiansPerDegree)), 0)
        .postRotate(ToScalar(degrees))
        .postTranslate(ToScalar(bounds.centerX() + origin.x * bounds.width()),
                       ToScalar(bounds.centerY() + origin.y * bounds.height()));
}

// Skia has no square gradient, so each side gets a wedge of a linear one.
void PaintWedges(SkCanvas& canvas, sk_sp<SkShader> outwards) {
    const SkRect clip = canvas.getLocalClipBounds();
    // Measured from the centre of the fountain to the farthest side of the clip and doubled, so
    // the four wedges cover the clip with room to spare.
    const float reach = 2 * std::max({-clip.left(), -clip.top(), clip.right(), clip.bottom()});
    const SkPath wedge = SkPath::Polygon({{0, 0}, {reach, -reach}, {reach, reach}}, true);
    SkPaint paint;
    paint.setShader(std::move(outwards));
    for (int side = 0; side < 4; ++side) {
        canvas.drawPath(wedge, paint);
        // Turns the wedge and its gradient together, so the colours run outwards on each side.
        canvas.concat(SkMatrix::RotateDeg(90));
    }
}

struct FillModeWatch {
    std::function<void(const _RFILLMODE&)> handler;
};

HBX_FOUNTAINFILL UnderFillMode(HBX_FOUNTAINFILL fountain, const _RFILLMODE& mode) {
    // The handler is copied before the call, so it may replace itself while it runs.
    if (const auto handler = Service<FillModeWatch>().handler) handler(mode);
    if (mode.type != _RFILLMODE::Type::Plain) {
        // The cap makes the value fit 16 bits, and RampOf treats 256 as smooth.
        fountain.steps = static_cast<std::int16_t>(std::min<std::uint32_t>(mode.steps, kSmoothSteps));
    }
    return fountain;
}

}  // namespace

// Leaves its geometry on the canvas, so a caller that goes on drawing has to restore the matrix,
// as PaintFill does.
bool PaintFountain(SkCanvas& canvas, const HBX_FOUNTAINFILL& fountain, const SkRect& bounds, bool useOpacity) {
    const SkMatrix geometry = GeometryOf(fountain, bounds);
    if (fountain.colors.stops.empty() || !geometry.isFinite()) return false;
    canvas.concat(geometry);

    Ramp ramp = RampOf(fountain);
    if (!useOpacity) {
        for (SkColor& color : ramp.colors) color = SkColorSetA(color, SK_AlphaOPAQUE);
    }
    const SkColor* colors = ramp.colors.data();
    const float* positions = ramp.positions.empty() ? nullptr : ramp.positions.data();
    const int count = static_cast<int>(ramp.colors.size());
    const SkTileMode spread = TileModeOf(fountain.spreadMethod);
    const auto linearFrom = [&](float start) {
        const SkPoint ends[] = {{start, 0}, {1, 0}};
        return SkGradientShader::MakeLinear(ends, colors, positions, count, spread);
    };

    switch (fountain.type) {
        case ClrFountainFillType::Radial:
            return PaintShader(canvas, SkGradientShader::MakeRadial({0, 0}, 1, colors, positions, count, spread));
        case ClrFountainFillType::Conical:
            // The ramp covers half a turn and is mirrored over the other half, so 270 degrees
            // shows the colour of 90 and no seam appears. The spread method plays no part here.
            return PaintShader(canvas, SkGradientShader::MakeSweep(0, 0, colors, positions, count, SkTileMode::kMirror,
                                                                   0, 180, 0, nullptr));
        // A square ramp starts at the centre, while a linear one crosses the whole plane from -1.
        case ClrFountainFillType::Square: PaintWedges(canvas, linearFrom(0)); return true;
        default: return PaintShader(canvas, linearFrom(-1));
    }
}

}  // namespace NvxHost

bool QlmGfx::RenderFountainFill(const _RS* state, const HBX_FOUNTAINFILL& fountain, _RIMAGE& image, bool useOpacity) {
    if (NvxHost::Fails("RenderFountainFill")) return false;
    SkCanvas& canvas = image.Canvas();
    const NvxHost::DrawingInContext drawing(
        canvas, state ? state->context : ColorSystem::ColorContext::GetActiveColorContext());
    canvas.translate(0, image.Bounds().height());
    canvas.scale(1, -1);
    const auto paint = [&](const HBX_FOUNTAINFILL& shown) {
        return NvxHost::PaintFountain(canvas, shown, image.Bounds(), useOpacity);
    };
    // A mode attached to the state has no effect until kUseFillMode is set too.
    const bool useMode = state && state->fillMode && (state->flags & _RS::kUseFillMode);
    return useMode ? paint(NvxHost::UnderFillMode(fountain, *state->fillMode)) : paint(fountain);
}

void NvxHarness::OnFillModeUsed(std::function<void(const _RFILLMODE&)> handler) {
    NvxHost::Service<NvxHost::FillModeWatch>().handler = std::move(handler);
}
