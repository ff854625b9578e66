#pragma once

#include <Nvx/Geometry.h>
#include <NvxFOMUI/Numbox.h>

#include <algorithm>

namespace fomui {

/// The parts of the column of spin buttons. The band lies over both halves.
struct SpinGeometry {
    explicit constexpr SpinGeometry(const CRect& spin) : upper(spin), lower(spin), band(spin) {
        const std::int32_t middle = spin.CenterPoint().y;
        upper.bottom = middle - spin.top < spin.bottom - middle ? middle + 1 : middle;
        lower.top = middle;
        band.top = middle - 1;
        band.bottom = middle + 1;
    }

    CRect upper;
    CRect lower;
    CRect band;
};

/// Not-a-number gives the minimum; of a range that is the wrong way round, the maximum holds.
inline double ClampToRange(double value, const WNumbox::Settings& settings) {
    return std::min(std::max(settings.minimum, value), settings.maximum);
}

/// What a typed number is divided by. A factor of 0 cannot be undone, and counts as none.
inline double TypedScale(const WNumbox::Settings& settings) {
    return (settings.style & WNumbox::kScaled) && settings.displayFactor != 0 ? settings.displayFactor : 1;
}

inline constexpr std::int32_t kDefaultUnitCommand = 50;

/// The unit menu can list any unit, but only these commands choose one.
constexpr bool IsUnitCommand(WPARAM id) {
    return id == kDefaultUnitCommand || (id >= Unit::kInch && id <= Unit::kMicrometre && id != Unit::kMile);
}

/// The screen position that a WM_CONTEXTMENU means: from the keyboard, the centre of `window`.
inline POINT ContextMenuPoint(POINT given, HWND window) {
    return given.x == -1 || given.y == -1 ? GetWindowRect(window).CenterPoint() : given;
}

/// Percentages and angles have no other unit to be shown in.
constexpr bool HasOtherUnits(std::int32_t unit) { return unit != Unit::kPercent && unit != Unit::kDegree; }

/// `decimals`, but `forPixels` for a fixed number of decimals of pixels.
constexpr std::uint32_t DecimalsFor(std::int32_t unit, std::uint32_t decimals, std::uint32_t forPixels) {
    return unit == Unit::kPixel && decimals != Unit::kAutomaticDecimals ? forPixels : decimals;
}

/// `format` (decimals, with unit) in the 31 characters that a value text has. Where the decimals asked for make it too
/// long, it has as many as fit, and then no unit, which the text is read in anyway: a text cut short could read as
/// another number or another unit. Only a whole number longer than the room is cut.
template <class Format>
NvxStringT FittedValueText(std::uint32_t decimals, bool withUnit, const Format& format) {
    constexpr std::size_t kLongestValueText = 31;
    constexpr std::uint32_t kAutomaticDecimalsMost = 6;
    NvxStringT text = format(decimals, withUnit);
    const bool automatic = decimals == Unit::kAutomaticDecimals;
    for (auto fewer = static_cast<std::uint32_t>(
             std::min<std::size_t>(automatic ? kAutomaticDecimalsMost : decimals, kLongestValueText));
         text.GetLength() > kLongestValueText && fewer > 0;) {
        text = format(--fewer, withUnit);
    }
    if (text.GetLength() > kLongestValueText && withUnit) text = format(0, false);
    return NvxStringT(text.GetView().substr(0, kLongestValueText));
}

inline NvxStringT WholeNumberText(double value) { return std::to_wstring(NvxMath::Truncate(value)); }

}  // namespace fomui
