/*
 * Adjusts the picture of one tile in place. Its pixels are read into floats, pass through a chain
 * of steps and are written back at the end. A step hands `Apply` a function that computes one
 * pixel while reading the others as the step before left them. The order counts: seams are blended
 * first, then opposite edges are matched, and tones are changed last.
 */
#include <include/core/SkM44.h>

#include <numbers>

#include "raster/Port.h"

namespace NvxHost {
namespace {

// From -1 to 1; 0 for an adjustment that is off.
float StrengthOf(const HBX_PARAMETRIC::Adjustment& adjustment) {
    // NaN would slip through the clamp and spoil the pixels, so it counts as off. An amount of 250
    // gives 1, and -50 gives -0.5.
    if (!adjustment.on || std::isnan(adjustment.amount)) return 0;
    return ToScalar(std::clamp(adjustment.amount, -100.0, 100.0) / 100);
}

// 0 up to `from`, 1 from `to` on.
float Rise(float value, float from, float to) {
    // Testing `from` first keeps equal limits from dividing zero by zero. From 0.75 to 1, a value
    // of 0.875 gives 0.5.
    return value <= from ? 0 : std::min((value - from) / (to - from), 1.0F);
}

// Red, green, blue and alpha, not premultiplied.
class Pixels {
public:
    explicit Pixels(const _RIMAGE& tile)
        : info_(tile.surface->imageInfo().makeColorType(kRGBA_F32_SkColorType).makeAlphaType(kUnpremul_SkAlphaType)),
          values_(info_.dimensions().area()) {
        tile.surface->readPixels(Map(), 0, 0);
    }

    int Width() const { return info_.width(); }
    int Height() const { return info_.height(); }
    // Coordinates past the right or lower edge wrap round, but negative ones would index outside
    // the vector.
    SkV4 At(int x, int y) const { return values_[y % Height() * Width() + x % Width()]; }
    SkPixmap Map() const { return {info_, values_.data(), info_.minRowBytes()}; }

    /// Gives each pixel what `change` makes of its column, its row and its place from -1 to 1.
    void Apply(auto change) {
        // The results go into a second vector because `change` still reads neighbours through
        // `At`.
        std::vector<SkV4> changed;
        changed.reserve(values_.size());
        for (int y = 0; y < Height(); ++y) {
            for (int x = 0; x < Width(); ++x) {
                // Places are those of pixel centres: a width of 4 gives -0.75, -0.25, 0.25 and
                // 0.75.
                const SkV2 place{ToScalar((2 * x + 1.0) / Width() - 1), ToScalar((2 * y + 1.0) / Height() - 1)};
                SkV4 value = change(x, y, place);
                for (int i = 0; i < 4; ++i) value[i] = std::clamp(value[i], 0.0F, 1.0F);
                changed.push_back(value);
            }
        }
        values_ = std::move(changed);
    }

private:
    // Must stay ahead of `values_`, which the constructor sizes from it.
    SkImageInfo info_;
    std::vector<SkV4> values_;
};

// Fades into the picture shifted by half a tile, whose edges meet.
void BlendSeams(Pixels& pixels, SkIPoint shift, auto shareAt) {
    // With a width of 8 and a shift of 4, columns 7 and 0 read columns 3 and 4, which are
    // neighbours in the picture.
    pixels.Apply([&](int x, int y, SkV2 place) {
        const SkV4 own = pixels.At(x, y);
        return own + (pixels.At(x + shift.x(), y + shift.y()) - own) * shareAt(place);
    });
}

// Spreads the difference between opposite edges over the whole tile.
void MatchEdges(Pixels& pixels, float strength) {
    pixels.Apply([&](int x, int y, SkV2 place) {
        // If the left edge is 0.8 and the right 0.4, full strength brings both close to their mean
        // of 0.6.
        const SkV4 across = pixels.At(0, y) - pixels.At(pixels.Width() - 1, y);
        const SkV4 down = pixels.At(x, 0) - pixels.At(x, pixels.Height() - 1);
        return pixels.At(x, y) + (across * place.x + down * place.y) * (strength / 2);
    });
}

void AdjustTones(Pixels& pixels, float brightness, float lighting, float color) {
    // The zero in the last place keeps alpha out of the sums below.
    constexpr SkV4 kWhite{1, 1, 1, 0};
    constexpr SkV4 kLuma{ColorSystem::kLumaOfRed, ColorSystem::kLumaOfGreen, ColorSystem::kLumaOfBlue, 0};
    pixels.Apply([&](int x, int y, SkV2) {
        const SkV4 own = pixels.At(x, y);
        const float light = own.dot(kLuma);
        // The tint is the colour less its grey, so a `color` of -1 leaves pure grey.
        const SkV4 tint = own * kWhite - kWhite * light;
        return own + tint * color + kWhite * (brightness + (light - 0.5F) * lighting);
    });
}

}  // namespace

void AdjustTile(_RIMAGE& tile, const HBX_PARAMETRIC& parametric) {
    if (parametric == HBX_PARAMETRIC()) return;
    Pixels pixels(tile);
    const SkIPoint half{pixels.Width() / 2, pixels.Height() / 2};

    if (const float depth = StrengthOf(parametric.linearBlending); depth > 0) {
        BlendSeams(pixels, {half.x(), 0}, [&](SkV2 place) { return Rise(std::abs(place.x), 1 - depth, 1); });
        BlendSeams(pixels, {0, half.y()}, [&](SkV2 place) { return Rise(std::abs(place.y), 1 - depth, 1); });
    }
    if (parametric.radialBlending.on) {
        // A negative amount counts as 0, which still blends the corners, as they lie further than
        // 1 from the centre.
        const float kept = 1 - std::max(StrengthOf(parametric.radialBlending), 0.0F);
        BlendSeams(pixels, half, [&](SkV2 place) { return Rise(place.length(), kept, std::numbers::sqrt2_v<float>); });
    }
    if (parametric.edgeMatch.on) MatchEdges(pixels, StrengthOf(parametric.edgeMatch));
    AdjustTones(pixels, StrengthOf(parametric.brightness), StrengthOf(parametric.contrastLighting),
                StrengthOf(parametric.contrastColor));
    tile.surface->writePixels(pixels.Map(), 0, 0);
}

}  // namespace NvxHost
