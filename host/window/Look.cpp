/*
 * Answers questions about the look from one shared Look, and handles the messages that give edits
 * their background and hot-tracked things their frame. SetLook marks the windows invalid, so they
 * repaint at their next update.
 */
#include <NvxHost/window/Look.h>

#include <NvxHarness/Windows.h>

#include "window/Desktop.h"

using NvxHarness::Look;
using NvxHost::Service;

bool IsFlatLookEnabled() { return Service<Look>().flat; }

// In the flat look a border shows only while the window or a direct child has the focus.
bool IsBorderVisible(HWND handle) {
    return !IsFlatLookEnabled() || GetFocus() == handle || GetParent(GetFocus()) == handle;
}

bool NvxIsThemeActive() { return Service<Look>().themed; }

bool NuvIsFarEastWindow() { return Service<Look>().farEast; }

void NvxHarness::SetLook(Look look) {
    Service<Look>() = look;
    for (auto& [handle, window] : NvxHost::TheDesktop().windows) window.invalid = true;
}

namespace WindowPainter {

void EditControlProps::CreateWindowProp(HWND edit) {
    if (NvxHost::Window* window = NvxHost::FindWindow(edit)) window->edit.props = EditControlProps();
}

// Points into the window's own record, so it must not be kept beyond the life of the window or
// across CreateWindowProp.
EditControlProps* EditControlProps::FromEditHandle(HWND edit) {
    NvxHost::Window* window = NvxHost::FindWindow(edit);
    return window && window->edit.props ? &*window->edit.props : nullptr;
}

// Claims only WM_CTLCOLOREDIT; PaintEdit uses the answer as its background.
LRESULT WControlColorsMixin::BeforeMessage(UINT message, WPARAM, LPARAM lParam, bool& handled) {
    handled = message == WM_CTLCOLOREDIT;
    if (!handled) return 0;
    return Schemes()
        .GetColor(IsWindowEnabled(FromParam<HWND>(lParam)) ? SchemeColor::Window : SchemeColor::Face)
        .Packed();
}

LRESULT LegacyScalerOptOut::BeforeMessage(UINT message, WPARAM, LPARAM, bool& handled) {
    handled = message == WM_RESCALE;
    return 0;
}

void WHotTrackedLikeThing::ThingSetHot(bool hot) {
    // Repaints only on a real change.
    if (std::exchange(hot_, hot) != hot) InvalidateRect(host_.GetWindow().GetSafeHwnd());
}

void WHotTrackedLikeThing::PaintControlFrame(const OQICDC& dc) const {
    const IMetrics metrics = host_.GetMetrics();
    const SchemeColor color = hot_ ? SchemeColor::HighlightBorder : SchemeColor::Border;
    WWindowPainter(metrics).FrameRectangle(dc, rect_, metrics.ScaleX(1), Schemes().GetColor(color));
}

// Leaves the handled flag alone, so hover messages travel on to others.
LRESULT WHotTrackedLikeThing::BeforeMessage(UINT message, WPARAM, LPARAM, bool&) {
    if (message == WM_HOVERBEGIN || message == WM_HOVEREND) ThingSetHot(message == WM_HOVERBEGIN);
    return 0;
}

}  // namespace WindowPainter
