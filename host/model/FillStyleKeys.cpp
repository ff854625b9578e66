/*
 * Defines the typed keys under which the properties of a fill or outline style are looked up. Each
 * key is a constant object that pairs a value type with a text name and, for some, a default
 * value. The type parameter fixes what a caller may store or fetch under that key. The keys hold
 * no style data themselves. Several defaults are taken from freshly made fill structures, so that
 * a style and a plain fill record start from the same values.
 */
#include <NvxHost/model/FillStyle.h>

using Styles::Key;

const Styles::PropertyKey FillStyleCategoryName("fill", {});
const Styles::PropertyKey OutlineStyleCategoryName("outline", {});

namespace FillStyleProperty {

// The text name of each property key repeats its C++ identifier. Keep the two in step when adding
// or renaming one, since the compiler does not compare them.
const Key<HbxFillType> Fill_Type("Fill_Type");
// The value is a shared pointer, so copies of it refer to one FillData, which lives until the last
// copy is gone.
const Key<std::shared_ptr<NvxFOM::FillData>> Fill_Name("Fill_Name");
// Black here and white for the secondary colour, so a two-colour fill with neither set still shows
// a contrast.
const Key<CLR_COLORSPEC> PrimaryColor("PrimaryColor", CLR_COLORSPEC::MakeRGB(0, 0, 0));
const Key<CLR_COLORSPEC> SecondaryColor("SecondaryColor", CLR_COLORSPEC::MakeRGB(255, 255, 255));
const Key<CLR_SCREENSPEC> Screen_Spec("Screen_Spec");
const Key<bool> Fill_Overprint("Fill_Overprint");
const Key<bool> Winding("Winding");
const Key<double> Fill_Angle("Fill_Angle");
const Key<double> Fill_Skew("Fill_Skew");
// Taken from a default HBX_FOUNTAINFILL, so a change to that structure's initial colours reaches
// this key with no edit here.
const Key<CLR_FOUNTCOLOR_ARRAY> IntermediateColors("IntermediateColors", HBX_FOUNTAINFILL().colors);
const Key<int> PrimaryAlpha("PrimaryAlpha", 255);
const Key<int> SecondaryAlpha("SecondaryAlpha", 255);
const Key<ClrFountainFillType> Fountain_Type("Fountain_Type", ClrFountainFillType::Linear);
const Key<double> Fountain_XCenter_Offset("Fountain_XCenter_Offset");
const Key<double> Fountain_YCenter_Offset("Fountain_YCenter_Offset");
// Both scales state 1, the neutral factor; 0 would shrink the fountain to nothing.
const Key<double> Fountain_XScale("Fountain_XScale", 1);
const Key<double> Fountain_YScale("Fountain_YScale", 1);
const Key<int> Fountain_Num_Steps("Fountain_Num_Steps");
const Key<int> Fountain_Padding("Fountain_Padding");
const Key<ClrBlendRateMethod> Fountain_Rate_Method("Fountain_Rate_Method");
const Key<double> Fountain_Rate_Acceleration("Fountain_Rate_Acceleration");
const Key<HbxFountainFillSpreadMethod> Fountain_SpreadMethod("Fountain_SpreadMethod");
const Key<bool> Fountain_Anisotropic("Fountain_Anisotropic", true);
const Key<bool> Fountain_FlipColor("Fountain_FlipColor");
const Key<int> Fountain_MergeMode("Fountain_MergeMode");
const Key<int> Fountain_Mode("Fountain_Mode");
// A literal, unlike the defaults copied from fill structures, so it must be changed by hand if the
// value is to differ.
const Key<int> Fountain_Rate_Value("Fountain_Rate_Value", 50);
const Key<NvxStringT> PostScript_User_Fn("PostScript_User_Fn");
const Key<int> PostScript_Num_Parms("PostScript_Num_Parms");
const Key<NvxStringT> PostScript_Params("PostScript_Params");
const Key<unsigned> Pattern_Id("Pattern_Id");
const Key<RECT> Vector_BBox("Vector_BBox");
const Key<RECT> Vector_Orig_BBox("Vector_Orig_BBox");
// Width and height follow the defaults of HBX_TILING; the offsets after them name no default of
// their own.
const Key<int> Fill_Tiling_Width("Fill_Tiling_Width", HBX_TILING().width);
const Key<int> Fill_Tiling_Height("Fill_Tiling_Height", HBX_TILING().height);
const Key<int> Fill_Tiling_XOffset("Fill_Tiling_XOffset");
const Key<int> Fill_Tiling_YOffset("Fill_Tiling_YOffset");
const Key<int> Fill_Tiling_InterTileOffset("Fill_Tiling_InterTileOffset");
const Key<bool> Fill_Tiling_Flags_ColumnOffset("Fill_Tiling_Flags_ColumnOffset");
const Key<bool> Fill_Tiling_Flags_NoSeams("Fill_Tiling_Flags_NoSeams");
const Key<bool> Fill_Tiling_Flags_Scale("Fill_Tiling_Flags_Scale");
const Key<bool> Fill_Tiling_Flags_ScaleToObject("Fill_Tiling_Flags_ScaleToObject");
const Key<bool> Fill_Tiling_Flags_MirrorHorizontal("Fill_Tiling_Flags_MirrorHorizontal");
const Key<bool> Fill_Tiling_Flags_MirrorVertical("Fill_Tiling_Flags_MirrorVertical");
const Key<bool> Parametric_UseLinearBlending("Parametric_UseLinearBlending");
const Key<double> Parametric_LinearBlending("Parametric_LinearBlending");
const Key<bool> Parametric_UseRadialBlending("Parametric_UseRadialBlending");
const Key<double> Parametric_RadialBlending("Parametric_RadialBlending");
const Key<bool> Parametric_UseEdgeMatch("Parametric_UseEdgeMatch");
const Key<double> Parametric_EdgeMatch("Parametric_EdgeMatch");
const Key<bool> Parametric_UseBrightness("Parametric_UseBrightness");
const Key<double> Parametric_Brightness("Parametric_Brightness");
const Key<bool> Parametric_UseContrastLighting("Parametric_UseContrastLighting");
const Key<double> Parametric_ContrastLighting("Parametric_ContrastLighting");
const Key<bool> Parametric_UseContrastColor("Parametric_UseContrastColor");
const Key<double> Parametric_ContrastColor("Parametric_ContrastColor");
const Key<MATRIX> Parametric_Transform("Parametric_Transform");
const Key<RECT> Parametric_Crop("Parametric_Crop");
const Key<HBX_TXRINFO> Texture_Info("Texture_Info");
// The vector holds plain pointers: copying or destroying it neither copies nor deletes the styles
// it points to.
const Key<std::vector<Styles::Style*>> Hatch_Lines("Hatch_Lines");
const Key<NvxStringT> Hatch_Name("Hatch_Name");
const Key<NvxStringT> Hatch_Library_Name("Hatch_Library_Name");
const Key<unsigned> Hatch_Saved_Flags("Hatch_Saved_Flags");
const Key<bool> Hatch_ScaleLines("Hatch_ScaleLines");
const Key<bool> UseWorldCoordinates("UseWorldCoordinates");
const Key<double> Hatch_Line_Angle("Hatch_Line_Angle");
const Key<int> Hatch_Line_Spacing("Hatch_Line_Spacing", HBX_HATCHLINE().spacing);

}  // namespace FillStyleProperty

namespace OutlineStyleProperty {

const Key<CLR_COLORSPEC> Outline_Color("Outline_Color");
// Shares its source with Hatch_Line_Spacing: both defaults come from HBX_HATCHLINE, though a
// line's spacing is a fill property and its width an outline property.
const Key<int> Outline_Width("Outline_Width", HBX_HATCHLINE().width);

}  // namespace OutlineStyleProperty
