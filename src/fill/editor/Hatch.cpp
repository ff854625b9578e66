/*
 * Reads and changes the hatch part of a fill style and keeps it in step with the hatch library
 * manager. Choosing a hatch copies a library record into the style, while changing a colour cuts
 * the style's tie to its library and marks the pattern as modified. Adding it to the library
 * restores that tie. The manager's current library is shared state outside the style, so changes
 * to it are also broadcast to the application. Most methods end by naming the properties whose
 * listeners must read again.
 */
#include <NvxFOMUI/FillLists.h>
#include <NvxHost/model/Hatches.h>

#include "PreviewItem.h"
#include "State.h"

using namespace FillStyleProperty;
using NvxUtils::Any;

namespace {

constexpr std::uint32_t kAllFields = 0xFFFFFFFF;
constexpr std::uint32_t kHatchFields = 0x3C03;

constexpr const wchar_t* kWorld = L"World";
constexpr const wchar_t* kLocal = L"Local";

constexpr const wchar_t* kHatchItems = L"HatchFillItem,HatchFillDialogItem,HatchFillItemAmbiguous";
constexpr const wchar_t* kColor1Items = L"HatchColor1Item,HatchColor1Spec,HatchColor1ItemAmbiguous";
constexpr const wchar_t* kColor2Items = L"HatchColor2Item,HatchColor2Spec,HatchColor2ItemAmbiguous";

NvxStringT CurrentLibraryOf(const WFOM_HatchLibMgr& manager) {
    NvxStringT name;
    manager.GetCurrentLibraryName(name);
    return name;
}

void PostLibraryChanged(const NvxStringT& library) {
    IAppEventBroadcaster::GetInstance().NotifyListeners1(L"HatchLibraryChanged", library);
}

CLR_COLORSPEC ColorIn(const Styles::Style& style, const Styles::PropertyKey& key) {
    // A property that is missing or of another type gives a default colour instead of an
    // exception.
    return NvxUtils::any_cast_or(style.GetProperty(key), CLR_COLORSPEC());
}

}  // namespace

void FOMUIFillStyleUI::WriteDefaultHatch(Styles::Style& style) {
    HBX_FILL record{.type = HbxFillType::Hatch};
    // Filled with defaults first, so that the record is usable even without a library manager.
    FILLSetDefaultHBXHatch(&record.hatch);
    if (WFOM_HatchLibMgr* manager = FOMGetHatchLibMgr(true)) {
        manager->GetDefaultHatch(&record);
        // The default hatch's own library becomes the current one, so that the style and the
        // manager agree.
        manager->SetCurrentLibrary(NvxUtl::FieldText(record.hatch.library));
    }
    WriteRecord(record, kAllFields, style);
    hatch_->modified = false;
}

void FOMUIFillStyleUI::FollowHatchLibrary() const {
    const NvxStringT& library = style_.Get(Hatch_Library_Name);
    // A hatch without a library, such as one that was recoloured, leaves the current library as it
    // is.
    if (library.IsEmpty()) return;
    if (WFOM_HatchLibMgr* manager = FOMGetHatchLibMgr(true)) manager->SetCurrentLibrary(library);
}

// The fill's primary colour wins, then the first line whose outline has a valid colour, and last
// the secondary colour, which may itself be invalid.
CLR_COLORSPEC FOMUIFillStyleUI::GetHatchFillColor1() const {
    if (CLR_COLORSPEC color = ColorIn(style_, PrimaryColor); !color.IsInvalid()) return color;
    for (const Styles::Style* line : style_.Get(Hatch_Lines)) {
        const Styles::Style* outline = line->GetSubStyle(OutlineStyleCategoryName);
        if (!outline) continue;
        if (CLR_COLORSPEC color = ColorIn(*outline, OutlineStyleProperty::Outline_Color); !color.IsInvalid())
            return color;
    }
    return ColorIn(style_, SecondaryColor);
}

void FOMUIFillStyleUI::SetHatchFillColor1(CLR_COLORSPEC& color) {
    Styles::Style changes(FillStyleCategoryName);
    changes.Set(PrimaryColor, color);
    changes.Set(Hatch_Lines, style_.Get(Hatch_Lines));
    // Each line carries its own outline colour, so all of them must follow the primary one; a line
    // without an outline gets one here.
    for (Styles::Style* line : changes.Get(Hatch_Lines)) {
        line->GetOrCreateSubStyle(OutlineStyleCategoryName).Set(OutlineStyleProperty::Outline_Color, color);
    }
    ApplyHatchColor(changes, {PrimaryColor, Hatch_Library_Name, Hatch_Saved_Flags, Hatch_Lines}, kColor1Items);
}

void FOMUIFillStyleUI::SetHatchFillColor2(CLR_COLORSPEC& color) {
    Styles::Style changes(FillStyleCategoryName);
    changes.Set(SecondaryColor, color);
    ApplyHatchColor(changes, {SecondaryColor, Hatch_Library_Name, Hatch_Saved_Flags}, kColor2Items);
}

// A recoloured hatch no longer matches its library entry, so the library name and the saved flags
// are cleared with it. `keys` must list these two besides the colour, as both callers do.
void FOMUIFillStyleUI::ApplyHatchColor(Styles::Style& changes, std::initializer_list<Styles::PropertyKey> keys,
                                       const wchar_t* names) {
    changes.Set(Hatch_Library_Name, {});
    changes.Set(Hatch_Saved_Flags, 0);
    ApplyTogether(changes, keys);
    // Set before the listeners run, because they read it through IsHatchPatternModified.
    hatch_->modified = true;
    for (const wchar_t* list : {names, kHatchItems, L"IsHatchPatternModified"}) UpdateListeners(list);
}

void FOMUIFillStyleUI::SetHatchColor1Spec(const Any& value) {
    auto color = fomui::ColorOtherThan(GetHatchFillColor1(), value);
    if (!color) return;
    // The style comes before the picker, so a call back from the selector would be compared with
    // the new colour.
    SetHatchFillColor1(*color);
    hatch_->color1->GetSelector().SetColor(*color);
}

void FOMUIFillStyleUI::SetHatchColor2Spec(const Any& value) {
    auto color = fomui::ColorOtherThan(GetHatchFillColor2(), value);
    if (!color) return;
    SetHatchFillColor2(*color);
    hatch_->color2->GetSelector().SetColor(*color);
}

// Has to run before the colour setters and the selection contexts are used, as they dereference
// these pickers.
void FOMUIFillStyleUI::InitHatchColorPickers() {
    hatch_->color1 = &AddColorPicker([this] { return GetHatchFillColor1(); },
                                     [this](const Any& value) { SetHatchColor1Spec(value); });
    hatch_->color2 = &AddColorPicker([this] { return GetHatchFillColor2(); },
                                     [this](const Any& value) { SetHatchColor2Spec(value); });
    // The second colour alone can be switched off; this is stored as an invalid colour.
    hatch_->color2->SetCommandMap(
        {{colorUI::Command::NoColor, [this] { SetHatchColor2Spec(Any(CLR_COLORSPEC::MakeInvalid())); }}});
}

Any FOMUIFillStyleUI::GetHatchColor1SelectionContextAsAny() const { return hatch_->color1->GetDataContextAsAny(); }
Any FOMUIFillStyleUI::GetHatchColor2SelectionContextAsAny() const { return hatch_->color2->GetDataContextAsAny(); }

void FOMUIFillStyleUI::RefreshHatchList() const {
    if (FillListsDatasource* catalogue = FindCatalogue()) catalogue->UpdateListeners(L"HatchFillList");
}

// Gives an empty item when there is no manager, no current library or no catalogue. Otherwise
// reading it also makes the hatch list refresh.
WCmnUI_ListItem FOMUIFillStyleUI::GetCurrentHatchLib() const {
    const WFOM_HatchLibMgr* manager = FOMGetHatchLibMgr(true);
    const NvxStringT library = manager ? CurrentLibraryOf(*manager) : NvxStringT();
    FillListsDatasource* catalogue = FindCatalogue();
    if (library.IsEmpty() || !catalogue) return {};
    RefreshHatchList();
    return catalogue->GetHatchLibList().FindByDataString(library);
}

void FOMUIFillStyleUI::SetCurrentHatchLib(const WCmnUI_ListItem& item) {
    // A copy: the item may be that of a control which the notifications make read again.
    const NvxStringT library(item.GetDataString().GetView());
    // The manager changes first, since listeners to CurrentHatchLib get their answer from it.
    if (WFOM_HatchLibMgr* manager = FOMGetHatchLibMgr(true)) manager->SetCurrentLibrary(library);
    UpdateListeners(L"CurrentHatchLib,CurrentHatchLibAmbiguous");
    UpdateListeners(L"IsHatchPatternLibraryChanged");
    RefreshHatchList();
    PostLibraryChanged(library);
}

WCmnUI_ListItem FOMUIFillStyleUI::RenderHatchFillPreview() const {
    return fomui::MakePreviewItem<FillPreviews::HatchFillPreviewImage>(
        NvxFOM::BuildFillFromStyle(style_, GetFOMStyleSheet()), GetColorContext());
}

void FOMUIFillStyleUI::SetHatchFillItem(const WCmnUI_ListItem& item) {
    Styles::Style style(FillStyleCategoryName);
    if (const WFOM_HatchLibMgr* manager = FOMGetHatchLibMgr(true)) {
        HBX_FILL record{.type = HbxFillType::Hatch};
        FILLSetDefaultHBXHatch(&record.hatch);
        // The item's data is the hatch's index within the current library, so an item is only
        // meaningful while that library stays current.
        manager->GetHatch(item.GetData().As<std::uint32_t>(), CurrentLibraryOf(*manager).GetString(), &record);
        WriteRecord(record, kHatchFields, style);
    }
    OnApply(&style, false);
    hatch_->modified = false;
    for (const wchar_t* list : {kHatchItems, kColor1Items, kColor2Items, L"IsHatchPatternModified"}) {
        UpdateListeners(list);
    }
}

void FOMUIFillStyleUI::SetScaleLineWithObject(const int& on) {
    // Only 1 turns scaling on; 0 and every other value turn it off.
    ApplyValue(Hatch_ScaleLines, on == 1);
    UpdateListeners(kHatchItems);
}

NvxStringT FOMUIFillStyleUI::GetHatchCoordinates() const { return style_.Get(UseWorldCoordinates) ? kWorld : kLocal; }

void FOMUIFillStyleUI::SetHatchCoordinates(const NvxStringT& word) {
    // Any word other than World selects local coordinates.
    ApplyValue(UseWorldCoordinates, word == kWorld);
    UpdateListeners(L"HatchCoordinates");
}

void FOMUIFillStyleUI::ApplyHatchLibrary(const NvxStringT& library, unsigned savedFlags) {
    Styles::Style style(FillStyleCategoryName);
    style.Set(Hatch_Library_Name, library);
    style.Set(Hatch_Saved_Flags, savedFlags);
    OnApply(&style, false);
}

void FOMUIFillStyleUI::OnAddToLibrary() try {
    WFOM_HatchLibMgr* manager = FOMGetHatchLibMgr(true);
    const auto fill = manager ? NvxFOM::BuildFillFromStyle(style_, GetFOMStyleSheet()) : nullptr;
    if (!fill) return;

    const NvxStringT library = CurrentLibraryOf(*manager);
    // A copy, so that the flag and the library name go into the new entry without changing `fill`.
    HBX_FILL record = fill->GetHBXFill();
    record.hatch.flags |= HBX_HATCHFILL::kSavedInLibrary;
    NvxUtl::StringCopy(record.hatch.library, library);
    manager->PrepareHatch(&record.hatch);
    // When the manager refuses the hatch, the style and its modified mark stay as they were.
    if (!manager->AddHatch(&record, false)) return;

    hatch_->modified = false;
    ApplyHatchLibrary(library, HBX_HATCHFILL::kSavedInLibrary);
    PostLibraryChanged(library);
    RefreshHatchList();
    UpdateListeners(L"IsHatchPatternModified");
    UpdateListeners(L"IsHatchPatternLibraryChanged");
} catch (...) {
    // The command has no way to report a failure; the hatch stays marked as it was.
    return;
}

void FOMUIFillStyleUI::OnDeleteHatch() {
    WFOM_HatchLibMgr* manager = FOMGetHatchLibMgr(true);
    if (!manager || manager->GetHatchCount() <= 0) return;
    // Kept until the end: the style's library name is cleared below, but the broadcast still needs
    // it.
    const auto fill = NvxFOM::BuildFillFromStyle(style_, GetFOMStyleSheet());
    if (!fill || !manager->DeleteHatch(&fill->GetHBXFill(), false)) return;

    ApplyHatchLibrary({}, 0);
    // The first remaining hatch, index 0, takes the place of the deleted one. If none is left, the
    // style keeps its pattern without a library.
    if (manager->GetHatchCount() > 0) {
        WCmnUI_ListItem first;
        first.SetData(WCmnUI_ChunkData(std::uint32_t{0}));
        SetHatchFillItem(first);
    }
    RefreshHatchList();
    UpdateListeners(L"IsHatchPatternLibraryChanged");
    PostLibraryChanged(NvxUtl::FieldText(fill->GetHBXFill().hatch.library));
}

int FOMUIFillStyleUI::IsHatchPatternModified() const { return hatch_->modified; }

// True when the style names no library or another one than the current; names that differ just in
// case count as equal. Without a manager there is nothing to compare, and the answer is 0.
int FOMUIFillStyleUI::IsHatchPatternLibraryChanged() const {
    const WFOM_HatchLibMgr* manager = FOMGetHatchLibMgr(true);
    if (!manager) return 0;
    const NvxStringT& library = style_.Get(Hatch_Library_Name);
    return library.IsEmpty() || library.Compare(CurrentLibraryOf(*manager), NvxPlatform::kIgnoreCase) != 0;
}
