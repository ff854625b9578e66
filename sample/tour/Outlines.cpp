/*
 * Opens the arrowhead and line-style dialogs and works them from inside. A handler is registered
 * with WhenOpened, and then the function that shows the dialog is called; the handler runs during
 * that call, changes properties, drags markers, takes pictures and closes the dialog with a
 * command. Handlers must therefore be in place before the call. The preset saved by the attributes
 * dialog is what the arrowhead editor is opened on.
 */
#include <NvxFOMUI/Functions.h>
#include <Sample/OutlineLayouts.h>
#include <Sample/RunningHost.h>

#include "Sheet.h"
#include "Stops.h"

using Binding::Invoke;
using Binding::Set;
using NvxHarness::MarkerControl;

namespace {

constexpr int kOutlineWidth = HBX_ARROWHEAD::kLineWidth;
constexpr CSize kArrowPreview{124, 124};

void ShowLibrary(Tour::Sheet& sheet) {
    sheet.Heading(L"The arrowhead library, at the right and at the left end of a line");
    Sample::kArrowheadAttributes.WhenOpened([&](ArrowheadAttributesDS& dialog) {
        sheet.Add(Binding::Get<NvxStringT>(dialog, L"PresetName"),
                  Sample::PreviewOf(dialog, L"ArrowheadPreview", kArrowPreview));
    });
    // The last argument alternates, false for index 0 and true for 1, so both ends of a line
    // appear in turn. The handler above adds the picture during the call.
    for (int index = 0; index < ARRGetNumArrowheads(); ++index) {
        HMEM arrowhead = ARRGetArrowheadHandle(index);
        HBX_ARROWATTRIB attributes;
        EditArrowDialog(Unit::kMillimetre, &arrowhead, &attributes, kOutlineWidth, index % 2 != 0);
    }
}

// Answers the preset that is saved in the end.
HMEM ChangeAttributes(Tour::Sheet& sheet) {
    sheet.Heading(L"The attributes dialog, one change after another");
    // Nothing in here runs until EditArrowDialogNew opens the dialog further down.
    Sample::kArrowheadAttributes.WhenOpened([&](ArrowheadAttributesDS& dialog) {
        const auto change = [&](const wchar_t* label, const wchar_t* property, auto value) {
            Set(dialog, property, value);
            sheet.Add(label, Sample::PreviewOf(dialog, L"ArrowheadPreview", kArrowPreview));
        };
        // The property takes 10000 to the millimetre, so 52 mm is 520000, although the dialog is
        // opened in millimetres.
        change(L"Length 52 mm", L"Length", 520000.0);
        // With proportions kept, setting the width would change the length as well; switched off,
        // the length stays at 52 mm.
        Set(dialog, L"Proportional", 0);
        change(L"Width 50 mm", L"Width", 500000.0);
        change(L"Mirrored vertically", L"Vertically", 1);
        change(L"Mirrored horizontally", L"Horizontally", 1);
        change(L"Turned 30 degrees", L"Rotation", 30.0);
        change(L"Offset by -40 %", L"XOffset", -40.0);
        // Drops the changes made so far, so the preset is saved under its new name with its
        // original shape.
        Invoke(dialog, L"OnReset");
        change(L"Reset", L"PresetName", L"Another leaf");
        Invoke(dialog, L"OnOk");
    });
    // The last arrowhead of the library is the starting point. The handle is passed by address,
    // and after the call it stands for the saved preset.
    HMEM arrowhead = ARRGetArrowheadHandle(ARRGetNumArrowheads() - 1);
    HBX_ARROWATTRIB attributes;
    if (!EditArrowDialogNew(Unit::kMillimetre, &arrowhead, &attributes, kOutlineWidth, false)) {
        throw std::runtime_error("the arrowhead was not saved");
    }
    return arrowhead;
}

void DragInEditor(Tour::Sheet& sheet, HMEM arrowhead) {
    sheet.Heading(L"The arrowhead editor");
    Sample::kEditArrowhead.WhenOpened([&](EditArrowheadDS& editor) {
        MarkerControl control = Sample::CanvasOf(editor, {310, 240});
        // The picture is taken between the drag and the release, so it shows the drag under way.
        // Distances are fractions of the canvas, added to the marker's own position.
        const auto drag = [&](const wchar_t* label, const Framework::Marker& marker, double dx, double dy) {
            control.Press({marker.x, marker.y});
            control.Drag({marker.x + dx, marker.y + dy});
            sheet.Add(label, control.Canvas());
            control.Release();
        };
        sheet.Add(L"As it opens", control.Canvas());
        Set(editor, L"4XZoom", 1);
        // The zoom moves the markers, so the canvas is redrawn before their positions are read for
        // the next drags.
        control.Redraw();
        sheet.Add(L"4x zoom", control.Canvas());
        drag(L"Moving it by a node", control.GetMarkers().at(1), -0.1, 0);
        drag(L"Scaling it by a corner", control.GetMarkers().back(), 0.08, 0.08);
        sheet.Add(L"Moved and scaled", control.Canvas());
        // Index 8 from the end is the ninth last marker, which passes over the final eight, one of
        // them the corner used above. It is copied because the drag moves the marker.
        const Framework::Marker line = control.GetMarkers().rbegin()[8];
        // Keeps the height of the marker, so the line is pulled back horizontally only.
        control.Move({line.x, line.y}, {0.25, line.y});
        sheet.Add(L"The line pulled back", control.Canvas());
        Invoke(editor, L"OnOk");
    });
    DataContext context(Sample::RunningHost::AppContext(), L"EditArrowhead");
    Sample::AddNew<EditArrowheadDS>(context).ShowEditArrowhead(arrowhead);
}

}  // namespace

void Tour::EditArrowheads(const std::filesystem::path& output) {
    Sheet sheet;
    ShowLibrary(sheet);
    // The argument is evaluated before the call, so the attributes dialog comes before the editor
    // on the sheet.
    DragInEditor(sheet, ChangeAttributes(sheet));
    sheet.Save(output / "arrowheads.png", "arrowheads with their attributes, and the editor's three drags");
}

void Tour::EditLineStyle(const std::filesystem::path& output) {
    Sheet sheet;
    Sample::kEditLineStyle.WhenOpened([&](EditLineStyleDS& editor) {
        MarkerControl control = Sample::CanvasOf(editor, {610, 50});
        const auto show = [&](const wchar_t* heading) {
            sheet.Heading(heading);
            sheet.Add(L"Canvas", control.Canvas());
            sheet.Add(L"Preview", Sample::PreviewOf(editor, L"LinePreview", {340, 24}));
        };
        show(L"The line-style editor, opened on dashes of 3 and gaps of 2");
        // A cell is 10 pixels wide here: the pattern of 3 + 2 = 5 cells ends at 50, and a drag to
        // 180 makes it 18 cells.
        control.Move(control.AtPixel(50, 25), control.AtPixel(180, 25));
        show(L"The dragger pulled out to 18 cells");
        // The sweep starts in the middle of cell 5, counted from 0, and ends at 100, in cell 10:
        // six cells. The single click at 135 falls in cell 13.
        control.Press(control.AtPixel(55, 25));
        for (const int x : {60, 70, 80, 90, 100}) control.Drag(control.AtPixel(x, 25));
        control.Release();
        control.Click(control.AtPixel(135, 25));
        show(L"A sweep across six cells and a click on another");
        sheet.Heading(L"At 144 dots per inch");
        // One and a half times 610 by 50, as 144 is to 96, so the same cells should fill it.
        sheet.Add(L"Canvas", Sample::CanvasOf(editor, {915, 75}, 144).Canvas());
        Invoke(editor, L"OnAdd");
    });
    // Two entries, a dash of 3 and a gap of 2, which is what the editor opens on.
    HBX_OUTLINE outline{.kind = HBX_OUTLINE::kDotDash, .dotDash = {2, {3, 2}}};
    if (!OUTDPDN_ApplyNewOutline(&outline)) throw std::runtime_error("the line style was not applied");
    sheet.Save(output / "line-style.png", "a dash pattern drawn with the dragger, a sweep and a click");
}
