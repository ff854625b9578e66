/*
 * Turns simulated mouse, keyboard and clock input into messages that are sent at once to the
 * windows. Focus, capture, hover, cursor position and timers all live in the one Desktop. Mouse
 * messages go to the capturing window or else to the deepest window under the cursor, and keys go
 * to the focused window unless its dialog takes them first. Timers fire only while AdvanceClock
 * moves the clock, so nothing waits for real time.
 */
#include <NvxHarness/Windows.h>

#include "window/Desktop.h"

using NvxHost::FindWindow;
using NvxHost::TheDesktop;

namespace {

HWND TopLevelOf(HWND handle) {
    const NvxHost::Window* window = FindWindow(handle);
    return !window || window->IsTopLevel() ? handle : TopLevelOf(window->parent);
}

bool LetsTheMouseThrough(HWND handle) {
    const NvxHost::Window& window = *FindWindow(handle);
    const WNDPROC procedure = window.windowClass.procedure;
    return !(window.style & WS_VISIBLE) || (window.style & WS_DISABLED) || procedure == NvxHost::StaticProc ||
           (procedure == NvxHost::ButtonProc && (window.style & BS_GROUPBOX));
}

// Depth first, and the first child that contains the point wins. A window that lets the mouse
// through hides its own children too, so a point over a label in a dialog yields the dialog
// itself.
HWND DeepestWindowAt(HWND handle, POINT onScreen) {
    if (!PtInRect(GetWindowRect(handle), onScreen) || LetsTheMouseThrough(handle)) return nullptr;
    for (HWND child : NvxHost::ChildrenOf(handle)) {
        if (HWND found = DeepestWindowAt(child, onScreen)) return found;
    }
    return handle;
}

void ReportHover(HWND handle, UINT code) {
    SendMessageW(handle, code);
    // The header lives on the stack, so the parent may use it only while it handles the message.
    const NMHDR header{handle, code};
    SendMessageW(GetParent(handle), WM_NOTIFY, GetDlgCtrlID(handle), ToParam(&header));
}

bool IsDialogKey(int key) { return key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE; }

void HandleDialogKey(HWND dialog, int key) {
    if (key == VK_TAB) {
        SendMessageW(dialog, WM_NEXTDLGCTL, GetKeyContext().IsKeyDown(VK_SHIFT));
    } else {
        SendMessageW(dialog, WM_COMMAND, key == VK_RETURN ? IDOK : IDCANCEL);
    }
}

}  // namespace

void SetFocus(HWND handle) {
    HWND& focus = TheDesktop().focus;
    if (handle == focus || !IsWindowEnabled(handle)) return;
    // The new focus is stored before the old window hears of it, so its handler sees the final
    // state and may move the focus again. The check below then keeps WM_SETFOCUS from a window
    // that has already lost it.
    SendMessageW(std::exchange(focus, handle), WM_KILLFOCUS);
    if (focus == handle) SendMessageW(handle, WM_SETFOCUS);
}

HWND GetFocus() { return TheDesktop().focus; }

void SetCapture(HWND handle) {
    if (IsWindow(handle)) TheDesktop().capture = handle;
}

void ReleaseCapture() { TheDesktop().capture = nullptr; }

HWND GetCapture() { return TheDesktop().capture; }

POINT UICUR_GetCursorPos() { return TheDesktop().cursorPosition; }

void Framework::SetCursor(const NvxStringT& name, HWND handle) {
    if (IsWindow(handle)) TheDesktop().cursor = name;
}

void ImmAssociateContext(HWND handle, HIMC context) {
    if (NvxHost::Window* window = FindWindow(handle)) window->inputMethod = context != nullptr;
}

void SetTimer(HWND handle, UINT id, int milliseconds) {
    // At least 1, because AdvanceClock would never get past a timer whose due time stands still.
    const int period = std::max(milliseconds, 1);
    if (IsWindow(handle)) TheDesktop().timers[{handle, id}] = {TheDesktop().now + period, period};
}

void KillTimer(HWND handle, UINT id) { TheDesktop().timers.erase({handle, id}); }

namespace NvxHarness {

HWND Mouse::Target() const {
    return GetCapture() ? GetCapture() : DeepestWindowAt(TopLevelOf(window_), UICUR_GetCursorPos());
}

void Mouse::Send(UINT message) const {
    HWND target = Target();
    SendMessageW(target, message, GetKeyContext().IsKeyDown(VK_CONTROL) ? MK_CONTROL : 0,
                 PackPoint(ScreenToClient(target, UICUR_GetCursorPos())));
}

void Mouse::MoveTo(POINT point) {
    TheDesktop().cursorPosition = ClientToScreen(window_, point);
    // Under capture there are no hover or cursor messages, only the move itself.
    if (!GetCapture()) {
        HWND target = Target();
        if (HWND left = std::exchange(TheDesktop().hovered, target); left != target) {
            ReportHover(left, WM_HOVEREND);
            ReportHover(target, WM_HOVERBEGIN);
        }
        SendMessageW(target, WM_SETCURSOR, ToParam(target));
    }
    Send(WM_MOUSEMOVE);
}

void Mouse::Press(POINT point) {
    MoveTo(point);
    // button_ changes before the message goes out, here and in Release.
    button_.emplace(VK_LBUTTON);
    Send(WM_LBUTTONDOWN);
}

void Mouse::Release() {
    button_.reset();
    Send(WM_LBUTTONUP);
}

void Mouse::Click(POINT point) {
    Press(point);
    Release();
}

void Mouse::RightClick(POINT point) {
    MoveTo(point);
    SendMessageW(Target(), WM_CONTEXTMENU, ToParam(Target()), PackPoint(UICUR_GetCursorPos()));
}

NvxStringT CurrentCursor() { return TheDesktop().cursor; }

void KeyDown(int key, bool repeated) {
    SendMessageW(GetFocus(), WM_KEYDOWN, key, static_cast<LPARAM>(MAKEWPARAM(1, repeated ? KF_REPEAT : 0)));
}

void KeyUp(int key) { SendMessageW(GetFocus(), WM_KEYUP, key); }

// Tab, Return and Escape go to the dialog instead of the control unless the control wants all
// keys. Printable keys produce no WM_CHAR here; Type sends those.
void PressKey(int key) {
    HWND focus = GetFocus();
    if (IsDialogKey(key) && !(SendMessageW(focus, WM_GETDLGCODE) & DLGC_WANTALLKEYS)) {
        return HandleDialogKey(TopLevelOf(focus), key);
    }
    KeyDown(key);
    if (IsDialogKey(key) || key == VK_BACK) SendMessageW(focus, WM_CHAR, key);
    KeyUp(key);
}

void Type(std::wstring_view text) {
    for (const wchar_t c : text) SendMessageW(GetFocus(), WM_CHAR, c);
}

// Fires timers in order of their due times, with the clock set to each one. From 0, a timer with
// period 10 advanced by 25 fires at 10 and 20, and is next due at 30.
void AdvanceClock(int milliseconds) {
    NvxHost::Desktop& desktop = TheDesktop();
    const std::int64_t end = desktop.now + milliseconds;
    for (;;) {
        const auto next = std::ranges::min_element(desktop.timers, {}, [](auto& timer) { return timer.second.due; });
        if (next == desktop.timers.end() || next->second.due > end) break;
        desktop.now = next->second.due;
        // Rescheduled before the message, since the handler may kill the timer and leave `next`
        // dangling. For the same reason the search starts afresh each round.
        next->second.due += next->second.period;
        SendMessageW(next->first.first, WM_TIMER, next->first.second);
    }
    // A handler may itself have advanced the clock beyond `end`, and time must not run backwards.
    desktop.now = std::max(desktop.now, end);
}

}  // namespace NvxHarness
