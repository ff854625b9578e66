/*
 * Drives a fill editor through named properties and pictures the outcome of each change on one
 * sheet. The passes share one docker, with its document, editor and catalogue, and each of them
 * selects new objects as it goes, so an edit is seen on a fresh fill unless a pass lets its edits
 * add up. Properties are set first and the item's image is read afterwards, because the image is
 * drawn at the moment it is added. The page is written after the last pass, so an exception in a
 * pass leaves no new page.
 */
#include <NvxHost/binding/Binding.h>
#include <NvxHost/model/Patterns.h>
#include <Sample/FillDocker.h>

#include "Sheet.h"
#include "Stops.h"

namespace Tour {
namespace {

using Binding::Get;
using Binding::Invoke;
using Binding::Set;

constexpr CSize kPreviewSize{124, 124};

class Visit {
public:
    void Tile();
    void Hatch();
    void PostScript();
    void SaveAssets();
    void HeadsUp();

    Sheet sheet;

private:
    // Adds a new object with this fill and makes it the whole selection, so the edits that follow
    // do not touch the object pictured before.
    void Start(const HBX_FILL& fill) { docker_.document.Select({docker_.document.Add(fill)}); }
    // Selects a default fill first and then has the editor change its type, so the change takes
    // the same property path as the later edits.
    void Start(const wchar_t* type) {
        Start(HBX_FILL());
        Set(editor_, L"FillTypeStr", type);
    }
    void Show(const wchar_t* item, const NvxStringT& label) {
        sheet.Add(label, Get<WCmnUI_ListItem>(editor_, item).GetImage(), kPreviewSize);
    }
    WCmnUI_List List(const wchar_t* name) const { return Get<WCmnUI_List>(*docker_.catalogue, name); }
    // The handler has to be in place before the command runs, since the command asks for the name.
    // The lambda copies the pointer and not the text, so the name must outlive it, as the literals
    // passed here do.
    void SaveAs(const wchar_t* name) {
        NvxHarness::OnAssetSaveDialog([name](const NvxStringT&) { return name; });
        Invoke(editor_, L"SaveAsNewCreature");
    }

    Sample::FillDocker docker_;
    // Refers into docker_, which must therefore stay declared, and so constructed, before it.
    Sample::FillEditor& editor_ = docker_.editor;
};

NvxUtils::Any Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return NvxUtils::Any(CLR_COLORSPEC::MakeRGB(red, green, blue));
}

HBX_FILL Sails() {
    HBX_FILL fill{.type = HbxFillType::FullColor};
    FILLSetDefaultHBXVector(&fill.vector);
    FILL_GetNthVectorFill(2, &fill);
    return fill;
}

void Visit::Tile() {
    // Each call starts again from an unedited fill, so a picture differs from the plain one in one
    // property: "Skew 25" does not also carry the 30 degrees of the picture before it.
    const auto show = [&](const wchar_t* label, const wchar_t* property, auto value) {
        Start(Sails());
        Set(editor_, property, value);
        Show(L"CurrentStyleFillDialogItem", label);
    };
    sheet.Heading(L"Tiling, mirroring, angle and skew");
    // Set once for the whole pass, unlike the properties below, which each go to a new fill.
    Set(editor_, L"LockScale", 0);
    show(L"Plain", L"FillAngle", 0.0);
    show(L"Half as wide", L"FillTilingWidth", Unit::kBasePerInch);
    show(L"Rows offset", L"FillTilingInterTileOffset", 50);
    show(L"Mirrored across", L"FillTilingFlagsMirrorHorizontal", 1);
    show(L"Mirrored down", L"FillTilingFlagsMirrorVertical", 1);
    show(L"Angle 30", L"FillAngle", 30.0);
    show(L"Skew 25", L"FillSkew", 25.0);
}

void Visit::Hatch() {
    sheet.Heading(L"Hatches");
    Start(L"Hatch");
    // The hatch list is read inside the loop, after the library has been set, because it is the
    // list of the current library.
    for (const WCmnUI_ListItem& library : List(L"HatchLibList")) {
        Set(editor_, L"CurrentHatchLib", library);
        for (const WCmnUI_ListItem& hatch : List(L"HatchFillList")) {
            Set(editor_, L"HatchFillItem", hatch);
            // The name comes from the fill style and not from the list item, so it must be read
            // after the hatch has been set.
            Show(L"HatchFillItem", editor_.GetFillStyle().Get(FillStyleProperty::Hatch_Name));
        }
    }
    // No new start here: the colours go to the hatch that the loops chose last.
    Set(editor_, L"HatchColor1Spec", Rgb(255, 255, 255));
    Set(editor_, L"HatchColor2Spec", Rgb(20, 90, 140));
    Show(L"HatchFillItem", L"Recoloured");
    Invoke(editor_, L"OnAddToLibrary");
    // Read again after the add, because the new entry is expected at the end of the list. With
    // five entries the index is 4; the list must not be empty.
    const WCmnUI_List hatches = List(L"HatchFillList");
    sheet.Add(L"In the library", hatches.GetAtIndex(hatches.GetCount() - 1).GetImage(), kPreviewSize);
}

void Visit::PostScript() {
    sheet.Heading(L"PostScript parameters, one after another");
    Start(L"PostScript");
    Show(L"PostScriptFillPreview", Get<WCmnUI_ListItem>(editor_, L"CurrentPostScriptFillItem").GetString());
    const WCmnUI_ListItem stars = List(L"PostScriptFillList").GetAtIndex(2);
    Set(editor_, L"CurrentPostScriptFillItem", stars);
    Show(L"PostScriptFillPreview", stars.GetString());
    // The slot counts from 1 beside the values, so PostScriptParameter1 gets 2,
    // PostScriptParameter2 gets 9, and so on to 10 in the fifth. The edits add up: the last
    // picture shows all five.
    for (int slot = 1; const int value : {2, 9, 70, 60, 10}) {
        const std::wstring number = std::to_wstring(slot++);
        Set(editor_, L"PostScriptParameter" + number, value);
        Show(L"PostScriptFillPreview",
             Get<NvxStringT>(editor_, L"PostScriptParameterName" + number) + L" " + std::to_wstring(value));
    }
}

void Visit::SaveAssets() {
    // One asset is saved for each fill type that the loop further down visits.
    Start(L"Fountain");
    Set(editor_, L"FillColor1Spec", Rgb(90, 30, 140));
    Set(editor_, L"FillColor2Spec", Rgb(255, 210, 110));
    Set(editor_, L"FillAngle", 45.0);
    SaveAs(L"Dusk");
    Start(L"Bitmap");
    SaveAs(L"Basket");
    Start(Sails());
    Set(editor_, L"FillAngle", 15.0);
    SaveAs(L"Regatta");

    sheet.Heading(L"Saved as user patterns: thumbnails as fills and as transparencies");
    for (const bool transparency : {false, true}) {
        editor_.SetTransparencyPreview(transparency, 1, 0);
        for (const wchar_t* type : {L"Fountain", L"Bitmap", L"FullColor"}) {
            Start(type);
            for (const AssetList::Asset& asset : docker_.assets->GetAssets()) {
                sheet.Add(asset.name, docker_.assets->Show(asset, kPreviewSize));
            }
        }
    }
    // A default-constructed asset takes the same path as the saved ones, to picture what appears
    // when there is nothing to read.
    sheet.Add(L"Unreadable", docker_.assets->Show({}, kPreviewSize));
}

void Visit::HeadsUp() {
    sheet.Heading(L"The heads-up display, large and small");
    for (const wchar_t* type : {L"TwoColor", L"Bitmap", L"FullColor"}) {
        Start(type);
        // The key is read after the type has changed, and it finds the image in both the large and
        // the small list.
        const NvxStringT key = Get<WXmlNode>(editor_, L"HUDItem").GetString(L"@icon");
        sheet.Add(editor_.GetTypeUIString(), Get<Framework::ImageList>(editor_, L"HUDImageList")->GetItem(key),
                  kPreviewSize);
        sheet.Add({}, Get<Framework::ImageList>(editor_, L"HUDImageListSmall")->GetItem(key), {40, 40});
    }
}

}  // namespace

void EditPatternFills(const std::filesystem::path& output) {
    Visit visit;
    visit.Tile();
    visit.Hatch();
    visit.PostScript();
    visit.SaveAssets();
    visit.HeadsUp();
    visit.sheet.Save(output / "patterns.png",
                     "tiling, hatches, PostScript parameters, fill assets and the heads-up display");
}

}  // namespace Tour
