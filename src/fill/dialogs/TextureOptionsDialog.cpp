/*
 * Edits a texture's resolution and tile width in a modal dialog, working on its own copy.
 * ShowTextureOptions keeps the caller's two pointers and copies the values in; the setters change
 * the copy and mark the matching bits in the caller's flags; OnOK writes the copy back, and
 * OnCancel takes the bits away. Both pointers have to outlive the run, and the setters may not run
 * before ShowTextureOptions, because flags_ is null until then.
 */
#include "TextureOptionsDialog.h"

#include <NvxHost/textures/TextureService.h>

#include "DataSources.h"

using fomui::TextureBitmapOptions;

namespace {

constexpr WCmnUI_Guid kTextureOptionsDialog(L"c8842d0c-21ba-4b37-b932-d928cab88a7d");
constexpr std::uint32_t kBothOptions = WFillFlags::kTextureResolution | WFillFlags::kTextureTileWidth;

}  // namespace

void TextureOptionsDialogDS::FillDataSourceMap() {
    using Self = TextureOptionsDialogDS;
    AddCommand(this, L"OnOK", &Self::OnOK);
    AddCommand(this, L"OnCancel", &Self::OnCancel);
    AddCommand(this, L"OnReset", &Self::OnReset);
    AddReadOnlyProperty(this, L"BitmapResolutionList", &Self::GetBitmapResolutionList);
    AddProperty(this, L"BitmapResolution", &Self::GetBitmapResolution, &Self::SetBitmapResolution);
    AddReadOnlyProperty(this, L"TileWidthList", &Self::GetTileWidthList);
    AddProperty(this, L"MaxTileWidth", &Self::GetMaxTileWidth, &Self::SetMaxTileWidth);
    AddReadOnlyProperty(this, L"MaximumBitmapSize", &Self::GetMaximumBitmapSize);
    AddReadOnlyProperty(this, L"OKEnabled", &Self::GetOKEnabled);
}

unsigned TextureOptionsDialogDS::ShowTextureOptions(HBX_TXRINFO* info, WFillFlags* flags) {
    info_ = info;
    flags_ = flags;
    options_.ReadFrom(*info);
    UpdateListeners(L"MaximumBitmapSize");
    fomui::RunDialog(*this, kTextureOptionsDialog);
    return resultCode_;
}

void TextureOptionsDialogDS::SetBitmapResolution(const WCmnUI_ListItem& item) {
    options_.resolution.SetItem(item);
    // The bit tells that a value was set, not that it differs from the old one or is acceptable.
    flags_->mask |= WFillFlags::kTextureResolution;
    UpdateListeners(L"OKEnabled");
}

void TextureOptionsDialogDS::SetMaxTileWidth(const WCmnUI_ListItem& item) {
    options_.tileWidth.SetItem(item);
    flags_->mask |= WFillFlags::kTextureTileWidth;
    UpdateListeners(L"MaximumBitmapSize");
    UpdateListeners(L"OKEnabled");
}

NvxStringT TextureOptionsDialogDS::GetMaximumBitmapSize() {
    // Text that is not a number counts as width 0, so the description then speaks of 0 bytes.
    return FormatMaximumBitmapSize(options_.tileWidth.GetNumber().value_or(0));
}

NvxStringT TextureOptionsDialogDS::FormatMaximumBitmapSize(std::int32_t width) {
    UpdateListeners(L"MaximumBitmapSize");
    return fomui::DescribeLargestBitmap(width);
}

void TextureOptionsDialogDS::OnReset() {
    const bool wasEnabled = options_.AreAcceptable();
    options_.resolution.SetNumber(FOMUDIGetRasterDPI());
    options_.tileWidth.SetNumber(TextureBitmapOptions::kWidestOfferedTile);
    flags_->mask |= kBothOptions;
    UpdateListeners(L"MaximumBitmapSize");
    UpdateListeners(L"BitmapResolution,MaxTileWidth");
    UpdateListeners(L"MaximumBitmapSize");
    // OK needs a notification only if the reset changed its state, for instance when "abc" had
    // been typed and the new values are acceptable.
    if (options_.AreAcceptable() != wasEnabled) UpdateListeners(L"OKEnabled");
}

void TextureOptionsDialogDS::OnOK() {
    // Must come before Close, so that the record is complete once ShowTextureOptions returns to
    // its caller.
    options_.WriteTo(*info_);
    Close(IUserInterfaceMgr::kOk);
}

void TextureOptionsDialogDS::OnCancel() {
    // Clears just these two bits and leaves the others in the caller's mask alone.
    flags_->mask &= ~kBothOptions;
    Close(IUserInterfaceMgr::kCancel);
}

void TextureOptionsDialogDS::Close(int resultCode) {
    // ShowTextureOptions returns this field and not the result of RunDialog, so it has to be set
    // before the dialog closes.
    resultCode_ = resultCode;
    fomui::CloseDialog(*this, kTextureOptionsDialog, resultCode);
}
