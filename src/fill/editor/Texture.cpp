/*
 * Lets the user choose a texture library, a texture in it and the bitmap options, and writes the
 * result to the fill. The setters follow one pattern: copy the fill's present texture record,
 * change part of it, apply it, then redraw the list items so that their pictures match. Two items
 * are kept in the shared texture state, one for the panel and one for the dialog. Resolution and
 * tile width first go into the shared options, and reach the fill when those options are
 * acceptable.
 */
#include <NvxFOMUI/FillLists.h>
#include <NvxFOMUI/FillPreviews.h>
#include <NvxHost/resources/Resources.h>

#include "State.h"

using namespace FillStyleProperty;
using NvxUtl::FieldText;
using NvxUtl::StringCopy;

namespace {

struct Library {
    NvxStringT name;
    /// 0 for a name without a translation.
    std::uint32_t translation;
};

// Asks for library names by index until the service has no more, and stops at the first that
// `matches` accepts. The translated text is not used, just the identifier that comes with it.
std::optional<Library> FindLibrary(const auto& matches) {
    HBX_TXRINFO::Name field{};
    NvxStringT text;
    for (int i = 0; TxrItems_GetIthTextureLibraryName(i, field); ++i) {
        const NvxStringT name = FieldText(field);
        const Library library{name, IGLB_UILanguage::GetInst().TranslateName(name, &text)};
        if (matches(library)) return library;
    }
    return std::nullopt;
}

}  // namespace

void FOMUIFillStyleUI::WriteDefaultTexture(Styles::Style& style) {
    HBX_FILL record{.type = HbxFillType::Texture};
    TXRSVR_SetDefaultHBXTexture(&record.texture);
    // The record goes into the caller's style, not straight to the objects; SetHBXFillType applies
    // it with the rest.
    WriteRecord(record, 0, style);
    // The catalogue item must be taken before the pictures are drawn, because it replaces the
    // whole panel item, picture included.
    TakeCatalogueItem(0, record.texture.info);
    RenderTextureItems(record.texture.info);
    AnnounceFillType(HbxFillType::Texture, L"TextureFill");
}

WCmnUI_List FOMUIFillStyleUI::GetTextureFillList() const {
    FillListsDatasource* catalogue = FindCatalogue();
    if (!catalogue) return {};
    // The list follows the library of the present texture, so it has to be read again when the
    // library changes.
    return catalogue->RenderTextureFillList(FieldText(GetTextureInfo().library), false);
}

void FOMUIFillStyleUI::RenderTextureFill(WCmnUI_ListItem& item, const HBX_TXRINFO& info) const {
    // The picture is drawn from the record itself, so it shows edited values and not just the
    // texture as the library holds it.
    item.SetImage(Framework::MakeImage<FillPreviews::TexturePreviewFromTextureInfo>(info).get());
}

void FOMUIFillStyleUI::RenderTextureItems(const HBX_TXRINFO& info) {
    RenderTextureFill(texture_->item, info);
    RenderTextureFill(texture_->dialogItem, info);
}

void FOMUIFillStyleUI::TakeCatalogueItem(unsigned index, const HBX_TXRINFO& info) {
    // Without a catalogue the previous item stays, and callers redraw its picture from the new
    // record.
    if (FillListsDatasource* catalogue = FindCatalogue()) {
        texture_->item = catalogue->FindTextureFill(index, FieldText(info.library));
    }
}

void FOMUIFillStyleUI::LoadTexture(HBX_TXRINFO& info, unsigned index) {
    HBX_TILING unused;
    // The tiling that comes with the texture is dropped. The attributes are read again only when
    // the service has found a texture at that index.
    if (TXRSVR_IndexedTxrGet(&info, &unused, index)) texture_->ReadAttributes(info, true);
}

void FOMUIFillStyleUI::ApplyTextureEdit(const HBX_TXRINFO& info) {
    // The edited record is kept in the shared state as well as applied to the fill.
    texture_->edited = info;
    ApplyValue(Texture_Info, info);
    RenderTextureItems(info);
}

void FOMUIFillStyleUI::NotifyTextureItems() {
    UpdateListeners(L"CurrentTextureFillItem,CurrentTextureFillDialogItem,CurrentTextureFillItemAmbiguous");
}

WCmnUI_ListItem FOMUIFillStyleUI::GetCurrentTextureFillItem() {
    if (!GetTextureFillVisible()) return {};
    // The picture is drawn on the first read that finds none, which is why this getter is not
    // const.
    if (!texture_->item.GetImage()) RenderTextureFill(texture_->item, GetTextureInfo());
    return texture_->item;
}

WCmnUI_ListItem FOMUIFillStyleUI::GetCurrentTextureFillDialogItem() const {
    return GetTextureFillVisible() ? texture_->dialogItem : WCmnUI_ListItem();
}

void FOMUIFillStyleUI::SetCurrentTextureFillItem(const WCmnUI_ListItem& item) {
    // A control may pass the very item that it reads again while the edit is applied.
    WCmnUI_ListItem chosen = item;
    HBX_TXRINFO info = GetTextureInfo();
    // The item's data is the texture's index. The library comes from the present record, so the
    // choice stays within it.
    LoadTexture(info, chosen.GetData().As<std::uint32_t>());
    ApplyValue(Texture_Info, info);
    texture_->item = std::move(chosen);
    // Drawing comes after the move, since the chosen item brings its own picture and would
    // overwrite the new one.
    RenderTextureItems(info);
    UpdateTextureParameters(true, true);
}

WCmnUI_ListItem FOMUIFillStyleUI::GetCurrentTextureFillLibraryItem() const {
    FillListsDatasource* catalogue = FindCatalogue();
    if (!GetTextureFillVisible() || !catalogue) return {};
    const WCmnUI_List list = catalogue->GetTextureFillLibraryList();
    const NvxStringT name = FieldText(GetTextureInfo().library);
    // An empty library name stands for the default library, which is looked up by its fixed
    // identifier.
    if (name.IsEmpty()) return list.FindByChunkData(WCmnUI_ChunkData(kDefaultTextureLibraryId));

    const auto library = FindLibrary([&](const Library& each) { return each.name == name; });
    if (!library) return {};
    // Translated libraries are matched by identifier because the list may show another text than
    // the stored name; the others are matched by the name itself.
    return library->translation ? list.FindByChunkData(WCmnUI_ChunkData(library->translation))
                                : list.FindByDataString(name);
}

void FOMUIFillStyleUI::SetCurrentTextureFillLibraryItem(const WCmnUI_ListItem& item) {
    const auto translation = item.GetData().As<std::uint32_t>();
    const auto library = FindLibrary([&](const Library& each) {
        // The reverse of the getter's lookup: an identifier of 0 means no translation, so the
        // item's text is compared with the library's name.
        return translation ? each.translation == translation : each.name == item.GetString();
    });
    if (!library) return;

    HBX_TXRINFO info = GetTextureInfo();
    StringCopy(info.library, library->name);
    // The old texture's name belongs to the previous library, so it is cleared before the first
    // texture of the new one, index 0, is loaded.
    info.texture = {};
    LoadTexture(info, 0);
    // The service may leave the default library's name empty.
    StringCopy(info.library, library->name);

    ApplyValue(Texture_Info, info);
    TakeCatalogueItem(0, info);
    RenderTextureItems(info);
    UpdateListeners(L"TextureFillList");
    UpdateTextureParameters(true, true);
}

NvxStringT FOMUIFillStyleUI::GetTextureName() const { return texture_->name; }
void FOMUIFillStyleUI::SetTextureName(const NvxStringT& name) { texture_->name = name; }
NvxStringT FOMUIFillStyleUI::GetTextureStyle() const { return texture_->style; }

void FOMUIFillStyleUI::InitTextureOptions() {
    texture_->options.ReadFrom(GetTextureInfo());
    UpdateListeners(L"TextureMaximumBitmapSize");
}

WCmnUI_List FOMUIFillStyleUI::GetTextureBitmapResolutionList() const { return texture_->options.resolution.GetList(); }
WCmnUI_List FOMUIFillStyleUI::GetTextureTileWidthList() const { return texture_->options.tileWidth.GetList(); }

WCmnUI_ListItem FOMUIFillStyleUI::GetTextureBitmapResolution() {
    // Reading sets the option to the fill's own number first, so the item shown follows the fill.
    // The tile width below works the same way.
    texture_->options.resolution.SetNumber(GetTextureInfo().resolution);
    return texture_->options.resolution.GetItem();
}

WCmnUI_ListItem FOMUIFillStyleUI::GetTextureMaxTileWidth() {
    texture_->options.tileWidth.SetNumber(GetTextureInfo().maxTileWidth);
    return texture_->options.tileWidth.GetItem();
}

void FOMUIFillStyleUI::SetTextureBitmapResolution(const WCmnUI_ListItem& item) {
    texture_->options.resolution.SetItem(item);
    ApplyTextureOptionsIfEnabled();
}

void FOMUIFillStyleUI::SetTextureMaxTileWidth(const WCmnUI_ListItem& item) {
    texture_->options.tileWidth.SetItem(item);
    // The size text is derived from the option and not from the fill, so it changes even when the
    // new width is not applied.
    UpdateListeners(L"TextureMaximumBitmapSize");
    ApplyTextureOptionsIfEnabled();
}

void FOMUIFillStyleUI::ApplyTextureOptionsIfEnabled() {
    if (GetApplyTextureEnabled()) OnTextureApply();
    // Listeners are told in both cases, because a new choice can make the options acceptable or
    // unacceptable.
    UpdateListeners(L"ApplyTextureEnabled");
}

int FOMUIFillStyleUI::GetApplyTextureEnabled() const { return texture_->options.AreAcceptable(); }

NvxStringT FOMUIFillStyleUI::GetTextureMaximumBitmapSize() {
    // A tile width that holds no number counts as 0.
    return UpdateMaxEdgeSize(texture_->options.tileWidth.GetNumber().value_or(0));
}

NvxStringT FOMUIFillStyleUI::UpdateMaxEdgeSize(std::int32_t width) {
    UpdateListeners(L"TextureMaximumBitmapSize");
    return fomui::DescribeLargestBitmap(width);
}

void FOMUIFillStyleUI::OnTextureApply() {
    // Starting from the present record keeps the texture and its other values; the options
    // overwrite just their own fields.
    HBX_TXRINFO info = GetTextureInfo();
    texture_->options.WriteTo(info);
    ApplyTextureEdit(info);
    NotifyTextureItems();
}
