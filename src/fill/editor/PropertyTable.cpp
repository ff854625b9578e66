/*
 * Registers the editor's properties and commands under the names by which layouts reach them.
 * FillDataSourceMap wraps the editor in a small Table and passes it through one function per
 * group, and each entry ties a name to pointers to the editor's methods. Nothing is read or run at
 * that time; the methods are called later, through the registrations. Several names share a getter
 * or a setter, so a change to one such method shows under each of its names. Texture slots are the
 * exception to the written-out lists: their names are composed from a stem and a number in loops
 * over a table.
 */
#include <NvxFOMUI/FillStyleUI.h>

#include <fmt/xchar.h>

#include <iterator>
#include <string_view>

// The names that the host's layouts bind to. They and their order are part of the interface.

namespace {

using Editor = FOMUIFillStyleUI;

// Shortens the registrations to a name and method pointers. It holds just a pointer to the editor,
// so passing it by value is cheap and each copy registers with the same editor.
struct Table {
    // The getter's type is left open because the properties differ in what they return. The editor
    // appears twice in the call: once as the object that registers, once as the one whose method
    // is to be called.
    void Read(const NvxStringT& name, auto getter) const { editor->AddReadOnlyProperty(editor, name, getter); }
    // Getter and setter are deduced separately, as their signatures have nothing in common.
    void ReadWrite(const NvxStringT& name, auto getter, auto setter) const {
        editor->AddProperty(editor, name, getter, setter);
    }
    // Commands have one fixed form: no arguments, no result and not const. A method that needs an
    // argument has to be bound as a property with a setter instead.
    void Command(const NvxStringT& name, void (Editor::*method)()) const { editor->AddCommand(editor, name, method); }

    Editor* editor;
};

// Composes the name of a numbered property: the stem "TextureParameterLock" with 3 gives
// "TextureParameterLock3". The number is written without padding.
NvxStringT Numbered(const wchar_t* stem, int number) {
    // Names of up to 64 characters stay on the stack; a longer one makes the buffer grow rather
    // than be cut off.
    fmt::basic_memory_buffer<wchar_t, 64> name;
    fmt::format_to(std::back_inserter(name), L"{}{}", stem, number);
    // The buffer has no terminating null, so the length must be passed along.
    return NvxStringT(std::wstring_view(name.data(), name.size()));
}

// Covers the type itself, the state that depends on it and the panels that Panels.cpp swaps when
// the type changes.
void AddFillType(Table table) {
    table.ReadWrite(L"FillTypeCurSel", &Editor::GetFillTypeCurSel, &Editor::SetFillTypeCurSel);
    table.Read(L"FillTypeAmbiguous", &Editor::GetFillTypeAmbiguous);
    table.ReadWrite(L"FillTypeStr", &Editor::GetFillTypeStr, &Editor::SetFillTypeStr);
    // Has a getter of its own but writes through the setter of FillTypeStr, so whatever a radio
    // button writes must be a value that this setter understands.
    table.ReadWrite(L"FillTypeRadio", &Editor::GetFillTypeRadio, &Editor::SetFillTypeStr);
    table.Read(L"IsNoFillOrUniform", &Editor::GetIsNoFillOrUniform);
    table.Read(L"FilterBy", &Editor::GetFilterBy);
    table.ReadWrite(L"ActiveFillTypeGuid", &Editor::GetActiveFillTypeGuid, &Editor::SetActiveFillTypeGuid);
    table.ReadWrite(L"FillFilePath", &Editor::GetFillFilePath, &Editor::SetFillFilePath);
    table.ReadWrite(L"LastSelectedCategory", &Editor::GetLastSelectedCategory, &Editor::SetLastSelectedCategory);
    table.Read(L"IsParametricFill", &Editor::GetIsParametricFill);
    table.ReadWrite(L"PopupColorPickerDropped", &Editor::GetPopupColorPickerDropped,
                    &Editor::SetPopupColorPickerDropped);
    table.Read(L"TransparencyTargetEnable", &Editor::GetTransparencyTargetSupported);
    table.Read(L"ObjectTransparencyEnabled", &Editor::GetObjectTransparencyEnabled);
    table.Read(L"IsTransparency", &Editor::GetIsTransparency);
    // Answers an empty layout whatever the type, so that layouts which bind this name still get a
    // valid node.
    table.Read(L"TransparencySpecificDialogPanel", &Editor::GetTransparencySpecificDialogPanel);
    table.Read(L"FillDialogTitle", &Editor::GetFillDialogTitle);
    table.Read(L"NoFillString", &Editor::GetNoFillString);
    table.Read(L"NoFillStringLong", &Editor::GetNoFillStringLong);
    table.Read(L"NoFillVisible", &Editor::GetNoFillVisible);
    // These two give a new copy at each read. A control that has read one sees a later panel when
    // the name is notified.
    table.Read(L"FillSpecificPanel", &Editor::GetFillSpecificPanel);
    table.Read(L"FillSpecificDialogPanel", &Editor::GetFillSpecificDialogPanel);
    table.Read(L"FillSpecificPopup", &Editor::GetFillSpecificPopup);
}

void AddDialogs(Table table) {
    // A second name for the command OpenTransparencyDialog below; both run the same method.
    table.Command(L"InvokeAdvanced", &Editor::OpenTransparencyDialog);
    table.Command(L"OpenFillDialog", &Editor::OpenFillDialog);
    table.Command(L"OpenTransparencyDialog", &Editor::OpenTransparencyDialog);
    table.Command(L"FillDialogOk", &Editor::FillDialogOk);
    table.Command(L"FillDialogCancel", &Editor::FillDialogCancel);
    // Notified when the dropdown is really replaced, not at each change of type.
    table.Read(L"FillDropdown", &Editor::GetFillDropdown);
}

void AddUniform(Table table) {
    table.Read(L"UniformFillVisible", &Editor::GetUniformFillVisible);
    // This getter is not tied to the uniform colour: the colour items of hatches, two-colour
    // patterns and textures are bound to it as well. The colour itself is read under
    // UniformFillColorSpec.
    table.Read(L"UniformFillColorItem", &Editor::GetGeneratedUniqueItem);
    table.Read(L"UniformFillColorImageList", &Editor::GetUniformFillColorImageList);
    // Registered once more in AddSelectionContexts, under the name
    // UniformFillColorSelectionContext.
    table.Read(L"UniformFillColorContext", &Editor::GetUniformFillColorContext);
    table.Read(L"FountainFillColorContextAsAny", &Editor::GetFountainFillColorContextAsAny);
    table.Read(L"PrimaryFillImageList", &Editor::GetPrimaryFillImageList);
    // The getter also serves ActiveMarkerID and SecondaryFillIcon, so the three names give the
    // same value.
    table.Read(L"PrimaryFillIcon", &Editor::GetPrimaryFillIcon);
    table.Read(L"PrimaryFillItem", &Editor::GetPrimaryFillItem);
    table.Read(L"IsSpotUniformFill", &Editor::GetIsSpotUniformFill);
    table.ReadWrite(L"UniformFillColorSpec", &Editor::GetUniformFillColorSpec, &Editor::SetUniformFillColorSpec);
    table.Read(L"UniformFillColorSpecAmbiguous", &Editor::GetUniformFillColorSpecAmbiguous);
}

// The longest group. Most values that can be set are followed by a twin ending in Ambiguous, which
// is read-only. Where twins share a getter, the values turn mixed together, and code that notifies
// one of the names should consider the other.
void AddFountain(Table table) {
    table.Read(L"FountainFillVisible", &Editor::GetFountainFillVisible);
    table.ReadWrite(L"FountainFillTypeStr", &Editor::GetFountainFillTypeStr, &Editor::SetFountainFillTypeStr);
    table.ReadWrite(L"FountainFillType", &Editor::GetFountainFillType, &Editor::SetFountainFillType);
    table.Read(L"FountainFillTypeAmbiguous", &Editor::GetFountainFillTypeAmbiguous);
    table.ReadWrite(L"FountainFillXCenterOffset", &Editor::GetFountainFillXCenterOffset,
                    &Editor::SetFountainFillXCenterOffset);
    table.Read(L"FountainFillXCenterOffsetAmbiguous", &Editor::GetFountainFillXCenterOffsetAmbiguous);
    table.ReadWrite(L"FountainFillYCenterOffset", &Editor::GetFountainFillYCenterOffset,
                    &Editor::SetFountainFillYCenterOffset);
    table.Read(L"FountainFillYCenterOffsetAmbiguous", &Editor::GetFountainFillYCenterOffsetAmbiguous);
    table.ReadWrite(L"FountainFillXScale", &Editor::GetFountainFillXScale, &Editor::SetFountainFillXScale);
    table.Read(L"FountainFillXScaleAmbiguous", &Editor::GetFountainFillXScaleAmbiguous);
    table.ReadWrite(L"FountainFillYScale", &Editor::GetFountainFillYScale, &Editor::SetFountainFillYScale);
    table.Read(L"FountainFillYScaleAmbiguous", &Editor::GetFountainFillYScaleAmbiguous);
    table.ReadWrite(L"FountainFillNumSteps", &Editor::GetFountainFillNumSteps, &Editor::SetFountainFillNumSteps);
    table.Read(L"FountainFillNumStepsAmbiguous", &Editor::GetFountainFillNumStepsAmbiguous);
    table.ReadWrite(L"FountainFillMode", &Editor::GetFountainFillMode, &Editor::SetFountainFillMode);
    table.Read(L"FountainFillModeAmbiguous", &Editor::GetFountainFillModeAmbiguous);
    table.ReadWrite(L"FountainFillModeStr", &Editor::GetFountainFillModeStr, &Editor::SetFountainFillModeStr);
    table.Read(L"FountainFillModeEnabled", &Editor::GetFountainFillModeEnabled);
    table.ReadWrite(L"FountainFillRateMethod", &Editor::GetFountainFillRateMethod, &Editor::SetFountainFillRateMethod);
    table.Read(L"FountainFillRateMethodAmbiguous", &Editor::GetFountainFillRateMethodAmbiguous);
    table.Read(L"IsFountainFill", &Editor::GetIsFountainFill);
    table.Read(L"IsSpotFountainFill", &Editor::GetIsSpotFountainFill);
    table.ReadWrite(L"FountainFillAcceleration", &Editor::GetFountainFillAcceleration,
                    &Editor::SetFountainFillAcceleration);
    table.Read(L"FountainFillAccelerationAmbiguous", &Editor::GetFountainFillAccelerationAmbiguous);
    table.Read(L"FountainFill", &Editor::GetFountainFill);
    table.ReadWrite(L"FountainFillColors", &Editor::GetFountainFillColors, &Editor::SetFountainFillColors);
    table.ReadWrite(L"FountainFillMarkerColor", &Editor::GetFountainFillMarkerColor,
                    &Editor::SetFountainFillMarkerColor);
    table.Read(L"MarkerColorImageList", &Editor::GetMarkerColorImageList);
    // Bound to the getter of PrimaryFillIcon; the marker has no id of its own behind this name.
    table.Read(L"ActiveMarkerID", &Editor::GetPrimaryFillIcon);
    table.Read(L"ActiveMarkerItem", &Editor::GetActiveMarkerItem);
    table.Read(L"FountainFillMarkerColorAmbiguous", &Editor::GetFountainFillMarkerColorAmbiguous);
    table.ReadWrite(L"FountainFillMarkerPosition", &Editor::GetFountainFillMarkerPosition,
                    &Editor::SetFountainFillMarkerPosition);
    table.Read(L"FountainFillMarkerTransparencyEnabled", &Editor::GetFountainFillMarkerTransparencyEnabled);
    table.ReadWrite(L"FountainFillMarkerTransparency", &Editor::GetFountainFillMarkerTransparency,
                    &Editor::SetFountainFillMarkerTransparency);
    table.Read(L"FountainFillMarkerTransparencyAmbiguous", &Editor::GetFountainFillMarkerTransparencyAmbiguous);
    table.ReadWrite(L"FountainTransparencyMarker", &Editor::GetFountainTransparencyMarker,
                    &Editor::SetFountainTransparencyMarker);
    table.Read(L"FountainTransparencyMarkerAmbiguous", &Editor::GetFountainTransparencyMarkerAmbiguous);
    table.Read(L"FountainTransparencyMarkerEnabled", &Editor::GetFountainTransparencyMarkerEnabled);
    table.ReadWrite(L"FountainFillPresetsCurrentItem", &Editor::GetFountainFillPresetsCurrentItem,
                    &Editor::SetFountainFillPresetsCurrentItem);
    // The selection can be set, while the two Has names that follow can just be read.
    table.ReadWrite(L"FountainFillSelection", &Editor::GetFountainFillSelection, &Editor::SetFountainFillSelection);
    table.Read(L"HasFountainFillSelection", &Editor::GetHasFountainFillSelection);
    table.Read(L"HasFountainFillMidpointSelection", &Editor::GetHasFountainFillMidpointSelection);
    table.ReadWrite(L"FountainFillMidpointSelection", &Editor::GetFountainFillMidpointSelection,
                    &Editor::SetFountainFillMidpointSelection);
    table.ReadWrite(L"FFRepeatMethod", &Editor::GetFFRepeatMethod, &Editor::SetFFRepeatMethod);
    table.Read(L"FFRepeatMethodAmbiguous", &Editor::GetFFRepeatMethodAmbiguous);
    table.ReadWrite(L"FFSmoothBlending", &Editor::GetFFSmoothBlending, &Editor::SetFFSmoothBlending);
    // Shares the getter of FountainFillRateMethodAmbiguous, so smooth blending counts as mixed
    // exactly when the rate method does.
    table.Read(L"FFSmoothBlendingAmbiguous", &Editor::GetFountainFillRateMethodAmbiguous);
    table.ReadWrite(L"FFFreeScaleAndSkew", &Editor::GetFFFreeScaleAndSkew, &Editor::SetFFFreeScaleAndSkew);
    table.Read(L"FFFreeScaleAndSkewAmbiguous", &Editor::GetFFFreeScaleAndSkewAmbiguous);
    table.ReadWrite(L"FFLockSteps", &Editor::GetFFLockSteps, &Editor::SetFFLockSteps);
    // Reads the lock value itself: the name that enables and the name that shows the lock always
    // agree.
    table.Read(L"EnableFFLockSteps", &Editor::GetFFLockSteps);
    // Bound to the getter for the number of steps, so a selection with mixed steps reports the
    // lock as mixed too.
    table.Read(L"FFLockStepsAmbiguous", &Editor::GetFountainFillNumStepsAmbiguous);
    table.ReadWrite(L"LockScale", &Editor::GetLockScale, &Editor::SetLockScale);
    table.Command(L"OnPostscriptOptions", &Editor::OnPostscriptOptions);
    // The method's name is longer than the bound one; layouts know the short form.
    table.Read(L"AnySpotColors", &Editor::GetAnySpotColorsInFountainFill);
    table.Read(L"FountainFillImageList", &Editor::GetFountainFillImageList);
    table.Read(L"FountainFillPreviewImage", &Editor::GetFountainFillPreviewImage);
    // From here on come the pieces of a marker control: the markers, the selected ones, two helper
    // objects that are handed out read-only and the command that commits a marker.
    // AddGradientEditor repeats this set for a second control.
    table.ReadWrite(L"FountainFillMarkers", &Editor::GetFountainFillMarkers, &Editor::SetFountainFillMarkers);
    table.ReadWrite(L"FountainFillSelectedMarkers", &Editor::GetFountainFillSelectedMarkers,
                    &Editor::SetFountainFillSelectedMarkers);
    table.Read(L"FountainFillConstraintEnforcer", &Editor::GetFountainFillConstraintEnforcer);
    table.Read(L"FountainFillNewMarkerHandler", &Editor::GetFountainFillNewMarkerHandler);
    table.Command(L"OnCommitFountainFillMarker", &Editor::OnCommitFountainFillMarker);
}

// Same arrangement as the preview and marker names at the end of AddFountain, but with methods of
// its own for each of the six entries. A change to the marker protocol therefore has to be made in
// both sets.
void AddGradientEditor(Table table) {
    table.Read(L"GradientEditorPreviewImage", &Editor::GetGradientEditorPreviewImage);
    table.ReadWrite(L"GradientEditorMarkers", &Editor::GetGradientEditorMarkers, &Editor::SetGradientEditorMarkers);
    table.ReadWrite(L"GradientEditorSelectedMarkers", &Editor::GetGradientEditorSelectedMarkers,
                    &Editor::SetGradientEditorSelectedMarkers);
    table.Read(L"GradientEditorConstraintEnforcer", &Editor::GetGradientEditorConstraintEnforcer);
    table.Read(L"GradientEditorNewMarkerHandler", &Editor::GetGradientEditorNewMarkerHandler);
    table.Command(L"OnCommitGradientEditorMarker", &Editor::OnCommitGradientEditorMarker);
}

// The names here are the ones that ChooseProcedure and RefreshPostScriptPreview notify as literal
// text. The compiler does not compare the two places, so a renamed entry would silently stop being
// updated.
void AddPostScript(Table table) {
    table.Read(L"PostScriptFillVisible", &Editor::GetPostScriptFillVisible);
    // The same choice is offered as a list item and, below, as an XML node. Both setters lead to
    // ChooseProcedure, which notifies both names, so controls of either kind stay in step.
    table.ReadWrite(L"CurrentPostScriptFillItem", &Editor::GetCurrentPostScriptFillItem,
                    &Editor::SetCurrentPostScriptFillItem);
    table.ReadWrite(L"CurrentPostScriptFillXmlItem", &Editor::GetCurrentPostScriptFillXmlItem,
                    &Editor::SetCurrentPostScriptFillXmlItem);
    table.Read(L"CurrentPostScriptFillItemAmbiguous", &Editor::GetCurrentPostScriptFillItemAmbiguous);
    table.Read(L"PostScriptFillPreview", &Editor::GetPostScriptFillPreview);
    table.Read(L"PostScriptFillDialogPreview", &Editor::GetPostScriptFillDialogPreview);
    // The third preview is not among the names that RefreshPostScriptPreview notifies; the two
    // above are.
    table.Read(L"PostScriptFillPropertyPreview", &Editor::GetPostScriptFillPropertyPreview);
    // Between 0 and the number of slots in the record, since the getter clamps the count.
    table.Read(L"PostScriptNumParameters", &Editor::GetNumPostScriptParameters);
    // Name and value properties are fixed at five, and ChooseProcedure lists the same five. A
    // sixth would need entries here and there.
    table.Read(L"PostScriptParameterName1", &Editor::GetPostScriptParameterName1);
    table.Read(L"PostScriptParameterName2", &Editor::GetPostScriptParameterName2);
    table.Read(L"PostScriptParameterName3", &Editor::GetPostScriptParameterName3);
    table.Read(L"PostScriptParameterName4", &Editor::GetPostScriptParameterName4);
    table.Read(L"PostScriptParameterName5", &Editor::GetPostScriptParameterName5);
    table.ReadWrite(L"PostScriptParameter1", &Editor::GetPostScriptParameter1, &Editor::SetPostScriptParameter1);
    table.ReadWrite(L"PostScriptParameter2", &Editor::GetPostScriptParameter2, &Editor::SetPostScriptParameter2);
    table.ReadWrite(L"PostScriptParameter3", &Editor::GetPostScriptParameter3, &Editor::SetPostScriptParameter3);
    table.ReadWrite(L"PostScriptParameter4", &Editor::GetPostScriptParameter4, &Editor::SetPostScriptParameter4);
    table.ReadWrite(L"PostScriptParameter5", &Editor::GetPostScriptParameter5, &Editor::SetPostScriptParameter5);
    // Lets a layout ask for new previews. It sends the notifications and changes nothing in the
    // style.
    table.Command(L"RefreshPostScriptPreview", &Editor::RefreshPostScriptPreview);
}

// Combines the current library and hatch, the two colours and the commands that change the
// library.
void AddHatch(Table table) {
    table.ReadWrite(L"CurrentHatchLib", &Editor::GetCurrentHatchLib, &Editor::SetCurrentHatchLib);
    table.Read(L"CurrentHatchLibAmbiguous", &Editor::GetCurrentHatchLibAmbiguous);
    table.ReadWrite(L"HatchFillItem", &Editor::GetHatchFillItem, &Editor::SetHatchFillItem);
    // The dialog has a getter of its own, but a choice made there goes through the same setter as
    // HatchFillItem.
    table.ReadWrite(L"HatchFillDialogItem", &Editor::GetHatchFillDialogItem, &Editor::SetHatchFillItem);
    table.Read(L"HatchFillItemAmbiguous", &Editor::GetHatchFillItemAmbiguous);
    // The shared item getter again; the hatch's first colour is found under HatchColor1Spec.
    table.Read(L"HatchColor1Item", &Editor::GetGeneratedUniqueItem);
    table.ReadWrite(L"HatchColor1Spec", &Editor::GetHatchColor1Spec, &Editor::SetHatchColor1Spec);
    table.Read(L"HatchColor1ImageList", &Editor::GetHatchColor1ImageList);
    table.Read(L"HatchColor2Item", &Editor::GetGeneratedUniqueItem);
    table.ReadWrite(L"HatchColor2Spec", &Editor::GetHatchColor2Spec, &Editor::SetHatchColor2Spec);
    table.Read(L"HatchColor2ImageList", &Editor::GetHatchColor2ImageList);
    // These two getters are bound a second time in AddTwoColor, so a change to how they decide
    // affects hatches and two-colour patterns alike.
    table.Read(L"HatchColor1ItemAmbiguous", &Editor::GetHatchColor1ItemAmbiguous);
    table.Read(L"HatchColor2ItemAmbiguous", &Editor::GetHatchColor2ItemAmbiguous);
    table.ReadWrite(L"ScaleLineWithObject", &Editor::GetScaleLineWithObject, &Editor::SetScaleLineWithObject);
    table.ReadWrite(L"HatchCoordinates", &Editor::GetHatchCoordinates, &Editor::SetHatchCoordinates);
    table.Command(L"OnAddToLibrary", &Editor::OnAddToLibrary);
    table.Command(L"OnDeleteHatch", &Editor::OnDeleteHatch);
}

// The source items answer for their own type, whereas the dialog item at the end renders the
// current style whatever its type.
void AddPicturePatterns(Table table) {
    table.Read(L"IsPatternFill", &Editor::GetIsPatternFill);
    // Empty unless the type is full colour, so a layout may bind it for any type.
    table.Read(L"FullColorPatternFillItem", &Editor::GetFullColorPatternFillSourceItem);
    table.Read(L"FullColorPatternFillItemAmbiguous", &Editor::GetFullColorPatternFillItemAmbiguous);
    table.Read(L"BitmapPatternFillSourceItem", &Editor::GetBitmapPatternFillSourceItem);
    // There is one test for both kinds of picture pattern, hence the same getter as for full
    // colour.
    table.Read(L"BitmapPatternFillItemAmbiguous", &Editor::GetFullColorPatternFillItemAmbiguous);
    // The adjustment setters and RefreshPreview notify this name for picture patterns. Three tiles
    // are drawn across for those.
    table.Read(L"CurrentStyleFillDialogItem", &Editor::GetCurrentStyleFillPreview);
}

// Joins the name and state of the pattern with the commands that replace its source or change its
// tile size.
void AddPatternSource(Table table) {
    table.ReadWrite(L"CreaturePatternName", &Editor::GetCreaturePatternName, &Editor::SetCreaturePatternName);
    // Notified by each setter in AddPatternBlending that changes an adjustment, so that what is
    // bound to the state follows the edits.
    table.Read(L"CreaturePatternState", &Editor::GetCreaturePatternState);
    table.ReadWrite(L"TileDimension", &Editor::GetTileDimension, &Editor::SetTileDimension);
    table.Command(L"SaveAsNewCreature", &Editor::OnSaveAsNewCreature);
    // Opens the import dialog and applies the chosen file to the current fill without taking over
    // its tiling.
    table.Command(L"DefineNewSrcFromFile", &Editor::OnDefineNewSrcFromFile);
    table.Command(L"NotchTileBigger", &Editor::OnNotchTileBigger);
    table.Command(L"NotchTileSmaller", &Editor::OnNotchTileSmaller);
    table.Command(L"FitToBoundingBox", &Editor::OnFitToBoundingBox);
    table.Command(L"ActualSize", &Editor::OnActualSize);
}

// Switches come with an Ambiguous twin, amounts do not. The setters take switches as integers,
// with anything but 0 as on, and amounts as doubles.
void AddPatternBlending(Table table) {
    table.ReadWrite(L"UseRadialBlend", &Editor::GetUseRadialBlend, &Editor::SetUseRadialBlend);
    table.Read(L"UseRadialBlendAmbiguous", &Editor::GetUseRadialBlendAmbiguous);
    table.ReadWrite(L"UseLinearBlend", &Editor::GetUseLinearBlend, &Editor::SetUseLinearBlend);
    table.Read(L"UseLinearBlendAmbiguous", &Editor::GetUseLinearBlendAmbiguous);
    table.ReadWrite(L"UseEdgeMatch", &Editor::GetUseEdgeMatch, &Editor::SetUseEdgeMatch);
    table.Read(L"UseEdgeMatchAmbiguous", &Editor::GetUseEdgeMatchAmbiguous);
    table.ReadWrite(L"UseBrightness", &Editor::GetUseBrightness, &Editor::SetUseBrightness);
    table.Read(L"UseBrightnessAmbiguous", &Editor::GetUseBrightnessAmbiguous);
    table.ReadWrite(L"UseLightContrast", &Editor::GetUseLightContrast, &Editor::SetUseLightContrast);
    table.Read(L"UseLightContrastAmbiguous", &Editor::GetUseLightContrastAmbiguous);
    table.ReadWrite(L"UseColorContrast", &Editor::GetUseColorContrast, &Editor::SetUseColorContrast);
    table.Read(L"UseColorContrastAmbiguous", &Editor::GetUseColorContrastAmbiguous);
    table.ReadWrite(L"PatternLinearBlendAmount", &Editor::GetPatternLinearBlendAmount,
                    &Editor::SetPatternLinearBlendAmount);
    table.ReadWrite(L"PatternEdgeMatchAmount", &Editor::GetPatternEdgeMatchAmount, &Editor::SetPatternEdgeMatchAmount);
    table.ReadWrite(L"PatternBrightnessAmount", &Editor::GetPatternBrightnessAmount,
                    &Editor::SetPatternBrightnessAmount);
    // The amount for UseLightContrast: the two names differ in wording but write to the switch and
    // the value of one adjustment.
    table.ReadWrite(L"PatternLightAmount", &Editor::GetPatternLightAmount, &Editor::SetPatternLightAmount);
    // Likewise the amount for UseColorContrast.
    table.ReadWrite(L"PatternColorVariationAmount", &Editor::GetPatternColorVariationAmount,
                    &Editor::SetPatternColorVariationAmount);
    // Not an adjustment, though registered in this group. Moving it would change the order of
    // registration.
    table.ReadWrite(L"InvokeCommand", &Editor::GetInvokeCommand, &Editor::SetInvokeCommand);
    // Closes the picker popup, asks for files and loads the first one.
    table.Command(L"OnBrowse", &Editor::OnBrowse);
}

// Here a single preview getter serves the list item and the dialog item, and the colours can be
// written through two sets of names.
void AddTwoColor(Table table) {
    // Reading renders the current style as one tile; writing expects an item whose data is a
    // pattern id. An item that was read here is a bare image and no substitute for one from the
    // pattern list.
    table.ReadWrite(L"TwoColorPatternFillItem", &Editor::GetCurrentStyleFillPreview,
                    &Editor::SetTwoColorPatternFillItem);
    table.Read(L"TwoColorPatternFillDialogItem", &Editor::GetCurrentStyleFillPreview);
    table.Read(L"TwoColorPatternFillItemAmbiguous", &Editor::GetTwoColorPatternFillItemAmbiguous);
    table.Read(L"TwoColorPatternColor1Item", &Editor::GetGeneratedUniqueItem);
    table.ReadWrite(L"TwoColorPatternColor1Spec", &Editor::GetTwoColorPatternColor1Spec,
                    &Editor::SetTwoColorPatternColor1Spec);
    table.Read(L"TwoColorPatternColor1ImageList", &Editor::GetTwoColorPatternColor1ImageList);
    table.Read(L"TwoColorPatternColor2Item", &Editor::GetGeneratedUniqueItem);
    table.ReadWrite(L"TwoColorPatternColor2Spec", &Editor::GetTwoColorPatternColor2Spec,
                    &Editor::SetTwoColorPatternColor2Spec);
    table.Read(L"TwoColorPatternColor2ImageList", &Editor::GetTwoColorPatternColor2ImageList);
    // Borrowed from the hatch group, along with the next one: the getter reports on the colour,
    // not on the kind of fill.
    table.Read(L"TwoColorPatternColor1ItemAmbiguous", &Editor::GetHatchColor1ItemAmbiguous);
    table.Read(L"TwoColorPatternColor2ItemAmbiguous", &Editor::GetHatchColor2ItemAmbiguous);
    // Reaches the same colour as TwoColorPatternColor1Spec, but the setter updates the picker
    // called primary and takes a mixed selection into account. The same holds for FillColor2Spec
    // and the picker called secondary.
    table.ReadWrite(L"FillColor1Spec", &Editor::GetFillColor1Spec, &Editor::SetFillColor1Spec);
    table.ReadWrite(L"FillColor2Spec", &Editor::GetFillColor2Spec, &Editor::SetFillColor2Spec);
}

void AddSecondary(Table table) {
    table.Read(L"SecondaryFillImageList", &Editor::GetSecondaryFillImageList);
    // The icon is the primary one; image list and item have getters of their own.
    table.Read(L"SecondaryFillIcon", &Editor::GetPrimaryFillIcon);
    table.Read(L"SecondaryFillItem", &Editor::GetSecondaryFillItem);
}

// One row per texture parameter. The editor has a separate method for each number, and the row
// collects pointers to those that belong together, so that the loops below can register them
// without writing out each name.
struct TextureSlot {
    int number;
    // The pointers must match the signatures exactly, including const and the reference in the
    // setters, because pointers to members do not convert between signatures.
    NvxStringT (Editor::*name)() const;
    // Four pointers in this struct have the same type: used, lock, type and value. If two of them
    // changed places, the table would still compile and the properties would be mixed up.
    int (Editor::*used)() const;
    int (Editor::*lock)() const;
    void (Editor::*setLock)(const int&);
    int (Editor::*type)() const;
    // Minimum and maximum share a type too, so their order deserves the same care.
    double (Editor::*minimum)() const;
    double (Editor::*maximum)() const;
    int (Editor::*value)() const;
    void (Editor::*setValue)(const int&);
    Framework::ImageList (Editor::*swatches)() const;
    // Not used in AddTextureSlots; AddSelectionContexts registers it much later.
    NvxUtils::Any (Editor::*picker)() const;

    // The name under which this slot's property is registered, without any ending that follows the
    // number.
    NvxStringT Name(const wchar_t* stem) const { return Numbered(stem, number); }
};

// Builds a row by pasting the number into the method names: with 3, the first pointer is
// &Editor::GetTextureParameterName3. The argument must be a bare number, as it also becomes the
// field number. Rows are filled by position, so the lines have to keep the order of the fields in
// TextureSlot. The comma at the end lets the expansions stand next to each other in the list.
#define TEXTURE_SLOT(n)                       \
    {n,                                       \
     &Editor::GetTextureParameterName##n,     \
     &Editor::GetTextureParameterUsed##n,     \
     &Editor::GetTextureParameterLock##n,     \
     &Editor::SetTextureParameterLock##n,     \
     &Editor::GetTextureParameterType##n,     \
     &Editor::GetTextureParameterMinRange##n, \
     &Editor::GetTextureParameterMaxRange##n, \
     &Editor::GetTextureParameterValue##n,    \
     &Editor::SetTextureParameterValue##n,    \
     &Editor::GetTextureColor##n##ImageList,  \
     &Editor::GetTextureColor##n##SelectionContextAsAny},
// The list macro decides how many rows there are. A new slot is added in that list and needs the
// full set of numbered methods; a missing one is a compile error here.
constexpr TextureSlot kTextureSlots[] = {FOMUI_FOR_EACH_TEXTURE_SLOT(TEXTURE_SLOT)};

// There is a loop for each kind of property rather than one over the slots, so the names of one
// kind are registered together: with two slots it is Name1, Name2, Used1, Used2. Merging the loops
// would give Name1, Used1, Name2, Used2 and so change the order.
void AddTextureSlots(Table table) {
    for (const auto& slot : kTextureSlots) table.Read(slot.Name(L"TextureParameterName"), slot.name);
    for (const auto& slot : kTextureSlots) table.Read(slot.Name(L"TextureParameterUsed"), slot.used);
    for (const auto& slot : kTextureSlots) table.ReadWrite(slot.Name(L"TextureParameterLock"), slot.lock, slot.setLock);
    for (const auto& slot : kTextureSlots) table.Read(slot.Name(L"TextureParameterType"), slot.type);
    // The range is the exception to that pattern: minimum and maximum of a slot follow each other
    // before the next slot's turn.
    for (const auto& slot : kTextureSlots) {
        table.Read(slot.Name(L"TextureParameterMinRange"), slot.minimum);
        table.Read(slot.Name(L"TextureParameterMaxRange"), slot.maximum);
    }
    for (const auto& slot : kTextureSlots) {
        table.ReadWrite(slot.Name(L"TextureParameterValue"), slot.value, slot.setValue);
    }
    for (const auto& slot : kTextureSlots) {
        table.Read(slot.Name(L"TextureColor"), &Editor::GetGeneratedUniqueItem);
        // Here the number stands in the middle: slot 2 gives TextureColor2ImageList. The ending
        // must therefore be added after the number and cannot be part of the stem.
        table.Read(slot.Name(L"TextureColor") + L"ImageList", slot.swatches);
    }
}

// Besides the texture itself this holds its slots, the bitmap limits and the commands and values
// of the dialogs for transformations and for saving.
void AddTexture(Table table) {
    table.Read(L"TextureFillVisible", &Editor::GetTextureFillVisible);
    table.Read(L"TextureFillList", &Editor::GetTextureFillList);
    table.ReadWrite(L"CurrentTextureFillItem", &Editor::GetCurrentTextureFillItem, &Editor::SetCurrentTextureFillItem);
    // A getter for the dialog alone, with the setter of CurrentTextureFillItem: a choice in either
    // place has the same effect.
    table.ReadWrite(L"CurrentTextureFillDialogItem", &Editor::GetCurrentTextureFillDialogItem,
                    &Editor::SetCurrentTextureFillItem);
    table.Read(L"CurrentTextureFillItemAmbiguous", &Editor::GetCurrentTextureFillItemAmbiguous);
    table.ReadWrite(L"CurrentTextureFillLibraryItem", &Editor::GetCurrentTextureFillLibraryItem,
                    &Editor::SetCurrentTextureFillLibraryItem);
    // Item and library count as mixed together, through one getter.
    table.Read(L"CurrentTextureFillLibraryItemAmbiguous", &Editor::GetCurrentTextureFillItemAmbiguous);
    table.ReadWrite(L"TextureName", &Editor::GetTextureName, &Editor::SetTextureName);
    table.Read(L"TextureStyle", &Editor::GetTextureStyle);
    // Called in the middle of the group, because the slots come after the style and before the
    // bitmap resolution in the order of registration.
    AddTextureSlots(table);
    table.Read(L"TextureBitmapResolutionList", &Editor::GetTextureBitmapResolutionList);
    table.ReadWrite(L"TextureBitmapResolution", &Editor::GetTextureBitmapResolution,
                    &Editor::SetTextureBitmapResolution);
    table.Read(L"TextureTileWidthList", &Editor::GetTextureTileWidthList);
    table.ReadWrite(L"TextureMaxTileWidth", &Editor::GetTextureMaxTileWidth, &Editor::SetTextureMaxTileWidth);
    table.Read(L"TextureMaximumBitmapSize", &Editor::GetTextureMaximumBitmapSize);
    table.Read(L"ApplyTextureEnabled", &Editor::GetApplyTextureEnabled);
    // Commands take no argument, so these methods have to find the texture they work on in the
    // editor's own state.
    table.Command(L"OnRandomize", &Editor::OnRandomize);
    table.Command(L"OnTextureTransformations", &Editor::OnTextureTransformations);
    table.Command(L"OnTextureTransformationsOk", &Editor::OnTextureTransformationsOk);
    table.Command(L"OnTextureTransformationsCancel", &Editor::OnTextureTransformationsCancel);
    table.Command(L"OnTextureAdd", &Editor::OnTextureAdd);
    table.Command(L"OnTextureDelete", &Editor::OnTextureDelete);
    table.Command(L"OnTextureApply", &Editor::OnTextureApply);
    table.Read(L"CanDeleteTexture", &Editor::GetCanDeleteTexture);
    // The item and the library to save in are separate properties from the current ones above, so
    // a choice in the dialog does not go through the setters of the current texture.
    table.ReadWrite(L"SaveTextureCurrentLibraryItem", &Editor::GetSaveTextureCurrentLibraryItem,
                    &Editor::SetSaveTextureCurrentLibraryItem);
    table.ReadWrite(L"SaveTextureCurrentLibrary", &Editor::GetSaveTextureCurrentLibrary,
                    &Editor::SetSaveTextureCurrentLibrary);
    table.Read(L"SaveTextureAsDialogTitle", &Editor::GetSaveTextureAsDialogTitle);
    table.Command(L"OnSaveTextureAsOk", &Editor::OnSaveTextureAsOk);
    table.Command(L"OnSaveTextureAsCancel", &Editor::OnSaveTextureAsCancel);
}

// In this group each value that can be set has an Ambiguous twin. The three commands at the end
// have none, since they carry no state.
void AddTiling(Table table) {
    table.ReadWrite(L"FillTilingWidth", &Editor::GetFillTilingWidth, &Editor::SetFillTilingWidth);
    table.Read(L"FillTilingWidthAmbiguous", &Editor::GetFillTilingWidthAmbiguous);
    table.ReadWrite(L"FillTilingHeight", &Editor::GetFillTilingHeight, &Editor::SetFillTilingHeight);
    table.Read(L"FillTilingHeightAmbiguous", &Editor::GetFillTilingHeightAmbiguous);
    table.ReadWrite(L"FillTilingXOffset", &Editor::GetFillTilingXOffset, &Editor::SetFillTilingXOffset);
    table.Read(L"FillTilingXOffsetAmbiguous", &Editor::GetFillTilingXOffsetAmbiguous);
    table.ReadWrite(L"FillTilingYOffset", &Editor::GetFillTilingYOffset, &Editor::SetFillTilingYOffset);
    table.Read(L"FillTilingYOffsetAmbiguous", &Editor::GetFillTilingYOffsetAmbiguous);
    table.ReadWrite(L"FillTilingInterTileOffset", &Editor::GetFillTilingInterTileOffset,
                    &Editor::SetFillTilingInterTileOffset);
    table.Read(L"FillTilingInterTileOffsetAmbiguous", &Editor::GetFillTilingInterTileOffsetAmbiguous);
    table.ReadWrite(L"FillTilingFlagsColumnOffset", &Editor::GetFillTilingFlagsColumnOffset,
                    &Editor::SetFillTilingFlagsColumnOffset);
    table.Read(L"FillTilingFlagsColumnOffsetAmbiguous", &Editor::GetFillTilingFlagsColumnOffsetAmbiguous);
    // A second way to set what direction the offset takes, next to FillTilingFlagsColumnOffset,
    // with a getter and setter of its own.
    table.ReadWrite(L"FillTilingRowOrColumnOffsetType", &Editor::GetFillTilingRowOrColumnOffsetType,
                    &Editor::SetFillTilingRowOrColumnOffsetType);
    // The twin of FillTilingFlagsColumnOffset serves here as well, so both forms become mixed at
    // once.
    table.Read(L"FillTilingRowOrColumnOffsetTypeAmbiguous", &Editor::GetFillTilingFlagsColumnOffsetAmbiguous);
    table.ReadWrite(L"FillTilingFlagsNoSeams", &Editor::GetFillTilingFlagsNoSeams, &Editor::SetFillTilingFlagsNoSeams);
    table.Read(L"FillTilingFlagsNoSeamsAmbiguous", &Editor::GetFillTilingFlagsNoSeamsAmbiguous);
    table.ReadWrite(L"FillTilingFlagsScale", &Editor::GetFillTilingFlagsScale, &Editor::SetFillTilingFlagsScale);
    table.Read(L"FillTilingFlagsScaleAmbiguous", &Editor::GetFillTilingFlagsScaleAmbiguous);
    table.ReadWrite(L"FillTilingFlagsScaleToObject", &Editor::GetFillTilingFlagsScaleToObject,
                    &Editor::SetFillTilingFlagsScaleToObject);
    table.Read(L"FillTilingFlagsScaleToObjectAmbiguous", &Editor::GetFillTilingFlagsScaleToObjectAmbiguous);
    table.ReadWrite(L"FillTilingFlagsMirrorHorizontal", &Editor::GetFillTilingFlagsMirrorHorizontal,
                    &Editor::SetFillTilingFlagsMirrorHorizontal);
    table.Read(L"FillTilingFlagsMirrorHorizontalAmbiguous", &Editor::GetFillTilingFlagsMirrorHorizontalAmbiguous);
    table.ReadWrite(L"FillTilingFlagsMirrorVertical", &Editor::GetFillTilingFlagsMirrorVertical,
                    &Editor::SetFillTilingFlagsMirrorVertical);
    table.Read(L"FillTilingFlagsMirrorVerticalAmbiguous", &Editor::GetFillTilingFlagsMirrorVerticalAmbiguous);
    // Sizes are offered as commands, one for each, because a command cannot pass a size along.
    table.Command(L"FillTilingSmallTile", &Editor::OnFillTilingSmallTile);
    table.Command(L"FillTilingMediumTile", &Editor::OnFillTilingMediumTile);
    table.Command(L"FillTilingLargeTile", &Editor::OnFillTilingLargeTile);
}

// Values that are not bound to one kind of fill in this table, such as angle, skew and overprint.
// FillAngleEnabled and IsTilable are conditions without a setter or a twin.
void AddTransform(Table table) {
    table.ReadWrite(L"FillAngle", &Editor::GetFillAngle, &Editor::SetFillAngle);
    table.Read(L"FillAngleAmbiguous", &Editor::GetFillAngleAmbiguous);
    table.Read(L"FillAngleEnabled", &Editor::GetFillAngleEnabled);
    table.ReadWrite(L"FillSkew", &Editor::GetFillSkew, &Editor::SetFillSkew);
    table.Read(L"FillSkewAmbiguous", &Editor::GetFillSkewAmbiguous);
    table.ReadWrite(L"OverprintFill", &Editor::GetOverprintFill, &Editor::SetOverprintFill);
    table.Read(L"OverprintFillAmbiguous", &Editor::GetOverprintFillAmbiguous);
    table.ReadWrite(L"Winding", &Editor::GetWinding, &Editor::SetWinding);
    table.Read(L"WindingAmbiguous", &Editor::GetWindingAmbiguous);
    table.ReadWrite(L"ReverseGradient", &Editor::GetReverseGradient, &Editor::SetReverseGradient);
    table.Read(L"ReverseGradientAmbiguous", &Editor::GetReverseGradientAmbiguous);
    table.Read(L"IsTilable", &Editor::GetIsTilable);
}

// A group of one entry, kept apart so that its place between the transform and the colour
// resources stays visible in FillDataSourceMap.
void AddHiddenControls(Table table) { table.Read(L"HideFillTypeControls", &Editor::GetHideFillTypeControls); }

// The first five entries are properties in form but work as actions with an argument: a layout
// writes a value and the setter acts on it. A plain command could not receive the value.
void AddColorResources(Table table) {
    // A property needs a getter, so the five share GetDummy. What is read from these names tells
    // nothing about the fill.
    table.ReadWrite(L"ApplyUniformFillFromResource", &Editor::GetDummy, &Editor::SetApplyUniformFillFromResource);
    table.ReadWrite(L"ApplyFFFromColorFromResource", &Editor::GetDummy, &Editor::SetApplyFFFromColorFromResource);
    table.ReadWrite(L"ApplyFFToColorFromResource", &Editor::GetDummy, &Editor::SetApplyFFToColorFromResource);
    table.ReadWrite(L"ApplyTwoColorFirstFromResource", &Editor::GetDummy, &Editor::SetApplyTwoColorFirstFromResource);
    table.ReadWrite(L"ApplyTwoColorSecondFromResource", &Editor::GetDummy, &Editor::SetApplyTwoColorSecondFromResource);
    table.Command(L"OnMoreColorResourcesListOk", &Editor::OnMoreColorResourcesListOk);
    table.Read(L"MoreColorResourcesListOkEnabled", &Editor::GetMoreColorResourcesListOkEnabled);
    // The choice in the list is kept as a property of its own, apart from the command that
    // confirms it.
    table.ReadWrite(L"ColorResourcesListItem", &Editor::GetColorResourcesListItem, &Editor::SetColorResourcesListItem);
}

void AddFillStyle(Table table) {
    // The only entry that hands out the fill style as a whole; the other groups offer single
    // values.
    table.Read(L"FillStyle", &Editor::GetFillStyleProperty);
    table.Read(L"FillStyleAmbiguous", &Editor::GetFillStyleAmbiguous);
}

void AddHeadsUpDisplay(Table table) {
    table.Read(L"HUDEnabled", &Editor::GetHUDEnabled);
    table.Read(L"HUDImageList", &Editor::GetHUDImageList);
    // Notified by the setters for edge matching, brightness, light and colour variation, but not
    // by the one for linear blending.
    table.Read(L"HUDItem", &Editor::GetHUDItem);
    table.Read(L"HUDImageListSmall", &Editor::GetHUDImageListSmall);
}

void AddModalContextAndHatchState(Table table) {
    table.Read(L"ModalWidgetContext", &Editor::GetModalWidgetContext);
    // These two methods are bound under their own names, without the usual Get in front. They are
    // plain getters all the same and must not change the hatch.
    table.Read(L"IsHatchPatternModified", &Editor::IsHatchPatternModified);
    table.Read(L"IsHatchPatternLibraryChanged", &Editor::IsHatchPatternLibraryChanged);
}

// Gathers the contexts of the colour pickers in one place. The ones for patterns are taken from
// pointers that InitPatternColorPickers sets, so that must have run before a layout reads these
// names; registering them needs no picker yet.
void AddSelectionContexts(Table table) {
    // The same getter as UniformFillColorContext, under a second name. The line below has a getter
    // of its own.
    table.Read(L"UniformFillColorSelectionContext", &Editor::GetUniformFillColorContext);
    table.Read(L"UniformFillColorSelectionContextAsAny", &Editor::GetUniformFillColorSelectionContextAsAny);
    for (const auto& slot : kTextureSlots) {
        // Again the number stands inside the name: slot 2 gives
        // TextureColor2SelectionContextAsAny.
        table.Read(slot.Name(L"TextureColor") + L"SelectionContextAsAny", slot.picker);
    }
    table.Read(L"TwoColorPatternColor1SelectionContextAsAny", &Editor::GetTwoColorPatternColor1SelectionContextAsAny);
    table.Read(L"TwoColorPatternColor2SelectionContextAsAny", &Editor::GetTwoColorPatternColor2SelectionContextAsAny);
    table.Read(L"HatchColor1SelectionContextAsAny", &Editor::GetHatchColor1SelectionContextAsAny);
    table.Read(L"HatchColor2SelectionContextAsAny", &Editor::GetHatchColor2SelectionContextAsAny);
    // The pickers behind FillColor1Spec and FillColor2Spec. They show the same two colours as the
    // pickers for two-colour patterns above but are separate objects.
    table.Read(L"PrimaryFillSelectionContextAsAny", &Editor::GetPrimaryFillSelectionContextAsAny);
    table.Read(L"SecondaryFillSelectionContextAsAny", &Editor::GetSecondaryFillSelectionContextAsAny);
}

}  // namespace

// The one entry point of this table. A new property belongs in the function of its group, and a
// new group needs a call here, or its names are never registered.
void FOMUIFillStyleUI::FillDataSourceMap() {
    // Holds the editor's address, so the registrations refer to this very object and not to a
    // copy.
    const Table table{this};
    // The sequence of calls sets the order of the groups, as the lines within each function set
    // the order of the names. Sorting either would alter the interface.
    AddFillType(table);
    AddDialogs(table);
    AddUniform(table);
    AddFountain(table);
    AddGradientEditor(table);
    AddPostScript(table);
    AddHatch(table);
    AddPicturePatterns(table);
    AddPatternSource(table);
    AddPatternBlending(table);
    AddTwoColor(table);
    AddSecondary(table);
    AddTexture(table);
    AddTiling(table);
    AddTransform(table);
    AddHiddenControls(table);
    AddColorResources(table);
    AddFillStyle(table);
    AddHeadsUpDisplay(table);
    AddModalContextAndHatchState(table);
    AddSelectionContexts(table);
}
