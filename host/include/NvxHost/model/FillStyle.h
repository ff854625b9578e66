#pragma once

#include <NvxHost/model/FillHandle.h>
#include <NvxHost/model/StyleSheet.h>
#include <NvxHost/styles/Style.h>

#include <memory>
#include <vector>

extern NVX_API const Styles::PropertyKey FillStyleCategoryName;
extern NVX_API const Styles::PropertyKey OutlineStyleCategoryName;

/// The keys of a fill style. Units and ranges are those of the records' fields, unless said here.
namespace FillStyleProperty {

inline constexpr unsigned kNamedPattern = 0xFFFFFFFF;

extern NVX_API const Styles::Key<HbxFillType> Fill_Type;
extern NVX_API const Styles::Key<std::shared_ptr<NvxFOM::FillData>> Fill_Name;
extern NVX_API const Styles::Key<CLR_COLORSPEC> PrimaryColor;
extern NVX_API const Styles::Key<CLR_COLORSPEC> SecondaryColor;
extern NVX_API const Styles::Key<CLR_SCREENSPEC> Screen_Spec;
extern NVX_API const Styles::Key<bool> Fill_Overprint;
extern NVX_API const Styles::Key<bool> Winding;

/// Degrees.
extern NVX_API const Styles::Key<double> Fill_Angle;
extern NVX_API const Styles::Key<double> Fill_Skew;

/// All stops of a fountain. The colours and opacities of its ends are the primary and secondary ones.
extern NVX_API const Styles::Key<CLR_FOUNTCOLOR_ARRAY> IntermediateColors;
extern NVX_API const Styles::Key<int> PrimaryAlpha;
extern NVX_API const Styles::Key<int> SecondaryAlpha;

extern NVX_API const Styles::Key<ClrFountainFillType> Fountain_Type;
extern NVX_API const Styles::Key<double> Fountain_XCenter_Offset;
extern NVX_API const Styles::Key<double> Fountain_YCenter_Offset;
extern NVX_API const Styles::Key<double> Fountain_XScale;
extern NVX_API const Styles::Key<double> Fountain_YScale;
extern NVX_API const Styles::Key<int> Fountain_Num_Steps;
extern NVX_API const Styles::Key<int> Fountain_Padding;
extern NVX_API const Styles::Key<ClrBlendRateMethod> Fountain_Rate_Method;
extern NVX_API const Styles::Key<double> Fountain_Rate_Acceleration;
extern NVX_API const Styles::Key<HbxFountainFillSpreadMethod> Fountain_SpreadMethod;
extern NVX_API const Styles::Key<bool> Fountain_Anisotropic;
extern NVX_API const Styles::Key<bool> Fountain_FlipColor;
extern NVX_API const Styles::Key<int> Fountain_MergeMode;

/// The legacy blend mode and the first midpoint, which follow from the stops.
extern NVX_API const Styles::Key<int> Fountain_Mode;
extern NVX_API const Styles::Key<int> Fountain_Rate_Value;

extern NVX_API const Styles::Key<NvxStringT> PostScript_User_Fn;
extern NVX_API const Styles::Key<int> PostScript_Num_Parms;
extern NVX_API const Styles::Key<NvxStringT> PostScript_Params;

/// The index of a two-colour bitmap, or kNamedPattern for the one that Fill_Name holds.
extern NVX_API const Styles::Key<unsigned> Pattern_Id;

extern NVX_API const Styles::Key<RECT> Vector_BBox;
extern NVX_API const Styles::Key<RECT> Vector_Orig_BBox;

extern NVX_API const Styles::Key<int> Fill_Tiling_Width;
extern NVX_API const Styles::Key<int> Fill_Tiling_Height;
extern NVX_API const Styles::Key<int> Fill_Tiling_XOffset;
extern NVX_API const Styles::Key<int> Fill_Tiling_YOffset;
extern NVX_API const Styles::Key<int> Fill_Tiling_InterTileOffset;
extern NVX_API const Styles::Key<bool> Fill_Tiling_Flags_ColumnOffset;
extern NVX_API const Styles::Key<bool> Fill_Tiling_Flags_NoSeams;
extern NVX_API const Styles::Key<bool> Fill_Tiling_Flags_Scale;
extern NVX_API const Styles::Key<bool> Fill_Tiling_Flags_ScaleToObject;
extern NVX_API const Styles::Key<bool> Fill_Tiling_Flags_MirrorHorizontal;
extern NVX_API const Styles::Key<bool> Fill_Tiling_Flags_MirrorVertical;

extern NVX_API const Styles::Key<bool> Parametric_UseLinearBlending;
extern NVX_API const Styles::Key<double> Parametric_LinearBlending;
extern NVX_API const Styles::Key<bool> Parametric_UseRadialBlending;
extern NVX_API const Styles::Key<double> Parametric_RadialBlending;
extern NVX_API const Styles::Key<bool> Parametric_UseEdgeMatch;
extern NVX_API const Styles::Key<double> Parametric_EdgeMatch;
extern NVX_API const Styles::Key<bool> Parametric_UseBrightness;
extern NVX_API const Styles::Key<double> Parametric_Brightness;
extern NVX_API const Styles::Key<bool> Parametric_UseContrastLighting;
extern NVX_API const Styles::Key<double> Parametric_ContrastLighting;
extern NVX_API const Styles::Key<bool> Parametric_UseContrastColor;
extern NVX_API const Styles::Key<double> Parametric_ContrastColor;
extern NVX_API const Styles::Key<MATRIX> Parametric_Transform;
extern NVX_API const Styles::Key<RECT> Parametric_Crop;

extern NVX_API const Styles::Key<HBX_TXRINFO> Texture_Info;

/// One style for each family of lines, with the line's colour and width in its outline sub-style.
extern NVX_API const Styles::Key<std::vector<Styles::Style*>> Hatch_Lines;

extern NVX_API const Styles::Key<NvxStringT> Hatch_Name;
extern NVX_API const Styles::Key<NvxStringT> Hatch_Library_Name;
extern NVX_API const Styles::Key<unsigned> Hatch_Saved_Flags;
extern NVX_API const Styles::Key<bool> Hatch_ScaleLines;
extern NVX_API const Styles::Key<bool> UseWorldCoordinates;

/// In the style of a family of lines.
extern NVX_API const Styles::Key<double> Hatch_Line_Angle;
extern NVX_API const Styles::Key<int> Hatch_Line_Spacing;

}  // namespace FillStyleProperty

namespace OutlineStyleProperty {

extern NVX_API const Styles::Key<CLR_COLORSPEC> Outline_Color;
extern NVX_API const Styles::Key<int> Outline_Width;

}  // namespace OutlineStyleProperty

namespace NvxFOM {

/// As the flags of ApplyFillPropertiesToStyle: the record is only a default, and gives way when the style names a
/// pattern of its type already. Under any other flags the record is written whole.
inline constexpr std::uint32_t kUnlessPatternIsNamed = 2;

/// Writes the keys of the handle's fill type into `style`. `sheet` may be null.
NVX_API void ApplyFillPropertiesToStyle(Styles::Style& style, const WFillHandle& handle, WFillFlags flags,
                                        FOMStyleSheet* sheet);

/// The fill that a style describes; null when none can be built. `sheet` may be null.
NVX_API std::unique_ptr<WFillHandle> BuildFillFromStyle(const Styles::Style& style, FOMStyleSheet* sheet);

/// Overwrites `fountain` with the style's fountain keys, whatever its fill type.
NVX_API void ApplyFillStyleToFountainFill(const Styles::Style& style, HBX_FOUNTAINFILL& fountain,
                                          const ColorSystem::ColorContext& context);

/// The stops as they are shown: reversed when the style has Fountain_FlipColor set.
NVX_API void BuildFountainColorsFromStyle(const Styles::Style& style, CLR_FOUNTCOLOR_ARRAY& stops,
                                          const ColorSystem::ColorContext& context);

/// The inverse of that, so it reverses the stops when `style` itself has Fountain_FlipColor set. Writes the stops,
/// the end colours and opacities, the rate method and the acceleration; an empty array writes nothing.
NVX_API void ApplyFountainColorsToStyle(const CLR_FOUNTCOLOR_ARRAY& stops, Styles::Style& style);

/// 0 when two values of IntermediateColors hold the same stops.
NVX_API int CompareColorArrays(const NvxUtils::Any& a, const NvxUtils::Any& b, bool ignoreColorStyles);

}  // namespace NvxFOM
