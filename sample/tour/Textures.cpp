/*
 * Edits one texture fill through named editor properties and pictures it after each step. One
 * object is selected at the start and stays selected, so parameter values, picked colours and
 * random draws build on one another. The edited texture is saved before the libraries are listed,
 * so that its new library can appear among them. Listing comes last because it replaces the
 * current texture again and again.
 */
#include <NvxHarness/ColorPicker.h>
#include <NvxHarness/Person.h>
#include <NvxHost/binding/Binding.h>
#include <Sample/FillDocker.h>

#include "Sheet.h"
#include "Stops.h"

namespace Tour {
namespace {

using Binding::Get;
using Binding::Invoke;
using Binding::Set;

constexpr CSize kPreviewSize{124, 124};

void Show(Sheet& sheet, const IDataSource& editor, const NvxStringT& label) {
    sheet.Add(label, Get<WCmnUI_ListItem>(editor, L"CurrentTextureFillItem").GetImage(), kPreviewSize);
}

void ShowLibraries(Sheet& sheet, Sample::FillDocker& docker) {
    for (const WCmnUI_ListItem& library : Get<WCmnUI_List>(*docker.catalogue, L"TextureFillLibraryList")) {
        // The library has to be current before its textures are read, and a texture before its
        // name is read for the label.
        Set(docker.editor, L"CurrentTextureFillLibraryItem", library);
        for (const WCmnUI_ListItem& texture : Get<WCmnUI_List>(docker.editor, L"TextureFillList")) {
            Set(docker.editor, L"CurrentTextureFillItem", texture);
            Show(sheet, docker.editor, library.GetString() + L": " + Get<NvxStringT>(docker.editor, L"TextureName"));
        }
    }
}

// The slot is text because it completes the property names: slot 1 with 120 sets
// TextureParameterValue1, and the label is that parameter's name followed by 120.
void SetNumber(Sheet& sheet, IDataSource& editor, const NvxStringT& slot, int value) {
    Set(editor, L"TextureParameterValue" + slot, value);
    Show(sheet, editor, Get<NvxStringT>(editor, L"TextureParameterName" + slot) + L" " + std::to_wstring(value));
}

void PickColor(Sheet& sheet, IDataSource& editor, const NvxStringT& slot, const CLR_COLORSPEC& color) {
    // The colour goes through the selection context that the editor hands to a colour picker,
    // instead of being set as a property.
    NvxHarness::ColorPicker(Get<NvxUtils::Any>(editor, L"TextureColor" + slot + L"SelectionContextAsAny"))
        .Choose(color);
    Show(sheet, editor, Get<NvxStringT>(editor, L"TextureParameterName" + slot) + L" picked");
}

void SaveAs(IDataSource& editor, const wchar_t* library, const wchar_t* name) {
    // Installed before the command below, which brings up the dialog. The handler keeps a
    // reference to the editor and copies of the two pointers, so all of them must stay valid until
    // it has run. Both entries are filled in before OK is invoked.
    NvxHarness::OnDialog(FOMUIFillStyleUI::kSaveTextureAsDialog, [&editor, library, name](NvxHarness::Dialog&) {
        Set(editor, L"SaveTextureCurrentLibraryItem", name);
        Set(editor, L"SaveTextureCurrentLibrary", WCmnUI_ListItem(library));
        Invoke(editor, L"OnSaveTextureAsOk");
    });
    Invoke(editor, L"OnTextureAdd");
}

}  // namespace

void EditTextures(const std::filesystem::path& output) {
    Sample::FillDocker docker;
    IDataSource& editor = docker.editor;
    docker.document.Select({docker.document.Add(HBX_FILL())});
    Set(editor, L"FillTypeStr", L"Texture");

    Sheet sheet;
    sheet.Heading(L"One parameter edited after another");
    Show(sheet, editor, Get<NvxStringT>(editor, L"TextureName"));
    SetNumber(sheet, editor, L"1", 120);
    SetNumber(sheet, editor, L"2", 2);
    SetNumber(sheet, editor, L"3", 60);
    PickColor(sheet, editor, L"7", CLR_COLORSPEC::MakeRGB(62, 36, 110));
    PickColor(sheet, editor, L"8", CLR_COLORSPEC::MakeRGB(255, 168, 112));
    SaveAs(editor, L"Mine", L"Dusk");

    sheet.Heading(L"Random draws, with both colours locked and then with neither");
    // Slots 7 and 8 are the two colours picked above. The locks are set ahead of each draw: three
    // draws with them on, then four with them off.
    for (const int locked : {1, 1, 1, 0, 0, 0, 0}) {
        Set(editor, L"TextureParameterLock7", locked);
        Set(editor, L"TextureParameterLock8", locked);
        Invoke(editor, L"OnRandomize");
        Show(sheet, editor, locked ? L"Locked" : L"Free");
    }

    sheet.Heading(L"Every texture, the edited one saved into a new library");
    ShowLibraries(sheet, docker);
    sheet.Save(output / "textures.png", "parameter edits, random draws and the textures of every library");
}

}  // namespace Tour
