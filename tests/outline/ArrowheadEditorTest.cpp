/*
 * Works the arrowhead editor through its commands and through the markers on its canvas. The
 * editor changes the block it is given directly, so the outcome is read from there whether or not
 * the dialog was confirmed. Open shows the dialog with a new block and then hands out a canvas, on
 * which the tests press, drag and release markers. The block holds units with y growing upwards,
 * while canvas pixels count downwards, so a node 20 pixels above the origin appears at y = 195.
 */
#include "OutlineTest.h"

namespace {

using NvxHarness::MarkerControl;

// On this canvas a pixel is 10160 units and the origin lies at (214, 215).
constexpr CSize kCanvas{414, 415};
constexpr int kPixel = 10160;
constexpr std::uint32_t kBlack = 0xFF000000;

Points InUnits(Points pixels) {
    for (POINT& point : pixels) point = {point.x * kPixel, point.y * kPixel};
    return pixels;
}

// The last point repeats the first to close the outline, so the shape has four points but three
// nodes to mark.
const Points kTriangle = InUnits({{0, 20}, {40, 0}, {0, -20}, {0, 20}});

class ArrowheadEditor : public HostTest {
protected:
    // The editor keeps its arrowhead when the dialog has closed.
    MarkerControl Open(const Points& points = kTriangle, const std::vector<NodeKind>& kinds = {NodeKind::Move}) {
        arrowhead = MakeArrowhead(points, kinds);
        editor.ShowEditArrowhead(arrowhead.get());
        return Sample::CanvasOf(editor, kCanvas);
    }

    Points Shape() const { return PointsOf(arrowhead.get()); }

    // Markers are kept as fractions of the canvas, so they are scaled by its size and rounded
    // before they can be compared as pixels.
    Points MarkerPixels() const {
        Points pixels;
        for (const auto& marker : any_cast<Framework::Markers>(Get<Any>(editor, L"ArrowheadMarkers"))) {
            pixels.push_back({NvxMath::Round(marker.x * kCanvas.cx), NvxMath::Round(marker.y * kCanvas.cy)});
        }
        return pixels;
    }

    // Gives one character per marker in their order: the nodes, then the line, then the eight
    // handles. For the triangle the line is at index 3 and the handles are at 4 to 11.
    static std::string Hidden(const MarkerControl& control) {
        std::string flags;
        for (const auto& marker : control.GetMarkers()) flags += marker.hidden ? 'x' : '.';
        return flags;
    }

    EditArrowheadDS& editor = Sample::AddNew<EditArrowheadDS>(AppContext());
    NvxUtl::OwnedBlock arrowhead;
};

TEST_F(ArrowheadEditor, HasItsTable) {
    EXPECT_EQ(TableOf(editor),
              "[EditArrowheadDS], 4XZoom rw int, ImageList r Framework::ImageList, ArrowheadMarkers rw NvxUtils::Any, "
              "SelectedMarkers rw NvxUtils::Any, ConstraintEnforcer r NvxUtils::Any, OnCommitMarker command void, "
              "OnXReflect command void, OnYReflect command void, OnXCenter command void, OnYCenter command void, "
              "OnOk command void, OnHelp command void");
}

TEST_F(ArrowheadEditor, EditsInPlaceWhetherConfirmedOrNot) {
    // Centring cuts the middle to a whole number. Here x has its middle at -1.5, cut to -1, so the
    // points move by 1 to -6 and 5. Later y has -3.5, cut to -3, and moves by 3.
    arrowhead = MakeArrowhead({{-7, 1}, {4, 6}});
    Sample::kEditArrowhead.WhenOpened([](IDataSource& dialog) {
        for (const wchar_t* command : {L"OnXCenter", L"OnYReflect", L"OnHelp"}) Invoke(dialog, command);
    });
    EXPECT_FALSE(editor.ShowEditArrowhead(arrowhead.get()));
    EXPECT_EQ(Shape(), (Points{{-6, -1}, {5, -6}}));
    EXPECT_THAT(helpTopics, ElementsAre(L"IDDH_ARROWHEAD_MODAL"));
    // No canvas has been drawn yet, so there is no size to place markers on.
    EXPECT_THAT(MarkerPixels(), IsEmpty());

    Sample::kEditArrowhead.WhenOpened([](IDataSource& dialog) {
        for (const wchar_t* command : {L"OnYCenter", L"OnXReflect", L"OnCommitMarker", L"OnOk"})
            Invoke(dialog, command);
    });
    EXPECT_TRUE(editor.ShowEditArrowhead(arrowhead.get()));
    EXPECT_EQ(Shape(), (Points{{6, 2}, {-5, -3}}));
}

TEST_F(ArrowheadEditor, MarksTheNodesTheLineAndEightHandles) {
    Open();
    // The handles stand 9 pixels outside the bounds: these run from 214 to 254 across, so the
    // columns are 205, 234 and 263.
    EXPECT_EQ(MarkerPixels(), (Points{{214, 195},
                                      {254, 215},
                                      {214, 235},
                                      {200, 215},
                                      {205, 186},
                                      {234, 186},
                                      {263, 186},
                                      {205, 215},
                                      {263, 215},
                                      {205, 244},
                                      {234, 244},
                                      {263, 244}}));
    // The rectangle given here does not replace the one that belongs to the canvas, whose middle
    // is the origin at (214, 215).
    editor.SetFrameRect({5, 5, 50, 50});
    EXPECT_EQ(editor.GetFrameRect(), (CRect{14, 15, 414, 415}));

    // The canvas that supplied the device context has gone by now.
    Notifications sent(editor);
    Set(editor, L"4XZoom", 1);
    // Repeating the value must not notify again.
    Set(editor, L"4XZoom", 1);
    EXPECT_THAT(sent.Take(), ElementsAre(L"ArrowheadMarkers"));
    // Four times 20 pixels above the origin, 215 - 80.
    EXPECT_EQ(MarkerPixels().front(), (POINT{214, 135}));
}

TEST_F(ArrowheadEditor, DrawsCurvesWithoutMarkingTheirControlPoints) {
    using enum NodeKind;
    const MarkerControl control =
        Open(InUnits({{20, 20}, {20, 60}, {80, 60}, {80, 20}}), {Move, Control, Control, Curve});
    EXPECT_EQ(MarkerPixels().size(), 2U + 9);
    EXPECT_EQ(MarkerPixels().at(1), (POINT{294, 195}));
    // The control points lie 40 pixels above the ends, so the curve rises by three quarters of
    // that, 30 pixels, from 195 to 165. Below it the canvas is white, as the ends are not joined
    // by a straight line.
    EXPECT_THAT(control.Canvas().Pixel(264, 165), IsColor(kBlack));
    EXPECT_THAT(control.Canvas().Pixel(264, 195), IsColor(Picture::kWhite));
    EXPECT_THAT(control.Canvas().Pixel(150, 212), IsColor(kBlack));
}

TEST_F(ArrowheadEditor, DraggingANodeMovesTheWholeShape) {
    MarkerControl control = Open();
    Notifications sent(editor);
    control.Press(control.AtPixel(254, 215));
    EXPECT_THAT(sent.Take(), ElementsAre(L"ArrowheadMarkers", L"SelectedMarkers"));
    EXPECT_EQ(Hidden(control), ".x..........");
    control.Drag(control.AtPixel(264, 165));
    // The top of the bounds moves along with the pointer, from 195 to 145, but the block is
    // written only at the release.
    EXPECT_THAT(control.Canvas().Pixel(250, 145), IsColor(kBlack));
    EXPECT_EQ(Shape(), kTriangle);
    control.Release();
    EXPECT_EQ(Shape(), InUnits({{10, 70}, {50, 50}, {10, 30}, {10, 70}}));
    EXPECT_FALSE(editor.IsDragArrow());

    sent.Take();
    // Selecting the same markers again is reported, but it starts no drag and so leaves the
    // markers alone.
    Set(editor, L"SelectedMarkers", Get<Any>(editor, L"SelectedMarkers"));
    EXPECT_THAT(sent.Take(), ElementsAre(L"SelectedMarkers"));

    // The pointer stops one pixel above the axis, yet the shape comes back exactly to where it
    // began.
    control.Move(control.AtPixel(264, 165), control.AtPixel(254, 214));
    EXPECT_EQ(Shape(), kTriangle) << "it snaps to the axis of the line";
}

TEST_F(ArrowheadEditor, DraggingAHandleScalesAboutTheOppositeSide) {
    // The factor is the distance of the pointer from the opposite side over the extent of 40
    // pixels. For the first case that is (294 - 214) / 40 = 2 across and (235 - 175) / 40 = 1.5
    // upwards, and the corner uses 1.5 for both: 406400 becomes 609600. Dragging past the opposite
    // side leaves a hundredth, 4064 units. The reach of 1016000 units is 100 pixels from the
    // origin.
    const struct {
        const char* name;
        POINT from;
        POINT to;
        RECT bounds;
    } cases[] = {
        {"a corner takes the smaller factor", {263, 186}, {294, 175}, {0, 406400, 609600, -203200}},
        {"the opposite corner", {205, 244}, {234, 300}, {203200, 203200, 406400, 0}},
        {"a side scales one way", {263, 215}, {234, 120}, {0, 203200, 203200, -203200}},
        {"no less than a hundredth", {234, 186}, {100, 300}, {0, -199136, 406400, -203200}},
        {"no further than the reach", {205, 215}, {-800, 215}, {-1016000, 203200, 406400, -203200}},
        {"nor below it", {234, 244}, {234, 1000}, {0, 203200, 406400, -1016000}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        MarkerControl control = Open();
        // With no drag under way there is nothing to commit, and the drag that follows must work
        // as usual.
        Invoke(editor, L"OnCommitMarker");
        control.Press(control.AtPixel(each.from.x, each.from.y));
        EXPECT_EQ(Hidden(control), "....xxxxxxxx");
        control.Drag(control.AtPixel(each.to.x, each.to.y));
        control.Release();
        const Points shape = Shape();
        // The first point is the upper left one, the second the rightmost and the third the
        // lowest, so together they give the bounds.
        EXPECT_EQ((RECT{shape[0].x, shape[0].y, shape[1].x, shape[2].y}), each.bounds);
    }
}

TEST_F(ArrowheadEditor, DraggingTheLineKeepsItsOffsetInRange) {
    MarkerControl control = Open();
    // The offset counts from the origin to the left: 214 - 174 = 40 pixels. At -500 it stops at
    // the reach, and to the right of the origin it stays 0.
    for (const auto& [x, offset] : {std::pair{174, 40 * kPixel}, {-500, 1016000}, {280, 0}}) {
        // Read again in each round, because the marker has moved with the offset set by the round
        // before.
        const Framework::Marker line = control.GetMarkers().at(3);
        control.Move({line.x, line.y}, control.AtPixel(x, 30));
        EXPECT_EQ(LockedArrowhead(arrowhead.get())->lineOffset, offset);
    }
    EXPECT_EQ(Shape(), kTriangle);
}

TEST_F(ArrowheadEditor, ASecondSelectionEndsTheDragOfTheFirst) {
    MarkerControl control = Open();
    ASSERT_TRUE(control.Press(control.AtPixel(254, 215)));
    // The node is still held when the line is picked up. Only the line may take the movement, or
    // the triangle would shift as well.
    control.Move(control.AtPixel(200, 215), control.AtPixel(174, 100));
    EXPECT_EQ(LockedArrowhead(arrowhead.get())->lineOffset, 40 * kPixel);
    EXPECT_EQ(Shape(), kTriangle);
}

TEST_F(ArrowheadEditor, AFailedLockChangesAndNotifiesNothing) {
    MarkerControl control = Open();
    control.Press(control.AtPixel(254, 215));
    control.Drag(control.AtPixel(110, 110));
    Notifications sent(editor);
    {
        // Begins after the drag, so the release has a pending movement that it can no longer
        // write.
        const NvxHarness::Failing failing("MEMMANLock");
        for (const wchar_t* command : {L"OnXReflect", L"OnYCenter"}) Invoke(editor, command);
        control.Release();
    }
    EXPECT_THAT(sent.Take(), IsEmpty());
    EXPECT_EQ(Shape(), kTriangle);
    EXPECT_THAT(control.Canvas().Pixel(150, 212), IsColor(Picture::kWhite));
}

TEST_F(ArrowheadEditor, SurvivesAStrayCurveEndAndAFrameAndBoundsWithoutExtent) {
    editor.SetFrameRect({});
    // The curve end has no control points before it, and the two equal points give bounds of no
    // width or height.
    const MarkerControl control = Open({{2000000, 5}, {2000000, 5}}, {NodeKind::Move, NodeKind::Curve});
    ASSERT_EQ(control.GetMarkers().size(), 2U + 9);
    // A division by the empty frame or bounds would show up here, since neither infinity nor NaN
    // equals 0.
    for (const auto& marker : control.GetMarkers()) EXPECT_EQ(marker.x + marker.y, 0);

    double sx = 0;
    double sy = 0;
    // The bounds have no width to divide by, so the factor must come out finite in some other way.
    editor.CalculateScalingFactors({9, 9}, sx, sy, 4, {2000000, 5, 2000000, 5});
    EXPECT_TRUE(std::isfinite(sx));
    EXPECT_EQ(sy, 1);
}

}  // namespace
