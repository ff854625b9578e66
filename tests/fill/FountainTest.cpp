/*
 * Writes the bound properties of the fill editor as its controls would and checks what follows:
 * the fill stored in the document, the style keys applied as edits and the batches of property
 * names sent out. Select sets the starting fills, Set or Invoke acts on them, and SelectedFill
 * reads the document rather than the editor. TakeEdits hands over the edits made since it was last
 * called, so a check for no edits holds for the steps since then. Fountain fills come first, tile
 * sizes last.
 */
#include <NvxHost/colour/PostScriptOptions.h>

#include "EditorTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Lets a test name just the fields it cares about; the others keep the defaults of
// HBX_FOUNTAINFILL.
HBX_FILL FountainOf(HBX_FOUNTAINFILL fountain = {}) {
    return {.type = HbxFillType::Fountain, .fountain = std::move(fountain)};
}

class Fountain : public EditorTest {
protected:
    // Starts with one default fountain selected; tests that need other values select again.
    Fountain() { Select({FountainOf()}); }

    NvxMath::Vector Scale() { return SelectedFill().fountain.scale; }
};

// A setter of one key, which reads back what was written.
struct SetterCase {
    const wchar_t* property;
    // Must hold an int, a double or an NvxStringT. The test tries these three types, and a value
    // of another type would be written nowhere.
    Any value;
    // The single key expected in the edit, also used to look the stored value up.
    const char* key;
    // What the document holds afterwards, which may differ from the written value in scale or
    // type: a scale of 50.0 is stored as 0.5.
    Any stored;
    // The last batch sent, joined by commas in exactly this order.
    const wchar_t* names;
    // True for setters that make an edit even when the selection already has the value.
    bool appliesAgain = false;
};

TEST_F(Fountain, EachSetterAppliesItsKeyAndThenNotifiesItsList) {
    // Switches are written as the integer 1 but stored as a bool, hence two constants.
    const Any on(1);
    const Any set(true);
    // FFSmoothBlending and FountainFillRateMethod write the same key, and the same 1 becomes
    // method 2 through the first and method 1 through the second. Percentages such as the
    // acceleration are divided by 100, while offsets and angles are stored as written.
    const SetterCase cases[] = {
        {L"FountainFillTypeStr", Any(NvxStringT(L"Conical")), "Fountain_Type", Any(ClrFountainFillType::Conical),
         L"FountainFillPreviewImage,FountainFillType,FountainFillTypeStr,FillAngleEnabled,FountainFillTypeAmbiguous,"
         L"CreaturePatternState,HUDItem",
         true},
        {L"FountainFillXCenterOffset", Any(12.5), "Fountain_XCenter_Offset", Any(12.5),
         L"FountainFillXCenterOffset,FountainFillXCenterOffsetAmbiguous,FountainFillPreviewImage,CreaturePatternState"},
        {L"FountainFillYCenterOffset", Any(-3.0), "Fountain_YCenter_Offset", Any(-3.0),
         L"FountainFillYCenterOffset,FountainFillYCenterOffsetAmbiguous,FountainFillPreviewImage,CreaturePatternState"},
        {L"FountainFillYScale", Any(50.0), "Fountain_YScale", Any(0.5),
         L"FountainFillYScale,FountainFillYScaleAmbiguous,FountainFillPreviewImage,CreaturePatternState"},
        {L"FountainFillNumSteps", Any(7), "Fountain_Num_Steps", Any(7),
         L"FountainFillNumSteps,FountainFillNumStepsAmbiguous,FountainFillPreviewImage,CreaturePatternState"},
        {L"FFSmoothBlending", on, "Fountain_Rate_Method", Any(ClrBlendRateMethod{2}),
         L"FFSmoothBlending,FFSmoothBlendingAmbiguous,FountainFillColors,IsSpotFountainFill,FountainFillPreviewImage"},
        {L"FountainFillRateMethod", on, "Fountain_Rate_Method", Any(ClrBlendRateMethod{1}),
         L"FountainFillRateMethod,FountainFillRateMethodAmbiguous,FountainFillPreviewImage", true},
        {L"FountainFillAcceleration", Any(25.0), "Fountain_Rate_Acceleration", Any(0.25),
         L"FountainFillAcceleration,FountainFillAccelerationAmbiguous,FountainFillPreviewImage,FountainFillColors"},
        {L"FFRepeatMethod", Any(NvxStringT(L"b06b83b2-f8f0-92ab-4671-54efa838e996")), "Fountain_SpreadMethod",
         Any(HbxFountainFillSpreadMethod{2}), L"FFRepeatMethod,FountainFillPreviewImage,CreaturePatternState", true},
        {L"FFFreeScaleAndSkew", Any(0), "Fountain_Anisotropic", Any(false),
         L"FFFreeScaleAndSkew,FFFreeScaleAndSkewAmbiguous,FountainFillColors,IsSpotFountainFill,"
         L"FountainFillPreviewImage,CreaturePatternState"},
        {L"FillAngle", Any(33.5), "Fill_Angle", Any(33.5),
         L"FillAngle,FillAngleAmbiguous,CreaturePatternState,HUDItem,FountainFillPreviewImage"},
        {L"FillSkew", Any(-5.0), "Fill_Skew", Any(-5.0),
         L"FillSkew,FillSkewAmbiguous,CreaturePatternState,HUDItem,FountainFillPreviewImage"},
        {L"OverprintFill", on, "Fill_Overprint", set, L"OverprintFill,OverprintFillAmbiguous"},
        {L"Winding", on, "Winding", set, L"Winding,WindingAmbiguous"},
        {L"ReverseGradient", on, "Fountain_FlipColor", set,
         L"ReverseGradient,FountainFillPreviewImage,FountainFillColors,IsSpotFountainFill,HUDItem"},
        {L"FillTilingHeight", Any(9), "Fill_Tiling_Height", Any(9),
         L"FillTilingHeight,FillTilingHeightAmbiguous,CreaturePatternState,HUDItem"},
        {L"FillTilingXOffset", Any(4), "Fill_Tiling_XOffset", Any(4),
         L"FillTilingXOffset,FillTilingXOffsetAmbiguous,CreaturePatternState,HUDItem"},
        {L"FillTilingRowOrColumnOffsetType", Any(NvxStringT(L"Column")), "Fill_Tiling_Flags_ColumnOffset", set,
         L"FillTilingFlagsColumnOffset,FillTilingRowOrColumnOffsetType,FillTilingFlagsColumnOffsetAmbiguous,"
         L"FillTilingRowOrColumnOffsetTypeAmbiguous,CreaturePatternState,HUDItem"},
        {L"FillTilingFlagsScale", on, "Fill_Tiling_Flags_Scale", set,
         L"FillTilingFlagsScale,FillTilingFlagsScaleAmbiguous"},
        {L"FillTilingFlagsMirrorVertical", on, "Fill_Tiling_Flags_MirrorVertical", set,
         L"FillTilingFlagsMirrorVertical,FillTilingFlagsMirrorVerticalAmbiguous,CreaturePatternState,HUDItem"},
    };
    // With the scales locked, writing the Y scale would also write the X scale, and the edit would
    // no longer consist of one key.
    Set(Editor(), L"LockScale", 0);
    for (const SetterCase& each : cases) {
        SCOPED_TRACE(each.key);
        // Gets null for each type the value does not hold, so of the three calls below one writes.
        // The template keeps the exact type for both the write and the read back.
        const auto writeAs = [&]<class T>(const T* value) {
            if (!value) return;
            Set(Editor(), each.property, *value);
            EXPECT_EQ(Get<T>(Editor(), each.property), *value);
        };
        const auto write = [&] {
            writeAs(each.value.GetIf<int>());
            writeAs(each.value.GetIf<double>());
            writeAs(each.value.GetIf<NvxStringT>());
            return Editor().TakeEdits();
        };
        // Fresh fills for each case, so that no value from the case before makes a write look
        // unchanged.
        Select({FountainOf(), FountainOf()});
        EXPECT_THAT(write(), ElementsAre(each.key));
        EXPECT_EQ(Sent().back(), each.names);
        // Looks at the last object, not the first, to show that the edit reached beyond the first
        // of the selection.
        EXPECT_EQ(Doc().Objects().back().fill.GetProperty(*Styles::PropertyKey::Find(each.key)), each.stored);
        // The second write of the same value makes no edit, or one if the setter applies again;
        // the bool compares as 0 or 1.
        EXPECT_EQ(write().size(), each.appliesAgain);

        // One object has the value and a new one has the default. The setter must not skip the
        // write just because the first object already agrees.
        Doc().Select({Doc().Selection()[0], Doc().Add(FountainOf())});
        EXPECT_THAT(write(), ElementsAre(each.key)) << "the same value is applied to a mixed selection";
    }
}

TEST_F(Fountain, UnknownWordsFallBack) {
    // Starts from values other than the fallbacks, so that falling back is visible.
    Select({FountainOf({.type = ClrFountainFillType::Square, .spreadMethod = HbxFountainFillSpreadMethod::Repeat})});
    // Names are matched with their case, so this one is unknown and the type becomes 1, linear.
    Set(Editor(), L"FountainFillTypeStr", L"radial");
    Set(Editor(), L"FFRepeatMethod", L"");
    EXPECT_EQ(Int(L"FountainFillType"), 1);
    EXPECT_EQ(Text(L"FFRepeatMethod"), L"3ede8282-6c95-d1a9-4f2a-4ea8b236d7f6");
    // A number outside the known kinds has no name, and the text property reads back empty.
    Set(Editor(), L"FountainFillType", 9);
    EXPECT_EQ(Text(L"FountainFillTypeStr"), L"");
}

TEST_F(Fountain, LockedScalesKeepTheirRatioAndStayFinite) {
    Select({FountainOf({.scale = {1, 2}})});
    Set(Editor(), L"FountainFillXScale", 50.0);
    // X goes from 1 to 0.5, so Y is halved too, from 2 to 1. Both travel in one edit, which keeps
    // them together.
    EXPECT_EQ(Scale(), (NvxMath::Vector{0.5, 1}));
    EXPECT_THAT(Editor().TakeEdits(), ElementsAre("Fountain_XScale,Fountain_YScale / Fill_Type"));
    // Zero would destroy the ratio for good, and the other two are not finite, so none of them
    // reaches the document.
    for (const double ignored : {0.0, double{NAN}, double{INFINITY}}) Set(Editor(), L"FountainFillYScale", ignored);
    EXPECT_THAT(Editor().TakeEdits(), IsEmpty());

    // A Y scale of 0 gives no ratio to keep. The new Y is taken as it is and X stays at 2.
    Select({FountainOf({.scale = {2, 0}})});
    Set(Editor(), L"FountainFillYScale", 25.0);
    EXPECT_EQ(Scale(), (NvxMath::Vector{2, 0.25}));
}

TEST_F(Fountain, TheLockSurvivesARestart) {
    // Unlocked is the state to save here, because the editor starts out locked and a lost setting
    // would otherwise go unseen.
    Set(Editor(), L"LockScale", 0);
    Close();
    RestartHost();
    Open();
    EXPECT_EQ(Int(L"LockScale"), 0);
}

TEST_F(Fountain, UnlockingTheStepsPutsTheDefaultBack) {
    EXPECT_EQ(Int(L"FountainFillNumSteps"), 256);
    Select({FountainOf({.steps = 5})});
    Set(Editor(), L"FFLockSteps", 0);
    // Unlocking discards the 5 and writes 256 into the fill itself, not just into the display.
    EXPECT_EQ(SelectedFill().fountain.steps, 256);
    EXPECT_EQ(Int(L"EnableFFLockSteps"), 0);
}

TEST_F(Fountain, WrittenStopsLeaveOutUnchangedEndsAndReadBackWhenReversed) {
    const CLR_COLORSPEC spot = CLR_COLORSPEC::MakeSpot(L"Sea", 0, 90, 120);
    CLR_FOUNTCOLOR_ARRAY stops = HBX_FOUNTAINFILL().colors;
    // The default fountain has two ends; the new stop goes between them at 20.
    stops.stops.insert(stops.stops.begin() + 1, {spot, 20});
    Set(Editor(), L"FountainFillColors", Any(stops));
    // Neither end changed, so their colours are absent from the edit and the stops between travel
    // alone.
    EXPECT_THAT(Editor().TakeEdits(), ElementsAre("Fill_Type,IntermediateColors / Fill_Type"));
    // One spot colour among other colours is not enough; the flag turns on below, once the three
    // stops are all spot colours.
    EXPECT_EQ(Int(L"IsSpotFountainFill"), 0);

    Set(Editor(), L"ReverseGradient", 1);
    stops[0].color = stops[2].color = spot;
    Set(Editor(), L"FountainFillColors", Any(stops));
    EXPECT_EQ(Get<Any>(Editor(), L"FountainFillColors"), Any(stops));
    // The editor gives back the stops as they were written, while the reversed style stores them
    // from the other end: 20 becomes 100 - 20 = 80.
    EXPECT_EQ(Editor().GetStyle().Get(IntermediateColors)[1].position, 80);
    EXPECT_EQ(Int(L"IsSpotFountainFill"), 1);
}

TEST_F(Fountain, TheStyleIsMixedByTheKeysOfItsType) {
    // The number of steps counts towards the style of a fountain, the angle does not, and for
    // uniform fills the colour decides.
    Select({FountainOf({.steps = 3}), FountainOf()});
    EXPECT_EQ(Int(L"FillStyleAmbiguous"), 1);
    Select({FountainOf({.angle = 3}), FountainOf()});
    EXPECT_EQ(Int(L"FillStyleAmbiguous"), 0);
    Select({UniformFill(kRed), UniformFill(kBlue)});
    EXPECT_EQ(Int(L"FillStyleAmbiguous"), 1);
}

TEST_F(Fountain, TheScreenIsAppliedOnlyWhenItsDialogIsConfirmed) {
    // No handler answers the dialog this time, so nothing is confirmed and the screen stays as it
    // was.
    Invoke(Editor(), L"OnPostscriptOptions");
    EXPECT_EQ(Sent(), Texts{L"CreaturePatternState"});
    // Plays the user while the dialog is open, so it has to be registered before the command that
    // opens it.
    NvxHarness::OnDialog(PostScriptOptionsDS::kDialog, [](NvxHarness::Dialog& dialog) {
        IDataSource& options = *dialog.context.GetDataSource(L"PostScriptOptionsDS");
        Set(options, L"Frequency", 85);
        Invoke(options, L"OnOk");
    });
    Invoke(Editor(), L"OnPostscriptOptions");
    EXPECT_EQ(SelectedFill().screen.frequency, 85);
}

TEST_F(Fountain, ColourStylesComeByIndexOrFromTheListDialog) {
    // Names run from 10 to 27 and grey levels from 0 to 17, so a name or a level tells which style
    // was used.
    for (int i = 0; i < 18; ++i) Doc().Sheet().SetColorStyle(std::to_wstring(10 + i), CLR_COLORSPEC::MakeGRAY(i));
    std::optional<int> closedWith;
    NvxHarness::OnDialog(FOMUIFillStyleUI::kColorResourcesDialog, [&](NvxHarness::Dialog& dialog) {
        // Confirming without a choice must leave the dialog open, which shows as a missing result
        // code.
        Invoke(Editor(), L"OnMoreColorResourcesListOk");
        EXPECT_FALSE(dialog.resultCode) << "nothing is chosen yet";
        Set(Editor(), L"ColorResourcesListItem", WXmlDoc(L"<item styleName='15'/>").GetRoot());
        Invoke(Editor(), L"OnMoreColorResourcesListOk");
        // Copied out because the dialog is gone by the time the result is checked.
        closedWith = dialog.resultCode;
    });
    Set(Editor(), L"ApplyFFFromColorFromResource", 17U);
    Set(Editor(), L"ApplyFFToColorFromResource", 18U);
    // Index 17 is the last of the 18 styles, named 27. Index 18 lies behind it and adds no edit.
    EXPECT_THAT(Editor().TakeEdits(), ElementsAre("PrimaryColor"));
    EXPECT_EQ(SelectedFill().fountain.colors[0].color.styleName, L"27");

    Doc().Sheet().SetColorStyle(L"The nineteenth", kRed);
    Set(Editor(), L"ApplyFFToColorFromResource", 19U);
    EXPECT_EQ(closedWith, 2);
    // Index 19 led to the list dialog, where style 15 was chosen. It was made with i = 5, hence
    // grey 5.
    EXPECT_EQ(SelectedFill().fountain.colors[1].color.GetGray(), 5);
}

using Tiling = EditorTest;

HBX_FILL Tiles(int width, int height) {
    return {.type = HbxFillType::TwoColor, .monoBitmap = {.tiling = {width, height}}};
}

TEST_F(Tiling, ALockedTileKeepsItsShapeUnlessItHasNone) {
    Select({Tiles(100, 51)});
    Set(Editor(), L"FillTilingWidth", 250);
    // The height follows the width by the factor 2.5: 51 becomes 127.5, which is rounded to 128.
    EXPECT_EQ(SelectedFill(), Tiles(250, 128));
    EXPECT_THAT(Editor().TakeEdits(), ElementsAre("Fill_Tiling_Width,Fill_Tiling_Height / Fill_Type"));
    EXPECT_EQ(Sent().back(), L"TwoColorPatternFillItem,TwoColorPatternFillDialogItem,TwoColorPatternFillItemAmbiguous");

    // With a height of 0 there is no shape to keep, so the new height is stored alone.
    Select({Tiles(100, 0)});
    Set(Editor(), L"FillTilingHeight", 30);
    EXPECT_EQ(SelectedFill(), Tiles(100, 30));
}

TEST_F(Tiling, APresetSizesTheLongerSideInTheUsersUnit) {
    Select({Tiles(49, 98)});
    Invoke(Editor(), L"FillTilingSmallTile");
    // The height is the longer side and gets the full 500,000; the width follows as 49 / 98 of it,
    // 250,000.
    EXPECT_EQ(SelectedFill(), Tiles(250'000, 500'000));
    Invoke(Editor(), L"FillTilingLargeTile");
    EXPECT_EQ(SelectedFill(), Tiles(750'000, 1'500'000));
}

TEST_F(Tiling, OnlyARoundRadialFountainHasNoAngle) {
    // A radial fountain that may be stretched or skewed still has a direction. Without that
    // freedom it is a circle, which looks the same at any angle.
    Select({FountainOf({.type = ClrFountainFillType::Radial})});
    EXPECT_EQ(Int(L"FillAngleEnabled"), 1);
    Set(Editor(), L"FFFreeScaleAndSkew", 0);
    EXPECT_EQ(Int(L"FillAngleEnabled"), 0);
}

}  // namespace
