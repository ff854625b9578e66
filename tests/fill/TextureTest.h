#pragma once

#include <NvxHarness/TextureStyle.h>

#include "EditorTest.h"

using NvxUtl::FieldText;

/// The editor on an object with the default texture, the clouds. Their slots 1 to 3 are numbers, the third of them
/// locked, and slots 7 and 8 RGB colours.
class TextureTest : public EditorTest {
protected:
    enum Style : unsigned { kClouds, kMarble, kWood, kCloth };

    TextureTest() { SelectNew(L"Texture"); }

    static NvxStringT Slot(const wchar_t* stem, int slot) { return stem + std::to_wstring(slot); }

    HBX_TXRINFO Info() { return SelectedFill().texture.info; }
    WCmnUI_ListItem Item(std::wstring_view property) { return Get<WCmnUI_ListItem>(Editor(), property); }
    unsigned CurrentIndex() { return Item(L"CurrentTextureFillItem").GetData().As<unsigned>(); }
    Picture Preview(std::wstring_view property = L"CurrentTextureFillItem") {
        const Picture picture(16, 16);
        picture.Draw(Item(property).GetImage());
        return picture;
    }

    void Choose(unsigned index) {
        Set(Editor(), L"CurrentTextureFillItem", Get<WCmnUI_List>(Editor(), L"TextureFillList").GetAtIndex(index));
    }
    void ChooseLibrary(std::wstring_view text) {
        const auto list = Get<WCmnUI_List>(Catalogue(), L"TextureFillLibraryList");
        Set(Editor(), L"CurrentTextureFillLibraryItem", list.GetAtIndex(list.Find(text)));
    }
    /// Adds a texture of a new style to the default library, and selects an object that has it.
    void SelectStyle(std::vector<NvxHarness::TextureStyle::Parameter> parameters) {
        NvxHarness::DefineTextureStyle({L"odd", std::move(parameters), "return half4(1);"});
        const unsigned index = TXRSVR_GetNumberOfTextures(L"");
        TXR_LibWriteTxrNameIndex(L"", index, L"Odd");
        TXR_TxrWriteStyleName(L"", L"Odd", L"odd");
        HBX_FILL fill{.type = HbxFillType::Texture};
        TXRSVR_IndexedTxrGet(&fill.texture.info, nullptr, index);
        Select({fill});
    }
};
