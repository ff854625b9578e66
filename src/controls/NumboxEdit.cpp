/*
 * Handles keys and loss of focus in the edit child. The edit claims all keys from the dialog, so
 * Tab, Enter and Escape have to be passed on to it by hand, while arrow keys and help requests go
 * to the number control. Text becomes a value on Enter, or when the focus leaves after a change.
 */
#include <NvxFOMUI/Numbox.h>

#include <NvxHost/window/Dialog.h>
#include <NvxHost/window/Keys.h>

namespace {

/// Presses OK or Cancel for the user. The buttons of a property page are those of its sheet.
void PressDialogButton(HWND dialog, int button) {
    if (dynamic_cast<WCmnUI_PropertyPage*>(CWnd::FromHandle(dialog))) {
        HWND sheet = GetParent(dialog);
        SendMessageW(sheet, WM_COMMAND, button, ToParam(GetDlgItem(sheet, button)));
        return;
    }
    // For OK the dialog is asked for its default button. The reply is 0 if there is none and
    // otherwise carries the id in its low word, so a default button 1001 is pressed in place of
    // IDOK. Cancel is sent as it is.
    const LRESULT defaultButton = button == IDOK ? SendMessageW(dialog, DM_GETDEFID) : 0;
    SendMessageW(dialog, WM_COMMAND, defaultButton ? LOWORD(defaultButton) : button);
}

}  // namespace

double WNbxBaseEdit::ParseValue() const { return control_.ParseText(GetWindowTextW(GetSafeHwnd()), true); }

LRESULT WNbxBaseEdit::OnMessage(const MSG& msg) {
    const bool isDialogKey = msg.wParam == VK_TAB || msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE;
    // These keys were already dealt with when they went down; their characters must not reach the
    // edit as text.
    return msg.message == WM_CHAR && isDialogKey ? 0 : CEdit::OnMessage(msg);
}

LRESULT WNumboxEdit::WindowProc(const MSG& msg) {
    // Holding the control also keeps this edit usable if a handler destroys the window.
    const auto alive = control_.shared_from_this();
    return mixins_.Dispatch(msg.message, msg.wParam, msg.lParam, [&] { return CWnd::WindowProc(msg); });
}

LRESULT WNumboxEdit::OnMessage(const MSG& msg) {
    switch (msg.message) {
        case WM_CHAR:
            // Runs before the notification, so the parent finds the changed text when it is told
            // of typing.
            WNbxBaseEdit::OnMessage(msg);
            if (msg.wParam != VK_TAB) control_.NotifyParent(WNumbox::kTyping);
            return 0;
        case WM_KILLFOCUS: OnKillFocus(msg); return 0;
        case WM_GETDLGCODE: return Default(msg) | DLGC_WANTALLKEYS;
        case WM_KEYDOWN: OnKeyDown(msg); return 0;
        case WM_KEYUP:
            if (msg.wParam != VK_UP && msg.wParam != VK_DOWN) return Default(msg);
            [[fallthrough]];
        case WM_CONTEXTMENU:
        case WM_HELP: return SendMessageW(control_.GetSafeHwnd(), msg);
        default: return WNbxBaseEdit::OnMessage(msg);
    }
}

void WNumboxEdit::OnKeyDown(const MSG& msg) {
    // Asked for late: a control that its owner has destroyed meanwhile has no dialog.
    const auto dialog = [&] { return GetParent(control_.GetSafeHwnd()); };
    switch (msg.wParam) {
        case VK_CANCEL:
        case VK_ESCAPE: PressDialogButton(dialog(), IDCANCEL); break;
        // A nonzero value moves to the previous control, so Shift reverses the direction.
        case VK_TAB: SendMessageW(dialog(), WM_NEXTDLGCTL, GetKeyContext().IsKeyDown(VK_SHIFT)); break;
        case VK_RETURN:
            // The value must be stored before OK is pressed, or the dialog would close with the
            // old one.
            Commit();
            PressDialogButton(dialog(), IDOK);
            break;
        case VK_INSERT:
        case VK_DELETE:
            Default(msg);
            control_.NotifyParent(WNumbox::kTyping);
            [[fallthrough]];
        case VK_UP:
        case VK_DOWN: SendMessageW(control_.GetSafeHwnd(), msg); break;
        default: Default(msg); break;
    }
}

void WNumboxEdit::OnKillFocus(const MSG& msg) {
    Default(msg);
    // Unchanged text is not parsed again, so merely passing through the field does not alter the
    // value.
    if (!SendMessageW(GetSafeHwnd(), EM_GETMODIFY)) return;
    // A field that had no value and is still empty stays without one. Clearing a field that had a
    // value does commit.
    if (control_.settings.hasValue || !GetWindowTextW(GetSafeHwnd()).IsEmpty()) Commit();
}

void WNumboxEdit::Commit() {
    // Stored before the notification, so the parent can read the new value from its handler.
    control_.SetValue(ParseValue());
    control_.NotifyParent(WNumbox::kCommitted);
}
