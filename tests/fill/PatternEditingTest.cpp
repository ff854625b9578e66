/*
 * Drives the fill editor through its named properties, commands and callbacks, and checks that
 * pattern fills (PostScript, hatch, two-colour, bitmap and full-colour) end up as expected. A
 * typical test selects a fill, writes a property, and then compares the property texts sent out,
 * the edits applied to the document, the selected fill or a drawn preview. Sent, TakeEdits and
 * Take hand over what has gathered since the last call, so a bare call to one of them clears the
 * record before the step under test. The fixture adds shortcuts for list items, pictures and tile
 * sizes. Three aliases of it group the tests by subject while they share the same setup.
 */
#include <NvxHost/model/Hatches.h>
#include <NvxHost/model/MonoBitmaps.h>
#include <NvxHost/model/Patterns.h>

#include "EditorTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One notification is a single comma-separated text. The expectations compare it whole, so the
// order of the names inside each constant matters as much as the names.
constexpr const wchar_t* kMarkerControls = L"FountainTransparencyMarkerEnabled,FountainFillMarkerTransparencyEnabled";
constexpr const wchar_t* kPostScriptPreviews = L"PostScriptFillPreview,PostScriptFillDialogPreview";
constexpr const wchar_t* kHatchItems = L"HatchFillItem,HatchFillDialogItem,HatchFillItemAmbiguous";
constexpr const wchar_t* kTwoColorItems =
    L"TwoColorPatternFillItem,TwoColorPatternFillDialogItem,TwoColorPatternFillItemAmbiguous";
constexpr const wchar_t* kPatternItem = L"CurrentStyleFillDialogItem";

// Shared fixture for all the tests here. The aliases below the class are the same type, so a
// helper added here is available under each of the suite names.
class PatternEditing : public EditorTest {
protected:
    /// The notifications of the setters themselves, without those that the document's answer causes.
    Texts OwnSent() {
        // Taking the record also empties it, so the removed entries cannot be looked at
        // afterwards. An entry goes only if its whole text equals one of the three constants; a
        // longer list that merely contains those names stays.
        Texts sent = Sent();
        std::erase_if(sent, [](const NvxStringT& names) {
            return names == kHelpers || names == kMarkerControls || names == kAllButPanel;
        });
        return sent;
    }
    WCmnUI_ListItem Item(std::wstring_view property) { return Get<WCmnUI_ListItem>(Editor(), property); }
    // The index counts from zero: after a fourth hatch has been added, index 3 is the new one. The
    // list is read again at each call, so it follows the library chosen at that moment.
    WCmnUI_ListItem Listed(std::wstring_view list, std::size_t index) {
        return Get<WCmnUI_List>(Catalogue(), list).GetAtIndex(index);
    }
    // Draws the item's image on a 48 by 48 surface of its own, so two results can be compared
    // directly even when they were taken before and after an edit.
    Picture Shown(std::wstring_view property) {
        Picture picture(48, 48);
        picture.Draw(Item(property).GetImage());
        return picture;
    }
    const Styles::Style& Style() { return Editor().GetFillStyle(); }
    std::size_t HatchCount() { return Get<WCmnUI_List>(Catalogue(), L"HatchFillList").GetCount(); }

    // Builds a full-colour fill with default vector data and then replaces its tiling. The
    // defaults must come first, or they could overwrite the size; tiling members other than width
    // and height return to their initial values.
    static HBX_FILL Tiled(int width, int height) {
        HBX_FILL fill{.type = HbxFillType::FullColor};
        FILLSetDefaultHBXVector(&fill.vector);
        fill.vector.tiling = {width, height};
        return fill;
    }
    // Works only while the selected fill has a tiling, because the result of GetTiling is
    // dereferenced without a check.
    std::pair<int, int> TileSize() { return {SelectedFill().GetTiling()->width, SelectedFill().GetTiling()->height}; }
};

using PostScriptFill = PatternEditing;
using HatchFill = PatternEditing;
using Tiles = PatternEditing;

// Choosing a procedure resets its parameters and sends the same four lists even if that procedure
// is already current. The second round proves both.
TEST_F(PostScriptFill, ChoosingAProcedureGivesItsParametersAndNotifiesEvenForTheSameOne) {
    SelectNew(L"PostScript");
    EXPECT_EQ(Int(L"PostScriptNumParameters"), 3);
    EXPECT_EQ(Text(L"PostScriptParameterName2"), L"Diameter (%)");
    EXPECT_EQ(Text(L"PostScriptParameterName4"), L"");

    const WCmnUI_ListItem stars = Listed(L"PostScriptFillList", 2);
    for (int round = 0; round < 2; ++round) {
        Set(Editor(), L"CurrentPostScriptFillItem", stars);
        EXPECT_THAT(
            OwnSent(),
            ElementsAre(L"CurrentPostScriptFillItem,CurrentPostScriptFillXmlItem,CurrentPostScriptFillItemAmbiguous",
                        L"PostScriptNumParameters,PostScriptParameterName1,PostScriptParameterName2,"
                        L"PostScriptParameterName3,PostScriptParameterName4,PostScriptParameterName5",
                        L"PostScriptParameter1,PostScriptParameter2,PostScriptParameter3,PostScriptParameter4,"
                        L"PostScriptParameter5",
                        kPostScriptPreviews));
        EXPECT_EQ(Int(L"PostScriptParameter5"), 80);
        // Moves the parameter away from 80, so that reading 80 in the next round shows a real
        // reset. The call after it drops the notifications of this write.
        Set(Editor(), L"PostScriptParameter5", 10);
        Sent();
    }
    EXPECT_EQ(Item(L"CurrentPostScriptFillItem"), stars);

    // Neither an empty item nor an unknown column id may have an effect. 65536 is one more than
    // sixteen bits can hold, so cutting it down would turn it into 0 instead of leaving it
    // unknown.
    Set(Editor(), L"CurrentPostScriptFillItem", WCmnUI_ListItem());
    Set(Editor(), L"CurrentPostScriptFillXmlItem", WXmlDoc(L"<item colId='65536'/>").GetRoot());
    EXPECT_THAT(Sent(), IsEmpty());
    // The choice is stored in the style by name, here Grid, and the XML item read back gives the
    // number 4 again.
    Set(Editor(), L"CurrentPostScriptFillXmlItem", WXmlDoc(L"<item colId='4'/>").GetRoot());
    EXPECT_EQ(Style().Get(PostScript_User_Fn), L"Grid");
    EXPECT_EQ(Xml(L"CurrentPostScriptFillXmlItem").GetInt(L"@colId"), 4);
}

TEST_F(PostScriptFill, ParametersAreWrittenBackAsSixteenBitsAndChangeThePicture) {
    SelectNew(L"PostScript");
    const Picture before = Shown(L"PostScriptFillPreview");
    EXPECT_EQ(Shown(L"PostScriptFillDialogPreview"), before);
    // The first two previews share one picture, while the property preview is drawn differently
    // from the same fill.
    EXPECT_NE(Shown(L"PostScriptFillPropertyPreview"), before);

    // Only the low sixteen bits are kept: 70000 - 65536 = 4464. The value is signed, so the -5
    // written below survives as it is.
    Set(Editor(), L"PostScriptParameter2", 70000);
    EXPECT_THAT(OwnSent(), ElementsAre(kPostScriptPreviews));
    EXPECT_NE(Shown(L"PostScriptFillPreview"), before);
    Set(Editor(), L"PostScriptParameter3", -5);
    EXPECT_EQ(Style().Get(PostScript_Params), L"6,4464,-5");
    EXPECT_EQ(Int(L"PostScriptParameter3"), -5);
}

TEST_F(PostScriptFill, EditingOneParameterKeepsTheOthersOfTheSelectedObject) {
    SelectNew(L"PostScript");
    // Replaces the new fill by one with four parameters of its own. Writing the second turns
    // 1,2,3,4 into 1,20,3,4, so the editor must start from the values of the selection and not
    // from the defaults of the procedure.
    Select({{.type = HbxFillType::PostScript, .postScript = {2, 4, {1, 2, 3, 4}}}});
    EXPECT_EQ(Text(L"PostScriptParameterName4"), L"Paper grey (%)");
    Set(Editor(), L"PostScriptParameter2", 20);
    EXPECT_EQ(Style().Get(PostScript_Params), L"1,20,3,4");
}

TEST_F(PostScriptFill, AStoredCountHoldsUpToFive) {
    SelectNew(L"PostScript");
    // Writes the count straight into the style, past the editor's own setters. The 9 reads back as
    // 5, the highest parameter number that has a property.
    Editor().ApplyProperty(PostScript_Num_Parms, Any(9), nullptr, nullptr);
    EXPECT_EQ(Int(L"PostScriptNumParameters"), 5);
    Set(Editor(), L"PostScriptParameter5", 7);
    // Writing the fifth parameter of a fill that had three values (6,60,100) fills the gap: the
    // fourth becomes 0, so the position of each value in the text stays right.
    EXPECT_EQ(Style().Get(PostScript_Params), L"6,60,100,0,7");
}

TEST_F(PostScriptFill, AMixedSelectionHasNoItemAndNoPreview) {
    // The two objects have different fill types, so no single procedure describes the selection.
    // The getters answer with an empty item and an invalid XML node.
    Select({{.type = HbxFillType::PostScript, .postScript = {1}}, UniformFill(kRed)});
    EXPECT_TRUE(Item(L"CurrentPostScriptFillItem").IsEmpty());
    EXPECT_FALSE(Xml(L"CurrentPostScriptFillXmlItem").IsValid());
    EXPECT_TRUE(Item(L"PostScriptFillPreview").IsEmpty());
}

TEST_F(HatchFill, ChoosingALibraryLeavesTheFillAndChoosingAHatchReplacesIt) {
    SelectNew(L"Hatch");
    PostedEvents events;
    const WCmnUI_ListItem materials = Listed(L"HatchLibList", 1);
    // Switching the library is a matter of the editor alone: it notifies and posts an event, but
    // no edit reaches the document. The changed flag becomes 1 because the fill still belongs to
    // the earlier library.
    Set(Editor(), L"CurrentHatchLib", materials);
    EXPECT_THAT(Sent(), ElementsAre(L"CurrentHatchLib,CurrentHatchLibAmbiguous", L"IsHatchPatternLibraryChanged"));
    EXPECT_THAT(events.Take(), ElementsAre(L"HatchLibraryChanged"));
    EXPECT_EQ(Item(L"CurrentHatchLib"), materials);
    EXPECT_EQ(Int(L"IsHatchPatternLibraryChanged"), 1);
    EXPECT_THAT(Editor().TakeEdits(), IsEmpty());

    Set(Editor(), L"HatchFillDialogItem", Listed(L"HatchFillList", 1));
    EXPECT_THAT(OwnSent(),
                ElementsAre(kHatchItems, L"HatchColor1Item,HatchColor1Spec,HatchColor1ItemAmbiguous",
                            L"HatchColor2Item,HatchColor2Spec,HatchColor2ItemAmbiguous", L"IsHatchPatternModified"));
    EXPECT_EQ(SelectedFill().hatch.name, L"Cane");
    // Giving the fill the name of the chosen library brings the flag back to 0, with no new choice
    // in either list.
    Editor().ApplyProperty(Hatch_Library_Name, Any(NvxStringT(L"MATERIALS")), nullptr, nullptr);
    EXPECT_EQ(Int(L"IsHatchPatternLibraryChanged"), 0);
}

TEST_F(HatchFill, ColoursReachTheLinesAndDetachTheHatchFromItsLibrary) {
    SelectNew(L"Hatch");
    // Two writes that must be ignored: the colour that is already set, and a number that is no
    // colour at all.
    Set(Editor(), L"HatchColor1Spec", Get<Any>(Editor(), L"HatchColor1Spec"));
    Set(Editor(), L"HatchColor1Spec", Any(5));
    EXPECT_THAT(Sent(), IsEmpty());

    Set(Editor(), L"HatchFillItem", Listed(L"HatchFillList", 1));
    // Discards the edit made by choosing the hatch, so that just the two colour edits remain for
    // the check below.
    Editor().TakeEdits();
    Picker(L"HatchColor1SelectionContextAsAny").Choose(kRed);
    Sent();
    Picker(L"HatchColor2SelectionContextAsAny").Choose(kBlue);
    EXPECT_THAT(OwnSent(), ElementsAre(L"HatchColor2Item,HatchColor2Spec,HatchColor2ItemAmbiguous", kHatchItems,
                                       L"IsHatchPatternModified"));
    // Both colours rewrite the library name and the saved flags, which detaches the hatch. Only
    // the first also rewrites the lines, because they carry colour one themselves; colour two is
    // the background.
    EXPECT_THAT(Editor().TakeEdits(),
                ElementsAre("PrimaryColor,Hatch_Library_Name,Hatch_Saved_Flags,Hatch_Lines / Fill_Type",
                            "SecondaryColor,Hatch_Library_Name,Hatch_Saved_Flags / Fill_Type"));
    const auto red = testing::Field(&HBX_HATCHLINE::color, kRed);
    EXPECT_THAT(SelectedFill().hatch.lines, ElementsAre(red, red));
    // The pixel value is opaque blue, so this finds the background between the red lines.
    EXPECT_GT(Shown(L"HatchFillItem").CountPixels(0xFF0000FF), 0);
    EXPECT_EQ(Int(L"IsHatchPatternModified"), 1);
    EXPECT_EQ(Int(L"IsHatchPatternLibraryChanged"), 1);

    EXPECT_TRUE(Picker(L"HatchColor2SelectionContextAsAny").Press(colorUI::Command::NoColor));
    EXPECT_TRUE(SelectedFill().hatch.background.IsInvalid());
    // Choosing the hatch type again, although the fill is one already, clears the modified mark.
    Set(Editor(), L"FillTypeStr", L"Hatch");
    EXPECT_EQ(Int(L"IsHatchPatternModified"), 0);
}

TEST_F(HatchFill, ColourOneFallsBackToTheFirstColouredLineAndThenToTheBackground) {
    // The first line has no colour, so the search goes on to the second and yields green. In the
    // next selection no line has a colour, and the blue background is the last resort.
    Select({{.type = HbxFillType::Hatch, .hatch = {.lines = {{.color = {}}, {.color = kGreen}}, .background = kBlue}}});
    EXPECT_EQ(Get<Any>(Editor(), L"HatchColor1Spec"), Any(kGreen));
    Select({{.type = HbxFillType::Hatch, .hatch = {.lines = {{.color = {}}}, .background = kBlue}}});
    EXPECT_EQ(Get<Any>(Editor(), L"HatchColor1Spec"), Any(kBlue));
}

TEST_F(HatchFill, OnlyOneScalesTheLinesAndOnlyWorldIsWorld) {
    SelectNew(L"Hatch");
    Set(Editor(), L"ScaleLineWithObject", 1);
    Set(Editor(), L"HatchCoordinates", L"World");
    EXPECT_THAT(OwnSent(), ElementsAre(kHatchItems, L"HatchCoordinates"));
    EXPECT_TRUE(SelectedFill().hatch.scaleLines && SelectedFill().hatch.worldCoordinates);
    // Values other than the one accepted word or number mean off and are not rejected: 2 reads
    // back as 0, and an empty text reads back as Local.
    Set(Editor(), L"ScaleLineWithObject", 2);
    Set(Editor(), L"HatchCoordinates", L"");
    EXPECT_EQ(Int(L"ScaleLineWithObject"), 0);
    EXPECT_EQ(Text(L"HatchCoordinates"), L"Local");
}

TEST_F(HatchFill, AnAddedHatchIsThereForTheNextHost) {
    SelectNew(L"Hatch");
    Set(Editor(), L"HatchColor1Spec", Any(kRed));
    Sent();
    Invoke(Editor(), L"OnAddToLibrary");
    // Adding stores the recoloured hatch and attaches the fill to it, so both flags have to be
    // announced and both read 0. They are summed below to check them in one line.
    EXPECT_THAT(OwnSent(), ElementsAre(L"IsHatchPatternModified", L"IsHatchPatternLibraryChanged"));
    EXPECT_EQ(Int(L"IsHatchPatternModified") + Int(L"IsHatchPatternLibraryChanged"), 0);
    EXPECT_EQ(HatchCount(), 4U);

    Close();
    // The editor is closed before the restart and opened after it, so the hatch found at index 3
    // must come from what was stored and not from memory.
    RestartHost();
    Open();
    SelectNew(L"Hatch");
    Set(Editor(), L"HatchFillItem", Listed(L"HatchFillList", 3));
    EXPECT_EQ(SelectedFill().hatch.lines.at(0).color, kRed);
}

TEST_F(HatchFill, DeletingTakesTheShownHatchAndMovesToTheFirstWhileThereIsOne) {
    SelectNew(L"Hatch");
    const HBX_FILL original = SelectedFill();
    Set(Editor(), L"HatchColor1Spec", Any(kRed));
    Invoke(Editor(), L"OnAddToLibrary");
    // The added copy is the one shown, so it is the one deleted: the count goes from 4 back to 3.
    // The fill then takes the first hatch, which equals the fill a new hatch selection starts
    // with.
    Invoke(Editor(), L"OnDeleteHatch");
    EXPECT_EQ(HatchCount(), 3U);
    EXPECT_EQ(SelectedFill(), original);

    PostedEvents events;
    // Four deletions meet three hatches. The first two each move the fill to the next remaining
    // hatch, the third empties the list and leaves the fill as it was, and the fourth does
    // nothing, hence three events.
    for (int round = 0; round < 4; ++round) Invoke(Editor(), L"OnDeleteHatch");
    EXPECT_EQ(events.Take(), Texts(3, L"HatchLibraryChanged"));
    EXPECT_EQ(HatchCount(), 0U);
    EXPECT_EQ(SelectedFill().hatch.name, L"Squared");
    EXPECT_EQ(Int(L"IsHatchPatternLibraryChanged"), 1);
}

TEST_F(HatchFill, ALibraryThatDoesNotChangeLeavesTheFillAlone) {
    SelectNew(L"Hatch");
    for (const char* operation : {"FOMGetHatchLibMgr", "BuildFillFromStyle", "ReplaceWholeFile"}) {
        // The failure lasts for one pass of the loop. Whichever of the three operations fails,
        // adding and deleting must both end without a notification.
        const NvxHarness::Failing failing(operation);
        Invoke(Editor(), L"OnAddToLibrary");
        Invoke(Editor(), L"OnDeleteHatch");
        EXPECT_THAT(Sent(), IsEmpty()) << operation;
    }
    // Stays in force to the end of the test. Without the library manager there is no current
    // library, and the fill does not count as changed against it.
    const NvxHarness::Failing noManager("FOMGetHatchLibMgr");
    EXPECT_TRUE(Item(L"CurrentHatchLib").IsEmpty());
    EXPECT_EQ(Int(L"IsHatchPatternLibraryChanged"), 0);
}

TEST_F(PatternEditing, ATwoColourPatternTakesItsCellsFromTheListAndItsColoursFromFourPickers) {
    SelectNew(L"TwoColor");
    Set(Editor(), L"TwoColorPatternFillItem", Listed(L"TwoColorPatternFillList", 2));
    EXPECT_THAT(OwnSent(), ElementsAre(kTwoColorItems));
    EXPECT_EQ(SelectedFill().monoBitmap.bitmap, FOMMonoBmpMgr::GetInst().GetBitmap(2));

    Picker(L"TwoColorPatternColor1SelectionContextAsAny").Choose(kRed);
    EXPECT_THAT(OwnSent(),
                ElementsAre(L"TwoColorPatternColor1Item,TwoColorPatternColor1Spec,TwoColorPatternColor1ItemAmbiguous",
                            kTwoColorItems));
    // The pattern's pickers and the primary and secondary pickers edit the same two colours. Red
    // and green written through the first pair are read through the second; below, blue and red
    // written through the second pair arrive as foreground and background.
    Picker(L"TwoColorPatternColor2SelectionContextAsAny").Choose(kGreen);
    EXPECT_EQ(Picker(L"PrimaryFillSelectionContextAsAny").Color(), kRed);
    EXPECT_EQ(Picker(L"SecondaryFillSelectionContextAsAny").Color(), kGreen);

    Picker(L"PrimaryFillSelectionContextAsAny").Choose(kBlue);
    Picker(L"SecondaryFillSelectionContextAsAny").Choose(kRed);
    EXPECT_EQ(SelectedFill().monoBitmap.foreground, kBlue);
    EXPECT_EQ(SelectedFill().monoBitmap.background, kRed);
    EXPECT_GT(Shown(L"TwoColorPatternFillDialogItem").CountPixels(0xFF0000FF), 0);
}

TEST_F(PatternEditing, OnlyTheFillColourAppliesThePresentColourToAMixedSelection) {
    Select({UniformFill(kRed), UniformFill(kBlue)});
    // On a mixed selection this setter makes no edit for red, while FillColor1Spec does. The
    // second FillColor1Spec write finds all objects red already, so one edit is recorded for the
    // two calls.
    Set(Editor(), L"TwoColorPatternColor1Spec", Any(kRed));
    EXPECT_THAT(Editor().TakeEdits(), IsEmpty());
    Set(Editor(), L"FillColor1Spec", Any(kRed));
    Set(Editor(), L"FillColor1Spec", Any(kRed));
    EXPECT_THAT(Editor().TakeEdits(), ElementsAre("PrimaryColor"));
}

TEST_F(PatternEditing, EachPlainSetterAppliesItsKeyAndSendsItsList) {
    // Bits that say how a setter's notification and edits differ from the plain case, which is the
    // name and its Ambiguous companion in one list. kReal only selects the type of the value
    // written.
    enum Trait { kState = 1, kHud = 2, kRefreshes = 4, kAdjusts = 8, kNoCompanion = 16, kFountainToo = 32, kReal = 64 };
    constexpr int kMoves = kState | kHud | kRefreshes;
    constexpr int kSwitch = kAdjusts | kState;
    constexpr int kAmount = kSwitch | kNoCompanion | kReal;
    const std::tuple<NvxStringT, const char*, int> rows[] = {
        {L"FillTilingWidth", "Fill_Tiling_Width", kMoves},
        {L"FillTilingHeight", "Fill_Tiling_Height", kMoves},
        {L"FillTilingXOffset", "Fill_Tiling_XOffset", kMoves},
        {L"FillTilingYOffset", "Fill_Tiling_YOffset", kMoves},
        {L"FillTilingInterTileOffset", "Fill_Tiling_InterTileOffset", kMoves},
        {L"FillTilingFlagsNoSeams", "Fill_Tiling_Flags_NoSeams", 0},
        {L"FillTilingFlagsScale", "Fill_Tiling_Flags_Scale", kRefreshes},
        {L"FillTilingFlagsScaleToObject", "Fill_Tiling_Flags_ScaleToObject", 0},
        {L"FillTilingFlagsMirrorHorizontal", "Fill_Tiling_Flags_MirrorHorizontal", kMoves},
        {L"FillTilingFlagsMirrorVertical", "Fill_Tiling_Flags_MirrorVertical", kMoves},
        {L"FillAngle", "Fill_Angle", kMoves | kFountainToo | kReal},
        {L"FillSkew", "Fill_Skew", kMoves | kFountainToo | kReal},
        {L"OverprintFill", "Fill_Overprint", 0},
        {L"Winding", "Winding", 0},
        {L"UseRadialBlend", "Parametric_UseRadialBlending", kSwitch},
        {L"UseLinearBlend", "Parametric_UseLinearBlending", kSwitch},
        {L"UseEdgeMatch", "Parametric_UseEdgeMatch", kSwitch},
        {L"UseBrightness", "Parametric_UseBrightness", kSwitch},
        {L"UseLightContrast", "Parametric_UseContrastLighting", kSwitch},
        {L"UseColorContrast", "Parametric_UseContrastColor", kSwitch},
        {L"PatternLinearBlendAmount", "Parametric_LinearBlending", kAmount},
        {L"PatternEdgeMatchAmount", "Parametric_EdgeMatch", kAmount | kHud},
        {L"PatternBrightnessAmount", "Parametric_Brightness", kAmount | kHud},
        {L"PatternLightAmount", "Parametric_ContrastLighting", kAmount | kHud},
        {L"PatternColorVariationAmount", "Parametric_ContrastColor", kAmount | kHud},
    };
    // With the lock on, writing the width or height would change the other side too, and the row
    // would no longer match a single key.
    Set(Editor(), L"LockScale", 0);
    for (const auto& [name, key, traits] : rows) {
        SCOPED_TRACE(key);
        SelectNew(L"Bitmap");
        const auto write = [&] { traits& kReal ? Set(Editor(), name, 1.0) : Set(Editor(), name, 1); };
        write();
        EXPECT_EQ(traits & kReal ? Get<double>(Editor(), name) : Int(name), 1);

        // Builds the text in the order the editor sends it. FillAngle gives
        // FillAngle,FillAngleAmbiguous,CreaturePatternState,HUDItem,FountainFillPreviewImage, with
        // the pattern item as a second list. An amount setter instead starts its single list with
        // the pattern item and has no companion.
        NvxStringT list = traits & kAdjusts ? NvxStringT(kPatternItem) + L"," + name : name;
        if (!(traits & kNoCompanion)) list += L"," + name + L"Ambiguous";
        if (traits & kState) list += L",CreaturePatternState";
        if (traits & kHud) list += L",HUDItem";
        if (traits & kFountainToo) list += L",FountainFillPreviewImage";
        EXPECT_EQ(OwnSent(), (traits & kRefreshes ? Texts{list, kPatternItem} : Texts{list}));

        // Repeats the same value. The adjusting setters apply it again, which makes two edits,
        // while the others see no change and leave it at one.
        write();
        EXPECT_EQ(Editor().TakeEdits(), std::vector<std::string>(traits & kAdjusts ? 2 : 1, key));
    }
}

TEST_F(PatternEditing, TheSourceItemShowsABitmapWithoutItsAdjustments) {
    SelectNew(L"Bitmap");
    // Both pictures are taken before the adjustment. Afterwards the source picture must be
    // unchanged and the pattern item must differ, so the adjustment affects only the latter.
    const Picture source = Shown(L"BitmapPatternFillSourceItem");
    const Picture tiled = Shown(kPatternItem);
    Set(Editor(), L"UseBrightness", 2);
    Set(Editor(), L"PatternBrightnessAmount", 60.0);
    EXPECT_EQ(Shown(L"BitmapPatternFillSourceItem"), source);
    EXPECT_NE(Shown(kPatternItem), tiled);
    EXPECT_TRUE(Item(L"FullColorPatternFillItem").IsEmpty());
}

TEST_F(PatternEditing, EachTypeHasItsFilterWordAndItsRememberedCategory) {
    const std::tuple<const wchar_t*, NvxStringT, int> rows[] = {{L"Fountain", L"fountainFill", 0},
                                                                {L"Bitmap", L"bitmapPatterns", 1},
                                                                {L"FullColor", L"vectorPatterns", 1},
                                                                {L"Texture", L"", 1}};
    for (const auto& [word, filter, tiled] : rows) {
        SelectNew(word);
        EXPECT_EQ(Text(L"FilterBy"), filter);
        EXPECT_EQ(Int(L"IsPatternFill"), tiled);
        // Each type starts with an empty category although the pass before stored one for another
        // type, so the memory is kept per type.
        EXPECT_EQ(Text(L"LastSelectedCategory"), L"");
        Set(Editor(), L"LastSelectedCategory", word);
    }
    // In a mixed selection the category still comes from the full-colour fill and the selection
    // counts as tilable, but it is no longer a pattern fill.
    Select({Tiled(1, 1), UniformFill(kRed)});
    EXPECT_EQ(Text(L"LastSelectedCategory"), L"FullColor");
    EXPECT_EQ(Int(L"IsPatternFill"), 0);
    EXPECT_EQ(Int(L"IsTilable"), 1);
}

TEST_F(PatternEditing, APickedPatternOfThePresentTypeBecomesTheFill) {
    HBX_FILL picked = Tiled(300, 200);
    FILL_GetNthVectorFill(2, &picked);
    picked.vector.bounds = {1, 4, 3, 2};
    WFillHandle handle(picked);

    SelectNew(L"Bitmap");
    // Three calls that must not edit: a full-colour handle while a bitmap is selected, a null
    // handle, and a value that is no handle.
    Editor().DefineNewPatternFromWorkspaceCallback(Any(&handle));
    Editor().DefineNewPatternFromWorkspaceCallback(Any(static_cast<WFillHandle*>(nullptr)));
    Editor().CreatePatternFromWorkspaceCallback(Any(1));
    EXPECT_THAT(Editor().TakeEdits(), IsEmpty());

    Select({Tiled(100, 200)});
    Set(Editor(), L"FillAngle", 30.0);
    // Creating takes the picked artwork, seen by its bounds, but keeps the present tile of 100 by
    // 200. Defining, below, replaces the whole record, tiling included.
    Editor().CreatePatternFromWorkspaceCallback(Any(&handle));
    EXPECT_EQ(SelectedFill().vector.bounds, picked.vector.bounds);
    EXPECT_EQ(TileSize(), std::pair(100, 200));
    Editor().DefineNewPatternFromWorkspaceCallback(Any(&handle));
    EXPECT_EQ(SelectedFill(), picked);
}

TEST_F(PatternEditing, TheHeadsUpDisplayNeedsAFillAndGetsANewKeyAtEachRead) {
    EXPECT_EQ(Int(L"HUDEnabled"), 0);
    Select({UniformFill(kRed)});
    EXPECT_EQ(Int(L"HUDEnabled"), 1);
    // Compares two reads of the same property with nothing changed in between, so the icon key has
    // to be new each time.
    EXPECT_NE(Xml(L"HUDItem").GetString(L"@icon"), Xml(L"HUDItem").GetString(L"@icon"));
    EXPECT_THAT(Swatch(L"HUDItem", L"HUDImageList").Pixel(10, 10), IsColor(0xFFFF0000));

    Styles::Style unreadable(FillStyleCategoryName);
    // A fraction is no valid fill type. The editor then behaves as if it had no fill, and
    // accepting the style sends nothing.
    unreadable.SetProperty(Fill_Type, Any(1.5));
    Editor().SetStyle(unreadable);
    EXPECT_EQ(Int(L"HUDEnabled"), 0);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(PatternEditing, TheModalContextIsMadeOnceUnderThatOfTheEditor) {
    // The context is created at the first read and the same pointer is returned later. A data
    // source looked up in it is found in the editor's own context, so FillStyleDS leads back to
    // this editor.
    auto* context = Get<IDataContext*>(Editor(), L"ModalWidgetContext");
    EXPECT_EQ(context->GetName(), L"ModalPropertyEditor");
    EXPECT_EQ(context->GetDataSource(L"FillStyleDS"), &Editor());
    EXPECT_EQ(Get<IDataContext*>(Editor(), L"ModalWidgetContext"), context);
}

TEST_F(Tiles, TheLockKeepsTheShapeUnlessTheWrittenSideWasZero) {
    Select({Tiled(100, 50)});
    // The other side follows in the same edit: doubling 100 to 200 turns 50 into 100. Writing the
    // height as 25 then divides both by four, giving 50 by 25.
    Set(Editor(), L"FillTilingWidth", 200);
    EXPECT_EQ(TileSize(), std::pair(200, 100));
    EXPECT_THAT(Editor().TakeEdits(), ElementsAre("Fill_Tiling_Width,Fill_Tiling_Height / Fill_Type"));
    EXPECT_THAT(OwnSent(), ElementsAre(L"FillTilingWidth,FillTilingWidthAmbiguous,FillTilingHeight,"
                                       L"FillTilingHeightAmbiguous,CreaturePatternState",
                                       kPatternItem));
    Set(Editor(), L"FillTilingHeight", 25);
    EXPECT_EQ(TileSize(), std::pair(50, 25));

    // A side of 0 gives no ratio to scale by, so the width becomes 30 and the height stays 50.
    Select({Tiled(0, 50)});
    Set(Editor(), L"FillTilingWidth", 30);
    EXPECT_EQ(TileSize(), std::pair(30, 50));
    // Sets both sides without the ratio and rounds to the nearest whole number, halves away from
    // zero: 2.4 becomes 2 and -2.5 becomes -3.
    Editor().SetFillTileSize(2.4, -2.5);
    EXPECT_EQ(TileSize(), std::pair(2, -3));
    // This is the lock of the editor itself, not the one on the proportions: the size stays at 2
    // by -3.
    Editor().locked = true;
    Editor().SetFillTileSize(9, 9);
    EXPECT_EQ(TileSize(), std::pair(2, -3));
}

TEST_F(Tiles, APresetSizeGoesToTheLongerSide) {
    // The presets give the longer side 500,000, 1,000,000 or 1,500,000 and scale the other: 7 by
    // 29 becomes 1,000,000 × 7 / 29 = 241,379 by 1,000,000. Equal sides both get the full value,
    // and an empty tile stays 0 by 0.
    const std::tuple<const wchar_t*, HBX_FILL, std::pair<int, int>> rows[] = {
        {L"FillTilingSmallTile", Tiled(100, 50), {500'000, 250'000}},
        {L"FillTilingMediumTile", Tiled(7, 29), {241'379, 1'000'000}},
        {L"FillTilingLargeTile", Tiled(3, 3), {1'500'000, 1'500'000}},
        {L"FillTilingLargeTile", Tiled(0, 0), {0, 0}}};
    for (const auto& [command, fill, size] : rows) {
        Select({fill});
        Invoke(Editor(), command);
        EXPECT_EQ(TileSize(), size);
    }
}

TEST_F(Tiles, RowOrColumnRefreshesThePreviewEvenWithoutAChange) {
    SelectNew(L"Bitmap");
    // The empty text means no column offset, which the new fill already has. Nothing changes in
    // the fill, yet the pattern item is still announced.
    Set(Editor(), L"FillTilingRowOrColumnOffsetType", L"");
    EXPECT_THAT(Sent(), ElementsAre(kPatternItem));
    Set(Editor(), L"FillTilingRowOrColumnOffsetType", L"Column");
    EXPECT_THAT(OwnSent(), ElementsAre(L"FillTilingFlagsColumnOffset,FillTilingRowOrColumnOffsetType,"
                                       L"FillTilingFlagsColumnOffsetAmbiguous,FillTilingRowOrColumnOffsetTypeAmbiguous,"
                                       L"CreaturePatternState,HUDItem",
                                       kPatternItem));
    // Compares the whole flag word, so the column offset must be the only flag set.
    EXPECT_EQ(SelectedFill().vector.tiling.flags, HBX_TILING::kColumnOffset);
    EXPECT_EQ(Text(L"FillTilingRowOrColumnOffsetType"), L"Column");
}

TEST_F(Tiles, OnlyWhatDiffersIsCopiedFromTheRecordOfAPattern) {
    Select({Tiled(100, 50)});
    // Each call starts with an empty style, so the properties it returns are exactly those written
    // by the two copying methods.
    const auto copied = [&](const HBX_FILL& record) {
        Styles::Style style(FillStyleCategoryName);
        Editor().SetFillTilingToStyle(record, style);
        Editor().SetFillVectorBBoxToStyle(record, style);
        return Styles::GetOverriddenProperties(style);
    };
    // The selected tile is 100 by 50. A record of 100 by 70 differs in height alone, so the width
    // is left out, while the boxes are copied too. A two-colour record brings no boxes, and a
    // texture record brings nothing.
    EXPECT_THAT(copied(Tiled(100, 70)), ElementsAre(Vector_BBox, Vector_Orig_BBox, Fill_Tiling_Height));
    EXPECT_THAT(copied({.type = HbxFillType::TwoColor}), ElementsAre(Fill_Tiling_Width, Fill_Tiling_Height));
    EXPECT_THAT(copied({.type = HbxFillType::Texture}), IsEmpty());
}

}  // namespace
