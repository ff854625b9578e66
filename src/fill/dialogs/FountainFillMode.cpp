/*
 * Translates a fountain fill into the raster engine's fill mode. FFLSetFountainFillMode first sets
 * the shape, steps, angle, centre and padding, then the midpoint, and last the colour tables. That
 * order matters: the colours round the wheel are counted from mode.steps, and some blends replace
 * the midpoint set before them.
 */
#include "FountainFillMode.h"

namespace fomui {
namespace {

using BlendMode = HbxFountainFillBlendMode;

constexpr int kFullTurn = 360;
constexpr int kFarthestCenter = 100;
constexpr int kEvenMidpoint = 50;
constexpr std::uint32_t kLastPosition = 100;
constexpr std::uint32_t kEndColors = 2;
constexpr std::uint32_t kMostColors = 254;
constexpr std::uint32_t kFewestSteps = 2;
constexpr std::uint32_t kDefaultSteps = 256;
constexpr std::uint32_t kMostSteps = 999;
// Padding takes a step at each end of a way round the colour wheel.
constexpr std::uint32_t kPaddingSteps = 2;

bool GoesRoundTheWheel(BlendMode mode) { return mode == BlendMode::HueDownwards || mode == BlendMode::HueUpwards; }

_RFILLMODE::Type RasterTypeOf(ClrFountainFillType type) {
    switch (type) {
        case ClrFountainFillType::Linear: return _RFILLMODE::Type::Linear;
        case ClrFountainFillType::Radial: return _RFILLMODE::Type::Radial;
        case ClrFountainFillType::Conical: return _RFILLMODE::Type::Conical;
        case ClrFountainFillType::Square: return _RFILLMODE::Type::Square;
        default: return _RFILLMODE::Type::Plain;
    }
}

int RasterAngleOf(const HBX_FOUNTAINFILL& fountain) {
    // The division drops fractions of a degree. An angle of -90 becomes 270, and a conical
    // fountain is turned by half a circle more: 270 + 180 = 450, which gives 90.
    int degrees = fountain.GetAngle() / NvxMath::kFineDegree;
    if (degrees < 0) degrees += kFullTurn;
    if (fountain.GetType() == ClrFountainFillType::Conical) degrees += kFullTurn / 2;
    return degrees % kFullTurn;
}

POINT RasterCenterOf(const HBX_FOUNTAINFILL& fountain) {
    return {std::clamp(fountain.GetCenterOffsetX(), -kFarthestCenter, kFarthestCenter),
            std::clamp(fountain.GetCenterOffsetY(), -kFarthestCenter, kFarthestCenter)};
}

// The engine counts steps without a sign, so a negative number stands for very many.
std::uint32_t RasterStepsOf(const HBX_FOUNTAINFILL& fountain) {
    const auto steps = static_cast<std::uint32_t>(fountain.GetNumSteps());
    // Fewer than two steps, such as 0, means that the default of 256 is used.
    if (steps < kFewestSteps) return kDefaultSteps;
    const bool padded = GoesRoundTheWheel(fountain.GetLegacyBlendMode()) && fountain.GetPadding() != 0;
    // Leaves room for the padding steps within the limit: 998 padded steps would make 1000, so 997
    // is answered. Without padding, 1200 becomes 999.
    return padded && steps + kPaddingSteps > kMostSteps ? kMostSteps - kPaddingSteps : std::min(steps, kMostSteps);
}

void SetEntry(_RFILLMODE& mode, std::uint32_t index, const CLR_COLORSPEC& color, std::uint32_t position) {
    mode.colors[index] = color;
    mode.positions[index] = position;
}

// Holds fractions, so that adding the same small step many times does not gather rounding errors.
// Only the table entries are truncated.
struct WheelColor {
    double hue;
    double saturation;
    double brightness;

    static WheelColor Of(const CLR_COLORSPEC& color) {
        CLR_COLORSPEC hsb;
        WClrConvert::ConvertColorSpec(&hsb, ClrModel::HSB, &color, ColorSystem::ColorContext::GetActiveColorContext());
        return {1.0 * static_cast<std::int16_t>(hsb.GetHue()), 1.0 * hsb.GetSaturation(), 1.0 * hsb.GetBrightness()};
    }

    CLR_COLORSPEC Truncated() const {
        // A way round the wheel can pass 360, so a hue of 370 is brought back to 10.
        return CLR_COLORSPEC::MakeHSB(static_cast<std::uint16_t>(NvxMath::Truncate(hue)) % kFullTurn,
                                      static_cast<std::uint8_t>(NvxMath::Truncate(saturation)),
                                      static_cast<std::uint8_t>(NvxMath::Truncate(brightness)));
    }
};

std::uint32_t SetWheelColors(const CLR_COLORSPEC& first, const CLR_COLORSPEC& last, BlendMode way, _RFILLMODE& mode) {
    WheelColor color = WheelColor::Of(first);
    WheelColor end = WheelColor::Of(last);
    // Makes the hue fall all the way: from 30 to 90 it starts at 390 and goes down by 300. Equal
    // hues make a full turn, here and in the upward case.
    if (way == BlendMode::HueDownwards && color.hue <= end.hue) color.hue += kFullTurn;
    if (way == BlendMode::HueUpwards && color.hue >= end.hue) end.hue += kFullTurn;

    // At least two entries, so `gaps` is never zero in the divisions below.
    const auto count = std::clamp<std::uint32_t>(mode.steps, kEndColors, _RFILLMODE::kTableSize);
    const std::uint32_t gaps = count - 1;
    // For five entries upwards from hue 300 to 60, the end becomes 420 and the step 30, which
    // gives 300, 330, 0, 30 and 60.
    const WheelColor step{(end.hue - color.hue) / gaps, (end.saturation - color.saturation) / gaps,
                          (end.brightness - color.brightness) / gaps};
    SetEntry(mode, 0, first, 0);
    for (std::uint32_t i = 1; i < gaps; ++i) {
        color = {color.hue + step.hue, color.saturation + step.saturation, color.brightness + step.brightness};
        SetEntry(mode, i, color.Truncated(), i);
    }
    // Both ends take the given colours unconverted, so they stay exact. Positions here are entry
    // numbers up to `gaps`, not the 0 to 100 of the two-colour blend.
    SetEntry(mode, gaps, last, gaps);
    return count;
}

// Fills the tables, and answers how many entries they have.
std::uint32_t FFLSetFountainColors(const HBX_FOUNTAINFILL& fountain, _RFILLMODE& mode) {
    const std::vector<CLR_FOUNTCOLOR>& stops = fountain.GetColors().stops;
    if (stops.empty()) return 0;

    switch (const BlendMode blend = fountain.GetLegacyBlendMode()) {
        case BlendMode::TwoColors:
            SetEntry(mode, 0, stops.front().color, 0);
            SetEntry(mode, 1, stops.back().color, kLastPosition);
            return kEndColors;
        case BlendMode::HueDownwards:
        case BlendMode::HueUpwards:
            RIPSetFillMidpoint(mode, kEvenMidpoint);
            return SetWheelColors(stops.front().color, stops.back().color, blend, mode);
        case BlendMode::Stops: {
            // Replaces the midpoint that came from the blend rate, because the stops bring their
            // own positions.
            RIPSetFillMidpoint(mode, kEvenMidpoint);
            const auto count = static_cast<std::uint32_t>(std::min(stops.size(), _RFILLMODE::kTableSize));
            for (std::uint32_t i = 0; i < count; ++i) SetEntry(mode, i, stops[i].color, stops[i].position);
            return count;
        }
        default: return kEndColors;
    }
}

}  // namespace

void FFLSetFountainFillMode(const HBX_FOUNTAINFILL& fountain, _RFILLMODE& mode) {
    RIPChangeFillMode(mode, RasterTypeOf(fountain.GetType()), RasterStepsOf(fountain), kEndColors,
                      RasterAngleOf(fountain), RasterCenterOf(fountain), fountain.GetPadding());
    // Must come before the colours are set, or it would undo the even midpoint that the wheel and
    // stop blends choose.
    RIPSetFillMidpoint(mode, fountain.GetBlendRateValue());
    // Replaces the count of two passed above. A fountain without stops gives 0, and no count goes
    // beyond 254.
    mode.colorCount = std::min(FFLSetFountainColors(fountain, mode), kMostColors);
}

}  // namespace fomui
