#pragma once

#include <Nvx/Geometry.h>
#include <NvxHost/colour/Color.h>

#include <array>
#include <cstdint>
#include <memory>

struct _RS;

/// The raster engine's older description of how areas are filled.
struct _RFILLMODE {
    enum class Type { Plain = 0, Linear = 3, Radial = 4, Square = 5, Conical = 7 };

    static constexpr std::size_t kTableSize = 256;

    Type type = Type::Plain;
    /// Bands of colour.
    std::uint32_t steps = 1;
    /// Whole degrees.
    std::int32_t angle = 0;
    /// These three count percent.
    POINT center;
    std::int32_t padding = 0;
    std::int32_t midpoint = 50;
    /// How many entries of the two tables count.
    std::uint32_t colorCount = 1;
    std::array<CLR_COLORSPEC, kTableSize> colors{};
    std::array<std::uint32_t, kTableSize> positions{};
};

NVX_API void RIPDestroyFillMode(_RFILLMODE* mode);

namespace QlmRip {

struct DestroyFillMode {
    void operator()(_RFILLMODE* mode) const { RIPDestroyFillMode(mode); }
};

using FillMode = std::unique_ptr<_RFILLMODE, DestroyFillMode>;

}  // namespace QlmRip

/// A plain mode of one step and one colour; empty when it cannot be made.
NVX_API QlmRip::FillMode RIPCreateFillMode();
/// The tables stay as they are.
NVX_API void RIPChangeFillMode(_RFILLMODE& mode, _RFILLMODE::Type type, std::uint32_t steps, std::uint32_t colorCount,
                               std::int32_t angle, POINT center, std::int32_t padding);
NVX_API void RIPSetFillMidpoint(_RFILLMODE& mode, std::int32_t percent);
/// The mode, which may be null, stays the caller's. Answers the previous one.
NVX_API const _RFILLMODE* RIPSetFillMode(_RS& state, const _RFILLMODE* mode);
