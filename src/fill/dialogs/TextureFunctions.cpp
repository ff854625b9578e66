/*
 * Changes a texture fill, either by random parameters or through the options dialog, and then
 * renews the preview that the fill carries. The preview is rendered from the fill's info, so
 * RemakePreview has to come after the change.
 */
#include <NvxFOMUI/Functions.h>
#include <NvxHost/raster/DeviceImage.h>

#include "DataSources.h"
#include "TextureOptionsDialog.h"
#include "TextureParameters.h"
#include "TexturePreview.h"

namespace {

void RemakePreview(HBX_TEXTUREFILL& texture) {
    // The id is set to 0 before the old image is released, so the fill does not keep a dead id
    // while the new preview is rendered. If rendering fails, it stays 0.
    if (const unsigned old = std::exchange(texture.vector.tmpImageId, 0)) FILLD_ZapTmpFileUdiImage(old);
    texture.vector.tmpImageId = fomui::RegisterTexturePreview(texture.info);
}

bool RunOptionsDialog(HBX_TXRINFO& info, WFillFlags& flags) {
    const fomui::LocalDataSource<TextureOptionsDialogDS> dialog(L"TextureOptionsDialogDS");
    return dialog && dialog->ShowTextureOptions(&info, &flags) == IUserInterfaceMgr::kOk;
}

}  // namespace

void TXR_TextureRandomize(HBX_FILL* fill) {
    if (!fill) return;
    // The service may load the stored values too, which must not replace those of the locked parameters.
    HBX_TXRINFO stored = fill->texture.info;
    TEXTURE_ATTRIBUTES attributes{};
    // A texture that the library does not find leaves the fill and its preview untouched.
    if (!TXR_LibGetTextureByName(&stored, &attributes, 1)) return;
    fomui::RandomizeParameters(fill->texture.info, attributes);
    RemakePreview(fill->texture);
}

void TxrItems_TextureRandomize(HBX_FILL* fill) { TXR_TextureRandomize(fill); }

int TxrItems_TextureOptions(HWND, HBX_FILL* fill, _RDISPLAY*) {
    if (!fill) return 0;
    WFillFlags flags;
    const bool confirmed = RunOptionsDialog(fill->texture.info, flags);
    if (flags.isOk()) RemakePreview(fill->texture);
    return confirmed;
}
