#pragma once

#include <NvxHost/colour/FountainColors.h>
#include <NvxHost/math/Matrix.h>

#include <cstdint>

enum class ClrFountainFillType : std::uint16_t { Linear = 1, Radial = 2, Conical = 3, Square = 4 };

/// What lies beyond the ends of a fountain that is scaled down.
enum class HbxFountainFillSpreadMethod : std::int32_t { Pad = 0, Reflect = 1, Repeat = 2 };

/// How the raster engine's older fill modes describe a fountain's colours.
enum class HbxFountainFillBlendMode : std::int32_t { TwoColors = 0, HueDownwards = 1, HueUpwards = 2, Stops = 3 };

/// Degrees. A fill that is skewed further is drawn with this skew.
inline constexpr double kSteepestSkew = 89;

/// The engine's record of a fountain; black to white, left to right, by default.
struct NVX_API HBX_FOUNTAINFILL {
    ClrFountainFillType type = ClrFountainFillType::Linear;
    /// In the order in which they are shown.
    CLR_FOUNTCOLOR_ARRAY colors{{{CLR_COLORSPEC::MakeRGB(0, 0, 0), 0}, {CLR_COLORSPEC::MakeRGB(255, 255, 255), 100}}};
    /// Whether the user has turned the stops round; `colors` has it applied already.
    bool flipped = false;
    /// Millionths of a degree, anticlockwise.
    std::int32_t angle = 0;
    /// Degrees.
    double skew = 0;
    /// From the middle of the object, in percent of its size, y upwards.
    NvxMath::Vector centerOffset;
    /// 1 spans the object.
    NvxMath::Vector scale{1, 1};
    /// Without it the x scale serves both axes and there is no skew.
    bool anisotropic = true;
    HbxFountainFillSpreadMethod spreadMethod = HbxFountainFillSpreadMethod::Pad;
    /// Bands of colour; 0 leaves the number to the application.
    std::int16_t steps = 0;
    /// Percent of plain colour at each end.
    std::int16_t padding = 0;
    std::int32_t mergeMode = 0;

    ClrFountainFillType GetType() const { return type; }
    std::int32_t GetAngle() const { return angle; }
    void SetAngle(std::int32_t fineAngle) { angle = fineAngle; }
    std::int32_t GetCenterOffsetX() const { return NvxMath::Round(centerOffset.x); }
    std::int32_t GetCenterOffsetY() const { return NvxMath::Round(centerOffset.y); }
    void SetCenterOffsetX(std::int32_t percent) { centerOffset.x = percent; }
    void SetCenterOffsetY(std::int32_t percent) { centerOffset.y = percent; }
    /// The centre offset as fractions.
    NvxMath::Vector GetOrigin() const { return {centerOffset.x / 100, centerOffset.y / 100}; }
    std::int16_t GetNumSteps() const { return steps; }
    std::int16_t GetPadding() const { return padding; }
    /// The midpoint of the first segment.
    std::int16_t GetBlendRateValue() const;
    /// Two stops at the ends give the mode of their segment, all else Stops.
    HbxFountainFillBlendMode GetLegacyBlendMode() const;

    CLR_FOUNTCOLOR_ARRAY& GetColors() { return colors; }
    const CLR_FOUNTCOLOR_ARRAY& GetColors() const { return colors; }
    int GetNumColors() const { return static_cast<int>(colors.GetSize()); }
    /// Inserts a stop, or recolours the one at that position, and answers its index.
    int SetColorAtPosition(std::uint16_t position, const CLR_COLORSPEC& color);

    /// A copy whose opaque stops are as light as these are opaque.
    HBX_FOUNTAINFILL CreateFountainFillFromOpacity() const;
    /// A copy that shows the fountain as a transparency: black, as opaque as these stops are light.
    HBX_FOUNTAINFILL CreateFountainFillAsTransparency(const ColorSystem::ColorContext& gray,
                                                      const ColorSystem::ProofSettings& proof) const;
    /// A copy in the colours of the display.
    HBX_FOUNTAINFILL CreateFountainFillUsingProofSettings(const ColorSystem::ColorContext& context,
                                                          const ColorSystem::ProofSettings& proof) const;

    bool operator==(const HBX_FOUNTAINFILL&) const = default;
};
