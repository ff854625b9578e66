/*
 * Plays the user of the arrowhead dialogs: a callback given to WhenOpened runs while the dialog is
 * open, sets its properties and may invoke OnOk, and the showing call then answers whether it was
 * confirmed. The tests compare the attribute record, the shape and the arrowhead library before
 * and after. The first two fixtures show one dialog each, and the last goes through the entry
 * functions that also update the library. In the attributes dialog sizes are shown multiplied by
 * the outline width over kLine, so with kLine itself shown and stored sizes agree.
 */
#include <NvxFOMUI/Functions.h>

#include "OutlineTest.h"

namespace {

using NvxHarness::Failing;
using Sample::kArrowheadAttributes;
using Sample::kCreateArrowhead;

constexpr int kLine = 127000;
// 400000 long and 200000 wide. Halving the length in a dialog that keeps proportions turns it into
// kHalfWedge.
const Points kWedge{{0, 100000}, {400000, 0}, {0, -100000}};
const Points kHalfWedge{{0, 50000}, {200000, 0}, {0, -50000}};

// Ends with a separator, so the rows of another side or property can follow directly.
std::string SideRows(const std::string& side) {
    return side + " rw double, " + side + "MinValue r double, " + side + "MaxValue r double, " + side +
           "DecimalPlaces r unsigned int, " + side + "Increment r WUnitValuePair, " + side + "DisplayUnit r int, ";
}

const std::string kPreviewRows =
    "LengthUnitText r NvxStringT, WidthUnitText r NvxStringT, ArrowheadPreviewXmlItem r WXmlNode, "
    "ArrowheadPreviewImage r Framework::ImageList, ";

std::vector<double> Doubles(const IDataSource& source, const Texts& names) {
    std::vector<double> values;
    for (const NvxStringT& name : names) values.push_back(Get<double>(source, name));
    return values;
}

std::vector<double> SizeOf(const IDataSource& source) { return Doubles(source, {L"Length", L"Width"}); }

// Sets the length only. The width follows because the dialogs open with Proportional on. The name
// has an effect only where a preset is saved.
void HalveAndConfirm(IDataSource& dialog) {
    Set(dialog, L"Length", Get<double>(dialog, L"Length") / 2);
    Set(dialog, L"PresetName", L"Half");
    Invoke(dialog, L"OnOk");
}

class ArrowheadAttributes : public HostTest {
protected:
    bool Show(const std::function<void()>& person, ArrowAttribBehavior behavior = ArrowAttribBehavior::UseArrowhead) {
        bool opened = false;
        // The flag catches a dialog that did not open. Without it the expectations inside person
        // would be skipped and the test would still pass.
        kArrowheadAttributes.WhenOpened([&](auto&) {
            opened = true;
            person();
        });
        const bool confirmed = dialog.ShowArrowheadAttributes(Unit::kMillimetre, arrowhead.get(), &attributes,
                                                              outlineWidth, arrowEnd, behavior);
        EXPECT_TRUE(opened);
        return confirmed;
    }

    ArrowheadAttributesDS& dialog = Sample::AddNew<ArrowheadAttributesDS>(AppContext());
    NvxUtl::OwnedBlock arrowhead = MakeArrowhead(kWedge);
    HBX_ARROWATTRIB attributes;
    int outlineWidth = kLine;
    bool arrowEnd = false;
    // Taken before a test adds anything, so it is also the index that the next added entry gets.
    const int builtIn = ARRGetNumArrowheads();
};

TEST_F(ArrowheadAttributes, HasItsTableAndLimits) {
    EXPECT_EQ(TableOf(dialog),
              "[ArrowheadAttributesDS], " + SideRows("Length") + SideRows("Width") +
                  "XOffset rw double, XOffsetMinValue r double, XOffsetMaxValue r double, XOffsetDecimalPlaces r "
                  "unsigned int, YOffset rw double, YOffsetMinValue r double, YOffsetMaxValue r double, "
                  "YOffsetDecimalPlaces r unsigned int, Rotation rw double, RotationMinValue r double, "
                  "RotationMaxValue r double, Horizontally rw int, Vertically rw int, Proportional rw int, "
                  "ArrowheadPreset rw int, EnableArrowheadPreset r int, PresetName rw NvxStringT, PresetNameMaxLength "
                  "r int, EnablePresetName r int, " +
                  kPreviewRows + "OnReset command void, OnOk command void, OnHelp command void");
    Show([&] { Invoke(dialog, L"OnHelp"); });
    EXPECT_THAT(helpTopics, ElementsAre(L"IDDH_ARROWHEAD_ATTR_MODAL"));
    EXPECT_THAT(Doubles(dialog, {L"WidthMinValue", L"WidthMaxValue", L"YOffsetMinValue", L"XOffsetMaxValue",
                                 L"RotationMinValue", L"RotationMaxValue"}),
                ElementsAre(0, 457200000, -2000, 2000, -360, 360));
    EXPECT_EQ(Get<WUnitValuePair>(dialog, L"LengthIncrement").GetValue(Unit::kMillimetre), 0);
    EXPECT_EQ(Get<NvxStringT>(dialog, L"WidthUnitText"), L"mm");
}

TEST_F(ArrowheadAttributes, ShowsTheStoredSizeOrElseTheTightBoundsForTheOutline) {
    using enum NodeKind;
    // The control points reach 80000 but the curve itself only three quarters of that, 60000. With
    // an outline of two kLine the size shown is therefore 180000 x 120000, where the bounds of the
    // control points would give 160000 for the width.
    arrowhead = MakeArrowhead({{0, 0}, {0, 80000}, {90000, 80000}, {90000, 0}}, {Move, Control, Control, Curve});
    outlineWidth = 2 * kLine;
    Show([&] { EXPECT_THAT(SizeOf(dialog), ElementsAre(180000, 120000)); });
    // A stored size counts without its sign, 5000 x 2 = 10000. The width is still zero in the
    // record and goes on coming from the shape.
    attributes.length = -5000;
    Show([&] { EXPECT_THAT(SizeOf(dialog), ElementsAre(10000, 120000)); });
}

TEST_F(ArrowheadAttributes, AProportionalPartnerIsTruncatedAndSaturates) {
    // The ratio stays 1000 : 333 through the edits. A length of 102 gives 33.97, cut to 33, and a
    // width of 33.9 then gives 101.8, cut to 101. Taking the ratio from the values on display, 102
    // : 33, would give 104.
    attributes = {.length = 1000, .width = 333};
    Show([&] {
        Set(dialog, L"Length", 102.0);
        EXPECT_THAT(SizeOf(dialog), ElementsAre(102, 33));
        Set(dialog, L"Width", 33.9);
        EXPECT_THAT(SizeOf(dialog), ElementsAre(101, 33.9));
        // The partner would be about 3.0e9, which does not fit in 32 bits, so it stops at the
        // largest int.
        Set(dialog, L"Width", 1e9);
        EXPECT_THAT(SizeOf(dialog), ElementsAre(INT32_MAX, 1e9));

        Set(dialog, L"Proportional", 0);
        Set(dialog, L"Width", 0.0);
        EXPECT_THAT(SizeOf(dialog), ElementsAre(INT32_MAX, 0));
        // Switching it on takes the ratio from the current sizes. A width of 0 gives no usable
        // ratio, so the sides are kept equal.
        Set(dialog, L"Proportional", 1);
        Set(dialog, L"Length", 70.0);
        EXPECT_THAT(SizeOf(dialog), ElementsAre(70, 70));
    });
}

TEST_F(ArrowheadAttributes, OkWritesTheRecordAndNothingElse) {
    // Shown sizes are twice the stored ones here: 1000.9 is stored as 500 and 300 as 150.
    outlineWidth = 2 * kLine;
    Notifications sent(dialog);
    EXPECT_TRUE(Show([&] {
        Set(dialog, L"Proportional", 0);
        Set(dialog, L"Length", 1000.9);
        Set(dialog, L"Width", 300.0);
        Set(dialog, L"XOffset", 1.5);
        Set(dialog, L"YOffset", -2.5);
        // Rotation is stored in millionths of a degree and rounded, not cut: -12499999.6 becomes
        // -12500000, which reads back as -12.5.
        Set(dialog, L"Rotation", -12.4999996);
        Set(dialog, L"Horizontally", 0);
        // A flag is stored as 1 for a value other than zero. Cut to its low byte, 256 would be
        // lost.
        Set(dialog, L"Vertically", 256);
        // Without saving as a preset the name is ignored, and the library and the shape stay as
        // they are.
        Set(dialog, L"ArrowheadPreset", 0);
        Set(dialog, L"PresetName", L"Unused");
        Invoke(dialog, L"OnOk");
    }));
    EXPECT_EQ(attributes, (HBX_ARROWATTRIB{500, 150, 1.5, -2.5, 0, 1, -12'500'000}));
    EXPECT_EQ(Get<double>(dialog, L"Rotation"), -12.5);
    EXPECT_EQ(PointsOf(arrowhead.get()), kWedge);
    EXPECT_EQ(ARRGetNumArrowheads(), builtIn);

    // Opening the dialog sends nothing, and neither does switching Proportional. A size is
    // reported with its partner, even when the partner keeps its value.
    Texts expected{L"Length,Width", L"Width,Length", L"XOffset",   L"YOffset",
                   L"Rotation",     L"Horizontally", L"Vertically"};
    // Runs before the last two names are added, because the preset settings do not affect the
    // preview.
    for (NvxStringT& names : expected) names += L",ArrowheadPreviewImage,ArrowheadPreviewXmlItem";
    expected.insert(expected.end(), {L"EnablePresetName", L"PresetName"});
    EXPECT_EQ(sent.Take(), expected);
}

TEST_F(ArrowheadAttributes, ResetReadsTheRecordAgainAndClosingWritesNothing) {
    // Both get the same values. The 9 shows that a flag is displayed as 1 while the record keeps
    // the number it had.
    const HBX_ARROWATTRIB given = attributes = {.xOffset = 7, .mirrorHorizontally = 9};
    const auto person = [&] {
        EXPECT_EQ(Get<NvxStringT>(dialog, L"PresetName"), L"Arrowhead 1");
        // When a preset is being edited, saving it as one is not left to the user.
        EXPECT_EQ(Get<int>(dialog, L"EnableArrowheadPreset"), 0);
        for (const wchar_t* name : {L"Proportional", L"ArrowheadPreset", L"Horizontally"}) Set(dialog, name, 0);
        Set(dialog, L"XOffset", 1.0);
        Notifications sent(dialog);
        Invoke(dialog, L"OnReset");
        EXPECT_THAT(sent.Take(),
                    ElementsAre(L"Length,Width,XOffset,YOffset,Rotation,ArrowheadPreviewImage,ArrowheadPreviewXmlItem",
                                L"Horizontally,Vertically,Proportional,ArrowheadPreset,PresetName,EnablePresetName"));
        for (const wchar_t* name : {L"Proportional", L"EnablePresetName", L"Horizontally"}) {
            EXPECT_EQ(Get<int>(dialog, name), 1);
        }
        EXPECT_EQ(Get<double>(dialog, L"XOffset"), 7);
        // The suggested name moves on at the reset, although nothing was saved under the first
        // one.
        EXPECT_EQ(Get<NvxStringT>(dialog, L"PresetName"), L"Arrowhead 2");
    };
    EXPECT_FALSE(Show(person, ArrowAttribBehavior::EditPreset));
    EXPECT_EQ(attributes, given);
}

TEST_F(ArrowheadAttributes, SavingAsAPresetAddsATransformedCopy) {
    // A quarter turn. The halved wedge has its tip at (200000, 0), and turning it anticlockwise
    // takes that to (0, 200000).
    attributes.rotation = 90'000'000;
    EXPECT_TRUE(Show([&] {
        Set(dialog, L"ArrowheadPreset", 1);
        HalveAndConfirm(dialog);
    }));
    ASSERT_EQ(dialog.GetArrowhead(), ARRGetArrowheadHandle(builtIn));
    EXPECT_EQ(PointsOf(dialog.GetArrowhead()), (Points{{-50000, 0}, {0, 200000}, {50000, 0}}));
    EXPECT_EQ(NameOf(dialog.GetArrowhead()), L"Half");
    EXPECT_EQ(PointsOf(arrowhead.get()), kWedge);
    // The size and the rotation are now part of the new shape, so the record goes back to its
    // defaults. Otherwise they would be applied a second time.
    EXPECT_EQ(attributes, HBX_ARROWATTRIB());
}

TEST_F(ArrowheadAttributes, AFailedSaveKeepsTheEditInTheRecordAndAnswersFalse) {
    for (const char* operation : {"MEMMANLock", "ARRCreateArrowHead", "ARRAddArrowhead"}) {
        SCOPED_TRACE(operation);
        // The round before left its edit in the record, which would change the size this one
        // starts from.
        attributes = {};
        EXPECT_FALSE(Show([&] {
            // Set up inside the callback, so opening the dialog still works and only the saving
            // meets the failure.
            const Failing failing(operation);
            Set(dialog, L"ArrowheadPreset", 1);
            HalveAndConfirm(dialog);
        }));
        // The halved size is in the record although the answer is false, and the dialog still
        // holds the arrowhead it was given.
        EXPECT_EQ(attributes, (HBX_ARROWATTRIB{200000, 100000}));
        EXPECT_EQ(dialog.GetArrowhead(), arrowhead.get());
        EXPECT_EQ(ARRGetNumArrowheads(), builtIn);
    }
}

TEST_F(ArrowheadAttributes, ThePreviewIsAFramedSquareThatFollowsTheValuesAndTheEnd) {
    const auto preview = [&] { return Sample::PreviewOf(dialog, L"ArrowheadPreview", {200, 100}); };
    Show([&] {
        EXPECT_EQ(Get<WXmlNode>(dialog, L"ArrowheadPreviewXmlItem").GetString(L"@icon"),
                  L"e78938ac-e5a8-1d99-4ebc-54cf3db27753");
        // In a picture of 200 x 100 the square takes the left half, so x = 99 is its right edge
        // and 150 is outside it.
        EXPECT_THAT(preview().Pixel(99, 10), IsColor(kInk));
        EXPECT_THAT(preview().Pixel(150, 50), IsColor(Picture::kWhite));
        EXPECT_THAT(preview().Pixel(70, 50), IsColor(kInk));
        // A quarter of the length, and with it of the width, no longer covers the same pixel.
        Set(dialog, L"Length", 100000.0);
        EXPECT_THAT(preview().Pixel(70, 50), IsColor(kPaper));
    });
    // For the other end of the line the square moves to the right half, so 50 is now outside and
    // 105 inside.
    arrowEnd = true;
    Show([&] {
        EXPECT_THAT(preview().Pixel(50, 50), IsColor(Picture::kWhite));
        EXPECT_THAT(preview().Pixel(105, 50), IsColor(kPaper));
        EXPECT_THAT(preview().Pixel(195, 50), IsColor(kInk));
    });
}

// Show makes a fresh arrowhead for each call. The dialog changes that block in place, so the tests
// read the outcome from the member after the call.
class CreateArrowhead : public HostTest {
protected:
    bool Show(const Points& shape, const std::function<void()>& person) {
        arrowhead = MakeArrowhead(shape);
        HMEM handle = arrowhead.get();
        kCreateArrowhead.WhenOpened([&](auto&) { person(); });
        return dialog.ShowCreateArrowhead(handle, Unit::kInch);
    }

    CreateArrowheadDS& dialog = Sample::AddNew<CreateArrowheadDS>(AppContext());
    NvxUtl::OwnedBlock arrowhead;
};

TEST_F(CreateArrowhead, HasItsTable) {
    EXPECT_EQ(TableOf(dialog), "[CreateArrowheadDS], " + SideRows("Length") + SideRows("Width") +
                                   "Proportional rw int, ArrowheadName rw NvxStringT, ArrowheadNameMaxLength r int, "
                                   "EnableArrowheadName r int, " +
                                   kPreviewRows + "OnOk command void");
    EXPECT_EQ(Get<double>(dialog, L"LengthMinValue"), 127000);
}

TEST_F(CreateArrowhead, ALowShapeIsScaledUpEvenWhenCancelled) {
    // A shape less than 127000 wide is scaled evenly up to it: 50800 needs a factor of 2.5, which
    // also takes 1000 to 2500. A width of 0 has no such factor and is left alone. This happens on
    // opening, so cancelling keeps it, but the name is not written.
    const struct {
        const char* name;
        POINT corner;
        POINT scaled;
    } cases[] = {{"low", {1000, 50800}, {2500, 127000}},
                 {"high", {1000, 254000}, {1000, 254000}},
                 {"flat", {1000, 0}, {1000, 0}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_FALSE(Show({{0, 0}, each.corner}, [] {}));
        EXPECT_EQ(PointsOf(arrowhead.get()).back(), each.scaled);
        EXPECT_THAT(SizeOf(dialog), ElementsAre(each.scaled.x, each.scaled.y));
        EXPECT_EQ(NameOf(arrowhead.get()), L"");
    }
}

TEST_F(CreateArrowhead, OkScalesAndNamesTheShape) {
    Notifications sent(dialog);
    EXPECT_TRUE(Show(kWedge, [&] {
        EXPECT_EQ(Get<NvxStringT>(dialog, L"ArrowheadName"), L"Arrowhead 1");
        const Picture preview = Sample::PreviewOf(dialog, L"ArrowheadPreview", {200, 100});
        EXPECT_THAT(preview.Pixel(199, 10), IsColor(kInk));
        EXPECT_THAT(preview.Pixel(120, 50), IsColor(kInk));

        // The entered width loses its fraction before the length is worked out, 1000 x 2 = 2000,
        // yet is still shown as entered. The attributes dialog cuts only the result, which would
        // give 2001 here.
        Set(dialog, L"Width", 1000.7);
        EXPECT_THAT(SizeOf(dialog), ElementsAre(2000, 1000.7));
        Set(dialog, L"Length", 200000.0);
        // Longer than a name may be, so the arrowhead gets the first 127 characters.
        Set(dialog, L"ArrowheadName", NvxStringT(std::wstring(200, L'n')));
        Invoke(dialog, L"OnOk");
    }));
    EXPECT_EQ(PointsOf(arrowhead.get()), kHalfWedge);
    EXPECT_EQ(NameOf(arrowhead.get()), std::wstring(127, L'n'));
    EXPECT_THAT(sent.Take(),
                ElementsAre(L"Width,Length,ArrowheadPreviewXmlItem,ArrowheadPreviewImage",
                            L"Length,Width,ArrowheadPreviewXmlItem,ArrowheadPreviewImage", L"ArrowheadName"));
}

TEST_F(CreateArrowhead, AShapeThatCannotBeLockedIsNoSuccess) {
    EXPECT_FALSE(Show(kWedge, [&] {
        // The lock fails only from here on, so the dialog has opened normally and it is OK that
        // cannot be carried out.
        const Failing failing("MEMMANLock");
        Invoke(dialog, L"OnOk");
    }));
}

class ArrowDialogs : public HostTest {
protected:
    ArrowDialogs() {
        ARRAddArrowhead(wedge.get());
        kArrowheadAttributes.WhenOpened(HalveAndConfirm);
    }

    // Both entry functions have this signature. They get the address of the handle because success
    // makes it point to the library's entry.
    int Run(decltype(EditArrowDialog)* entry) { return entry(Unit::kPoint, &handle, &attributes, kLine, false); }

    NvxUtl::OwnedBlock wedge = MakeArrowhead(kWedge);
    // Members are initialised before the constructor body adds the wedge, so the count at this
    // point is the index the wedge will get.
    const int wedgeIndex = ARRGetNumArrowheads();
    HMEM handle = nullptr;
    HBX_ARROWATTRIB attributes;
};

TEST_F(ArrowDialogs, EditingChangesTheEntryOrAddsOneThatIsNotThere) {
    handle = wedge.get();
    EXPECT_EQ(Run(EditArrowDialog), 1);
    EXPECT_EQ(ARRGetNumArrowheads(), wedgeIndex + 1);
    EXPECT_EQ(handle, ARRGetArrowheadHandle(wedgeIndex));
    EXPECT_EQ(PointsOf(handle), kHalfWedge);
    EXPECT_EQ(NameOf(handle), L"Half");
    EXPECT_EQ(attributes, HBX_ARROWATTRIB());

    // The entry has the halved shape by now, so the wedge is no longer found in the library. The
    // edited shape is added at the end, and the block passed in stays as it was.
    handle = wedge.get();
    EXPECT_EQ(Run(EditArrowDialog), 1);
    EXPECT_EQ(handle, ARRGetArrowheadHandle(wedgeIndex + 1));
    EXPECT_EQ(PointsOf(wedge.get()), kWedge);
}

TEST_F(ArrowDialogs, ANewOneStartsFromTheFirstEntryWhenGivenNone) {
    const Points first = PointsOf(ARRGetArrowheadHandle(0));
    // With a null handle there is nothing to edit, while the other function takes entry 0 as its
    // model and adds the result without touching that entry.
    EXPECT_EQ(Run(EditArrowDialog), 0);
    ASSERT_EQ(Run(EditArrowDialogNew), 1);
    EXPECT_EQ(handle, ARRGetArrowheadHandle(wedgeIndex + 1));
    EXPECT_EQ(PointsOf(handle).at(1).x, first.at(1).x / 2);
    EXPECT_EQ(PointsOf(ARRGetArrowheadHandle(0)), first);
}

TEST_F(ArrowDialogs, CancelAndFailuresLeaveTheLibraryAndTheHandle) {
    const HMEM entry = handle = ARRGetArrowheadHandle(wedgeIndex);
    for (const auto function : {EditArrowDialog, EditArrowDialogNew}) {
        EXPECT_EQ(function(Unit::kPoint, nullptr, &attributes, kLine, false), 0);
        // Changes a value but does not confirm, which has to count as a cancel.
        kArrowheadAttributes.WhenOpened([](IDataSource& dialog) { Set(dialog, L"Length", 1.0); });
        EXPECT_EQ(Run(function), 0);

        kArrowheadAttributes.WhenOpened(HalveAndConfirm);
        // The last step differs: one function replaces an entry of the library, the other adds
        // one.
        for (const char* operation : {"MEMMANDuplicate", "MEMMANLock",
                                      function == EditArrowDialog ? "ARRChangeArrowhead" : "ARRAddArrowhead"}) {
            // Lasts for the whole call here, so it also covers the copying and locking done before
            // the dialog is confirmed.
            const Failing failing(operation);
            EXPECT_EQ(Run(function), 0) << operation;
        }
    }
    EXPECT_EQ(handle, entry);
    EXPECT_EQ(ARRGetNumArrowheads(), wedgeIndex + 1);
    EXPECT_EQ(PointsOf(ARRGetArrowheadHandle(wedgeIndex)), kWedge);
}

TEST_F(ArrowDialogs, TheLastShutdownFreesTheLibrary) {
    const HMEM entry = ARRGetArrowheadHandle(0);
    // Startups are counted. The fixture already holds one, so the first shutdown only undoes this
    // one and the second frees the entries, after which the old handle can no longer be locked.
    FOMUIInitialize(nullptr, nullptr, nullptr);
    FOMUIShutdown();
    EXPECT_TRUE(LockedArrowhead(entry));
    FOMUIShutdown();
    EXPECT_FALSE(LockedArrowhead(entry));
}

}  // namespace
