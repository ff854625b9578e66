/*
 * Saves the current texture under a chosen name and library, and deletes textures, while keeping
 * the service's lists, the catalogue, the fill and the preview in step. OnTextureAdd fills the two
 * save fields before the dialog runs, their setters change them, and OnSaveTextureAsOk reads them
 * back. Deleting asks first, then moves the fill to a neighbouring texture, or to another library
 * when a library has lost its last one. A completed save or deletion ends in
 * AnnounceLibraryChange.
 */
#include <NvxFOMUI/FillLists.h>
#include <NvxFOMUI/Functions.h>
#include <NvxHost/messages/Messages.h>

#include "DataSources.h"
#include "ResourceText.h"
#include "State.h"
#include "TextureLibraries.h"

using namespace FillStyleProperty;
using NvxUtl::FieldText;
using NvxUtl::StringCopy;

namespace {

// An empty name counts as the default library too. DeleteTexture keeps that library even when its
// last texture goes.
bool IsDefaultLibrary(const NvxStringT& library) {
    return library.IsEmpty() || library.Compare(kDefaultTextureLibrary, NvxPlatform::kIgnoreCase) == 0;
}

}  // namespace

void FOMUIFillStyleUI::OnTextureAdd() {
    texture_->saveAsName = texture_->name;
    texture_->saveAsLibrary = GetCurrentTextureFillLibraryItem();
    fomui::RunDialog(*this, kSaveTextureAsDialog);
}

NvxStringT FOMUIFillStyleUI::GetSaveTextureAsDialogTitle() const {
    return Framework::Resources::GetString(L"d6670f67-974f-45ad-bb2a-f2b3d721e079");
}

NvxStringT FOMUIFillStyleUI::GetSaveTextureCurrentLibraryItem() const { return texture_->saveAsName; }

void FOMUIFillStyleUI::SetSaveTextureCurrentLibraryItem(const NvxStringT& name) {
    if (name == texture_->saveAsName) return;
    texture_->saveAsName = name;
    UpdateListeners(L"SaveTextureCurrentLibraryItem");
}

WCmnUI_ListItem FOMUIFillStyleUI::GetSaveTextureCurrentLibrary() const { return texture_->saveAsLibrary; }

void FOMUIFillStyleUI::SetSaveTextureCurrentLibrary(const WCmnUI_ListItem& item) { texture_->saveAsLibrary = item; }

void FOMUIFillStyleUI::OnSaveTextureAsOk() {
    FillListsDatasource* catalogue = FindCatalogue();
    if (!catalogue) return;

    HBX_TXRINFO info = GetTextureInfo();
    // A field left empty keeps the name that the current texture already has.
    if (const NvxStringT& name = texture_->saveAsName; !name.IsEmpty()) StringCopy(info.texture, name);
    if (const NvxStringT& text = texture_->saveAsLibrary.GetString(); !text.IsEmpty()) StringCopy(info.library, text);
    TXR_RemapTextureInfoString(info, 1);
    // Read after the remapping, so that the check and the lists use the names as it leaves them.
    const NvxStringT library = FieldText(info.library);
    if (library.IsEmpty() || FieldText(info.texture).IsEmpty()) return;

    if (fomui::CreateTextureLibrary(info)) catalogue->AddTextureFillLibrary(library);
    fomui::StoreTexture(info, texture_->attributes);

    ApplyValue(Texture_Info, info);
    RenderTextureFill(texture_->dialogItem, info);
    FIR_ForceTextureUpdate(library.GetString());
    catalogue->RebuildTextureFillList(library);
    AnnounceLibraryChange();
}

void FOMUIFillStyleUI::OnTextureDelete() {
    using namespace NvxComponent::MessageMgr;
    const HBX_TXRINFO info = GetTextureInfo();
    const NvxStringT question =
        fomui::FormatResource(L"8841850d-9a5d-42dc-8335-ba4cba796d42", fomui::ShownName(FieldText(info.texture)));
    if (ShowConfirmation(kOkCancelQuestion, question) == kAnswerOk) DeleteTexture(info);
}

void FOMUIFillStyleUI::DeleteTexture(const HBX_TXRINFO& info) {
    FillListsDatasource* catalogue = FindCatalogue();
    const NvxStringT library = FieldText(info.library);
    const auto removal = catalogue ? fomui::RemoveTexture(library, FieldText(info.texture)) : std::nullopt;
    if (!removal) return;
    catalogue->RebuildTextureFillList(library);

    HBX_TXRINFO next = info;
    std::optional<unsigned> place = removal->neighbour;
    // An emptied library is removed as well, and place 0 of the library then last used takes over.
    // An emptied default library stays, and next remains the info of the deleted texture.
    if (!place && !IsDefaultLibrary(library)) {
        const auto lastUsed = fomui::RemoveTextureLibrary(library);
        if (!lastUsed) return;
        StringCopy(next.library, *lastUsed);
        catalogue->DeleteTextureFillLibrary(library);
        place = 0;
    }
    if (place) {
        // Should the texture at that place not load, the last used one is read by its name.
        StringCopy(next.texture, fomui::LastUsedTexture(FieldText(next.library)));
        HBX_TILING unused;
        TXRSVR_IndexedTxrGet(&next, &unused, *place);
        // The texture loaded may not be the one listed at that index, so the index is matched to
        // the name.
        place = fomui::ListedPlace(next, *place);
    }
    TakeCatalogueItem(place.value_or(0), next);

    // The lookup gets next to write to, so it has to come before the value is applied.
    texture_->ReadAttributes(next, true);
    ApplyValue(Texture_Info, next);
    RenderTextureItems(next);
    // Names the library that lost the texture, which may differ from that of next.
    FIR_ForceTextureUpdate(library.GetString());
    AnnounceLibraryChange();
}

void FOMUIFillStyleUI::AnnounceLibraryChange() {
    UpdateListeners(
        L"TextureFillList,CurrentTextureFillItem,CurrentTextureFillDialogItem,CurrentTextureFillLibraryItem,"
        L"CurrentTextureFillItemAmbiguous");
    UpdateTextureParameters(true, true);
}
