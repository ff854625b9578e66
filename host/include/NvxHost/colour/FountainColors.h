#pragma once

#include <NvxHost/colour/Color.h>

#include <cstdint>
#include <vector>

/// The way from one stop's colour to the next.
enum class ClrBlendMode : std::uint16_t { Direct = 0, HueDownwards = 1, HueUpwards = 2 };

/// The pace along a segment. Smooth eases out of one stop and into the next.
enum class ClrBlendRateMethod : std::uint16_t { Linear = 0, Smooth = 2 };

/// One colour stop of a fountain.
struct NVX_API CLR_FOUNTCOLOR {
    CLR_COLORSPEC color;
    /// 0 to 100.
    std::uint16_t position = 0;
    /// Of the segment that starts here.
    ClrBlendMode blendMode = ClrBlendMode::Direct;
    /// Where that segment is half way between its colours, in percent of it.
    std::int16_t midpoint = 50;
    /// 255 is opaque.
    std::uint8_t opacity = 255;

    /// Sets the midpoint from a fraction, held within 0 to 1.
    void SetBlendRateValue(double fraction);

    bool operator==(const CLR_FOUNTCOLOR&) const = default;
};

/// The stops of a fountain, ordered by position.
struct NVX_API CLR_FOUNTCOLOR_ARRAY {
    /// The array's acceleration that stands for 1.
    static constexpr double kFullAcceleration = 10000;

    std::vector<CLR_FOUNTCOLOR> stops;
    ClrBlendRateMethod rateMethod = ClrBlendRateMethod::Linear;
    /// Positive values reach the later colours sooner.
    std::int16_t acceleration = 0;

    std::size_t GetSize() const { return stops.size(); }
    void SetSize(std::size_t size) { stops.resize(size); }
    CLR_FOUNTCOLOR& operator[](std::size_t index) { return stops[index]; }
    const CLR_FOUNTCOLOR& operator[](std::size_t index) const { return stops[index]; }

    /// Mirrors the fountain, its segments' midpoints and blend modes included. Doing it twice changes nothing.
    void Reverse();
    /// Orders the stops by position; those at one position keep their order.
    void SortByIndex();

    /// The look at `fraction` of the way, as 0xAARRGGBB with the opacity for alpha; 0 without stops.
    std::uint32_t Sample(double fraction) const;

    bool operator==(const CLR_FOUNTCOLOR_ARRAY&) const = default;
};

/// `count` RGB colours at even steps from one end of the fountain to the other.
NVX_API std::vector<CLR_COLORSPEC> CMGMakeInterColorSpecs(const CLR_FOUNTCOLOR_ARRAY& stops, int count,
                                                          const ColorSystem::ColorContext& context, bool reversed);
