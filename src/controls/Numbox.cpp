/*
 * Runs the window of a number control: an edit child for the text and spin buttons that the
 * control paints itself. A message goes through the mixins to the base window and from there to
 * the handlers here. These update shared state such as hover, pressed part and rectangles, and ask
 * for a redraw. Painting only reads that state. The control holds a reference to itself from
 * attachment until its window is gone, so no owner has to delete it.
 */
#include <NvxFOMUI/Numbox.h>

#include "AttachedDC.h"
#include "NumboxRules.h"

namespace {

constexpr WPARAM kHelpCommand = 43082;
constexpr WPARAM kPropertiesCommand = 43083;

}  // namespace

// Gives null for a window that is not a number control.
WNumbox* WNumbox::FromWindow(HWND window) { return dynamic_cast<WNumbox*>(FromHandle(window)); }

LRESULT WNumbox::NumboxClassProc(HWND window, const MSG& msg) {
    const auto control = std::make_shared<WNumbox>(Passkey());
    // If attaching fails, the new object is released on return, because it does not hold itself
    // yet.
    if (!control->Attach(window)) return DefWindowProcW(window, msg);
    control->autoDelete_ = control;
    return control->WindowProc(msg);
}

// Moving the reference into a local empties the member first and lets go at the end of the
// function. The object may die there unless a caller still holds it.
void WNumbox::PostNcDestroy() { const std::shared_ptr<WNumbox> last = std::move(autoDelete_); }

LRESULT WNumbox::WindowProc(const MSG& msg) {
    // A handler may destroy the window and with it the self-reference. This copy keeps the object
    // valid until the dispatch has returned.
    const auto alive = shared_from_this();
    return mixins_.Dispatch(msg.message, msg.wParam, msg.lParam, [&] {
        if (msg.message == WM_NOTIFY) OnHoverNotify(FromParam<const NMHDR*>(msg.lParam));
        const LRESULT result = CWnd::WindowProc(msg);
        // Done after the base class has handled the message. Clipping children keeps the control's
        // own painting off the edit.
        if (msg.message == WM_NCCREATE) {
            // The control paints its own frame.
            const auto [style, exStyle] = GetWindowStyles(GetSafeHwnd());
            SetWindowStyles(GetSafeHwnd(),
                            {(style & ~WS_BORDER) | WS_CLIPCHILDREN, exStyle & ~(WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)});
        }
        return result;
    });
}

LRESULT WNumbox::OnMessage(const MSG& msg) {
    HWND edit = edit_.GetSafeHwnd();
    switch (msg.message) {
        case WM_PAINT: OnPaint(); return 0;
        case WM_COMMAND: return OnCommand(msg);
        case WM_HELP: OnHelp(msg.wParam, FromParam<HELPINFO*>(msg.lParam)); return 0;
        case WM_CONTEXTMENU: OnUnitContextMenu(UnpackPoint(msg.lParam)); return 0;
        case WM_KEYDOWN: OnKeyDown(msg.wParam, HIWORD(msg.lParam)); return 0;
        case WM_KEYUP: OnKeyUp(msg.wParam); return 0;
        case WM_MOUSEMOVE: OnSpinMouseMove(UnpackPoint(msg.lParam)); return 0;
        case WM_SETCURSOR: return OnSetCursor(FromParam<HWND>(msg.wParam)) ? 1 : Default(msg);
        case WM_SIZE:
            // Has to come first, as it computes the rectangle that the edit is moved to.
            LayoutRects();
            SetWindowPos(edit, editRect_);
            return 0;
        case WM_ENABLE:
            // The edit follows the control's enabled state, and the repaint is needed because the
            // buttons are drawn differently when disabled.
            Default(msg);
            EnableWindow(edit, msg.wParam != 0);
            InvalidateRect(GetSafeHwnd());
            return 0;
        case WM_SETFOCUS:
            Default(msg);
            SetHover(true);
            // The control does not keep the focus but hands it to the edit, with the whole text
            // selected so that typing replaces it.
            SetFocus(edit);
            SelectText();
            return 0;

        case WM_LBUTTONDOWN: OnSpinButtonDown(UnpackPoint(msg.lParam)); break;
        case WM_LBUTTONUP: OnSpinButtonUp(); break;
        case WM_TIMER: OnSpinTimer(msg.wParam); break;
        case WM_SHOWWINDOW: ShowWindow(edit, msg.wParam != 0); break;
        case WM_HOVERBEGIN: SetHover(true); break;
        case WM_HOVEREND:
            SetHover(false);
            // Without the flat look nothing else would take the highlight off the buttons.
            if (std::exchange(hotPart_, Part::None) != Part::None) InvalidateRect(GetSafeHwnd());
            break;
        default: break;
    }
    return Default(msg);
}

LRESULT WNumbox::OnCommand(const MSG& msg) {
    // The low word holds the id and the high word the notification. A menu command has 0 in the
    // high word, so the branches below can compare the whole value.
    if (msg.wParam == MAKEWPARAM(kEditId, EN_KILLFOCUS)) {
        OnEditKillFocus();
    } else if (msg.wParam == kHelpCommand) {
        HELPINFO info{.cbSize = sizeof(HELPINFO), .iContextType = HELPINFO_WINDOW};
        // Sent to the control itself, whose help handler fills in the id and the window before
        // passing it to the parent.
        SendMessageW(GetSafeHwnd(), WM_HELP, 0, ToParam(&info));
    } else if (msg.wParam == kPropertiesCommand) {
        ShowPropertiesDialog();
    } else if (fomui::IsUnitCommand(msg.wParam)) {
        OnUnitCommand(static_cast<std::int32_t>(msg.wParam));
    }
    return Default(msg);
}

void WNumbox::OnHelp(WPARAM wParam, HELPINFO* info) const {
    if (info) {
        // The parent is to see the number control as the source, even when the request began in
        // the inner edit.
        info->iCtrlId = GetDlgCtrlID(GetSafeHwnd());
        info->hItemHandle = GetSafeHwnd();
    }
    SendMessageW(GetParent(GetSafeHwnd()), WM_HELP, wParam, ToParam(info));
}

void WNumbox::OnEditKillFocus() {
    // Losing the focus ends a spin in progress. The state is cleared before StopSpin is called.
    if (spin_.IsActive()) {
        spin_ = {};
        pressedPart_ = Part::None;
        StopSpin();
    }
    // Focus that went to the control itself has not left: the control gives it back to the edit,
    // and the parent is not told.
    if (GetFocus() == GetSafeHwnd()) return;
    SetHover(false);
    NotifyParent(kFocusLeft);
}

void WNumbox::OnHoverNotify(const NMHDR* header) {
    if (!header || !IsFlatLookEnabled()) return;
    const bool begins = header->code == WM_HOVERBEGIN;
    // Leaving one part for another, such as the edit for the buttons, also ends a hover. It counts
    // only when the cursor is outside the whole control.
    const bool ends = header->code == WM_HOVEREND && !PtInRect(GetWindowRect(GetSafeHwnd()), UICUR_GetCursorPos());
    if (!begins && !ends) return;
    hover_ = begins;
    RedrawWindow(GetSafeHwnd(), NvxIsThemeActive() ? RDW_FRAME : RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void WNumbox::SetHover(bool hover) {
    if (!IsFlatLookEnabled()) return;
    hover_ = hover;
    RedrawWindow(GetSafeHwnd(), RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_FRAME);
}

void WNumbox::SelectText() const {
    SendMessageW(edit_.GetSafeHwnd(), EM_SETSEL, 0, -1);
    SendMessageW(edit_.GetSafeHwnd(), EM_SCROLLCARET);
}

void WNumbox::NotifyParent(std::int32_t code) const {
    HWND window = GetSafeHwnd();
    // Packed like the notification of a standard control, with the id in the low word and the code
    // in the high word, so a parent can handle it in the same way.
    SendMessageW(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), code), ToParam(window));
}

void WNumbox::LayoutRects() {
    const CRect client = GetClientRect(GetSafeHwnd());
    const WindowPainter::IMetrics metrics = WindowPainter::Metrics(GetSafeHwnd());
    // As an example, take an unscaled client area of 100 by 20 and buttons 16 wide. The buttons
    // start at 84, the edit spans 1 to 84 across and 1 to 19 down, and the spin area is the full
    // height from 84 to 100.
    const int buttonsLeft = client.right - metrics.ScaleX(WindowPainter::EditControlProps::LogicalBaseButtonWidth);
    const int inset = metrics.ScaleX(1);
    editRect_ = {client.left + inset, client.top + inset, buttonsLeft, client.bottom - inset};
    spinRect_ = {buttonsLeft, client.top, client.right, client.bottom};
}

// Uses the rectangle from the last layout and returns 1 on success, 0 on failure.
std::int32_t WNumbox::CreateEdit(std::uint32_t style) {
    using WindowPainter::EditControlProps;
    if (HasStyle(kNoAutoScroll)) style &= ~ES_AUTOHSCROLL;
    if (!edit_.Create({L"EDIT", {}, style, editRect_, GetSafeHwnd(), kEditId})) return 0;

    HWND edit = edit_.GetSafeHwnd();
    EditControlProps::CreateWindowProp(edit);
    if (EditControlProps* props = EditControlProps::FromEditHandle(edit)) props->embedded = true;
    const LRESULT font = SendMessageW(GetParent(GetSafeHwnd()), WM_GETFONT);
    // The parent's font is taken over only if the handle names a real font; otherwise the edit
    // keeps its own.
    if (GetObjectW(FromParam<HFONT>(font))) SendMessageW(edit, WM_SETFONT, font);
    // Detaches the input method, so text cannot be composed in this edit.
    ImmAssociateContext(edit, nullptr);
    return 1;
}

void WNumbox::OnPaint() const {
    using Button = WWindowPainter::Button;
    HWND window = GetSafeHwnd();
    CPaintDC paint(window);
    const CRect client = GetClientRect(window);
    const POINT cursor = ScreenToClient(window, UICUR_GetCursorPos());
    const fomui::SpinGeometry geometry(spinRect_);

    // Hovering brings out the border even where it is normally hidden. The hot look also needs the
    // cursor inside, and it replaces the outline instead of adding to it.
    const bool bordered = IsBorderVisible(window) || hover_;
    const bool hot = bordered && PtInRect(client, cursor);
    const auto part = [&](const CRect& rect, bool isHot, bool has, Button::State state) {
        Button button(WindowPainter::Schemes().GetSpinControlImages());
        if (!IsWindowEnabled(window)) button.state |= Button::kDisabled;
        if (isHot) button.state |= Button::kHot;
        if (has) button.state |= state;
        return WWindowPainter::SpinControl::Part{rect, std::move(button)};
    };
    const WWindowPainter::SpinControl spin{
        .frame = part(client, hot, bordered && !hot, Button::kOutlined),
        .upper = part(geometry.upper, hot, pressedPart_ == Part::Upper || pressedPart_ == Part::Band, Button::kPressed),
        .lower = part(geometry.lower, hot, pressedPart_ == Part::Lower, Button::kPressed),
        .band = part(geometry.band, hover_, PtInRect(spinRect_, cursor), Button::kHot),
    };
    WWindowPainter(WindowPainter::Metrics(window)).DrawSpinControl(fomui::AttachDC(paint.GetSafeHdc()), spin);
}
