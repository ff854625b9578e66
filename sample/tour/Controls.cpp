/*
 * Pictures two kinds of control while simulated input works on them, and saves one sheet of images
 * for each. The numeric-entry control is made directly in a dialog and driven by mouse, focus and
 * clock. The nib control is placed through its layout item instead, so that its values come from a
 * pen data source and drags write back to it. Captions of the nibs are read from that source.
 */
#include <NvxFOMUI/Numbox.h>
#include <NvxHarness/Windows.h>
#include <Sample/Pen.h>
#include <Sample/RunningHost.h>

#include "Sheet.h"
#include "Stops.h"

using NvxHarness::Mouse;
using NvxHarness::Screenshot;

namespace {

/// A dialog with one numeric-entry control for a width.
struct WidthForm {
    // The dialog comes first because the control is made as its child. The resolution is set last,
    // when the edit, the unit and the value are in place, so the whole form goes through the
    // change.
    explicit WidthForm(std::uint32_t dpi) {
        dialog.Create({.style = WS_VISIBLE, .rect = {100, 100, 300, 160}});
        window = CreateWindowExW({WNumbox::kClassName, {}, WS_VISIBLE, {10, 10, 110, 34}, dialog.GetSafeHwnd(), 100});
        WNumbox& width = *WNumbox::FromWindow(window);
        width.settings.maximum = 10 * Unit::kBasePerInch;
        width.settings.decimals = 2;
        width.CreateEdit(WS_VISIBLE | ES_AUTOHSCROLL);
        width.SetUnit(Unit::kMillimetre);
        width.SetValue(125000);
        NvxHarness::SetDpi(dialog.GetSafeHwnd(), dpi);
    }

    CWnd dialog;
    HWND window;
};

// The states build on one another with a single mouse, so their order matters. The client area is
// measured after the form has its resolution, and the button is found from its right edge.
void AddStates(Tour::Sheet& sheet, std::uint32_t dpi) {
    const WidthForm form(dpi);
    const CRect client = GetClientRect(form.window);
    // Negative client coordinates lie outside the control, so a pointer there no longer hovers
    // over it.
    constexpr POINT kAway{-5, -5};
    const POINT upperButton{client.right - 5, 4};
    Mouse mouse(form.window);

    sheet.Heading(L"At " + std::to_wstring(dpi) + L" dpi");
    sheet.Add(L"normal", Screenshot(form.window));
    mouse.MoveTo(upperButton);
    sheet.Add(L"hot", Screenshot(form.window));
    mouse.Press(upperButton);
    sheet.Add(L"pressed", Screenshot(form.window));
    // The button is still down here, so the second passes as holding time and the value can repeat
    // before the release.
    NvxHarness::AdvanceClock(1000);
    mouse.Release();
    mouse.MoveTo(kAway);
    SetFocus(form.dialog.GetSafeHwnd());
    EnableWindow(form.window, false);
    sheet.Add(L"held 1 s, disabled", Screenshot(form.window));
}

}  // namespace

void Tour::ShowNumbox(const std::filesystem::path& output) {
    Sheet sheet(900);
    AddStates(sheet, 96);
    AddStates(sheet, 192);

    constexpr int kSettingsDialog = 8898;
    const WidthForm form(96);
    sheet.Heading(L"From the context menu");
    // Both handlers must be in place before the right click below, which opens the menu and,
    // through its first item, the dialog.
    NvxHarness::OnPopupMenu([](const CMenu& menu, POINT) { return menu.items.front().id; });
    NvxHarness::OnModalDialog(kSettingsDialog, [&](HWND dialog) { sheet.Add(L"settings", Screenshot(dialog)); });
    Mouse(form.window).RightClick({20, 10});
    sheet.Save(output / "numbox.png", "the numeric-entry control in four states at two resolutions, and its dialog");
}

void Tour::ShowNibs(const std::filesystem::path& output) {
    DataContext context(Sample::RunningHost::AppContext(), L"Pen");
    auto& pen = Sample::AddNew<PenDS>(context);
    const auto factory = Sample::MakeNibFactory(context);
    // Locals go in reverse order, so the control is destroyed before its factory, and both before
    // the context that owns the pen.
    const auto control = Sample::PlaceControl(*factory, Sample::kNibItem, context, nullptr, {0, 0, 100, 100});
    HWND window = control->GetItem().GetItemWindow();

    Sheet sheet(830);
    const auto add = [&] {
        // Reads the value back from the pen, so after a drag the caption shows what the drag
        // wrote.
        const auto text = [&](const wchar_t* name) {
            return std::to_wstring(NvxMath::Round(Binding::Get<double>(pen, name)));
        };
        sheet.Add(text(L"Aspect") + L" %, " + text(L"Angle") + L"\u00B0", Screenshot(window));
    };
    constexpr std::pair<double, double> kNibs[] = {{100, 0}, {50, 0},  {50, 30}, {20, 75},
                                                   {3, -45}, {200, 0}, {300, 20}};
    for (const NvxStringT join : {L"Round", L"Miter"}) {
        sheet.Heading(join + L" joins");
        Binding::Set(pen, L"Join", join);
        for (const auto& [aspect, angle] : kNibs) {
            Binding::Set(pen, L"Aspect", aspect);
            Binding::Set(pen, L"Angle", angle);
            add();
        }
    }

    sheet.Heading(L"Dragged, in a light colour");
    Binding::Set(pen, L"Join", L"Round");
    Binding::Set(pen, L"Color", NvxUtils::Any(CLR_COLORSPEC::MakeRGB(255, 245, 225)));
    Mouse mouse(window);
    // The drags start at the centre of the 100 by 100 control; the last one ends beyond its top
    // right corner.
    for (const POINT to : {POINT{75, 50}, POINT{70, 30}, POINT{50, 10}, POINT{105, -5}}) {
        mouse.Press({50, 50});
        mouse.MoveTo(to);
        mouse.Release();
        add();
    }
    sheet.Save(output / "nib.png", "round and square nibs, set through their bindings and by dragging");
}
