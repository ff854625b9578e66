/*
 * Exercises the fill editor against a document that records what reaches it, through styles
 * applied directly, properties set by name, colours chosen in a picker and dialogs worked by a
 * registered person. A change goes from the editor to the selected fills, and its effects are read
 * back as notifications, edits, palette colours and undo steps. Sent and the Take functions empty
 * what they return, so a check covers the time since the one before, and a bare call discards what
 * has gathered.
 */
#include <NvxHost/model/Hatches.h>
#include <NvxHost/textures/TextureService.h>

#include "EditorTest.h"

namespace {

using colorUI::Property;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using Applying = EditorTest;

constexpr const wchar_t* kUniformPicker = L"UniformFillColorSelectionContextAsAny";

TEST_F(Applying, NamesTheChangedPathsAndTheFillTypeAsContext) {
    Select({UniformFill(kRed)});
    Styles::Style colour(FillStyleCategoryName);
    colour.Set(PrimaryColor, kBlue);
    Editor().OnApply(&colour, false);
    EXPECT_EQ(SelectedFill(), UniformFill(kBlue));

    Styles::Style type(FillStyleCategoryName);
    type.Set(Fill_Type, HbxFillType::Fountain);
    Editor().OnApply(&type, true);
    // Changed paths stand before the slash and context paths after it. A colour alone goes out
    // with Fill_Type on both sides; a change of type brings the colours of the new type along and
    // has no context.
    EXPECT_THAT(Editor().TakeEdits(), ElementsAre("Fill_Type,PrimaryColor / Fill_Type",
                                                  "Fill_Type,PrimaryColor,SecondaryColor,IntermediateColors / "));
}

TEST_F(Applying, DoesNothingWithoutAStyleOrTheHostsLeave) {
    Select({UniformFill(kRed)});
    Editor().OnApply(nullptr, false);
    Styles::Style style(FillStyleCategoryName);
    style.Set(PrimaryColor, kBlue);
    Editor().locked = true;
    Editor().OnApply(&style, false);

    EXPECT_THAT(Editor().TakeEdits(), IsEmpty());
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_EQ(Editor().GetUniformFillColor(), kRed);
}

TEST_F(Applying, TheWorkingStyleIsAFlatCopyOfTheTargetAndEmptyWithoutOne) {
    {
        // Both styles are gone before the checks, so the editor must hold a copy of its own,
        // including the green that the child only inherits.
        Styles::Style parent(FillStyleCategoryName);
        parent.Set(PrimaryColor, kGreen);
        Styles::Style child(FillStyleCategoryName);
        child.Set(Fill_Type, HbxFillType::Uniform);
        child.SetParent(&parent);
        Editor().OnSetTargetStyle({}, &child, false, {}, {});
    }
    EXPECT_EQ(Editor().GetUniformFillColor(), kGreen);
    EXPECT_EQ(Picker(kUniformPicker).Color(), kGreen);

    Sent();
    Doc().Select({});
    EXPECT_EQ(Editor().GetFillStyle(), Styles::Style(FillStyleCategoryName));
    EXPECT_TRUE(Picker(kUniformPicker).Color().IsInvalid());
    EXPECT_THAT(Sent(), testing::AllOf(Contains(L"FillSpecificPanel"), testing::Not(Contains(kHelpers))));
}

TEST_F(Applying, PostsTheReferenceColourEventWhenTheFillBecomesUniform) {
    PostedEvents events;
    Select({{.type = HbxFillType::Fountain}});
    EXPECT_THAT(events.Take(), IsEmpty());
    Select({UniformFill(kRed)});
    EXPECT_THAT(events.Take(), ElementsAre(L"UpdateReferenceColor"));
    Select({UniformFill(kBlue)});
    EXPECT_THAT(events.Take(), IsEmpty());
    // The fill is already uniform, and selecting blue above posted nothing for that reason.
    // Setting the type by name posts the event all the same and puts the colour into the palette.
    Set(Editor(), L"FillTypeStr", L"Uniform");
    EXPECT_THAT(events.Take(), ElementsAre(L"UpdateReferenceColor"));
    EXPECT_THAT(Doc().Palette(), ElementsAre(kBlue));
}

TEST_F(Applying, TheListsFollowTheLibraryThatTheTargetNames) {
    WFOM_HatchLibMgr& hatches = *FOMGetHatchLibMgr(true);
    HBX_FILL hatch{.type = HbxFillType::Hatch};
    ASSERT_TRUE(hatches.GetHatch(0, hatches.GetLibraryName(1).GetString(), &hatch));
    Select({hatch});
    EXPECT_EQ(hatches.GetCurrentLibraryId(), hatches.GetLibraryId(hatches.GetLibraryName(1)));

    HBX_FILL texture{.type = HbxFillType::Texture};
    ASSERT_TRUE(TxrItems_GetIthTextureLibraryName(1, texture.texture.info.library));
    Select({texture});
    EXPECT_EQ(Get<WCmnUI_List>(Editor(), L"TextureFillList").GetAtIndex(1),
              Catalogue().FindTextureFill(1, NvxUtl::FieldText(texture.texture.info.library)));
}

using UniformColor = EditorTest;

TEST_F(UniformColor, MakesNoFillUniformAndReachesThePalette) {
    Select({HBX_FILL()});
    EXPECT_TRUE(any_cast<CLR_COLORSPEC>(Get<Any>(Editor(), L"UniformFillColorSpec")).IsInvalid());

    const CLR_COLORSPEC ink = CLR_COLORSPEC::MakeSpot(L"Signal", 200, 0, 40);
    Set(Editor(), L"UniformFillColorSpec", Any(ink));
    EXPECT_EQ(SelectedFill(), UniformFill(ink));
    EXPECT_EQ(Int(L"IsSpotUniformFill"), 1);
    EXPECT_THAT(Doc().Palette(), ElementsAre(ink));
    // Only the last four notifications are compared, in their order; whatever was sent before them
    // is left open.
    const Texts sent = Sent();
    EXPECT_THAT(
        Texts(sent.end() - 4, sent.end()),
        ElementsAre(L"UniformFillColorItem,PrimaryFillImageList,PrimaryFillIcon,PrimaryFillItem",
                    L"UniformFillColorSpec,UniformFillColorSpecAmbiguous", L"FillTypeCurSel", L"IsSpotUniformFill"));

    // One undo takes back the colour and the change of type together.
    EXPECT_TRUE(Doc().Undo());
    EXPECT_EQ(Text(L"FillTypeStr"), L"NoFill");
}

TEST_F(UniformColor, TheCurrentValueIsAppliedOnlyToAMixedSelection) {
    Select({UniformFill(kRed)});
    Set(Editor(), L"UniformFillColorSpec", Any(kRed));
    // An Any that holds another type is ignored without an exception and, like the red already
    // there, sends nothing.
    Set(Editor(), L"UniformFillColorSpec", Any(7));
    EXPECT_THAT(Sent(), IsEmpty());

    Select({UniformFill(kRed), UniformFill(kBlue)});
    // Red is already the colour of the first object, but in a mixed selection it still has to
    // reach the second.
    Set(Editor(), L"UniformFillColorSpec", Any(kRed));
    EXPECT_EQ(SelectedFill(1), UniformFill(kRed));
}

TEST_F(UniformColor, FollowsThePickersColoursButNotItsModel) {
    Select({UniformFill(kRed)});
    NvxHarness::ColorPicker picker(Get<IDataContext*>(Editor(), L"UniformFillColorContext"));
    for (const auto& [property, color] :
         {std::pair(Property::CurrentColor, kGreen), {Property::SecondColor, kBlue}, {Property::SampledColor, kRed}}) {
        picker.Choose(color, property);
        EXPECT_EQ(SelectedFill().color, color);
    }
    // The loop ends on red, so a change of model that got through would show as green.
    picker.Choose(kGreen, Property::Model);
    EXPECT_EQ(SelectedFill().color, kRed);
}

TEST_F(UniformColor, ThatTheNoColourButtonTookComesBackWithTheNextFill) {
    Select({UniformFill(kRed)});
    ASSERT_TRUE(Picker(kUniformPicker).Press(colorUI::Command::NoColor));
    EXPECT_EQ(SelectedFill().type, HbxFillType::None);

    // Only the type is set here. The red has to come from what was kept when the button took the
    // colour away.
    Set(Editor(), L"FillTypeStr", L"Uniform");
    EXPECT_EQ(SelectedFill(), UniformFill(kRed));
    EXPECT_EQ(Picker(kUniformPicker).Color(), kRed);
}

class FillDialog : public EditorTest {
protected:
    FillDialog() { Select({UniformFill(kRed), UniformFill(kBlue)}); }

    // The person does `work` and then presses `button`, or the close box for null.
    void Person(const std::function<void()>& work, const wchar_t* button,
                std::wstring_view dialog = L"0f4727d6-0c3b-d18a-4d88-75b159f56199") {
        // The handler runs after Person has returned, so `work` and `button` are captured by
        // value.
        NvxHarness::OnDialog(WCmnUI_Guid(dialog), [=, this](NvxHarness::Dialog& open) {
            ++opened;
            work();
            if (button) Invoke(*open.context.GetDataSource(L"FillStyleDS"), button);
        });
    }
    void TryColors() {
        // The red of the first object stands as the second colour. The choices below reach the
        // second object at once, while the dialog is still open.
        EXPECT_EQ(Picker(kUniformPicker).SecondColor(), kRed);
        Picker(kUniformPicker).Choose(kBlue);
        Picker(kUniformPicker).Choose(kGreen);
        EXPECT_EQ(SelectedFill(1).color, kGreen);
    }

    int opened = 0;
};

TEST_F(FillDialog, OkKeepsTheEditsAsOneStepAndOffersTheLastColour) {
    Person([&] { TryColors(); }, L"FillDialogOk");
    Invoke(Editor(), L"OpenFillDialog");
    EXPECT_EQ(Sent().back(), L"HUDItem");
    EXPECT_EQ(SelectedFill(1).color, kGreen);
    EXPECT_THAT(Editor().offeredColors, ElementsAre(kGreen));

    // Blue and green were both chosen, yet a single undo returns to the blue that the second
    // object began with, and nothing is left to undo after it.
    EXPECT_TRUE(Doc().Undo());
    EXPECT_EQ(SelectedFill(1).color, kBlue);
    EXPECT_FALSE(Doc().Undo());
}

TEST_F(FillDialog, OkOffersNoColourWhenTheFillIsNoLongerUniform) {
    Person([&] { TryColors(), Set(Editor(), L"FillTypeStr", L"Fountain"); }, L"FillDialogOk");
    Invoke(Editor(), L"OpenFillDialog");
    EXPECT_THAT(Editor().offeredColors, IsEmpty());
}

TEST_F(FillDialog, CancellingOrDismissingLeavesDocumentAndPaletteAsTheyWere) {
    const std::vector<Sample::Object> before = Doc().Objects();
    // No person is registered yet, so this opening does not count in `opened`, but it must leave
    // no trace either.
    Editor().OpenFillDialogOfType(L"Hatch", true);
    // The cast gives both entries the same type; with a bare nullptr the type of the list could
    // not be deduced.
    for (const wchar_t* button : {L"FillDialogCancel", static_cast<const wchar_t*>(nullptr)}) {
        Person([&] { TryColors(); }, button);
        Editor().OpenFillDialogOfType(L"Uniform", true);
    }

    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(Doc().Objects() == before);
    EXPECT_THAT(Doc().Palette(), IsEmpty());
    // Both counts are unsigned, so a sum of 0 means that no group is open and no step was
    // recorded.
    EXPECT_EQ(Doc().OpenGroups() + Doc().UndoSteps(), 0U);
    EXPECT_EQ(Editor().GetUniformFillColor(), kRed);
    EXPECT_EQ(Editor().propertyBarUpdates, 6);

    // Once the dialogs are closed, a chosen colour reaches the palette again.
    Picker(kUniformPicker).Choose(kGreen);
    EXPECT_THAT(Doc().Palette(), ElementsAre(kGreen));
}

TEST_F(FillDialog, SwitchesOnlyWhenAskedToAndStaysShutForAnUnknownType) {
    Person([] {}, L"FillDialogOk");
    Person([] {}, L"FillDialogOk", L"e1aa1a7f-433f-44ef-b33f-e64183e0fb6c");

    // With false the dialog opens without switching the fill to a hatch. OpenTextureFillDialog
    // takes no such argument and does switch.
    Editor().OpenFillDialogOfType(L"Hatch", false);
    EXPECT_EQ(Text(L"FillTypeStr"), L"Uniform");
    Editor().OpenTextureFillDialog();
    EXPECT_EQ(Text(L"FillTypeStr"), L"Texture");
    SelectNew(L"Bitmap");
    Editor().OpenTransparencyDialogOfType(L"Pattern", true);
    EXPECT_EQ(Text(L"FillTypeStr"), L"Bitmap");
    EXPECT_EQ(opened, 3);

    // An unknown type opens no dialog, but HUDItem is still sent.
    Select({{.type = HbxFillType{4}}});
    Invoke(Editor(), L"OpenFillDialog");
    EXPECT_EQ(opened, 3);
    EXPECT_THAT(Sent(), ElementsAre(L"HUDItem"));
}

/// A user-interface framework that runs no dialogs.
class WithoutDialogs final : public ICmnUI_FrameWrkMgr {
public:
    // Without a manager there is nothing to ask for a dialog, while the data context remains that
    // of the running host.
    IUserInterfaceMgr* GetUIMgr() override { return nullptr; }
    IDataContext* GetDataContext() override { return &Sample::RunningHost::AppContext(); }
};

TEST_F(Applying, ADialogThatCannotRunLeavesNoGroupOpenAndChangesNothing) {
    WithoutDialogs framework;
    DataContext withoutDialogs(framework, L"WithoutDialogs", nullptr, &AppContext());
    const struct {
        const char* name;
        IDataContext* context;
    } hosts[] = {{"an editor without a data context", nullptr}, {"a host without dialogs", &withoutDialogs}};
    for (const auto& [name, context] : hosts) {
        SCOPED_TRACE(name);
        Sample::Document document;
        document.Select({document.Add(UniformFill(kRed))});
        RecordingEditor editor(document);
        if (context) editor.SetDataSourceProvider(context->GetDataSourceProvider());
        editor.PostConstruct();

        editor.OpenFillDialogOfType(L"Hatch", true);
        Invoke(editor, L"OpenFillDialog");
        Invoke(editor, L"OnTextureAdd");
        Invoke(editor, L"OnBrowse");
        // Each of the four calls above has to return without a dialog. A group that one of them
        // opened and did not close would be counted here.
        EXPECT_EQ(document.OpenGroups(), 0U);
        EXPECT_EQ(document.FillOf(document.Selection().at(0)), UniformFill(kRed));
        EXPECT_THAT(editor.TakeEdits(), IsEmpty());
    }
}

TEST_F(Applying, TheDocumentKeepsOnlyItsLatestStepsAndColours) {
    Select({UniformFill(kRed)});
    // Makes more edits than the document keeps. The last has hue 299 and each undo goes back by
    // one, so when the kept steps run out the hue is 299 less kUndoLevels, and the red of the
    // start is out of reach.
    for (int i = 0; i < 300; ++i) Set(Editor(), L"UniformFillColorSpec", Any(CLR_COLORSPEC::MakeHSB(i, 255, 255)));
    EXPECT_EQ(Doc().Palette().size(), Sample::Document::kPaletteSize);
    while (Doc().Undo()) continue;
    EXPECT_EQ(SelectedFill().color.GetHue(), 299 - static_cast<int>(Sample::Document::kUndoLevels));
}

}  // namespace
