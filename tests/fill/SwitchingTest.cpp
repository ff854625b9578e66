/*
 * Switches the fill type of selected objects through the category list, the type word, the radio
 * value and direct calls, then checks the document, the notifications and the panels that follow.
 * A table gives the expected identifiers for nine types, and a parameterised suite runs it for one
 * object and for a mixed selection. The remaining tests take single rules: unknown input, a
 * repeated type, mixed panels, missing services. Notifications are compared in the order they were
 * sent.
 */
#include <NvxHost/model/Hatches.h>
#include <NvxHost/model/Patterns.h>

#include "EditorTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using Switching = EditorTest;

// Reads the first guidRef below the root. A container's own guid is another attribute and is
// passed over: in the mixed layout f819a4f7 is skipped and fbb12325 is the result.
NvxStringT PanelIn(const WXmlNode& layout) { return layout.SelectSingleNode(L".//*[@guidRef]").GetString(L"@guidRef"); }

// Leaves out what the fountain markers and the texture parameters notify on the way.
Texts MainRoad(Texts sent) {
    // An entry can hold several names, and a single match drops it whole. The test is for a
    // substring, so FountainFillVisible goes too.
    std::erase_if(sent, [](const NvxStringT& names) {
        const std::wstring_view text = names;
        return text.find(L"Fountain") != text.npos || text.find(L"Marker") != text.npos ||
               text.find(L"Texture") != text.npos;
    });
    return sent;
}

// One row of expectations. Category and type are separate numberings: Bitmap is item 5 of the
// category list but fill type 9.
struct TypeCase {
    const wchar_t* word;
    int category;
    int type;
    const wchar_t* caption;
    // The first eight digits of each.
    const wchar_t* panel;
    const wchar_t* dialogPanel;
    const wchar_t* dropdown;
    const wchar_t* popup;
    const wchar_t* visible = nullptr;
    // Empty means that the property reads as empty and also that the switch does not notify it.
    const wchar_t* activeGuid = L"";
    const wchar_t* feature = L"";
};

const TypeCase kTypes[] = {
    {L"NoFill", 0, 0, L"No fill", L"72f59619", L"2356a9ab", L"815f5d95", L"8be1e221"},
    {L"Uniform", 1, 1, L"Uniform fill", L"9c6d7103", L"7c487537", L"815f5d95", L"8be1e221", L"UniformFillVisible"},
    {L"Fountain", 2, 2, L"Fountain fill", L"d822b3a1", L"9155912b", L"62577dd4", L"408cb6a4", L"FountainFillVisible"},
    {L"PostScript", 3, 6, L"PostScript fill", L"055617e0", L"bb89ae6c", L"7c3781ee", L"7d8e74b2",
     L"PostScriptFillVisible", L"c4be6b56", L"PostScripFill"},
    {L"FullColor", 4, 10, L"Full-colour fill", L"4236de71", L"aa086a08", L"62577dd4", L"b25a4c86"},
    {L"Bitmap", 5, 9, L"Bitmap fill", L"4236de71", L"aa086a08", L"62577dd4", L"b25a4c86"},
    {L"TwoColor", 6, 8, L"Two-colour fill", L"ec6fb788", L"aa086a08", L"a8667660", L"b25a4c86", nullptr, L"d64625f1",
     L"TwoColorFill"},
    {L"Texture", 7, 11, L"Texture fill", L"f02a4388", L"562a2836", L"42fdeed1", L"1f8bac46", L"TextureFillVisible",
     L"8fbbe9a2", L"TextureFill"},
    {L"Hatch", 8, 12, L"Hatch fill", L"d908fc55", L"129dbdce", L"96945af9", L"b86c12fd"},
};

// An empty text stays empty, because substr from 0 accepts a shorter string. Rows without an
// active GUID rely on that.
NvxStringT Start(const NvxStringT& guid) { return NvxStringT(guid.GetView().substr(0, 8)); }

class EveryType : public EditorTest, public testing::WithParamInterface<std::tuple<TypeCase, bool>> {};

TEST_P(EveryType, IsReachedThroughTheCategoryList) {
    const auto& [to, mixed] = GetParam();
    // A type that the editor does not know shares no layout with any other.
    const HBX_FILL unknown{.type = HbxFillType{3}};
    // In both cases the unknown fill is the first object, so even the Uniform row starts from
    // another type and has to replace its layouts.
    mixed ? Select({unknown, UniformFill(kRed)}) : Select({unknown});

    Set(Editor(), L"FillTypeCurSel", Get<WCmnUI_List>(Catalogue(), L"FillCategoryItems").FindByItemData(to.category));

    Texts expected{
        L"FillDropdown", L"FillSpecificPanel", L"FillSpecificDialogPanel", kHelpers, kAllButPanel, kHelpers, L"*"};
    // An active GUID is announced ahead of the layouts, so PostScript, TwoColor and Texture expect
    // eight entries and the other types seven.
    if (*to.activeGuid) expected.insert(expected.begin(), L"ActiveFillTypeGuid");
    EXPECT_EQ(MainRoad(Sent()), expected);
    EXPECT_EQ(Editor().propertyBarUpdates, 1);
    EXPECT_EQ(Doc().UndoSteps(), 1U);

    EXPECT_EQ(static_cast<int>(SelectedFill().type), to.type);
    // The flag serves as an index: true is object 1, the second one. With one object the fill is
    // compared with itself.
    EXPECT_EQ(SelectedFill(mixed).type, SelectedFill().type);
    EXPECT_EQ(Int(L"FillTypeAmbiguous"), 0);
    EXPECT_EQ(Get<WCmnUI_ListItem>(Editor(), L"FillTypeCurSel").GetItemData(), static_cast<unsigned>(to.category));
    EXPECT_EQ(Text(L"FillTypeStr"), to.word);
    // Types 7 to 10 share one radio value; in the table these are TwoColor 8, Bitmap 9 and
    // FullColor 10. Texture 11 and Hatch 12 keep their own words.
    EXPECT_EQ(Text(L"FillTypeRadio"), to.type >= 7 && to.type <= 10 ? L"Pattern" : to.word);
    EXPECT_EQ(Int(L"IsNoFillOrUniform"), to.type < 2);
    EXPECT_EQ(Int(L"IsParametricFill"), to.type == 9);
    EXPECT_EQ(Editor().GetTypeUIString(), to.caption);
    // Reads the flags of the other types as well, so one left on after the switch fails the test.
    for (const TypeCase& other : kTypes) {
        if (!other.visible) continue;
        EXPECT_EQ(Int(other.visible), other.type == to.type) << other.visible;
    }

    EXPECT_EQ(Start(PanelIn(Xml(L"FillSpecificPanel"))), to.panel);
    EXPECT_EQ(Start(PanelIn(Xml(L"FillSpecificDialogPanel"))), to.dialogPanel);
    EXPECT_EQ(Start(PanelIn(Xml(L"FillDropdown"))), to.dropdown);
    EXPECT_EQ(Start(Get<WCmnUI_Guid>(Editor(), L"FillSpecificPopup").ToString()), to.popup);
    EXPECT_EQ(Start(Text(L"ActiveFillTypeGuid")), to.activeGuid);
    EXPECT_EQ(NvxComponent::GetAppInterface()->GetActiveFeature(), to.feature);

    // Each default is a fill that the engine can draw: only no fill and the uniform one are plain.
    Picture preview(48, 48);
    preview.Draw(Get<Framework::ImageList>(Editor(), L"HUDImageListSmall")->GetItem(L"new"));
    // The preview has 48 * 48 = 2304 pixels and counts as plain when more than 46 * 46 = 2116
    // match the centre, so at most 187 may differ.
    EXPECT_EQ(preview.CountPixels(preview.Pixel(24, 24)) > 46 * 46, to.type < 2);
}

INSTANTIATE_TEST_SUITE_P(Switching, EveryType, testing::Combine(testing::ValuesIn(kTypes), testing::Bool()),
                         [](const auto& info) {
                             return NvxUtils::String::ToUtf8(std::get<0>(info.param).word) +
                                    (std::get<1>(info.param) ? "OnAMixedSelection" : "OnOneObject");
                         });

TEST_F(Switching, UnknownCategoriesAreUniformAndUnknownWordsNoFill) {
    // 9 is one past the last category in the table, and ~0 is the largest 64-bit value, which
    // would become -1 if narrowed to a signed int. Starting again from Hatch makes Uniform a real
    // change in both passes.
    for (const std::uint64_t category : {9ULL, ~0ULL}) {
        SelectNew(L"Hatch");
        Set(Editor(), L"FillTypeCurSel", WCmnUI_ListItem({}, category));
        EXPECT_EQ(SelectedFill().type, HbxFillType::Uniform);
    }
    // Words are matched with their case: the table has Fountain, so this one counts as unknown.
    Set(Editor(), L"FillTypeStr", L"fountain");
    EXPECT_EQ(SelectedFill().type, HbxFillType::None);
}

TEST_F(Switching, PatternKeepsAPatternThatAllObjectsHave) {
    SelectNew(L"Bitmap");
    // Bitmap already belongs to the Pattern group, so the type is kept and nothing is sent.
    Set(Editor(), L"FillTypeRadio", L"Pattern");
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_EQ(SelectedFill().type, HbxFillType::Bitmap);

    Select({SelectedFill(), UniformFill(kRed)});
    Set(Editor(), L"FillTypeRadio", L"Pattern");
    EXPECT_EQ(SelectedFill(1).type, HbxFillType::FullColor);
    // Kept in a variable because both iterators below must come from the same container.
    const Texts sent = Sent();
    EXPECT_THAT(Texts(sent.end() - 6, sent.end()), ElementsAre(L"*", L"FillTypeStr", L"IsParametricFill",
                                                               L"IsSpotUniformFill", L"FillTypeRadio", L"FilterBy"));
}

TEST_F(Switching, TheSameTypeAgainMakesANewFillButKeepsThePanels) {
    SelectNew(L"Fountain");
    const auto name = Editor().GetFillStyle().Get(Fill_Name);
    ASSERT_NE(name->GetFillDescription(), nullptr);

    Editor().SetHBXFillType(HbxFillType::Fountain);
    EXPECT_NE(Editor().GetFillStyle().Get(Fill_Name)->GetName(), name->GetName());
    // No dropdown or panel entry is expected, because the type and with it the layouts stay the
    // same.
    EXPECT_THAT(MainRoad(Sent()), ElementsAre(kHelpers, kAllButPanel, kHelpers, L"*"));

    Editor().SetHBXFillType(HbxFillType::Uniform);
    EXPECT_EQ(Editor().GetFillStyle().Get(Fill_Name), nullptr);
}

TEST_F(Switching, AMixedSelectionShowsTheMixedPanelsAndTheFirstTypesDropdown) {
    Select({UniformFill(kRed)});
    const Binding::BoundProperty<WXmlNode> dialogPanel(Editor(), L"FillSpecificDialogPanel");
    Doc().Select({0, Doc().Add({.type = HbxFillType::Fountain})});

    // FillDropdown is absent: it follows the first object, which is still uniform.
    EXPECT_THAT(MainRoad(Sent()),
                ElementsAre(L"FillSpecificPanel", L"FillSpecificDialogPanel", kHelpers, kAllButPanel));
    EXPECT_EQ(Int(L"UniformFillVisible"), 0);
    EXPECT_EQ(Xml(L"FillSpecificPanel").ToString(),
              LR"(<uiConfigData><container guid="f819a4f7-baa1-8f87-4bef-9eb0247eb2a8">)"
              LR"(<container guidRef="fbb12325-722e-1e88-4c96-d07ad9fe763f"/></container></uiConfigData>)");
    EXPECT_EQ(Xml(L"FillDropdown").ToString(),
              LR"(<uiConfigData><container focusStyle="noThrow"><item guidRef="815f5d95-e998-0988-4c50-49b9f1c730d7" )"
              LR"(dock="fill" width="240"/></container></uiConfigData>)");

    // Even with Hatch given, the dialog panel expected is the mixed one and not Hatch's own
    // 129dbdce.
    Editor().SetFillSpecificItemsByFillType(HbxFillType::Hatch, true);
    EXPECT_EQ(dialogPanel.GetValue().ToString(),
              LR"(<uiConfigData><container guid="1edebe44-698c-0abb-4d68-c7ac1eaf4657" dock="fill">)"
              LR"(<container guidRef="fbb12325-722e-1e88-4c96-d07ad9fe763f" dock="fill"/></container></uiConfigData>)");
    EXPECT_EQ(Xml(L"FillDropdown").SelectNodes(L"//item").size(), 1U);
}

TEST_F(Switching, ActiveGuidTakesOnlyItsThreeValues) {
    // The accepted values are the three active GUIDs in the table. This one is not among them and
    // is dropped without a notification.
    Set(Editor(), L"ActiveFillTypeGuid", L"57d25bb7-50d8-b1a3-4c5c-f36520603ff1");
    EXPECT_THAT(Sent(), IsEmpty());
    Set(Editor(), L"ActiveFillTypeGuid", L"8fbbe9a2-3ac4-adad-4700-ab8a54315322");
    EXPECT_THAT(Sent(), ElementsAre(L"ActiveFillTypeGuid"));
}

TEST_F(Switching, APatternStartsFromTheFileLastLoadedForItsType) {
    struct Loader : RecordingEditor {
        using RecordingEditor::RecordingEditor;
        // Reads no file. The length of the path goes into the tile width, so the nine characters
        // of moss.fill show that this path arrived.
        void LoadFillFile(const NvxStringT& path, bool, Styles::Style* target) override {
            HBX_FILL fill{.type = HbxFillType::Bitmap};
            FILLSetDefaultHBXColorBitmap(&fill.vector);
            fill.vector.tiling.width = static_cast<int>(path.GetLength());
            NvxFOM::ApplyFillPropertiesToStyle(*target, WFillHandle(fill), {}, GetFOMStyleSheet());
        }
    };
    Open({.makeEditor = [](Sample::Document& document) { return std::make_unique<Loader>(document); }});
    SetFillFilePathForType(HbxFillType::Bitmap, L"moss.fill");

    SelectNew(L"Bitmap");
    EXPECT_EQ(SelectedFill().vector.tiling.width, 9);
    SelectNew(L"FullColor");
    // No path was set for FullColor. Had the loader run, the type would be Bitmap.
    EXPECT_EQ(SelectedFill().type, HbxFillType::FullColor);
}

TEST_F(Switching, WorksWithoutTheCatalogueAndTheHatchLibraries) {
    Open({.withCatalogue = false});
    // Named so that it lives to the end of the test; the call fails for as long as the object
    // exists.
    const NvxHarness::Failing noManager("FOMGetHatchLibMgr");

    SelectNew(L"PostScript");
    EXPECT_EQ(SelectedFill().type, HbxFillType::PostScript);
    EXPECT_EQ(SelectedFill().postScript.procedure, 0);
    EXPECT_EQ(Text(L"ActiveFillTypeGuid"), L"");
    EXPECT_TRUE(Get<WCmnUI_ListItem>(Editor(), L"FillTypeCurSel").IsEmpty());

    SelectNew(L"Texture");
    EXPECT_EQ(SelectedFill().type, HbxFillType::Texture);
    EXPECT_EQ(Get<WCmnUI_List>(Editor(), L"TextureFillList").GetCount(), 0U);

    SelectNew(L"Hatch");
    EXPECT_THAT(SelectedFill().hatch.lines, Not(IsEmpty()));
    EXPECT_EQ(NvxUtl::FieldText(SelectedFill().hatch.library), L"");
}

}  // namespace
