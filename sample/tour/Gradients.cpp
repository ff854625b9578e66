/*
 * Plays editing gestures on a fill editor and keeps a picture after the steps. A docker supplies
 * the document and the editor; an object with a gradient is selected, and marker controls made
 * from the editor are then clicked and dragged. Property changes go through the bindings and mix
 * with the gestures, as both act on the same editor. Positions are fractions of the control, so
 * (1, 1) is its lower right corner.
 */
#include <NvxHarness/Keys.h>
#include <NvxHost/binding/Binding.h>
#include <Sample/FillDocker.h>
#include <Sample/FountainLayouts.h>

#include "Sheet.h"
#include "Stops.h"

namespace {

using Binding::Set;
using NvxHarness::MarkerControl;
using NvxHarness::Picture;

constexpr CSize kStrip{310, 48};
// Stops and midpoints are gripped at different heights: on a strip 48 pixels high, about 38 and 5
// pixels down.
constexpr double kStopRow = 0.8;
constexpr double kMidpointRow = 0.1;

// Redraws first, so that changes made through the bindings show, and answers a copy that later
// gestures cannot alter.
Picture Snapshot(MarkerControl& control) {
    control.Redraw();
    const CRect bounds = control.Canvas().Bounds();
    Picture copy(bounds.Width(), bounds.Height());
    copy.Draw(control.Canvas(), {});
    return copy;
}

HBX_FILL Dusk() {
    const auto rgb = CLR_COLORSPEC::MakeRGB;
    return {.type = HbxFillType::Fountain,
            .fountain = {.colors = {{{rgb(29, 53, 87), 0}, {rgb(230, 57, 70), 50}, {rgb(255, 232, 176), 100}}}}};
}

// The steps depend on one another, as the positions in later ones are where earlier ones left the
// stops.
void ShowGestures(Tour::Sheet& sheet, Sample::FillEditor& editor) {
    MarkerControl strip = Sample::GradientStripOf(editor, kStrip);
    sheet.Add(L"As it opens", Snapshot(strip));
    // Adds a stop at 25, between those at 0 and 50, and leaves it current, so the colour set next
    // goes to it.
    strip.Click({0.25, kStopRow}, Framework::Modifier::DoubleClick);
    Set(editor, L"FountainFillMarkerColor", NvxUtils::Any(CLR_COLORSPEC::MakeRGB(42, 157, 143)));
    sheet.Add(L"A stop added and coloured", Snapshot(strip));
    // A move by 0.5 takes the stop from 25 to 75, past the one at 50. The grip is 0.005 off its
    // centre, under two pixels.
    strip.Move({0.255, kStopRow}, {0.755, kStopRow});
    sheet.Add(L"Dragged past its neighbour", Snapshot(strip));
    Set(editor, L"FountainFillMarkerTransparency", 70);
    sheet.Add(L"Made 70 % transparent", Snapshot(strip));
    // With the added stop gone to 75, the first pair is 0 and 50 again and its midpoint lies at
    // 25.
    strip.Move({0.255, kMidpointRow}, {0.105, kMidpointRow});
    sheet.Add(L"The first midpoint dragged", Snapshot(strip));
    strip.Click({0, kStopRow});
    {
        // The key is held until the end of this block, so later clicks are plain ones.
        const NvxHarness::HeldKey shift(VK_SHIFT);
        strip.Click({0.75, kStopRow});
    }
    sheet.Add(L"A range selected with Shift", Snapshot(strip));

    MarkerControl large = Sample::GradientStripOf(editor, {2 * kStrip.cx, 2 * kStrip.cy}, 192);
    sheet.Add(L"The same at 192 dpi", Snapshot(large));
    // A plain click ends the range selection, so the drag after it takes only the red stop. Its
    // target, 2, is a full height below the strip.
    strip.Click({1, kStopRow});
    strip.Move({0.5, kStopRow}, {0.5, 2});
    sheet.Add(L"The red stop dragged off", Snapshot(strip));
}

void ShowKinds(Tour::Sheet& sheet, Sample::FillEditor& editor) {
    MarkerControl preview = Sample::FountainPreviewOf(editor, 108);
    for (const wchar_t* kind : {L"Linear", L"Radial", L"Conical", L"Square"}) {
        Set(editor, L"FountainFillTypeStr", kind);
        // The drag on the kind before has changed these, so they are cleared to start the four
        // kinds alike.
        for (const wchar_t* name : {L"FillAngle", L"FountainFillXCenterOffset", L"FountainFillYCenterOffset"})
            Set(editor, name, 0.0);
        sheet.Add(kind, Snapshot(preview));
        preview.Move({0.6, 0.5}, {0.7, 0.3});
        sheet.Add(L"... dragged", Snapshot(preview));
    }
}

}  // namespace

void Tour::EditGradients(const std::filesystem::path& output) {
    Sheet sheet;
    Sample::FillDocker fills;
    fills.document.Select({fills.document.Add(Dusk())});
    sheet.Heading(L"The gradient strip, one gesture after another");
    ShowGestures(sheet, fills.editor);

    // A second, untouched object is selected, since the gestures above have changed the first.
    fills.document.Select({fills.document.Add(Dusk())});
    sheet.Heading(L"The four kinds, before and after a drag on the preview");
    ShowKinds(sheet, fills.editor);

    Sample::FillDocker transparencies({.aspect = Sample::Aspect::Transparency});
    transparencies.document.Select(
        {transparencies.document.Add({.type = HbxFillType::Fountain}, Sample::Aspect::Transparency)});
    sheet.Heading(L"A transparency");
    MarkerControl strip = Sample::GradientStripOf(transparencies.editor, kStrip);
    sheet.Add(L"As it opens", Snapshot(strip));
    strip.Click({0.35, kStopRow}, Framework::Modifier::DoubleClick);
    Set(transparencies.editor, L"FountainFillMarkerTransparency", 0);
    sheet.Add(L"An opaque stop added", Snapshot(strip));

    sheet.Save(output / "gradient-editor.png", "stops added, dragged and deleted, and the four kinds of fountain");
}
