/*
 * Sets up the editor, subscribes it to application events and answers what kind of fill it works
 * on. The constructor prepares image lists, pickers and options, while the flags that depend on
 * the data source provider are read later in InitializeCustomData. One of these, isTransparency_,
 * decides through GetOperatingOn which dialog title and "no fill" texts are shown.
 */
#include <NvxFOMUI/FillLists.h>
#include <NvxHost/resources/Resources.h>

#include "DataSources.h"
#include "State.h"

using Framework::Resources::GetString;

// self_ has a deleter that does nothing, so it never frees the editor. It exists to hand out weak
// pointers, which expire when the editor is destroyed; EditorImageList locks one before it makes
// an image.
FOMUIFillStyleUI::FOMUIFillStyleUI()
    : AppEventListener(true), style_(FillStyleCategoryName), self_(this, [](const FOMUIFillStyleUI*) {}) {
    InitImageLists();
    // Registered as a callback and not called directly, because it looks things up in the data
    // source provider.
    CallOnPostConstruct({this, &FOMUIFillStyleUI::InitializeCustomData});
    InitUniformColorPicker();
    InitTextureColors();
    InitPatternColorPickers();
    InitHatchColorPickers();
    InitMarkerColor();
    InitFountainImages();
    InitTextureOptions();
}

FOMUIFillStyleUI::~FOMUIFillStyleUI() = default;

void FOMUIFillStyleUI::InitializeCustomData() {
    IDataSourceProvider* provider = GetDataSourceProvider();
    if (!provider) return;
    // Only the presence of an entry counts, whatever it holds. Without a provider both flags keep
    // their initial values.
    isTransparency_ = provider->Lookup(kEditsTransparency) != nullptr;
    hideFillTypeControls_ = provider->Lookup(kHidesFillTypeControls) != nullptr;
}

void FOMUIFillStyleUI::InitEventMap() {
    using Editor = FOMUIFillStyleUI;
    // The names must match the broadcast event names exactly, and each handler's parameters must
    // fit its EventRegister form.
    DeclareEvents(EventRegister0<Editor>(L"ColorDisplayChange", this, &Editor::OnColorDisplayChange),
                  EventRegister1<Editor, NvxStringT>(L"ColorStyleChange", this, &Editor::OnColorStyleChange),
                  EventRegister0<Editor>(L"AppShuttingDown", this, &Editor::OnAppShuttingDown));
}

void FOMUIFillStyleUI::OnColorDisplayChange() { UpdateListeners(L"*"); }

// NOLINTNEXTLINE(performance-unnecessary-value-param): the event fixes the signature.
void FOMUIFillStyleUI::OnColorStyleChange(NvxStringT) { UpdateListeners(L"*"); }

FillListsDatasource* FOMUIFillStyleUI::FindCatalogue() const {
    return fomui::FindDataSource<FillListsDatasource>(*this);
}

// Null when there is no sheet or it is of another kind, so callers have to check the result.
NvxClr::ColorStyleSheet* FOMUIFillStyleUI::GetColorStyleSheet() const {
    return dynamic_cast<NvxClr::ColorStyleSheet*>(GetFOMStyleSheet());
}

FillStyleOperatesOn FOMUIFillStyleUI::GetOperatingOn() const {
    return isTransparency_ ? FillStyleOperatesOn::Transparency : FillStyleOperatesOn::Fill;
}

NvxStringT FOMUIFillStyleUI::GetFillDialogTitle() {
    return GetString(isTransparency_ ? L"e7523a58-0ee2-472c-a947-a68f67c716d2"
                                     : L"a29fdb51-387a-4f06-8e2a-79f695db66f3");
}

// Fill has no case of its own and takes the default text.
std::wstring_view FOMUIFillStyleUI::GetNoFillStringId() const {
    switch (GetOperatingOn()) {
        case FillStyleOperatesOn::Nothing: return L"fb83256b-e840-4cea-8bdd-1f3f90152cfd";
        case FillStyleOperatesOn::TextBackground: return L"1c9a93b8-67f6-4e78-af40-31c037b777bd";
        case FillStyleOperatesOn::TableCell: return L"55a9490c-66be-4152-896d-80445c93e3f7";
        case FillStyleOperatesOn::Transparency: return L"fc3c9acd-fb37-4f28-ada4-ffea06e9428c";
        case FillStyleOperatesOn::Frame: return L"75c13d7e-3da0-40e0-8713-837952d9c290";
        default: return L"e025a1cc-e2de-4269-8842-299fdcd8a00b";
    }
}

NvxStringT FOMUIFillStyleUI::GetNoFillString() const { return GetString(GetNoFillStringId()); }

// Two targets have a longer wording; the others reuse the short one.
NvxStringT FOMUIFillStyleUI::GetNoFillStringLong() const {
    switch (GetOperatingOn()) {
        case FillStyleOperatesOn::TextBackground: return GetString(L"544477b4-f9fb-473b-9453-6b537510938b");
        case FillStyleOperatesOn::Frame: return GetString(L"a9b4f4db-5397-4cf4-a4e4-fa19c458ca71");
        default: return GetNoFillString();
    }
}
