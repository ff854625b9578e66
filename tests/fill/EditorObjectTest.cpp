/*
 * Drives a fill editor through its named properties and commands, then checks what those
 * properties, the document and the recorded notifications say. Both suite names are aliases of one
 * fixture, whose constructor opens a docker with nothing selected; a test that needs other options
 * calls Open again, which also replaces the document. The editor takes its values from the
 * selection, so a test usually selects objects first and then reads through Int, Text, Xml or
 * Swatch. Sent empties the record it returns, so each call covers what came since the one before.
 */
#include <Sample/BindingReference.h>

#include "EditorTest.h"

namespace {

using testing::ElementsAre;

using EditorObject = EditorTest;
using Swatches = EditorTest;

TEST_F(EditorObject, RegistersItsBindingsWithTheirTypesInTheAgreedOrder) {
    // Both sides are compared as one text, so a binding that is added, renamed or moved fails here
    // until the file at EDITOR_BINDINGS says the same.
    EXPECT_EQ(Sample::DescribeBindings(Editor()), ReadFile(EDITOR_BINDINGS));
}

TEST_F(EditorObject, TakesItsRoleFromTheDataContext) {
    EXPECT_EQ(Editor().GetOperatingOn(), FillStyleOperatesOn::Fill);
    EXPECT_EQ(Int(L"IsTransparency"), 0);
    EXPECT_EQ(Text(L"FillDialogTitle"), L"Fill settings");
    EXPECT_EQ(Text(L"NoFillStringLong"), L"Not filled");

    Open({.hideFillTypeControls = true});
    EXPECT_EQ(Int(L"HideFillTypeControls"), 1);
    // Hiding the type controls does not touch the role, which stays that of an ordinary fill.
    EXPECT_EQ(Int(L"IsTransparency"), 0);

    Open({.aspect = Sample::Aspect::Transparency});
    EXPECT_EQ(Editor().GetOperatingOn(), FillStyleOperatesOn::Transparency);
    EXPECT_EQ(Int(L"IsTransparency"), 1);
    // Open builds a new docker from the given options alone, so the flag of the previous Open is
    // gone.
    EXPECT_EQ(Int(L"HideFillTypeControls"), 0);
    EXPECT_EQ(Text(L"FillDialogTitle"), L"Transparency settings");
    EXPECT_EQ(Text(L"NoFillString"), L"Opaque");

    SelectNew(L"Fountain");
    EXPECT_EQ(Editor().GetTypeUIString(), L"Fountain transparency");
    // The document is new, so the object that SelectNew added has index 0. Its transparency became
    // a fountain while its ordinary fill stayed None: the edit went to the aspect the docker was
    // opened for.
    EXPECT_EQ(Doc().FillOf(0, Sample::Aspect::Transparency).type, HbxFillType::Fountain);
    EXPECT_EQ(Doc().FillOf(0).type, HbxFillType::None);
}

TEST_F(EditorObject, ControlsSeeTheOverridesOfASubclass) {
    // Overrides answers on which bound properties and commands depend, to show that these go
    // through the virtual calls. It derives from RecordingEditor because Editor() casts to that
    // type and would throw std::bad_cast for another one.
    struct TextEditor : RecordingEditor {
        using RecordingEditor::RecordingEditor;
        FillStyleOperatesOn GetOperatingOn() const override { return FillStyleOperatesOn::TextBackground; }
        int GetNoFillVisible() override { return 0; }
        int GetTransparencyTargetSupported() override { return 0; }
        bool SupportsStyles() const override { return false; }
        NvxFOM::FOMStyleSheet* GetFOMStyleSheet() const override { return &plainSheet; }
        // A notification takes the place of a dialog, so that each opening leaves a mark that
        // Sent() can count.
        void OpenFillDialog() override { UpdateListeners(L"Opened"); }

        // Mutable because GetFOMStyleSheet is const but hands out a pointer through which the
        // sheet can be changed.
        mutable NvxFOM::FOMStyleSheet plainSheet;
    };
    EXPECT_EQ(Editor().GetColorStyleSheet(), &Doc().Sheet());
    Open({.makeEditor = [](Sample::Document& document) { return std::make_unique<TextEditor>(document); }});
    Select({UniformFill(kRed)});

    // The override gives a plain sheet that is not the document's, and the editor then answers
    // null for the colour styles. Callers have to expect that.
    EXPECT_EQ(Editor().GetColorStyleSheet(), nullptr);
    EXPECT_EQ(Text(L"NoFillString"), L"No background");
    EXPECT_EQ(Text(L"NoFillStringLong"), L"The text has no background");
    EXPECT_EQ(Int(L"NoFillVisible"), 0);
    EXPECT_EQ(Int(L"TransparencyTargetEnable"), 0);
    // The override switches off the transparency target and nothing else: this neighbouring
    // property still answers 1.
    EXPECT_EQ(Int(L"ObjectTransparencyEnabled"), 1);

    for (const wchar_t* command : {L"InvokeAdvanced", L"OpenFillDialog", L"OpenTransparencyDialog"}) {
        Invoke(Editor(), command);
    }
    // This call may not notify anything here. Select has cleared the record, so the list below
    // holds exactly one "Opened" for each of the three commands.
    Editor().SyncPropertyHelpersFromTarget();
    EXPECT_THAT(Sent(), ElementsAre(L"Opened", L"Opened", L"Opened"));
}

TEST_F(EditorObject, HearsColourEventsOnceAndNotAfterItsEnd) {
    auto& events = IAppEventBroadcaster::GetInstance();
    // These two calls must not make the editor hear an event twice: the two events below give two
    // "*", not more.
    Editor().InitEventMap();
    Editor().RegisterAppEventListeners();
    events.NotifyListeners(L"ColorDisplayChange");
    events.NotifyListeners1(L"ColorStyleChange", L"Sky");
    EXPECT_THAT(Sent(), ElementsAre(L"*", L"*"));

    Close();
    // The call itself is the check, since a listener left behind would be reached after its editor
    // is gone. Sent() cannot be used any more, because Close has dropped the recorder too.
    events.NotifyListeners(L"ColorDisplayChange");
}

// Pairs a bound property with the one style key whose mixed values it reports. Several properties
// may share a key, as FFLockStepsAmbiguous and FountainFillNumStepsAmbiguous do, and then they
// turn on together. Keys are compared by address, so a row has to point at the key object itself
// and not at a copy.
const std::pair<const wchar_t*, const Styles::PropertyKey*> kAmbiguities[] = {
    {L"FillTypeAmbiguous", &Fill_Type},
    {L"FountainFillTypeAmbiguous", &Fountain_Type},
    {L"FountainFillXCenterOffsetAmbiguous", &Fountain_XCenter_Offset},
    {L"FountainFillYCenterOffsetAmbiguous", &Fountain_YCenter_Offset},
    {L"FountainFillXScaleAmbiguous", &Fountain_XScale},
    {L"FountainFillYScaleAmbiguous", &Fountain_YScale},
    {L"FountainFillNumStepsAmbiguous", &Fountain_Num_Steps},
    {L"FFLockStepsAmbiguous", &Fountain_Num_Steps},
    {L"FountainFillModeAmbiguous", &Fountain_Mode},
    {L"FountainFillRateMethodAmbiguous", &Fountain_Rate_Method},
    {L"FFSmoothBlendingAmbiguous", &Fountain_Rate_Method},
    {L"FountainFillAccelerationAmbiguous", &Fountain_Rate_Acceleration},
    {L"CurrentPostScriptFillItemAmbiguous", &PostScript_User_Fn},
    {L"CurrentHatchLibAmbiguous", &Hatch_Library_Name},
    {L"HatchFillItemAmbiguous", &Hatch_Name},
    {L"HatchColor1ItemAmbiguous", &PrimaryColor},
    {L"TwoColorPatternColor1ItemAmbiguous", &PrimaryColor},
    {L"HatchColor2ItemAmbiguous", &SecondaryColor},
    {L"TwoColorPatternColor2ItemAmbiguous", &SecondaryColor},
    {L"BitmapPatternFillItemAmbiguous", &Fill_Name},
    {L"FullColorPatternFillItemAmbiguous", &Fill_Name},
    {L"UseRadialBlendAmbiguous", &Parametric_UseRadialBlending},
    {L"UseLinearBlendAmbiguous", &Parametric_UseLinearBlending},
    {L"UseEdgeMatchAmbiguous", &Parametric_UseEdgeMatch},
    {L"UseBrightnessAmbiguous", &Parametric_UseBrightness},
    {L"UseLightContrastAmbiguous", &Parametric_UseContrastLighting},
    {L"UseColorContrastAmbiguous", &Parametric_UseContrastColor},
    {L"TwoColorPatternFillItemAmbiguous", &Pattern_Id},
    {L"CurrentTextureFillItemAmbiguous", &Texture_Info},
    {L"CurrentTextureFillLibraryItemAmbiguous", &Texture_Info},
    {L"FillTilingWidthAmbiguous", &Fill_Tiling_Width},
    {L"FillTilingHeightAmbiguous", &Fill_Tiling_Height},
    {L"FillTilingXOffsetAmbiguous", &Fill_Tiling_XOffset},
    {L"FillTilingYOffsetAmbiguous", &Fill_Tiling_YOffset},
    {L"FillTilingInterTileOffsetAmbiguous", &Fill_Tiling_InterTileOffset},
    {L"FillTilingFlagsColumnOffsetAmbiguous", &Fill_Tiling_Flags_ColumnOffset},
    {L"FillTilingRowOrColumnOffsetTypeAmbiguous", &Fill_Tiling_Flags_ColumnOffset},
    {L"FillTilingFlagsNoSeamsAmbiguous", &Fill_Tiling_Flags_NoSeams},
    {L"FillTilingFlagsScaleAmbiguous", &Fill_Tiling_Flags_Scale},
    {L"FillTilingFlagsScaleToObjectAmbiguous", &Fill_Tiling_Flags_ScaleToObject},
    {L"FillTilingFlagsMirrorHorizontalAmbiguous", &Fill_Tiling_Flags_MirrorHorizontal},
    {L"FillTilingFlagsMirrorVerticalAmbiguous", &Fill_Tiling_Flags_MirrorVertical},
    {L"OverprintFillAmbiguous", &Fill_Overprint},
    {L"WindingAmbiguous", &Winding},
    {L"ReverseGradientAmbiguous", &Fountain_FlipColor},
    {L"FillAngleAmbiguous", &Fill_Angle},
    {L"FillSkewAmbiguous", &Fill_Skew},
};

TEST_F(EditorObject, EachAmbiguityFollowsItsOwnKey) {
    for (const auto& [row, mixed] : kAmbiguities) {
        Sample::Object odd;
        // The value only has to differ from that of the default object; the test never reads it
        // back.
        odd.fill.SetProperty(*mixed, Any('?'));
        // The document grows by two objects in each pass, but just the new pair is selected. The
        // pair differs in a single key, so nothing else can be mixed.
        Doc().Select({Doc().Add(Sample::Object()), Doc().Add(odd)});

        // All properties are read for each mixed key. One that is tied to the wrong key therefore
        // shows up twice: it is silent for its own key and speaks for another.
        for (const auto& [name, key] : kAmbiguities) {
            EXPECT_EQ(Int(name), key == mixed) << name << " with " << mixed->GetName() << " mixed";
        }
        // This property has two causes, the type and the primary colour, so it does not fit the
        // table of single keys.
        EXPECT_EQ(Int(L"UniformFillColorSpecAmbiguous"), mixed == &Fill_Type || mixed == &PrimaryColor) << row;
    }
}

TEST_F(Swatches, ShowTheColourOfTheMomentAndNoneWhenItIsMixed) {
    constexpr std::uint32_t kBlank = Picture::kWhite;
    const auto pattern = [](const CLR_COLORSPEC& front, const CLR_COLORSPEC& back) {
        return HBX_FILL{.type = HbxFillType::TwoColor, .monoBitmap = {.foreground = front, .background = back}};
    };
    // Reads seven swatches in a fixed order: the first four follow the foreground colour, the last
    // three the background. A stem names both the item and the list its icon is looked up in.
    const auto shown = [&] {
        std::vector<std::uint32_t> colors;
        for (const NvxStringT stem : {L"UniformFillColor", L"HatchColor1", L"TwoColorPatternColor1", L"PrimaryFill",
                                      L"HatchColor2", L"TwoColorPatternColor2", L"SecondaryFill"}) {
            colors.push_back(Swatch(stem + L"Item", stem + L"ImageList").Pixel(4, 4));
        }
        return colors;
    };
    const std::uint32_t red = kRed.ToARGB();
    const std::uint32_t blue = kBlue.ToARGB();

    Select({pattern(kRed, kBlue)});
    EXPECT_THAT(shown(), ElementsAre(red, red, red, red, blue, blue, blue));
    Select({pattern(kBlue, kRed), pattern(kGreen, kRed)});
    // The foregrounds differ, so three swatches are blank, but PrimaryFill still shows blue, the
    // colour of the first object. SecondaryFill does the same for the background in the next case.
    EXPECT_THAT(shown(), ElementsAre(kBlank, kBlank, kBlank, blue, red, red, red));
    Select({pattern(kRed, kBlue), pattern(kRed, kGreen)});
    EXPECT_THAT(shown(), ElementsAre(red, red, red, red, kBlank, kBlank, blue));
}

TEST_F(Swatches, EveryReadGivesANewKeyAndNothingPilesUp) {
    EXPECT_NE(Text(L"PrimaryFillIcon"), Text(L"PrimaryFillIcon"));
    const WXmlNode first = Xml(L"TextureColor12");
    const WXmlNode second = Xml(L"TextureColor12");
    EXPECT_NE(first.GetString(L"@icon"), second.GetString(L"@icon"));
    EXPECT_TRUE(first.IsValid());
    // The search starts at the root of the document, so a node left there by the first read would
    // be counted as well.
    EXPECT_EQ(second.SelectNodes(L"//itemData").size(), 1U);
}

TEST_F(Swatches, ListsAreSharedAndMayOutliveTheEditor) {
    const auto uniform = Get<Framework::ImageList>(Editor(), L"UniformFillColorImageList");
    const auto hud = Get<Framework::ImageList>(Editor(), L"HUDImageList");
    // One reference is held here and one by the owner of the list, so the property hands out the
    // list itself and not a copy.
    EXPECT_EQ(uniform.GetShareCount(), 2U);

    Close();
    // The references taken above keep both lists usable after Close. The uniform list can still
    // make an image for a new key, while the heads-up list answers null.
    EXPECT_NE(uniform->GetItem(L"new"), nullptr);
    EXPECT_EQ(hud->GetItem(L"new"), nullptr);
}

TEST_F(Swatches, HeadsUpListsPreviewTheFillUntilTheApplicationShutsDown) {
    const auto preview = [&](const wchar_t* list, const wchar_t* key) {
        Picture picture(48, 48);
        picture.Draw(Get<Framework::ImageList>(Editor(), list)->GetItem(key));
        return picture;
    };
    SelectNew(L"TwoColor");
    EXPECT_FALSE(preview(L"HUDImageList", L"a") == preview(L"HUDImageListSmall", L"a"));

    Select({UniformFill(kRed)});
    // The key "a" was first used with the two-colour fill, and it gives no pure red although the
    // selection is red by now. After the shutdown event the same key gives red in both lists.
    EXPECT_EQ(preview(L"HUDImageList", L"a").CountPixels(kRed.ToARGB()), 0);
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"AppShuttingDown");
    EXPECT_THAT(preview(L"HUDImageList", L"a").Pixel(24, 24), IsColor(kRed.ToARGB()));
    EXPECT_THAT(preview(L"HUDImageListSmall", L"a").Pixel(24, 24), IsColor(kRed.ToARGB()));
}

}  // namespace
