/*
 * Drives the gradient strip and the fountain preview with simulated mouse input, and the marker
 * properties with direct writes, then checks the stops in the document and the selection in the
 * editor. A press selects, a drag changes just the picture, and the release writes to the
 * document. Stops and midpoints have separate selections with one bit for each stop. The controls
 * are made anew for most gestures, so what must last between gestures is held by the editor.
 */
#include <NvxHarness/Keys.h>
#include <Sample/FountainLayouts.h>

#include "EditorTest.h"

namespace {

using Bits = std::vector<bool>;
using Framework::Modifier;
using NvxHarness::HeldKey;
using testing::ElementsAre;
using testing::IsEmpty;

// Heights for a press: 0.8 hits the row of stops and 0.2 the row of midpoints.
constexpr double kStops = 0.8;
constexpr double kMidpoints = 0.2;

class Gradient : public EditorTest {
protected:
    // With stops at 0, 50 and 100 there are two segments, and their midpoints stand at 25 and 75.
    Gradient() { Show({{kRed, 0}, {kGreen, 50}, {kBlue, 100}}); }

    void Show(std::vector<CLR_FOUNTCOLOR> stops) {
        Select({{.type = HbxFillType::Fountain, .fountain = {.colors = {std::move(stops)}}}});
    }
    // Makes a new control on each call. A test that looks at the picture in the middle of a drag
    // has to keep one and go on using it.
    NvxHarness::MarkerControl Strip() { return Sample::GradientStripOf(Editor(), {214, 40}); }
    // The middle of a position, which no rounding moves to its neighbour.
    static NvxMath::Vector At(int position, double y = kStops) { return {(position + 0.5) / 100, y}; }

    // Reads the document, so a drag in progress does not show here.
    CLR_FOUNTCOLOR_ARRAY Stored() { return SelectedFill().fountain.colors; }
    std::vector<int> Positions() {
        std::vector<int> positions;
        for (const CLR_FOUNTCOLOR& stop : Stored().stops) positions.push_back(stop.position);
        return positions;
    }
    Bits Selected() { return any_cast<Bits>(Get<Any>(Editor(), L"FountainFillSelection")); }
    // A midpoint is counted under the stop at the left of its segment.
    Bits SelectedMidpoints() { return any_cast<Bits>(Get<Any>(Editor(), L"FountainFillMidpointSelection")); }
    void SelectStops(Bits bits) { Set(Editor(), L"FountainFillSelection", Any(std::move(bits))); }
};

TEST_F(Gradient, AClickSelectsInItsOwnRowAndClearsTheOther) {
    // A click need not be exact: 52 still takes the stop at 50.
    Strip().Click(At(52));
    EXPECT_EQ(Selected(), (Bits{0, 1, 0}));
    EXPECT_EQ(Get<Any>(Editor(), L"FountainFillMarkerColor"), Any(kGreen));
    EXPECT_EQ(Int(L"FountainFillMarkerPosition"), 50);

    Strip().Click(At(26, kMidpoints));
    // Parentheses make this three false bits, not one bit of value 3.
    EXPECT_EQ(Selected(), Bits(3));
    EXPECT_EQ(SelectedMidpoints(), (Bits{1, 0, 0}));

    // 35 is too far from the stops at 0 and 50, so the click clears both selections, and the
    // position reads -1 for none.
    Strip().Click(At(35));
    EXPECT_EQ(Int(L"HasFountainFillSelection") + Int(L"HasFountainFillMidpointSelection"), 0);
    EXPECT_EQ(Int(L"FountainFillMarkerPosition"), -1);
    EXPECT_FALSE(Strip().Press(At(50), Modifier::RightButton));
}

TEST_F(Gradient, APressNotifiesTheSelectedValuesInOrder) {
    // The batches are sent on the press, before a release, and their grouping and order are both
    // checked.
    Strip().Press(At(50));
    EXPECT_THAT(Sent(),
                ElementsAre(L"MarkerColorImageList,ActiveMarkerID,ActiveMarkerItem",
                            L"FountainFillColors,IsSpotFountainFill,FountainFillPreviewImage",
                            L"FountainFillMarkerPosition,GradientEditorPreviewImage,GradientEditorMarkers",
                            L"FountainFillMarkerTransparency", L"FountainTransparencyMarker",
                            L"FountainTransparencyMarkerEnabled,FountainFillMarkerTransparencyEnabled",
                            L"HasFountainFillSelection,HasFountainFillMidpointSelection,FountainFillMidpointSelection,"
                            L"FountainFillSelection,FountainFillModeEnabled,FountainFillMarkerTransparencyAmbiguous",
                            L"GradientEditorPreviewImage,GradientEditorMarkers"));
}

TEST_F(Gradient, ShiftSelectsARangeAndControlToggles) {
    Show({{kRed, 0}, {kGreen, 30}, {kBlue, 38}, {kRed, 100}});
    // 34 is 4 away from both 30 and 38.
    Strip().Click(At(34));
    EXPECT_EQ(Selected(), (Bits{0, 1, 0, 0})) << "of two stops as near, the left one";
    {
        // Holds the key down until the end of this block.
        const HeldKey shift(VK_SHIFT);
        Strip().Click(At(100));
        EXPECT_EQ(Selected(), (Bits{0, 1, 1, 1}));
        // The range starts from the stop that was clicked without a key, at 30. A second shift
        // click replaces the range from there and does not extend it.
        Strip().Click(At(0));
        EXPECT_EQ(Selected(), (Bits{1, 1, 0, 0}));
    }
    Strip().Click(At(30));
    EXPECT_EQ(Selected(), (Bits{1, 1, 0, 0})) << "a click on a selected stop keeps the others";
    // Red and green are both selected, so there is no single colour to show.
    EXPECT_EQ(Int(L"FountainFillMarkerColorAmbiguous"), 1);

    const HeldKey control(VK_CONTROL);
    // The first click takes the stop at 0 out of the selection and the second adds the one at 100.
    Strip().Click(At(0));
    Strip().Click(At(100));
    EXPECT_EQ(Selected(), (Bits{0, 1, 0, 1}));
}

TEST_F(Gradient, ADoubleClickAddsAStopFromTheRampAndOnAStopDeletesTheSelectedOne) {
    Show({{kRed, 0}, {kGreen, 50}, {.color = kBlue, .position = 100, .opacity = 55}});
    EXPECT_TRUE(Strip().Click(At(70), Modifier::DoubleClick));
    ASSERT_THAT(Positions(), ElementsAre(0, 50, 70, 100));
    // Entries 179 and 178 of 256 lie 40.4 and 39.6 percent into the last segment.
    EXPECT_EQ(Stored()[2].color, CLR_COLORSPEC::MakeRGB(0, 152, 103));
    // The opacity falls from 255 to 55 across the segment: 255 - 200 * 0.396 is 175.8, rounded to
    // 176.
    EXPECT_EQ(Stored()[2].opacity, 176);
    EXPECT_EQ(Selected(), (Bits{0, 0, 1, 0}));

    // The click is on 50, but the selected stop is the new one at 70, and that is the one deleted.
    EXPECT_FALSE(Strip().Click(At(50), Modifier::DoubleClick));
    EXPECT_THAT(Positions(), ElementsAre(0, 50, 100));
    // Now an end is the selected stop, and ends are not deleted.
    Strip().Click(At(0));
    Strip().Click(At(0), Modifier::DoubleClick);
    EXPECT_THAT(Positions(), ElementsAre(0, 50, 100));
}

TEST_F(Gradient, AStopAddedBeyondTheStripLandsOnItsEnd) {
    Show({{kRed, 20}, {kBlue, 80}});
    // Positions far outside are held at 100 and 0. Beyond the outermost stop the ramp keeps its
    // colour, so the new end on the right is blue.
    Strip().Click({7, kStops}, Modifier::DoubleClick);
    Strip().Click({-7, kStops}, Modifier::DoubleClick);
    EXPECT_THAT(Positions(), ElementsAre(0, 20, 80, 100));
    EXPECT_EQ(Stored()[3].color, kBlue);
}

TEST_F(Gradient, ADragPassesANeighbourAndReachesTheDocumentAtRelease) {
    for (const int reversed : {0, 1}) {
        Show({{kRed, 0}, {kGreen, 30}, {kBlue, 70}, {kRed, 100}});
        Set(Editor(), L"ReverseGradient", reversed);
        // Read after reversing, because the positions 0, 30, 70 and 100 mirror onto themselves
        // while the colours swap places.
        const CLR_COLORSPEC dragged = Stored()[1].color;
        auto strip = Strip();
        strip.Press(At(30));
        // Pauses exactly on the neighbour before passing it, where two stops share a position.
        strip.Drag(At(70));
        strip.Drag(At(85));
        EXPECT_THAT(Positions(), ElementsAre(0, 30, 70, 100));
        // The ramp starts 7 pixels in and is 200 wide, so position 85 is at 7 + 170. The picture
        // shows the dragged colour there while the document is still unchanged.
        EXPECT_THAT(strip.Canvas().Pixel(7 + 170, 10), IsColor(dragged.ToARGB(), 12));

        strip.Release();
        EXPECT_THAT(Positions(), ElementsAre(0, 70, 85, 100));
        // Having passed the stop at 70, the dragged one is now third, and the selection has moved
        // along with it.
        EXPECT_EQ(Stored()[2].color, dragged);
        EXPECT_EQ(Selected(), (Bits{0, 0, 1, 0}));
        EXPECT_THAT(strip.GetMarkers(), IsEmpty());
    }
}

TEST_F(Gradient, AStopDraggedPastAnEndBringsItsColourAlong) {
    Show({{kRed, 20}, {kGreen, 50}, {kBlue, 100}});
    Strip().Move(At(50), At(5));
    // The green stop passes the first one and becomes the new end itself, without handing its
    // place or colour to the red one.
    EXPECT_EQ(Stored().stops, (std::vector<CLR_FOUNTCOLOR>{{kGreen, 5}, {kRed, 20}, {kBlue, 100}}));
}

TEST_F(Gradient, SelectedStopsMoveTogetherOrNotAtAll) {
    Show({{kRed, 0}, {kGreen, 30}, {kBlue, 70}, {kRed, 100}});
    SelectStops({1, 1, 1, 0});
    // Moving by 35 would take the stop at 70 to 105, so none of them moves.
    Strip().Move(At(30), At(65));
    EXPECT_THAT(Positions(), ElementsAre(0, 30, 70, 100));
    Strip().Move(At(30), At(40));
    // Moving by 10 fits. The end at 0 stays in place although it is selected.
    EXPECT_THAT(Positions(), ElementsAre(0, 40, 80, 100));
}

TEST_F(Gradient, AMidpointMovesWithinItsSegmentIfThatHasAWidth) {
    Strip().Move(At(25, kMidpoints), At(35, kMidpoints));
    // A midpoint is stored as a percentage of its segment: 35 within 0 to 50 is 70.
    EXPECT_EQ(Stored()[0].midpoint, 70);
    // 60 lies outside the segment from 0 to 50, so the midpoint stays where it was.
    Strip().Move(At(35, kMidpoints), At(60, kMidpoints));
    EXPECT_EQ(Stored()[0].midpoint, 70);
    // With a midpoint selected, the typed number is its percentage, not a place on the strip.
    Set(Editor(), L"FountainFillMarkerPosition", 20);
    EXPECT_EQ(Stored()[0].midpoint, 20);

    Show({{kRed, 0}, {kGreen, 50}, {kBlue, 50}, {kRed, 100}});
    // Both stops of this segment are at 50. Its midpoint can be selected, but a width of 0 gives
    // no percentage to compute.
    Strip().Move(At(50, kMidpoints), At(60, kMidpoints));
    EXPECT_EQ(SelectedMidpoints(), (Bits{0, 1, 0, 0}));
    EXPECT_EQ(Stored()[1].midpoint, 50);
}

TEST_F(Gradient, AStopLetGoFarFromTheStripIsDeletedOnce) {
    Show({{kRed, 0}, {kGreen, 30}, {kBlue, 70}, {kRed, 100}});
    // 1.4 is not yet far enough to delete, and an end stays even at 1.6.
    Strip().Move(At(30), At(30, 1.4));
    Strip().Move(At(0), At(0, 1.6));
    EXPECT_THAT(Positions(), ElementsAre(0, 30, 70, 100));
    Strip().Move(At(30), At(30, 1.6));
    // A later click with the other button must not repeat the deletion.
    Strip().Click(At(50), Modifier::RightButton);
    EXPECT_THAT(Positions(), ElementsAre(0, 70, 100));
}

TEST_F(Gradient, EditedValuesGoIntoTheSelectedStops) {
    SelectStops({0, 1, 1});
    Picker(L"FountainFillColorContextAsAny").Choose(kRed);
    Set(Editor(), L"FountainFillMarkerTransparency", 50);
    Set(Editor(), L"FountainFillModeStr", L"45a560ac-0639-119d-415d-45faf44a414c");
    Set(Editor(), L"FountainFillModeStr", L"unknown");
    Set(Editor(), L"FountainFillMarkerPosition", 70);
    // A transparency of 50 percent leaves an opacity of 127. The blend mode belongs to the segment
    // after a stop, so the last stop keeps Direct. The unknown mode and the position, typed with
    // two stops selected, change nothing.
    EXPECT_EQ(Stored().stops, (std::vector<CLR_FOUNTCOLOR>{{kRed, 0},
                                                           {kRed, 50, ClrBlendMode::HueUpwards, 50, 127},
                                                           {kRed, 100, ClrBlendMode::Direct, 50, 127}}));
    EXPECT_EQ(Editor().TakeEdits().size(), 3U);
}

TEST_F(Gradient, ThePickerShowsTheSelectedStopWhenItDrops) {
    Strip().Press(At(50));
    Set(Editor(), L"PopupColorPickerDropped", 1);
    EXPECT_EQ(Picker(L"FountainFillColorContextAsAny").Color(), kGreen);
    EXPECT_THAT(Swatch(L"ActiveMarkerItem", L"MarkerColorImageList").CountPixels(kGreen.ToARGB()), testing::Gt(0));
    // Opening the picker loads the colour of the stop into it, which must not come back as an
    // edit.
    EXPECT_THAT(Editor().TakeEdits(), IsEmpty());
}

TEST_F(Gradient, ThePickerFollowsTheSelectedStopOfEachNewTarget) {
    SelectStops({true, false, false});
    // The selected first stop is now blue instead of red, and the picker has to follow without a
    // new click.
    Show({{kBlue, 0}, {kGreen, 100}});
    EXPECT_EQ(Get<Any>(Editor(), L"FountainFillMarkerColor"), Any(kBlue));
    EXPECT_EQ(Picker(L"FountainFillColorContextAsAny").Color(), kBlue);
    EXPECT_THAT(Editor().TakeEdits(), IsEmpty());
}

TEST_F(Gradient, ATypedPositionIsHeldInRangeAndTheSelectionFollowsItsStop) {
    Show({{kRed, 0}, {kGreen, 30}, {kBlue, 70}});
    SelectStops({0, 1, 0});
    Set(Editor(), L"FountainFillMarkerPosition", 70000);
    // 70000 is held at 100. Green thereby passes blue, so its bit moves from the second place to
    // the third.
    EXPECT_EQ(Stored().stops, (std::vector<CLR_FOUNTCOLOR>{{kRed, 0}, {kBlue, 70}, {kGreen, 100}}));
    EXPECT_EQ(Selected(), (Bits{0, 0, 1}));
    EXPECT_EQ(Int(L"FountainFillMarkerPosition"), 100);
}

TEST_F(Gradient, NeitherARefreshNorAMisfitSelectionNorAWrongTypeSpoilsTheStops) {
    // An opacity of 200 is no whole percentage. Writing the displayed transparency back would
    // alter it, which makes an unwanted write visible.
    Show({{.color = kRed, .opacity = 200}, {kGreen, 50}, {kBlue, 100}});
    const CLR_FOUNTCOLOR_ARRAY before = Stored();
    // The last two selections have fewer and more bits than there are stops.
    for (const Bits& bits : {Bits{1, 0, 0}, Bits{1, 1, 0}, Bits{1}, Bits(9, true)}) {
        SelectStops(bits);
        Set(Editor(), L"FountainFillMidpointSelection", Any(bits));
        Editor().RefreshMarkerProperties();
    }
    // A value of the wrong type is reported by an exception and is not silently dropped.
    EXPECT_THROW(Set(Editor(), L"FountainFillColors", Any(1)), std::bad_cast);
    EXPECT_THROW(Set(Editor(), L"FountainFillMarkerColor", Any(1)), std::bad_cast);
    Set(Editor(), L"FountainFillColors", Any(CLR_FOUNTCOLOR_ARRAY()));
    EXPECT_THAT(Editor().TakeEdits(), IsEmpty());
    EXPECT_TRUE(Stored() == before);
}

TEST_F(Gradient, InATransparencyTheMarkerIsAGreyLevel) {
    Open({.aspect = Sample::Aspect::Transparency});
    Show({{CLR_COLORSPEC::MakeGRAY(51), 0}, {CLR_COLORSPEC::MakeGRAY(255), 100}});
    // Bound before the selection is made, so it shows 80 only if the change is notified.
    const Binding::BoundProperty<int> shown(Editor(), L"FountainFillMarkerTransparency");
    SelectStops({1, 0});
    EXPECT_EQ(shown.GetValue(), 80);
    Set(Editor(), L"FountainFillMarkerTransparency", 25);
    // Transparency lives in the grey level here, not in the opacity: grey 51 is 20 percent of 255
    // and reads as 80, and 25 gives 191.
    EXPECT_EQ(Stored()[0], CLR_FOUNTCOLOR{CLR_COLORSPEC::MakeGRAY(191)});
}

TEST_F(Gradient, ReversingKeepsTheSameStopsAndSegmentsSelected) {
    Show({{kRed, 0}, {kGreen, 10}, {kBlue, 70}, {kBlue, 100}});
    SelectStops({1, 0, 1, 0});
    Set(Editor(), L"FountainFillMidpointSelection", Any(Bits{1, 0, 0, 0}));
    Set(Editor(), L"ReverseGradient", 1);
    EXPECT_THAT(Positions(), ElementsAre(0, 30, 90, 100));
    // The stops at 0 and 70 are now at 100 and 30, the fourth and the second.
    EXPECT_EQ(Selected(), (Bits{0, 1, 0, 1}));
    // The segment from 0 to 10 is now 90 to 100 and counts under the stop at 90. Simply reversing
    // the bits would select the wrong place.
    EXPECT_EQ(SelectedMidpoints(), (Bits{0, 0, 1, 0}));
}

TEST_F(Gradient, TheStripIsInsetAndShowsOpacityInItsLowerHalfWhateverTheGeometry) {
    Show({{kRed, 0}, {.color = kGreen, .position = 50, .opacity = 0}, {kBlue, 100}});
    // Type, angle and scale belong to the fill on the page; the strip has to stay a straight ramp
    // from left to right.
    Set(Editor(), L"FountainFillTypeStr", L"Radial");
    Set(Editor(), L"FillAngle", 90.0);
    Set(Editor(), L"FountainFillXScale", 20.0);
    SelectStops({0, 0, 1});
    const auto& scheme = WindowPainter::Schemes();
    // Coordinates are given for the smaller size and multiplied, so both resolutions must agree.
    for (const int scale : {1, 2}) {
        const auto strip = Sample::GradientStripOf(Editor(), {214 * scale, 40 * scale}, 96 * scale);
        const auto pixel = [&](int x, int y) { return strip.Canvas().Pixel(x * scale, y * scale); };
        EXPECT_THAT(pixel(30, 2), IsColor(Picture::kWhite));
        EXPECT_THAT(pixel(30, 5), IsColor(0xFF929292));
        // The stop at x = 7 + 100 has opacity 0, yet the upper half shows its full colour; the
        // lower half lets the checkerboard through.
        EXPECT_THAT(pixel(107, 10), IsColor(0xFF00FF00, 4));
        EXPECT_GE(pixel(107, 19) & 0xFFU, 0xB8U) << "the checkerboard shows";
        EXPECT_THAT(pixel(7, 33), IsColor(0xFFFF0000));
        EXPECT_THAT(pixel(107, 33), IsColor(scheme.GetColor(WindowPainter::SchemeColor::Window).Opaque()));
        EXPECT_THAT(pixel(207, 26), IsColor(scheme.GetColor(WindowPainter::SchemeColor::Highlight).Opaque()));
        EXPECT_THAT(pixel(57, 5), IsColor(scheme.GetColor(WindowPainter::SchemeColor::Window).Opaque()));
    }
}

TEST_F(Gradient, TheStripDrawsNothingOnceItsEditorHasGone) {
    const auto images = Get<Framework::ImageList>(Editor(), L"FountainFillImageList");
    // The key has to be read before closing, while the editor still answers.
    const NvxStringT key = Text(L"GradientEditorPreviewImage");
    Close();
    const Picture picture(100, 40);
    picture.Draw(images->GetItem(key));
    // 100 by 40 pixels are 4000, so not one was painted.
    EXPECT_EQ(picture.CountPixels(Picture::kWhite), 4000);
}

TEST_F(Gradient, ThePreviewsMarkerSetsTheAngleOrTheCentreAtRelease) {
    auto preview = Sample::FountainPreviewOf(Editor(), 160);
    EXPECT_THAT(preview.Canvas().Pixel(0, 80), IsColor(0xFFFF0000, 4));
    preview.Press({0.9, 0.5});
    // Carries the marker from the right of the centre to above it, a quarter turn. The red start
    // moves from the left edge to the bottom, while the document keeps angle 0 until the release.
    preview.Drag({0.5, 0.1});
    EXPECT_THAT(preview.Canvas().Pixel(80, 159), IsColor(0xFFFF0000, 4));
    EXPECT_EQ(SelectedFill().fountain.angle, 0);
    preview.Release();
    EXPECT_EQ(Get<double>(Editor(), L"FillAngle"), 90);

    Set(Editor(), L"FountainFillType", 2);
    preview.Move({0.5, 0.5}, {0.75, 0.125});
    // In a radial fountain the marker sets the centre, in percent from the middle: 0.25 to the
    // right is 25, and 0.375 upwards is 37.5, rounded to 38.
    EXPECT_EQ(SelectedFill().fountain.centerOffset, (NvxMath::Vector{25, 38}));
}

}  // namespace
