/*
 * Answers for the fill editor's fields whether the property behind them is ambiguous. Nearly all
 * getters pass a single key to IsPropertyAmbiguous and look at nothing else, not even the current
 * fill type. GetUniformFillColorSpecAmbiguous also asks about the type, and GetFillStyleAmbiguous
 * sums up the keys that matter to the current type in one answer.
 */
#include <NvxFOMUI/FillStyleUI.h>

using namespace FillStyleProperty;
using Editor = FOMUIFillStyleUI;

int Editor::GetFillTypeAmbiguous() const { return IsPropertyAmbiguous(Fill_Type); }

int Editor::GetUniformFillColorSpecAmbiguous() const {
    // PrimaryColor is also the first colour of a hatch, so the key alone does not settle that
    // there is one uniform colour; the type has to be unambiguous as well.
    return IsPropertyAmbiguous(Fill_Type) || IsPropertyAmbiguous(PrimaryColor);
}

// These nine keys are the ones that GetFillStyleAmbiguous tests for a fountain fill. A key added
// here does not count there until it is added to that list too.
int Editor::GetFountainFillTypeAmbiguous() const { return IsPropertyAmbiguous(Fountain_Type); }
int Editor::GetFountainFillXCenterOffsetAmbiguous() const { return IsPropertyAmbiguous(Fountain_XCenter_Offset); }
int Editor::GetFountainFillYCenterOffsetAmbiguous() const { return IsPropertyAmbiguous(Fountain_YCenter_Offset); }
int Editor::GetFountainFillXScaleAmbiguous() const { return IsPropertyAmbiguous(Fountain_XScale); }
int Editor::GetFountainFillYScaleAmbiguous() const { return IsPropertyAmbiguous(Fountain_YScale); }
int Editor::GetFountainFillNumStepsAmbiguous() const { return IsPropertyAmbiguous(Fountain_Num_Steps); }
int Editor::GetFountainFillModeAmbiguous() const { return IsPropertyAmbiguous(Fountain_Mode); }
int Editor::GetFountainFillRateMethodAmbiguous() const { return IsPropertyAmbiguous(Fountain_Rate_Method); }
int Editor::GetFountainFillAccelerationAmbiguous() const { return IsPropertyAmbiguous(Fountain_Rate_Acceleration); }

int Editor::GetCurrentPostScriptFillItemAmbiguous() const { return IsPropertyAmbiguous(PostScript_User_Fn); }

int Editor::GetCurrentHatchLibAmbiguous() const { return IsPropertyAmbiguous(Hatch_Library_Name); }
int Editor::GetHatchFillItemAmbiguous() const { return IsPropertyAmbiguous(Hatch_Name); }
// The same key as for the uniform colour, but here without the test of the fill type.
int Editor::GetHatchColor1ItemAmbiguous() const { return IsPropertyAmbiguous(PrimaryColor); }
int Editor::GetHatchColor2ItemAmbiguous() const { return IsPropertyAmbiguous(SecondaryColor); }

// GetFillStyleAmbiguous tests this key for patterns, and not the Pattern_Id of the two-colour item
// below.
int Editor::GetFullColorPatternFillItemAmbiguous() const { return IsPropertyAmbiguous(Fill_Name); }

// The six blending and lighting keys have no part in GetFillStyleAmbiguous, so it can answer 0
// while one of these answers otherwise.
int Editor::GetUseRadialBlendAmbiguous() const { return IsPropertyAmbiguous(Parametric_UseRadialBlending); }
int Editor::GetUseLinearBlendAmbiguous() const { return IsPropertyAmbiguous(Parametric_UseLinearBlending); }
int Editor::GetUseEdgeMatchAmbiguous() const { return IsPropertyAmbiguous(Parametric_UseEdgeMatch); }
int Editor::GetUseBrightnessAmbiguous() const { return IsPropertyAmbiguous(Parametric_UseBrightness); }
int Editor::GetUseLightContrastAmbiguous() const { return IsPropertyAmbiguous(Parametric_UseContrastLighting); }
int Editor::GetUseColorContrastAmbiguous() const { return IsPropertyAmbiguous(Parametric_UseContrastColor); }

int Editor::GetTwoColorPatternFillItemAmbiguous() const { return IsPropertyAmbiguous(Pattern_Id); }

int Editor::GetCurrentTextureFillItemAmbiguous() const { return IsPropertyAmbiguous(Texture_Info); }

// The tiling keys are left out of the summary as well: two fills that differ only in tile width do
// not make the style ambiguous.
int Editor::GetFillTilingWidthAmbiguous() const { return IsPropertyAmbiguous(Fill_Tiling_Width); }
int Editor::GetFillTilingHeightAmbiguous() const { return IsPropertyAmbiguous(Fill_Tiling_Height); }
int Editor::GetFillTilingXOffsetAmbiguous() const { return IsPropertyAmbiguous(Fill_Tiling_XOffset); }
int Editor::GetFillTilingYOffsetAmbiguous() const { return IsPropertyAmbiguous(Fill_Tiling_YOffset); }
int Editor::GetFillTilingInterTileOffsetAmbiguous() const { return IsPropertyAmbiguous(Fill_Tiling_InterTileOffset); }
int Editor::GetFillTilingFlagsColumnOffsetAmbiguous() const {
    return IsPropertyAmbiguous(Fill_Tiling_Flags_ColumnOffset);
}
int Editor::GetFillTilingFlagsNoSeamsAmbiguous() const { return IsPropertyAmbiguous(Fill_Tiling_Flags_NoSeams); }
int Editor::GetFillTilingFlagsScaleAmbiguous() const { return IsPropertyAmbiguous(Fill_Tiling_Flags_Scale); }
int Editor::GetFillTilingFlagsScaleToObjectAmbiguous() const {
    return IsPropertyAmbiguous(Fill_Tiling_Flags_ScaleToObject);
}
int Editor::GetFillTilingFlagsMirrorHorizontalAmbiguous() const {
    return IsPropertyAmbiguous(Fill_Tiling_Flags_MirrorHorizontal);
}
int Editor::GetFillTilingFlagsMirrorVerticalAmbiguous() const {
    return IsPropertyAmbiguous(Fill_Tiling_Flags_MirrorVertical);
}

int Editor::GetFillAngleAmbiguous() const { return IsPropertyAmbiguous(Fill_Angle); }
int Editor::GetFillSkewAmbiguous() const { return IsPropertyAmbiguous(Fill_Skew); }
int Editor::GetOverprintFillAmbiguous() const { return IsPropertyAmbiguous(Fill_Overprint); }
int Editor::GetWindingAmbiguous() const { return IsPropertyAmbiguous(Winding); }
// Stands apart from the nine fountain keys above, since the summary for a fountain fill does not
// test it.
int Editor::GetReverseGradientAmbiguous() const { return IsPropertyAmbiguous(Fountain_FlipColor); }

int FOMUIFillStyleUI::GetFillStyleAmbiguous() const {
    // The fold stops at the first ambiguous key, so the order of the keys affects the work done
    // but not the answer.
    const auto anyOf = [this](const auto&... keys) { return (IsPropertyAmbiguous(keys) || ...); };
    // Has to come first: the branches below choose their keys by the current type, which says
    // little while the type itself is ambiguous.
    if (anyOf(Fill_Type)) return 1;
    // Patterns are settled ahead of the switch, which has no case for them. The name and the
    // second colour decide; an ambiguous PrimaryColor alone gives 0.
    if (IsPattern(GetHBXFillType())) return anyOf(Fill_Name, SecondaryColor);
    switch (GetHBXFillType()) {
        case HbxFillType::Uniform: return anyOf(PrimaryColor);
        case HbxFillType::Fountain:
            return anyOf(Fountain_Type, Fountain_XCenter_Offset, Fountain_YCenter_Offset, Fountain_XScale,
                         Fountain_YScale, Fountain_Num_Steps, Fountain_Mode, Fountain_Rate_Method,
                         Fountain_Rate_Acceleration);
        case HbxFillType::PostScript: return anyOf(PostScript_User_Fn);
        case HbxFillType::Texture: return anyOf(Texture_Info);
        // A hatch needs both names, as the library and the hatch within it are separate keys, and
        // both colours. If SecondaryColor alone is ambiguous, the answer is 1.
        case HbxFillType::Hatch: return anyOf(Hatch_Library_Name, Hatch_Name, PrimaryColor, SecondaryColor);
        // For a type without keys of its own here, only the type could have been ambiguous, and
        // that was ruled out above.
        default: return 0;
    }
}
