/*
 * Edits pattern fills: default patterns, the two colours, the parametric adjustments and the
 * previews. Setters write to the style through ApplyValue or OnApply and then notify the names
 * bound to the changed values. Colours travel both ways, since a picker calls a setter and a
 * setter hands its colour to a picker. Previews are rendered anew from style_ at each request.
 */
#include <NvxHost/model/MonoBitmaps.h>
#include <NvxHost/model/Patterns.h>

#include "PreviewItem.h"
#include "State.h"

using namespace FillStyleProperty;
using FillPreviews::FillPreviewFromStyle;
using fomui::ColorOtherThan;
using fomui::MakePreviewItem;
using NvxUtils::Any;

namespace {

// Field mask for two-colour defaults; bits 2 and 3 are the ones left out.
constexpr std::uint32_t kTwoColorFields = 0xFFFFFFF3;

}  // namespace

// Fills a fresh record with the default for the type and copies it into the style. The record is a
// local, so nothing of an earlier pattern is carried over.
void FOMUIFillStyleUI::WriteDefaultPattern(HbxFillType type, Styles::Style& style) {
    HBX_FILL record{.type = type};
    if (IsTwoColor(type)) {
        FILLSetDefaultHBXMonoBitmap(&record.monoBitmap);
        WriteRecord(record, kTwoColorFields, style);
        AnnounceFillType(type, L"TwoColorFill");
    } else {
        // Bitmap has its own default; the remaining types share the vector one.
        type == HbxFillType::Bitmap ? FILLSetDefaultHBXColorBitmap(&record.vector)
                                    : FILLSetDefaultHBXVector(&record.vector);
        WriteRecord(record, NvxFOM::kUnlessPatternIsNamed, style);
    }
}

void FOMUIFillStyleUI::SetTwoColorPatternFillItem(const WCmnUI_ListItem& item) {
    Styles::Style style(FillStyleCategoryName);
    // Name and id exclude each other. RegisterFillName marks a named pattern by a special id, so
    // choosing a plain id has to clear the name in the same edit.
    style.Set(Fill_Name, nullptr);
    style.Set(Pattern_Id, item.GetData().As<std::uint32_t>());
    OnApply(&style, false);
    RefreshPreview();
}

// Common end of both ways to set the first colour. It leaves the pickers alone; the callers bring
// them up to date.
void FOMUIFillStyleUI::SetTwoColorPatternFillColor1(CLR_COLORSPEC& color) {
    ApplyValue(PrimaryColor, color);
    UpdateListeners(L"TwoColorPatternColor1Item,TwoColorPatternColor1Spec,TwoColorPatternColor1ItemAmbiguous");
    RefreshPreview();
}

void FOMUIFillStyleUI::SetTwoColorPatternColor1Spec(const Any& value) {
    auto color = ColorOtherThan(style_.Get(PrimaryColor), value);
    // Nothing to do without a different colour. This also stops the round trip when the picker
    // reports back the colour that it has just been given, as the style already holds it.
    if (!color) return;
    SetTwoColorPatternFillColor1(*color);
    // The setter takes the colour by a reference that it may change, so the picker gets the colour
    // as it was left.
    patterns_->twoColor1->GetSelector().SetColor(*color);
}

// Writes the same style value as SetTwoColorPatternColor1Spec, but serves another picker and also
// tells ColorOtherThan whether the selection is mixed in this colour.
void FOMUIFillStyleUI::SetFillColor1Spec(const Any& value) {
    auto color = ColorOtherThan(style_.Get(PrimaryColor), value, IsPropertyAmbiguous(PrimaryColor));
    if (!color) return;
    // Here the picker gets the colour first and the style afterwards.
    patterns_->primary->GetSelector().SetColor(*color);
    SetTwoColorPatternFillColor1(*color);
}

// Counterpart of SetTwoColorPatternFillColor1 for the second colour, with the names of that
// colour.
void FOMUIFillStyleUI::SetTwoColorPatternFillColor2(CLR_COLORSPEC& color) {
    ApplyValue(SecondaryColor, color);
    UpdateListeners(L"TwoColorPatternColor2Item,TwoColorPatternColor2Spec,TwoColorPatternColor2ItemAmbiguous");
    RefreshPreview();
}

void FOMUIFillStyleUI::SetTwoColorPatternColor2Spec(const Any& value) {
    auto color = ColorOtherThan(style_.Get(SecondaryColor), value);
    if (!color) return;
    SetTwoColorPatternFillColor2(*color);
    patterns_->twoColor2->GetSelector().SetColor(*color);
}

// Differs from SetTwoColorPatternColor2Spec in the picker it updates and in passing on a mixed
// selection.
void FOMUIFillStyleUI::SetFillColor2Spec(const Any& value) {
    auto color = ColorOtherThan(style_.Get(SecondaryColor), value, IsPropertyAmbiguous(SecondaryColor));
    if (!color) return;
    patterns_->secondary->GetSelector().SetColor(*color);
    SetTwoColorPatternFillColor2(*color);
}

// Creates four pickers over two colours: twoColor1 and primary show the first, twoColor2 and
// secondary the second. The pointers kept here refer to links held in pickers_, and the setters
// and context getters use them unchecked, so this has to run before those.
void FOMUIFillStyleUI::InitPatternColorPickers() {
    const ColorSource primary = [this] { return GetTwoColorPatternFillColor1(); };
    const ColorSource secondary = [this] { return GetTwoColorPatternFillColor2(); };
    patterns_->twoColor1 = &AddColorPicker(primary, [this](const Any& value) { SetTwoColorPatternColor1Spec(value); });
    patterns_->twoColor2 =
        &AddColorPicker(secondary, [this](const Any& value) { SetTwoColorPatternColor2Spec(value); });
    patterns_->primary = &AddColorPicker(primary, [this](const Any& value) { SetFillColor1Spec(value); });
    patterns_->secondary = &AddColorPicker(secondary, [this](const Any& value) { SetFillColor2Spec(value); });
}

Any FOMUIFillStyleUI::GetTwoColorPatternColor1SelectionContextAsAny() const {
    return patterns_->twoColor1->GetDataContextAsAny();
}

Any FOMUIFillStyleUI::GetTwoColorPatternColor2SelectionContextAsAny() const {
    return patterns_->twoColor2->GetDataContextAsAny();
}

Any FOMUIFillStyleUI::GetPrimaryFillSelectionContextAsAny() const { return patterns_->primary->GetDataContextAsAny(); }

Any FOMUIFillStyleUI::GetSecondaryFillSelectionContextAsAny() const {
    return patterns_->secondary->GetDataContextAsAny();
}

WCmnUI_ListItem FOMUIFillStyleUI::GetCurrentStyleFillPreview() const {
    if (!IsPattern(GetHBXFillType())) return MakePreviewItem<FillPreviewFromStyle>(style_, GetFOMStyleSheet());
    // A two-colour pattern is shown as a single tile, other patterns with three across.
    const std::size_t tilesAcross = IsTwoColor(GetHBXFillType()) ? 1 : 3;
    return MakePreviewItem<FillPreviews::FillPreviewFromStyleTransformed>(style_, GetFOMStyleSheet(), tilesAcross);
}

WCmnUI_ListItem FOMUIFillStyleUI::GetFullColorPatternFillSourceItem() const {
    // An empty item for other types, so a bound control shows no stale source.
    if (GetHBXFillType() != HbxFillType::FullColor) return {};
    return MakePreviewItem<FillPreviewFromStyle>(style_, GetFOMStyleSheet());
}

WCmnUI_ListItem FOMUIFillStyleUI::RenderBitmapPatternFillSourceItem() const {
    if (GetHBXFillType() != HbxFillType::Bitmap) return {};
    // A copy, because the adjustments are switched off for the picture and the edited style must
    // keep them.
    Styles::Style source = style_;
    for (const auto& adjustment :
         {Parametric_UseLinearBlending, Parametric_UseRadialBlending, Parametric_UseBrightness,
          Parametric_UseContrastColor, Parametric_UseContrastLighting, Parametric_UseEdgeMatch}) {
        // With all six switches off, the source appears without the adjustments.
        source.Set(adjustment, false);
    }
    return MakePreviewItem<FillPreviewFromStyle>(std::move(source), GetFOMStyleSheet());
}

// Notifies the names whose pictures depend on the current type. For types that are neither
// two-colour nor picture patterns it does nothing.
void FOMUIFillStyleUI::RefreshPreview() {
    if (IsTwoColor(GetHBXFillType())) {
        UpdateListeners(L"TwoColorPatternFillItem,TwoColorPatternFillDialogItem,TwoColorPatternFillItemAmbiguous");
    } else if (IsPicturePattern(GetHBXFillType())) {
        UpdateListeners(L"CurrentStyleFillDialogItem");
    }
}

// Shared by the adjustment setters below. The value is written first, because listeners read it
// back once they are notified; the dialog preview is named each time, as an adjustment changes its
// picture.
template <class T>
void FOMUIFillStyleUI::ApplyAdjustment(const Styles::Key<T>& key, T value, const wchar_t* names) {
    ApplyValue(key, value);
    UpdateListeners(L"CurrentStyleFillDialogItem," + NvxStringT(names));
}

void FOMUIFillStyleUI::SetUseRadialBlend(const int& on) {
    // Switches arrive as integers, and anything but 0 counts as on.
    ApplyAdjustment(Parametric_UseRadialBlending, on != 0,
                    L"UseRadialBlend,UseRadialBlendAmbiguous,CreaturePatternState");
}

void FOMUIFillStyleUI::SetUseLinearBlend(const int& on) {
    ApplyAdjustment(Parametric_UseLinearBlending, on != 0,
                    L"UseLinearBlend,UseLinearBlendAmbiguous,CreaturePatternState");
}

void FOMUIFillStyleUI::SetUseEdgeMatch(const int& on) {
    ApplyAdjustment(Parametric_UseEdgeMatch, on != 0, L"UseEdgeMatch,UseEdgeMatchAmbiguous,CreaturePatternState");
}

void FOMUIFillStyleUI::SetUseBrightness(const int& on) {
    ApplyAdjustment(Parametric_UseBrightness, on != 0, L"UseBrightness,UseBrightnessAmbiguous,CreaturePatternState");
}

void FOMUIFillStyleUI::SetUseLightContrast(const int& on) {
    ApplyAdjustment(Parametric_UseContrastLighting, on != 0,
                    L"UseLightContrast,UseLightContrastAmbiguous,CreaturePatternState");
}

void FOMUIFillStyleUI::SetUseColorContrast(const int& on) {
    ApplyAdjustment(Parametric_UseContrastColor, on != 0,
                    L"UseColorContrast,UseColorContrastAmbiguous,CreaturePatternState");
}

void FOMUIFillStyleUI::SetPatternLinearBlendAmount(const double& amount) {
    // Unlike the four amounts below, this one does not notify HUDItem.
    ApplyAdjustment(Parametric_LinearBlending, amount, L"PatternLinearBlendAmount,CreaturePatternState");
}

void FOMUIFillStyleUI::SetPatternEdgeMatchAmount(const double& amount) {
    ApplyAdjustment(Parametric_EdgeMatch, amount, L"PatternEdgeMatchAmount,CreaturePatternState,HUDItem");
}

void FOMUIFillStyleUI::SetPatternBrightnessAmount(const double& amount) {
    ApplyAdjustment(Parametric_Brightness, amount, L"PatternBrightnessAmount,CreaturePatternState,HUDItem");
}

void FOMUIFillStyleUI::SetPatternLightAmount(const double& amount) {
    ApplyAdjustment(Parametric_ContrastLighting, amount, L"PatternLightAmount,CreaturePatternState,HUDItem");
}

void FOMUIFillStyleUI::SetPatternColorVariationAmount(const double& amount) {
    // The amount that belongs to the switch of SetUseColorContrast, despite the different wording.
    ApplyAdjustment(Parametric_ContrastColor, amount, L"PatternColorVariationAmount,CreaturePatternState,HUDItem");
}
