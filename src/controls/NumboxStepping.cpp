/*
 * Steps the value of a numeric-entry control from its two spin buttons, the band between them and
 * the arrow keys. A button or key sets a direction in spin_, steps once at once, and starts a
 * delay timer that hands over to a repeat timer; dragging the band steps by mouse movement,
 * without timers. The steps all go through Step, and releasing the button or key ends in StopSpin.
 * Both notify the parent, whose code may end the spin, so the flags in spin_ are read again before
 * a timer is started.
 */
#include <NvxFOMUI/Numbox.h>

#include <NvxHost/window/Keys.h>

#include "NumboxRules.h"

using fomui::SpinGeometry;

namespace {

constexpr UINT kDelayTimer = 1013;
constexpr UINT kRepeatTimer = 1014;
constexpr int kDelayMilliseconds = 500;
constexpr int kRepeatMilliseconds = 100;
// Reached on the 30th tick of the repeat timer, 30 x 100; from then on a tick counts for
// kFastIncrements steps. The first delay is not counted.
constexpr int kFastAfterMilliseconds = 3000;
constexpr int kFastIncrements = 10;
constexpr const wchar_t* kDragCursor = L"9eeddd3b-2306-7c8c-4e83-c7e62eaeba23";

}  // namespace

void WNumbox::OnSpinButtonDown(POINT point) {
    SetFocus(GetSafeHwnd());
    // Taking the focus may have shown a warning, during which the button was let go.
    if (!GetKeyContext().IsKeyDown(VK_LBUTTON)) return;

    const SpinGeometry geometry(spinRect_);
    // Tested first, because the band overlaps both halves and would otherwise be taken for one of
    // them.
    if (PtInRect(geometry.band, point)) {
        spin_.dragging = true;
        spin_.direction = 0;
        spin_.dragAnchor = point;
        pressedPart_ = Part::Band;
    } else if (PtInRect(geometry.upper, point)) {
        spin_.direction = 1;
        pressedPart_ = Part::Upper;
    } else if (PtInRect(geometry.lower, point)) {
        spin_.direction = -1;
        pressedPart_ = Part::Lower;
    }
    spin_.pressing = true;
    InvalidateRect(GetSafeHwnd());
    // For a button this is the first step, taken without waiting for a timer. For the band it adds
    // 0 increments, as no pixels have been moved yet.
    Step(0);

    // An owner that moved the focus has ended the spin, and nothing would stop a timer started now.
    if (!spin_.pressing) return;
    if (!spin_.dragging) SetTimer(GetSafeHwnd(), kDelayTimer, kDelayMilliseconds);
    // With the capture, the release of the button arrives here even when the mouse has left the
    // window.
    SetCapture(GetSafeHwnd());
}

void WNumbox::OnSpinButtonUp() {
    if (spin_.pressing) {
        // Cleared before StopSpin, so that a parent it notifies finds no press in progress.
        spin_.pressing = spin_.dragging = false;
        StopSpin();
    }
    pressedPart_ = Part::None;
    RedrawWindow(GetSafeHwnd(), RDW_INVALIDATE | RDW_NOERASE);
}

void WNumbox::OnSpinMouseMove(POINT point) {
    if (!spin_.pressing) return;
    if (spin_.dragging) {
        // The anchor moves along, so a move counts only the pixels since the last one. As y grows
        // downwards, going from 120 to 117 gives 3 steps up.
        if (const std::int32_t pixels = std::exchange(spin_.dragAnchor, point).y - point.y) Step(pixels);
        return;
    }
    const SpinGeometry geometry(spinRect_);
    spin_.outside = !PtInRect(spin_.direction < 0 ? geometry.lower : geometry.upper, point);
    // Off the pressed button the repeat timer runs on without stepping, and the way to the fast
    // pace begins again from 0.
    if (spin_.outside) spin_.heldMilliseconds = 0;
}

void WNumbox::OnSpinTimer(WPARAM timer) {
    if (timer == kDelayTimer) {
        // A Windows timer fires until it is killed; this one is wanted once.
        KillTimer(GetSafeHwnd(), kDelayTimer);
        SetTimer(GetSafeHwnd(), kRepeatTimer, kRepeatMilliseconds);
    } else if (timer == kRepeatTimer && !spin_.outside) {
        spin_.heldMilliseconds = std::min(spin_.heldMilliseconds + kRepeatMilliseconds, kFastAfterMilliseconds);
        Step(0);
    }
}

bool WNumbox::IsSteppingKey(WPARAM key) const { return (key == VK_UP || key == VK_DOWN) && !HasStyle(kNoArrowKeys); }

void WNumbox::OnKeyDown(WPARAM key, std::uint16_t flags) {
    // The timers do the repeating, at the pace of the buttons.
    if (!IsSteppingKey(key) || (flags & KF_REPEAT)) return;
    spin_.keyStepping = true;
    spin_.direction = key == VK_UP ? 1 : -1;
    Step(0);
    // The parent may have ended the stepping during the first step.
    if (spin_.keyStepping) SetTimer(GetSafeHwnd(), kDelayTimer, kDelayMilliseconds);
}

void WNumbox::OnKeyUp(WPARAM key) {
    if (!IsSteppingKey(key)) return;
    // Releasing either arrow key ends the stepping, even if the other is still down.
    spin_.keyStepping = false;
    StopSpin();
}

bool WNumbox::OnSetCursor(HWND underCursor) {
    const POINT cursor = ScreenToClient(GetSafeHwnd(), UICUR_GetCursorPos());
    const SpinGeometry geometry(spinRect_);
    // The halves also cover the band, so over the band one of the two buttons is hot.
    const Part hot = PtInRect(geometry.upper, cursor)   ? Part::Upper
                     : PtInRect(geometry.lower, cursor) ? Part::Lower
                                                        : Part::None;
    if (std::exchange(hotPart_, hot) != hot && !spin_.pressing) InvalidateRect(GetSafeHwnd());

    // A drag under way keeps its cursor even where the mouse has left the band.
    const bool draggable = (spin_.pressing && spin_.dragging) || PtInRect(geometry.band, cursor);
    if (draggable) Framework::SetCursor(kDragCursor, underCursor);
    return draggable;
}

void WNumbox::Step(std::int32_t pixels) {
    if (settings.hasValue) {
        double increment = UNITConvertBaseToUnit(displayUnit_, settings.unitParameter, increment_);
        if (increment == 0) increment = GetAutoIncrement(displayUnit_);
        const int pace = spin_.heldMilliseconds >= kFastAfterMilliseconds ? kFastIncrements : 1;
        const std::int32_t count = spin_.dragging ? pixels : spin_.direction * pace;
        // Starts from the text, not from the stored value, so a number just typed counts. The sum
        // is made in the display unit: a text of 5 and an increment of 0.5 give 5.5, and 10 at the
        // fast pace upwards.
        SetValue(UNITConvertUnitToBase(displayUnit_, settings.unitParameter, ParseEditText(false) + count * increment));
        if (spin_.dragging) return;
    }
    // A control without a value changes nothing and only reports the step, also while dragging.
    NotifyParent(kStepped);
}

void WNumbox::StopSpin() {
    HWND window = GetSafeHwnd();
    spin_.direction = 0;
    spin_.heldMilliseconds = 0;
    spin_.outside = false;
    // The capture may by now belong to another window, which must keep it.
    if (GetCapture() == window) ReleaseCapture();
    KillTimer(window, kRepeatTimer);
    KillTimer(window, kDelayTimer);
    InvalidateRect(window);
    // Paints the released button before the parent's code runs, which may take a while.
    UpdateWindow(window);
    if (settings.hasValue) NotifyParent(kCommitted);
    NotifyParent(kSpinEnded);
}
