#pragma once

#include <Nvx/Geometry.h>
#include <Nvx/Handles.h>
#include <NvxHost/model/FountainFill.h>
#include <NvxHost/units/Units.h>

#include <array>
#include <cstdint>
#include <vector>

// The engine's fill records. They are plain values: pictures are named by handles and identifiers that the
// catalogues and the temporary-file registry keep. Lengths are in base units, and y grows upwards.

enum class HbxFillType : std::uint16_t {
    None = 0,
    Uniform = 1,
    Fountain = 2,
    PostScript = 6,
    /// The two two-colour types are drawn alike.
    MonoBitmap = 7,
    TwoColor = 8,
    Bitmap = 9,
    FullColor = 10,
    Texture = 11,
    Hatch = 12,
};

constexpr bool IsTwoColor(HbxFillType type) { return type == HbxFillType::MonoBitmap || type == HbxFillType::TwoColor; }
/// The types whose record is an HBX_VECTORFILL.
constexpr bool IsPicturePattern(HbxFillType type) {
    return type == HbxFillType::Bitmap || type == HbxFillType::FullColor;
}
/// The two-colour, bitmap and full-colour patterns.
constexpr bool IsPattern(HbxFillType type) { return IsTwoColor(type) || IsPicturePattern(type); }
/// The patterns and the texture.
constexpr bool IsTiled(HbxFillType type) { return IsPattern(type) || type == HbxFillType::Texture; }

struct HBX_TILING {
    enum Flag : std::uint32_t {
        /// The inter-tile offset shifts alternate columns instead of alternate rows.
        kColumnOffset = 0x10000,
        kNoSeams = 0x20000,
        /// Width and height count percent of the object's size.
        kScaleToObject = 0x40000,
        kTransformWithObject = 0x80000,
        kMirrorHorizontal = 0x100000,
        kMirrorVertical = 0x200000,
    };

    std::int32_t width = 2 * Unit::kBasePerInch;
    std::int32_t height = 2 * Unit::kBasePerInch;
    /// The offsets count percent of a tile.
    std::int16_t xOffset = 0;
    std::int16_t yOffset = 0;
    std::int16_t interTileOffset = 0;
    std::uint32_t flags = 0;

    /// One tile that covers the object.
    static constexpr HBX_TILING OverObject() { return {.width = 100, .height = 100, .flags = kScaleToObject}; }

    bool operator==(const HBX_TILING&) const = default;
};

struct HBX_PSFILL {
    static constexpr std::size_t kMaxParameters = 5;

    /// The procedure's identifier; 0 for none.
    std::uint16_t procedure = 0;
    std::int16_t parameterCount = 0;
    std::array<std::int16_t, kMaxParameters> parameters{};

    bool operator==(const HBX_PSFILL&) const = default;
};

struct HBX_MONOBMPFILL {
    /// A 1-bit bitmap block, which the two-colour bitmap manager owns. Clear bits show the foreground.
    HMEM bitmap = nullptr;
    CLR_COLORSPEC foreground = CLR_COLORSPEC::MakeRGB(0, 0, 0);
    CLR_COLORSPEC background = CLR_COLORSPEC::MakeRGB(255, 255, 255);
    HBX_TILING tiling;

    bool operator==(const HBX_MONOBMPFILL&) const = default;
};

/// The adjustments of a bitmap pattern. Blendings count 0 to 100, the others -100 to 100.
struct HBX_PARAMETRIC {
    struct Adjustment {
        bool on = false;
        double amount = 0;

        bool operator==(const Adjustment&) const = default;
    };

    Adjustment linearBlending;
    Adjustment radialBlending;
    Adjustment edgeMatch;
    Adjustment brightness;
    Adjustment contrastLighting;
    Adjustment contrastColor;

    bool operator==(const HBX_PARAMETRIC&) const = default;
};

/// A bitmap or full-colour pattern, and the picture of a texture.
struct HBX_VECTORFILL {
    HBX_TILING tiling;
    RECT bounds;
    RECT originalBounds;
    /// The picture's entry in the temporary-file registry; 0 for none.
    unsigned tmpImageId = 0;
    NvxStringT fileName;
    HBX_PARAMETRIC parametric;

    bool operator==(const HBX_VECTORFILL&) const = default;
};

/// A number uses the first component, a colour three or four.
using HBX_TXRPARM = std::array<std::int16_t, 4>;

/// The description of a texture.
struct NVX_API HBX_TXRINFO {
    static constexpr std::size_t kMaxParameters = 12;
    using Name = std::array<wchar_t, 32>;

    /// Dots per inch.
    std::uint16_t resolution = 300;
    /// Pixels.
    std::uint16_t maxTileWidth = 2049;
    /// Empty for the default library.
    Name library{};
    Name texture{};
    Name style{};
    std::uint16_t parameterCount = 0;
    std::array<HBX_TXRPARM, kMaxParameters> parameters{};

    auto operator<=>(const HBX_TXRINFO&) const = default;  // NOLINT(modernize-use-nullptr): the 0 is implicit
};

struct HBX_TEXTUREFILL {
    HBX_TXRINFO info;
    HBX_VECTORFILL vector;

    bool operator==(const HBX_TEXTUREFILL&) const = default;
};

/// One family of parallel lines.
struct HBX_HATCHLINE {
    /// Degrees, anticlockwise.
    double angle = 0;
    std::int32_t spacing = Unit::kBasePerInch / 8;
    std::int32_t width = Unit::kBasePerInch / 72;
    CLR_COLORSPEC color = CLR_COLORSPEC::MakeRGB(0, 0, 0);

    bool operator==(const HBX_HATCHLINE&) const = default;
};

struct HBX_HATCHFILL {
    static constexpr std::uint16_t kSavedInLibrary = 1;

    std::vector<HBX_HATCHLINE> lines;
    /// Invalid for none.
    CLR_COLORSPEC background;
    NvxStringT name;
    std::array<wchar_t, 64> library{};
    std::uint16_t flags = 0;
    bool scaleLines = false;
    bool worldCoordinates = false;

    bool operator==(const HBX_HATCHFILL&) const = default;
};

/// A fill. Of its parts only that of its type counts.
struct NVX_API HBX_FILL {
    HbxFillType type = HbxFillType::None;
    /// The colour of a uniform fill.
    CLR_COLORSPEC color;
    HBX_FOUNTAINFILL fountain;
    HBX_PSFILL postScript;
    HBX_MONOBMPFILL monoBitmap;
    /// For bitmap and full-colour patterns.
    HBX_VECTORFILL vector;
    HBX_TEXTUREFILL texture;
    HBX_HATCHFILL hatch;

    /// Degrees, for all but fountains, which have their own.
    double angle = 0;
    double skew = 0;
    CLR_SCREENSPEC screen;
    bool overprint = false;
    bool winding = false;

    /// Null for a type that is not tiled.
    const HBX_TILING* GetTiling() const;
    HBX_TILING* GetTiling() { return const_cast<HBX_TILING*>(std::as_const(*this).GetTiling()); }

    bool operator==(const HBX_FILL&) const = default;
};

/// A new record of that type, or null. The caller owns it and ends it with RCF_DestroyFill.
NVX_API HBX_FILL* RCF_CreateFill(HbxFillType type);
NVX_API void RCF_DestroyFill(HBX_FILL* fill);
NVX_API void RCF_SetDefaultHBXVector(HBX_VECTORFILL* vector);
