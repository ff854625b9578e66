/*
 * Gives dialogs a remembered tab and a common way to help. The tracking class looks up the last
 * tab when the dialog opens. The class built on it sees each message first, answers help requests
 * and context menus itself and passes the rest down. For a context menu it works out which control
 * was meant, checks it against a help table and then shows one submenu of a loaded menu.
 */
#include <NvxFOMUI/Dialogs.h>

#include <NvxHost/messages/Messages.h>
#include <NvxHost/window/Module.h>

#include "NumboxRules.h"

namespace {

constexpr WPARAM kContextHelpCommand = 43148;

/// The child of `dialog` at a screen position. A group box gives way to a control inside it.
HWND ControlAt(HWND dialog, POINT point) {
    HWND child = ChildWindowFromPoint(dialog, ScreenToClient(dialog, point));
    // A group box has the same window class as a push button, so both get this far. For a push
    // button the search normally finds no later sibling at the point, and the button itself is
    // returned.
    if (GetClassNameW(child).Compare(L"BUTTON", NvxPlatform::kIgnoreCase) != 0) return child;
    // Ends at the first hidden sibling as well as after the last one.
    for (HWND next = GetNextWindow(child); IsWindowVisible(next); next = GetNextWindow(next)) {
        if (PtInRect(GetWindowRect(next), point)) return next;
    }
    return child;
}

bool IsListed(const WProdDialog::HelpEntry* table, std::uint32_t controlId) {
    // An entry with id 0 ends the table, and a null table lists nothing.
    for (; table && table->controlId != 0; ++table) {
        if (table->controlId == controlId) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<WTrackingDlg> WTrackingDlg::CreateObject() { return std::make_unique<WTrackingDlg>(); }

WCmnUI_PropertySheet* WTrackingDlg::TrackedSheet() const {
    // Null when tracking is off and also when the tracked window is another kind of sheet, so
    // callers have to test it.
    return tracking_.enabled ? dynamic_cast<WCmnUI_PropertySheet*>(tracking_.sheet) : nullptr;
}

bool WTrackingDlg::OnInitDialog() {
    const bool result = CDialog::OnInitDialog();
    // A page that the caller asked for wins over the remembered one, which is then not even looked
    // up.
    if (WCmnUI_PropertySheet* sheet = TrackedSheet(); sheet && tracking_.requestedPage == kNoPage) {
        HINSTANCE module = AfxGetInstanceHandle();
        lastTab_ = tracking_.byId ? UTLGetLastTabUsed(module, sheet->GetSafeHwnd(), tracking_.dialogId)
                                  : UTLGetLastTabUsedByName(module, sheet->GetSafeHwnd(), tracking_.name);
        if (lastTab_ != kNoPage) sheet->SetActivePage(lastTab_);
    }
    return result;
}

void WTrackingDlg::DestroyWindow() {
    if (tracking_.enabled && !std::exchange(done_, true) && lastTab_ != kNoPage && tracking_.requestedPage != kNoPage) {
        if (WCmnUI_PropertySheet* sheet = TrackedSheet()) sheet->SetActivePage(lastTab_);
    }
    CWnd::DestroyWindow();
}

LRESULT WProdDialog::OnMessage(const MSG& msg) {
    if (msg.message == WM_CONTEXTMENU) return OnContextMenu(msg);
    const bool helpCommand = msg.message == WM_COMMAND && (msg.wParam == IDHELP || msg.wParam == kContextHelpCommand);
    if (!helpCommand && msg.message != WM_HELP && msg.message != WM_COMMANDHELP) return WTrackingDlg::OnMessage(msg);
    OnHelp();
    return 1;
}

void WProdDialog::OnHelp() const { UTLShowHelp(GetHelpTopic()); }

std::int32_t WProdDialog::OnBeforeContextMenu(POINT, std::int32_t, CMenu&) { return 0; }

LRESULT WProdDialog::OnContextMenu(const MSG& msg) {
    HWND dialog = GetSafeHwnd();
    clickedWindow_ = FromParam<HWND>(msg.wParam);
    const POINT point = fomui::ContextMenuPoint(UnpackPoint(msg.lParam), clickedWindow_);
    // A message that names the dialog itself is narrowed down to the child at that position. This
    // still yields the dialog when no child is there.
    if (clickedWindow_ == dialog) clickedWindow_ = ControlAt(dialog, point);
    // A static label stands for the control that follows it.
    if (GetDlgCtrlID(clickedWindow_) == IDC_STATIC) clickedWindow_ = GetNextWindow(clickedWindow_);
    clickedId_ = GetDlgCtrlID(clickedWindow_);
    if (clickedWindow_ == dialog) return Default(msg);
    // Zero means unset for both numbers, so submenu 0 cannot be used for help.
    if (!contextHelp_.menuId || !contextHelp_.subMenuIndex || !IsListed(contextHelp_.table, clickedId_)) return 0;

    // Reset first: the command chosen from the menu may close and delete the dialog.
    const std::uint32_t index = std::exchange(contextHelp_.subMenuIndex, 0);
    std::optional<CMenu> menu = LoadMenuW(LOWORD(contextHelp_.menuId));
    if (CMenu* submenu = menu ? menu->GetSubMenu(index) : nullptr) {
        // Lets a derived class adapt the submenu before it is shown; the result is not used.
        OnBeforeContextMenu(point, clickedId_, *submenu);
        NvxComponent::MenuMgr::TrackPopupMenu(*submenu, point, dialog);
    }
    return 0;
}
