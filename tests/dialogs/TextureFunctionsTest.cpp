/*
 * Checks the random draw of a texture fill and the dialog for its bitmap options. Both work on the
 * fixture's `fill`, and `info` and `preview` are references into it, so they show the result of
 * each call at once. The preview is an entry in the list of temporary files, known by its id; a
 * test remembers the old id to see whether the entry was released or replaced. ShowOptions runs
 * the given work inside the dialog and keeps the dialog's result code apart from the function's
 * answer.
 */
#include <NvxFOMUI/Functions.h>
#include <NvxHost/lists/List.h>
#include <NvxHost/model/TempFiles.h>
#include <NvxHost/raster/DeviceImage.h>
#include <NvxHost/textures/TextureService.h>
#include <Sample/BindingReference.h>

#include "HostTest.h"

namespace {

using testing::ElementsAre;

class TextureFunctions : public HostTest {
protected:
    TextureFunctions() {
        TXRSVR_SetDefaultHBXTexture(&fill.texture);
        // The draw also builds a preview, so `preview` already names an entry when a test starts.
        TXR_TextureRandomize(&fill);
    }

    int ShowOptions(const std::function<void(IDataSource&)>& work) {
        NvxHarness::OnDialog(WCmnUI_Guid(L"c8842d0c-21ba-4b37-b932-d928cab88a7d"), [&](NvxHarness::Dialog& dialog) {
            EXPECT_EQ(dialog.context.GetName(), L"TextureOptionsDialogDS");
            work(*dialog.context.GetDataSource(L"TextureOptionsDialogDS"));
            resultCode = dialog.resultCode;
        });
        return TxrItems_TextureOptions(nullptr, &fill, nullptr);
    }

    HBX_FILL fill{.type = HbxFillType::Texture};
    HBX_TXRINFO& info = fill.texture.info;
    unsigned& preview = fill.texture.vector.tmpImageId;
    std::optional<int> resultCode;
};

TEST_F(TextureFunctions, ADrawKeepsLockedValuesAndReplacesThePreview) {
    const unsigned old = preview;
    const UDIIMG* oldImage = any_cast<UDIIMG*>(TMPGetPrivateData(old));
    info.parameters[2][0] = 33;
    // The draw must fill the first three of these, leave the fourth at -1 and not touch the 33
    // above.
    info.parameters[3] = {-1, -1, -1, -1};
    TxrItems_TextureRandomize(&fill);

    EXPECT_EQ(info.parameters[2][0], 33);
    EXPECT_THAT(info.parameters[3], ElementsAre(testing::Ge(0), testing::Ge(0), testing::Ge(0), -1));
    EXPECT_EQ(TMPGetTmpFileTag(old), 0U);
    EXPECT_EQ(TMPGetTmpFileTag(preview), 128U);
    const UDIIMG* image = any_cast<UDIIMG*>(TMPGetPrivateData(preview));
    EXPECT_EQ(RIPGetWidth(*UDIIMGGetBaseImage(image)), 256);
    // The new image may have been given the address of the old one. Only when the addresses differ
    // does the old pointer tell whether its image is gone.
    EXPECT_TRUE(image == oldImage || !UDIIMGGetBaseImage(oldImage));
}

TEST_F(TextureFunctions, AFailedDrawChangesNothingAndAFailedPreviewNamesNoEntry) {
    const HBX_FILL before = fill;
    {
        // The braces end this failure before the next one starts. A texture that cannot be read
        // leaves the whole fill as it was, while a preview that cannot be built sets the id to 0
        // and still releases the old entry.
        const NvxHarness::Failing unreadable("TXR_LibGetTextureByName");
        TXR_TextureRandomize(&fill);
    }
    TXR_TextureRandomize(nullptr);
    EXPECT_TRUE(fill == before);

    const NvxHarness::Failing noImage("TXR_BuildTextureToRImage");
    TXR_TextureRandomize(&fill);
    EXPECT_EQ(preview, 0U);
    EXPECT_EQ(TMPGetTmpFileTag(before.texture.vector.tmpImageId), 0U);
}

TEST_F(TextureFunctions, TheOptionsDialogOffersItsBindingsAndLists) {
    ShowOptions([](IDataSource& options) {
        EXPECT_EQ(Sample::DescribeBindings(options),
                  "[TextureOptionsDialogDS]\n"
                  "OnOK\tcommand\tvoid\n"
                  "OnCancel\tcommand\tvoid\n"
                  "OnReset\tcommand\tvoid\n"
                  "BitmapResolutionList\tr\tWCmnUI_List\n"
                  "BitmapResolution\trw\tWCmnUI_ListItem\n"
                  "TileWidthList\tr\tWCmnUI_List\n"
                  "MaxTileWidth\trw\tWCmnUI_ListItem\n"
                  "MaximumBitmapSize\tr\tNvxStringT\n"
                  "OKEnabled\tr\tint\n");
        const auto texts = [&](const wchar_t* list) {
            NvxStringT all;
            for (const auto& item : Get<WCmnUI_List>(options, list)) all += item.GetString() + L" ";
            return all;
        };
        EXPECT_EQ(texts(L"BitmapResolutionList"), L"75 100 120 160 200 240 266 300 400 ");
        EXPECT_EQ(texts(L"TileWidthList"), L"65 129 257 513 1025 2049 ");
        // Position 5 is the last of the six widths, counted from 0.
        EXPECT_EQ(Get<WCmnUI_ListItem>(options, L"MaxTileWidth"), WCmnUI_ListItem(L"2049", 5, L"2049"));
    });
    EXPECT_EQ(AppContext().GetDataSource(L"TextureOptionsDialogDS"), nullptr);
}

TEST_F(TextureFunctions, OnlyOkWritesTheOptionsAndOnlyAChoiceRemakesThePreview) {
    // The rows share one fill, so the row that writes 120 has to come last: those before it still
    // expect 300. A choice that is cancelled leaves the preview's id alone, while one dismissed by
    // the close box changes the id although the options are not written.
    const struct {
        const wchar_t* resolution;
        const wchar_t* button;
        int answer;
        std::optional<int> resultCode;
        bool remade;
        int written;
    } cases[] = {
        {L"120", L"OnCancel", 0, 1, false, 300}, {L"120", nullptr, 0, std::nullopt, true, 300},
        {nullptr, L"OnOK", 1, 0, false, 300},    {L"", L"OnOK", 1, 0, true, 300},
        {L"120", L"OnOK", 1, 0, true, 120},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        const unsigned old = preview;
        const int answer = ShowOptions([&](IDataSource& options) {
            if (row.resolution) {
                Set(options, L"BitmapResolution", WCmnUI_ListItem(row.resolution));
                Set(options, L"MaxTileWidth", WCmnUI_ListItem(L"65"));
            }
            if (row.button) Invoke(options, row.button);
        });
        EXPECT_EQ(answer, row.answer);
        EXPECT_EQ(resultCode, row.resultCode);
        EXPECT_EQ(preview != old, row.remade);
        EXPECT_EQ(info.resolution, row.written);
        EXPECT_EQ(info.maxTileWidth, row.written == 300 ? 2049 : 65);
    }

    EXPECT_EQ(TxrItems_TextureOptions(nullptr, nullptr, nullptr), 0);
    const NvxHarness::Failing noSource("AddDataSource");
    EXPECT_EQ(ShowOptions([](IDataSource&) { ADD_FAILURE(); }), 0);
}

TEST_F(TextureFunctions, ResetBringsBackTheDefaultsAndOk) {
    NvxHarness::SetNumberFormat(L',', L'.');
    info.resolution = 75;
    ShowOptions([](IDataSource& options) {
        Binding::BoundProperty<int> ok(options, L"OKEnabled");
        Binding::BoundProperty<NvxStringT> size(options, L"MaximumBitmapSize");
        Set(options, L"MaxTileWidth", WCmnUI_ListItem(L"1025"));
        // The size is 1025 * 1025 * 3 = 3151875, and after the reset 2049 * 2049 * 3 = 12595203.
        // The dots come from the number format set above.
        EXPECT_EQ(size.GetValue(), L"Largest bitmap: 3.151.875 bytes");
        EXPECT_EQ(ok.GetValue(), 1);
        // Text that is not a plain number disables OK until the reset brings back a valid choice.
        Set(options, L"BitmapResolution", WCmnUI_ListItem(L"75 or so"));
        EXPECT_EQ(ok.GetValue(), 0);

        Invoke(options, L"OnReset");
        EXPECT_EQ(ok.GetValue(), 1);
        EXPECT_EQ(size.GetValue(), L"Largest bitmap: 12.595.203 bytes");
        Invoke(options, L"OnOK");
    });
    EXPECT_EQ(info.resolution, 300);
    EXPECT_EQ(info.maxTileWidth, 2049);
}

}  // namespace
