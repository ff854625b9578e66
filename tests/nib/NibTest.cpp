/*
 * Drives the nib control in a real window and checks both directions of its bindings: a mouse drag
 * ends as Aspect and Angle on the pen, and the pen's properties end as pixels in a screenshot. The
 * fixture places one bound control in a dialog, and both mouse and pixel checks go through At, so
 * they share coordinates that start at the centre. Other tests replace that control with one that
 * has no bindings, gets its window late or cannot be bound.
 */
#include <NvxHarness/Windows.h>
#include <Sample/Pen.h>

#include <cmath>

#include "HostTest.h"

namespace {

using NvxHarness::Mouse;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::uint32_t kInk = 0xFF143CA0;
constexpr std::uint32_t kPaper = Picture::kWhite;

/// A control of 200 x 240 pixels, so with a radius of 100, bound to a pen.
class NibControl : public HostTest {
protected:
    NibControl() {
        dialog.Create({.style = WS_VISIBLE, .rect = {50, 70, 650, 670}});
        control = Place(Sample::kNibItem, {200, 200, 400, 440});
    }

    std::unique_ptr<WCmnUI_Control> Place(std::wstring_view item, const CRect& rect) {
        return Sample::PlaceControl(*factory, item, AppContext(), &dialog, rect);
    }
    HWND Window() const { return control->GetItem().GetItemWindow(); }
    /// From the centre, with y growing upwards.
    static POINT At(int x, int y) { return {100 + x, 120 - y}; }
    std::uint32_t Pixel(int x, int y) const { return NvxHarness::Screenshot(Window()).Pixel(At(x, y).x, At(x, y).y); }

    // The drag starts at the centre whatever its target, so the expected values can be worked out
    // from the release point alone.
    void DragTo(POINT point) const {
        Mouse mouse(Window());
        mouse.Press(At(0, 0));
        mouse.MoveTo(point);
        mouse.Release();
    }

    // The order of these members matters: the control is destroyed first, while its parent window,
    // the factory and the pen still exist.
    PenDS& pen = Sample::AddNew<PenDS>(AppContext());
    std::unique_ptr<IControlFactory> factory = Sample::MakeNibFactory(AppContext());
    CWnd dialog;
    std::unique_ptr<WCmnUI_Control> control;
};

TEST_F(NibControl, ADragShowsAtOnceAndWritesAspectAndAngleOnceAtItsEnd) {
    Notifications written(pen);
    Mouse mouse(Window());
    mouse.MoveTo(At(10, 10));
    EXPECT_EQ(NvxHarness::CurrentCursor(), L"1588d9ce-9de5-c5b3-433f-fe5793e9ce90");
    EXPECT_EQ(Pixel(0, 50), kInk);
    mouse.Press(At(10, 10));
    mouse.MoveTo(At(0, 30));
    EXPECT_EQ(GetCapture(), Window());
    // The point was ink before the drag. At a distance of 30 straight up the nib is narrow and
    // turned by 90 degrees, so it lies flat and no longer reaches 50 pixels up, although the pen
    // has not been written yet.
    EXPECT_EQ(Pixel(0, 50), kPaper);
    EXPECT_THAT(written.Take(), IsEmpty());

    mouse.Release();
    // The double click must add no write, since exactly two notices are expected below.
    SendMessageW(Window(), WM_LBUTTONDBLCLK);
    EXPECT_THAT(written.Take(), ElementsAre(L"Aspect", L"Angle"));
    EXPECT_EQ(Get<double>(pen, L"Aspect"), 30);
    EXPECT_EQ(Get<double>(pen, L"Angle"), 90);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(NibControl, ThePointerGivesTheAspectAndTheAngle) {
    // Up to the rim the distance in percent of the radius is the aspect, with 10 as the least:
    // (40, -30) is 50 away. Beyond it the aspect falls again and the angle gains 90 degrees: (150,
    // 0) gives 200 - 150 = 50 at 90 degrees, and (-90, 120) gives 126.87 + 90, less a half turn,
    // which is 36.87. With Control held the angle goes to the nearest multiple of 15, so 21.6
    // becomes 15 and 23.5 becomes 30, and the distance of 57 becomes 50.
    const struct {
        const char* name;
        POINT to;
        bool control;
        double aspect;
        double angle;
    } cases[] = {
        {"centre", {0, 0}, false, 10, 0},
        {"halfway", {40, -30}, false, 50, -36.869898},
        {"rim", {0, 100}, false, 100, 90},
        {"outside", {150, 0}, false, 50, 90},
        {"outside, past a half turn", {-90, 120}, false, 50, 36.869898},
        {"far outside", {0, -500}, false, 10, 0},
        {"22 degrees", {53, 21}, true, 50, 15},
        {"23 degrees", {53, 23}, true, 50, 30},
        {"-23 degrees", {53, -23}, true, 50, -30},
    };
    for (const auto& each : cases) {
        // Holds the key until the end of the round, so it covers the whole drag and is up again
        // for the next case.
        std::optional<NvxHarness::HeldKey> key;
        if (each.control) key.emplace(VK_CONTROL);
        DragTo(At(each.to.x, each.to.y));
        EXPECT_EQ(Get<double>(pen, L"Aspect"), each.aspect) << each.name;
        EXPECT_NEAR(Get<double>(pen, L"Angle"), each.angle, 1e-6) << each.name;
    }
}

TEST_F(NibControl, WithoutARadiusItIgnoresTheDrag) {
    Notifications written(pen);
    // Half of a width of 1 leaves no whole pixel of radius to measure the drag against.
    control->GetItem().PerformLayoutInRect({0, 0, 1, 50});
    Mouse(Window()).Click({0, 20});
    EXPECT_THAT(written.Take(), IsEmpty());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(NibControl, MayBeDestroyedByItsOwnWrite) {
    // Aspect is the first of the two writes at the release, so the control is gone before it would
    // get to Angle.
    const Binding::BoundProperty<double> aspect(pen, L"Aspect", [&] { control.reset(); });
    DragTo(At(0, 30));
    EXPECT_EQ(aspect.GetValue(), 30);
}

TEST_F(NibControl, PaintsTheShapeThatItsBindingsDescribe) {
    // The radius is 200 x 256 / 740 = 69 pixels, or 71 along a narrow nib.
    const struct {
        const char* name;
        const wchar_t* join;
        double aspect;
        double angle;
        POINT inside;
        POINT outside;
    } cases[] = {
        {"round", L"Round", 100, 0, {67, 0}, {55, 55}},
        {"square", L"Miter", 100, 0, {67, 67}, {70, 0}},
        {"narrow", L"Round", 50, 0, {0, 70}, {37, 0}},
        {"flat", L"Round", 200, 0, {67, 0}, {0, 37}},
        {"anticlockwise", L"Round", 20, 45, {-40, 40}, {40, 40}},
        {"many turns", L"Round", 20, 3645, {-40, 40}, {40, 40}},
    };
    for (const auto& each : cases) {
        Set(pen, L"Join", each.join);
        Set(pen, L"Aspect", each.aspect);
        Set(pen, L"Angle", each.angle);
        EXPECT_EQ(Pixel(each.inside.x, each.inside.y), kInk) << each.name;
        EXPECT_EQ(Pixel(each.outside.x, each.outside.y), kPaper) << each.name;
    }
    // No shape is defined for these values. The test asks only that painting gets through them and
    // leaves the corner as background.
    for (const double wild : {double{NAN}, 1e300, -1e300}) {
        Set(pen, L"Aspect", wild);
        Set(pen, L"Angle", wild);
        EXPECT_EQ(Pixel(90, 110), kPaper);
    }
}

TEST_F(NibControl, AVeryLightOrVeryThinNibIsOutlined) {
    // Scans the row through the centre, 10 pixels clear of either side so that the frame does not
    // count. The shift binds tighter than the mask, which leaves the red byte.
    const auto darkestRed = [&] {
        const Picture picture = NvxHarness::Screenshot(Window());
        std::uint32_t darkest = 255;
        for (int x = 10; x < 190; ++x) darkest = std::min(darkest, picture.Pixel(x, 120) >> 16U & 0xFFU);
        return darkest;
    };
    Set(pen, L"Aspect", 0.0);
    EXPECT_LT(darkestRed(), 150U);

    Set(pen, L"Aspect", 100.0);
    // One step less of green is enough to lose the outline, after which the darkest red in the row
    // is that of the fill itself.
    Set(pen, L"Color", Any(CLR_COLORSPEC::MakeRGB(0xE1, 0xE1, 0xE1)));
    EXPECT_LT(darkestRed(), 150U);
    Set(pen, L"Color", Any(CLR_COLORSPEC::MakeRGB(0xE1, 0xE0, 0xE1)));
    EXPECT_EQ(darkestRed(), 0xE1U);
}

TEST_F(NibControl, PaintsNothingWithoutMemoryAndNoNibWithoutAColour) {
    {
        const NvxHarness::Failing failing("MEMMANAlloc");
        // Zero differs from the white background as well, so not even that was painted.
        EXPECT_EQ(Pixel(0, 0), 0U);
    }
    // A plain integer is no colour: the nib is left out, but background and frame are still
    // painted.
    Set(pen, L"Color", Any(7));
    EXPECT_EQ(Pixel(0, 0), kPaper);
    const std::uint32_t frame = Pixel(-100, 0);
    EXPECT_NE(frame, kPaper);
    Mouse(Window()).MoveTo(At(0, 0));
    EXPECT_NE(Pixel(-100, 0), frame);
}

TEST_F(NibControl, UnboundPropertiesStartFromTheDefaultsInEachControl) {
    const auto placeBare = [&] { control = Place(L"<itemData toolTip='Nib'/>", {0, 0, 200, 240}); };
    placeBare();
    EXPECT_EQ(control->GetItem().GetToolTipText(), L"Nib");
    DragTo(At(0, 30));
    // The update must keep the dragged shape, although no binding holds it.
    control->GetItem().UpdateItem();
    EXPECT_EQ(Pixel(60, 60), kPaper);
    // The second control shows the black default at a point the first had lost, so a drag does not
    // alter the defaults they start from.
    placeBare();
    EXPECT_EQ(Pixel(60, 60), 0xFF000000);
}

TEST_F(NibControl, BindingItBeforeItHasAWindowLeavesThePensColour) {
    Notifications written(pen);
    control = factory->CreateControl({.commandId = 42}, true);
    WBindCollection binds;
    factory->CreateBinds(WXmlDoc(Sample::kNibItem).GetRoot(), &AppContext(), binds);
    factory->EstablishBinds(*control, binds);
    EXPECT_EQ(binds.GetBind(L"color")->GetDescription(), L"PenDS::Color");
    {
        // A failed window creation must leave the control fit for the second attempt below.
        const NvxHarness::Failing failing("CreateWindow");
        EXPECT_FALSE(control->GetItem().CreateItem(&dialog));
    }
    ASSERT_TRUE(control->GetItem().CreateItem(&dialog));
    EXPECT_EQ(GetWindowTextW(GetDlgItem(dialog.GetSafeHwnd(), 42)), L"nibpicker");
    EXPECT_THAT(written.Take(), IsEmpty());
}

TEST_F(NibControl, CannotBeShownWhileItsBindingHidesIt) {
    Set(pen, L"Shown", 0);
    // The binding outranks the call: the window appears only once Shown is set to 1.
    control->GetItem().ShowItem(true);
    EXPECT_FALSE(IsWindowVisible(Window()));
    Set(pen, L"Shown", 1);
    EXPECT_TRUE(IsWindowVisible(Window()));
}

TEST_F(NibControl, ABindThatCannotBeMadeIsReportedByName) {
    // The three fail for different reasons, a property of another type, an unknown data source and
    // a constant that is no number, but they give the same error.
    for (const wchar_t* item : {L"<i angle='{PenDS.Join}'/>", L"<i angle='{NoDS.Angle}'/>", L"<i angle='steep'/>"}) {
        try {
            Place(item, {});
            ADD_FAILURE();
        } catch (const WCmnUI_Exception& error) {
            EXPECT_EQ(error.GetMessage(), L"Binding not found angle property.");
            EXPECT_EQ(error.GetLocation(), L"WBindCollection::GetBind()");
        }
    }
}

}  // namespace
