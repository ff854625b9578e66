#include <NvxHost/colour/FountainColors.h>

#include <Nvx/Numeric.h>

#include <include/core/SkColor.h>

#include <algorithm>

namespace {

ClrBlendMode Opposite(ClrBlendMode mode) {
    if (mode == ClrBlendMode::HueDownwards) return ClrBlendMode::HueUpwards;
    return mode == ClrBlendMode::HueUpwards ? ClrBlendMode::HueDownwards : mode;
}

unsigned Mix(unsigned from, unsigned to, double share) { return NvxMath::Round(from + (1.0 * to - from) * share); }

SkColor MixThroughHues(SkColor from, SkColor to, double share, ClrBlendMode mode) {
    float first[3];
    float second[3];
    SkColorToHSV(from, first);
    SkColorToHSV(to, second);
    if (mode == ClrBlendMode::HueDownwards && first[0] <= second[0]) first[0] += 360;
    if (mode == ClrBlendMode::HueUpwards && first[0] >= second[0]) second[0] += 360;
    for (int i = 0; i < 3; ++i) first[i] = std::lerp(first[i], second[i], static_cast<float>(share));
    first[0] = std::fmod(first[0], 360.0F);
    return SkHSVToColor(first);
}

SkColor Blend(const CLR_FOUNTCOLOR& from, const CLR_FOUNTCOLOR& to, double share) {
    const SkColor a = from.color.ToARGB();
    const SkColor b = to.color.ToARGB();
    const unsigned alpha = Mix(from.opacity, to.opacity, share);
    if (from.blendMode != Opposite(from.blendMode))
        return SkColorSetA(MixThroughHues(a, b, share, from.blendMode), alpha);
    return SkColorSetARGB(alpha, Mix(SkColorGetR(a), SkColorGetR(b), share), Mix(SkColorGetG(a), SkColorGetG(b), share),
                          Mix(SkColorGetB(a), SkColorGetB(b), share));
}

}  // namespace

void CLR_FOUNTCOLOR::SetBlendRateValue(double fraction) {
    midpoint = static_cast<std::int16_t>(std::clamp(NvxMath::Round(fraction * 100), 0, 100));
}

void CLR_FOUNTCOLOR_ARRAY::Reverse() {
    const std::vector<CLR_FOUNTCOLOR> old = stops;
    const std::size_t count = old.size();
    for (std::size_t i = 0; i < count; ++i) {
        const bool last = i + 1 == count;
        const CLR_FOUNTCOLOR& segment = last ? old.back() : old[count - 2 - i];
        stops[i] = old[count - 1 - i];
        stops[i].position = 100 - std::min<int>(stops[i].position, 100);
        stops[i].midpoint = last ? segment.midpoint : static_cast<std::int16_t>(100 - segment.midpoint);
        stops[i].blendMode = last ? segment.blendMode : Opposite(segment.blendMode);
    }
}

void CLR_FOUNTCOLOR_ARRAY::SortByIndex() {
    std::stable_sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.position < b.position; });
}

std::uint32_t CLR_FOUNTCOLOR_ARRAY::Sample(double fraction) const {
    if (stops.empty()) return 0;
    fraction = fraction > 0 ? std::min(fraction, 1.0) : 0;
    if (acceleration) fraction = std::pow(fraction, std::exp2(-2 * acceleration / kFullAcceleration));

    const double position = fraction * 100;
    const auto next =
        std::find_if(stops.begin(), stops.end(), [&](const auto& stop) { return stop.position > position; });
    if (next == stops.begin() || next == stops.end()) {
        const CLR_FOUNTCOLOR& end = next == stops.begin() ? stops.front() : stops.back();
        return SkColorSetA(end.color.ToARGB(), end.opacity);
    }

    const CLR_FOUNTCOLOR& from = *(next - 1);
    const double along = (position - from.position) / (next->position - from.position);
    const double middle = std::clamp(from.midpoint / 100.0, 0.001, 0.999);
    double share = along < middle ? 0.5 * along / middle : 0.5 + 0.5 * (along - middle) / (1 - middle);
    if (rateMethod == ClrBlendRateMethod::Smooth) share = share * share * (3 - 2 * share);
    return Blend(from, *next, share);
}

std::vector<CLR_COLORSPEC> CMGMakeInterColorSpecs(const CLR_FOUNTCOLOR_ARRAY& stops, int count,
                                                  const ColorSystem::ColorContext& context, bool reversed) {
    const ColorSystem::ColorConverter converter(context);
    std::vector<CLR_COLORSPEC> colors;
    for (int i = 0; i < count; ++i) {
        const double fraction = static_cast<double>(i) / std::max(count - 1, 1);
        const SkColor look = stops.Sample(reversed ? 1 - fraction : fraction);
        colors.push_back(converter.ConvertToDisplay(
            CLR_COLORSPEC::MakeRGB(SkColorGetR(look), SkColorGetG(look), SkColorGetB(look))));
    }
    return colors;
}
