#pragma once

#include <Nvx/DataSource.h>
#include <NvxHost/binding/DataContext.h>
#include <NvxHost/model/FillHandle.h>

#include "TextureBitmapOptions.h"

/// The dialog for the resolution and the tile width of a texture.
class TextureOptionsDialogDS : public DataSource<TextureOptionsDialogDS> {
public:
    void FillDataSourceMap();

    /// Runs the dialog and answers its result code. `info` changes only on OK. `flags` gets the bits of the values
    /// that were chosen, unless Cancel takes them back.
    unsigned ShowTextureOptions(HBX_TXRINFO* info, WFillFlags* flags);

private:
    void OnOK();
    void OnCancel();
    void OnReset();

    WCmnUI_List GetBitmapResolutionList() const { return options_.resolution.GetList(); }
    WCmnUI_ListItem GetBitmapResolution() const { return options_.resolution.GetItem(); }
    void SetBitmapResolution(const WCmnUI_ListItem& item);
    WCmnUI_List GetTileWidthList() const { return options_.tileWidth.GetList(); }
    WCmnUI_ListItem GetMaxTileWidth() const { return options_.tileWidth.GetItem(); }
    void SetMaxTileWidth(const WCmnUI_ListItem& item);
    NvxStringT GetMaximumBitmapSize();
    int GetOKEnabled() const { return options_.AreAcceptable(); }

    /// Also notifies "MaximumBitmapSize".
    NvxStringT FormatMaximumBitmapSize(std::int32_t width);
    void Close(int resultCode);

    fomui::TextureBitmapOptions options_;
    unsigned resultCode_ = IUserInterfaceMgr::kCancel;
    HBX_TXRINFO* info_ = nullptr;
    WFillFlags* flags_ = nullptr;
};
