/*
 * Switches the selected objects from one fill type to another, and translates between the type and
 * the words, list items and captions that controls use for it. The setters for the list and for
 * the words both end in SetHBXFillType. That method collects the type, the fill's name and the
 * type's defaults in one style, applies it once, and then refreshes the parameters, data source,
 * listeners and property bars. The helpers after it fill in that style or announce the new type,
 * so they are of use before the apply.
 */
#include <NvxFOMUI/FillDS.h>
#include <NvxHost/resources/Resources.h>

#include "DataSources.h"
#include "FillTypes.h"
#include "State.h"

using namespace FillStyleProperty;
using fomui::InfoOf;
using Framework::Resources::GetCaption;

namespace {

constexpr const wchar_t* kPatternWord = L"Pattern";

}  // namespace

WCmnUI_ListItem FOMUIFillStyleUI::GetFillTypeCurSel() const {
    FillListsDatasource* catalogue = FindCatalogue();
    return catalogue ? catalogue->FindFillCategory(InfoOf(GetHBXFillType()).category) : WCmnUI_ListItem();
}

void FOMUIFillStyleUI::SetFillTypeCurSel(const WCmnUI_ListItem& item) {
    // The list item carries its category as a number in its item data.
    const auto category = static_cast<std::int32_t>(item.GetItemData());
    SetHBXFillType(fomui::FillTypeOfCategory(static_cast<FillCategory>(category)));
}

NvxStringT FOMUIFillStyleUI::GetFillTypeStr() const { return NvxStringT(InfoOf(GetHBXFillType()).word); }

// The pattern types share one radio button, so they are folded into a single word here;
// GetFillTypeFromStr handles the way back.
NvxStringT FOMUIFillStyleUI::GetFillTypeRadio() const {
    return IsPattern(GetHBXFillType()) ? kPatternWord : GetFillTypeStr();
}

void FOMUIFillStyleUI::SetFillTypeStr(const NvxStringT& word) {
    HbxFillType type = HbxFillType::None;
    bool valid = false;
    GetFillTypeFromStr(word, type, valid);
    // A refused word leaves the fill as it is and notifies no one.
    if (!valid) return;

    SetHBXFillType(type);
    for (const wchar_t* name :
         {L"FillTypeStr", L"IsParametricFill", L"IsSpotUniformFill", L"FillTypeRadio", L"FilterBy"}) {
        UpdateListeners(name);
    }
}

// The word for patterns does not say which pattern. If the fill is already an unmixed pattern, the
// word is refused and `type` is left alone, so pressing the button again does not turn a
// two-colour pattern into a full-colour one. From a uniform fill, or from a mixed selection, it
// gives FullColor. Other words are looked up directly.
void FOMUIFillStyleUI::GetFillTypeFromStr(const NvxStringT& word, HbxFillType& type, bool& valid) const {
    const bool anyPattern = word == kPatternWord;
    valid = !anyPattern || !IsPattern(GetHBXFillType()) || GetFillTypeAmbiguous();
    if (valid) type = anyPattern ? HbxFillType::FullColor : fomui::FillTypeOfWord(word);
}

NvxStringT FOMUIFillStyleUI::GetFillTypeUIString() const { return GetCaption(InfoOf(GetHBXFillType()).caption); }

NvxStringT FOMUIFillStyleUI::GetTransparencyTypeUIString() const {
    return GetCaption(InfoOf(GetHBXFillType()).transparencyCaption);
}

NvxStringT FOMUIFillStyleUI::GetTypeUIString() const {
    return isTransparency_ ? GetTransparencyTypeUIString() : GetFillTypeUIString();
}

void FOMUIFillStyleUI::SetActiveFillTypeGuid(const NvxStringT& guid) {
    constexpr HbxFillType kTypes[] = {HbxFillType::TwoColor, HbxFillType::Texture, HbxFillType::PostScript};
    // Captions serve as the identifiers here. AnnounceFillType passes the caption of whatever type
    // it is given, and one outside these three leaves the previous identifier in place.
    if (std::ranges::none_of(kTypes, [&](HbxFillType type) { return guid == InfoOf(type).caption; })) return;
    activeFillTypeGuid_ = guid;
    UpdateListeners(L"ActiveFillTypeGuid");
}

// The order matters: the name and the defaults go into the style before OnApply, so the objects
// receive the complete fill in one step. The texture and PostScript updates come after it.
void FOMUIFillStyleUI::SetHBXFillType(HbxFillType type) {
    Styles::Style style(FillStyleCategoryName);
    style.Set(Fill_Type, type);
    RegisterFillName(type, 0, style);
    WriteDefaultFill(type, style);
    OnApply(&style, false);

    if (type == HbxFillType::Uniform) IAppEventBroadcaster::GetInstance().NotifyListeners(L"UpdateReferenceColor");
    if (type == HbxFillType::Texture) UpdateTextureParameters(false, true);
    if (type == HbxFillType::PostScript) UpdatePostScriptParameters();
    if (type != HbxFillType::None) RestoreUniformColor();

    SetFillSpecificItemsByFillType(type, false);
    // The data source gets the type as read back after the apply, not the one asked for.
    if (auto* assets = fomui::FindDataSource<FillDS>(*this)) assets->SetHbxFillType(GetHBXFillType());
    UpdateListeners(L"*");
    UpdatePropertyBars();
}

void FOMUIFillStyleUI::RegisterFillName(HbxFillType type, int patternId, Styles::Style& style) {
    // The old name is cleared first, so a type that sets none does not keep the name of the fill
    // it replaces.
    style.Set(Fill_Name, nullptr);
    if (IsPicturePattern(type)) {
        const NvxStringT path = GetFillFilePathForType(type);
        // Without a file path for this type, a picture pattern keeps just the cleared name.
        if (!path.IsEmpty()) LoadFillFile(path, true, &style);
    } else if (IsTwoColor(type)) {
        style.Set(Pattern_Id, patternId);
    } else if (type == HbxFillType::Fountain) {
        RegisterFountainFill(style);
    }
}

// Uniform fills and fountains have no default: they carry on with the colours that the objects have.
void FOMUIFillStyleUI::WriteDefaultFill(HbxFillType type, Styles::Style& style) {
    switch (type) {
        // An empty record is written with no flags and no style sheet, unlike the records that go
        // through WriteRecord.
        case HbxFillType::None: return NvxFOM::ApplyFillPropertiesToStyle(style, WFillHandle(HBX_FILL()), {}, nullptr);
        case HbxFillType::Uniform: return OfferToPalette(GetUniformFillColor());
        case HbxFillType::Fountain: return StartStopSelection();
        case HbxFillType::PostScript: return WriteDefaultPostScript(style);
        case HbxFillType::MonoBitmap:
        case HbxFillType::TwoColor:
        case HbxFillType::Bitmap:
        case HbxFillType::FullColor: return WriteDefaultPattern(type, style);
        case HbxFillType::Texture: return WriteDefaultTexture(style);
        case HbxFillType::Hatch: return WriteDefaultHatch(style);
        default: return;
    }
}

void FOMUIFillStyleUI::WriteRecord(const HBX_FILL& record, std::uint32_t flags, Styles::Style& style) const {
    NvxFOM::ApplyFillPropertiesToStyle(style, WFillHandle(record), {flags}, GetFOMStyleSheet());
}

void FOMUIFillStyleUI::AnnounceFillType(HbxFillType type, const NvxStringT& feature) {
    SetActiveFillTypeGuid(NvxStringT(InfoOf(type).caption));
    NvxComponent::GetAppInterface()->SetActiveFeature(feature);
}
