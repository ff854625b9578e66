/*
 * Runs dialogs and property sheets with a registered handler in the place of a person at the
 * screen. DoModal has no message loop: it builds the window through CreateModeless, calls the
 * handler once, then destroys the window. The outcome travels through result_, which EndDialog
 * sets and DoModal reads at the end. Templates and handlers are looked up by template number in a
 * shared service, so they must be registered before the dialog opens. A second service remembers
 * the page on which a tracked sheet was closed.
 */
#include <NvxHost/window/Dialog.h>

#include <NvxHarness/Windows.h>
#include <NvxHost/units/Units.h>

#include <variant>

#include "window/Desktop.h"

using NvxHost::Service;

namespace {

// Lays out four rows and a line of buttons by moving one rectangle down 27 units at a time. The
// row tops are 12, 39, 66 and 93, so the buttons run from 120 to 142 within the height of 156.
DialogTemplate NumboxSettings() {
    struct Row {
        const wchar_t* label;
        int valueId;
        int unitId;
    };
    constexpr int kValueEdit = 1002;
    constexpr Row kRows[] = {
        {L"&Value:", kValueEdit, 1005}, {L"Minimum:", 1003, 1006}, {L"Maximum:", 1004, 1008}, {L"Step:", 1001, 1007}};

    DialogTemplate layout{.size = {240, 156}};
    CRect row{0, 12, 0, 34};
    // Reads `row` by reference, so a control lands wherever the row stands at the time of the
    // call.
    const auto add = [&](const wchar_t* kind, const wchar_t* text, int id, int left, int right, std::uint32_t style) {
        layout.controls.push_back({kind, text, style, {left, row.top, right, row.bottom}, nullptr, id});
    };
    for (const Row& each : kRows) {
        add(L"STATIC", each.label, IDC_STATIC, 12, 84, 0);
        if (each.valueId == kValueEdit) {
            add(L"EDIT", L"", each.valueId, 87, 186, WS_TABSTOP | ES_AUTOHSCROLL);
        } else {
            add(L"STATIC", L"", each.valueId, 90, 186, 0);
        }
        add(L"STATIC", L"", each.unitId, 192, 228, 0);
        row = row.Offset(0, 27);
    }
    add(L"BUTTON", L"OK", IDOK, 12, 80, WS_TABSTOP | BS_DEFPUSHBUTTON);
    add(L"BUTTON", L"Cancel", IDCANCEL, 86, 154, WS_TABSTOP);
    add(L"BUTTON", L"&Help", IDHELP, 160, 228, WS_TABSTOP);
    return layout;
}

// Looking up an unknown number adds an empty entry: no template makes CreateModeless fail, and no
// handler makes DoModal cancel.
struct Dialogs {
    std::map<int, std::optional<DialogTemplate>> templates = {{8898, NumboxSettings()}};
    std::map<int, std::function<void(HWND)>> people;
};

struct LastTabs {
    using Key = std::pair<HINSTANCE, std::variant<std::uint32_t, std::wstring>>;

    // Ties the sheet to its key for the WM_DESTROY that comes later. The result is -1 until a
    // sheet with that key has been closed; try_emplace leaves a remembered page as it is.
    int Track(HWND sheet, const Key& key) {
        sheets[sheet] = key;
        return pages.try_emplace(key, -1).first->second;
    }

    std::map<Key, int> pages;
    std::map<HWND, Key> sheets;
};

// Rotates the children so that the search starts just after the focused one and ends with it. With
// A, B, C and the focus on B the order is C, A, B, or A, C, B when going backwards. If the focus
// is elsewhere, the search starts at the first child, or at the last when going backwards.
void FocusNextTabStop(HWND dialog, bool backwards) {
    std::vector<HWND> stops = NvxHost::ChildrenOf(dialog);
    if (backwards) std::ranges::reverse(stops);
    // A child also counts as current when the focus is on a window directly inside it.
    const auto current =
        std::ranges::find_if(stops, [](HWND each) { return each == GetFocus() || each == GetParent(GetFocus()); });
    if (current != stops.end()) std::rotate(stops.begin(), current + 1, stops.end());
    const auto next = std::ranges::find_if(stops, [](HWND each) {
        return (GetWindowStyles(each).style & WS_TABSTOP) && IsWindowVisible(each) && IsWindowEnabled(each);
    });
    if (next == stops.end()) return;
    SetFocus(*next);
    SendMessageW(*next, EM_SETSEL, 0, -1);
}

int DefaultButtonOf(HWND dialog) {
    for (HWND child : NvxHost::ChildrenOf(dialog)) {
        const NvxHost::Window& window = *NvxHost::FindWindow(child);
        if (window.windowClass.procedure == NvxHost::ButtonProc && (window.style & BS_DEFPUSHBUTTON)) return window.id;
    }
    return 0;
}

}  // namespace

void DDX_Control(const CDataExchange& exchange, int id, CWnd& control) {
    control.SubclassWindow(GetDlgItem(exchange.dialog, id));
}

void DDX_Text(const CDataExchange& exchange, int id, NvxStringT& text) {
    HWND control = GetDlgItem(exchange.dialog, id);
    // One exchange serves both directions: OnInitDialog fills the controls from the variables, and
    // OnOK reads them back.
    if (exchange.save) {
        text = GetWindowTextW(control);
    } else {
        SetWindowTextW(control, text);
    }
}

bool CDialog::CreateModeless(HWND parent, std::uint32_t style) {
    // A copy, because the messages sent below may lead to the template being replaced.
    const std::optional<DialogTemplate> layout = Service<Dialogs>().templates[templateId_];
    if (!layout) return false;
    const WindowPainter::IMetrics metrics = WindowPainter::Metrics(parent);
    const auto scaled = [&](const CRect& rect) {
        return CRect{metrics.ScaleX(rect.left), metrics.ScaleY(rect.top), metrics.ScaleX(rect.right),
                     metrics.ScaleY(rect.bottom)};
    };
    if (!Create({{}, layout->title, style, scaled({0, 0, layout->size.cx, layout->size.cy}), parent})) return false;

    // Must come before WM_INITDIALOG, so that a dialog that ends itself while initialising keeps
    // its result.
    result_.reset();
    for (CREATESTRUCTW control : layout->controls) {
        control.parent = GetSafeHwnd();
        control.style |= WS_VISIBLE;
        control.rect = scaled(control.rect);
        CreateWindowExW(control);
    }
    // A handler that has focused a control itself returns false, or the focus would move on to the
    // next tab stop.
    if (SendMessageW(GetSafeHwnd(), WM_INITDIALOG)) FocusNextTabStop(GetSafeHwnd(), false);
    return GetSafeHwnd() != nullptr;
}

int CDialog::DoModal() {
    if (!CreateModeless(parent_, WS_POPUP | WS_VISIBLE)) return -1;
    // The person is skipped when initialisation has already ended the dialog. The handler is
    // copied, so it may register another while it runs.
    if (const auto person = Service<Dialogs>().people[templateId_]; person && !result_) person(GetSafeHwnd());
    // An unanswered dialog is cancelled by command rather than directly, so that OnCancel still
    // runs.
    if (!result_) SendMessageW(GetSafeHwnd(), WM_COMMAND, IDCANCEL);
    DestroyWindow();
    return result_.value_or(IDCANCEL);
}

// Only hides the window. It lives on until DoModal destroys it, so the controls can still be read
// after this call.
void CDialog::EndDialog(int result) {
    result_ = result;
    ShowWindow(GetSafeHwnd(), false);
}

LRESULT CDialog::OnMessage(const MSG& msg) {
    switch (msg.message) {
        case WM_INITDIALOG: return OnInitDialog();
        case WM_NEXTDLGCTL: FocusNextTabStop(GetSafeHwnd(), msg.wParam != 0); return 0;
        case DM_GETDEFID: return DefaultButtonOf(GetSafeHwnd());
        case WM_COMMAND:
            if (msg.wParam == IDOK) OnOK();
            if (msg.wParam == IDCANCEL) OnCancel();
            return 0;
        default: return CWnd::OnMessage(msg);
    }
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    UpdateData(true);
    EndDialog(IDOK);
}

// The page is created without WS_VISIBLE and shown by SetActivePage. Only the first page is
// activated here; later ones stay hidden until chosen.
bool CPropertySheet::AddPage(WCmnUI_PropertyPage& page) {
    if (!GetSafeHwnd() || !page.CreateModeless(GetSafeHwnd(), 0)) return false;
    pages_.push_back(page.GetSafeHwnd());
    return active_ >= 0 || SetActivePage(0);
}

bool CPropertySheet::SetActivePage(int index) {
    if (index < 0 || index >= std::ssize(pages_)) return false;
    active_ = index;
    for (HWND page : pages_) ShowWindow(page, page == pages_[index]);
    return true;
}

LRESULT WCmnUI_PropertySheet::OnMessage(const MSG& msg) {
    if (msg.message == WM_DESTROY) {
        LastTabs& tabs = Service<LastTabs>();
        // Extracting the entry forgets the sheet as well as saving its page. If a sheet is closed
        // on page 2, the next one tracked with the same key gets 2.
        if (const auto tracked = tabs.sheets.extract(GetSafeHwnd())) tabs.pages[tracked.mapped()] = GetActiveIndex();
    }
    return CPropertySheet::OnMessage(msg);
}

int UTLGetLastTabUsed(HINSTANCE module, HWND sheet, std::uint32_t id) {
    return Service<LastTabs>().Track(sheet, {module, id});
}

int UTLGetLastTabUsedByName(HINSTANCE module, HWND sheet, const NvxStringT& name) {
    return Service<LastTabs>().Track(sheet, {module, std::wstring(name.GetView())});
}

void UNITSetUnitControlValue(HWND dialog, int id, int code, int value) {
    // Codes other than kUnitControlUnit are ignored; for that one, `value` is the unit whose
    // plural name is shown.
    if (code == kUnitControlUnit) SetWindowTextW(GetDlgItem(dialog, id), UNITGetUnitAsString(value, Unit::kPlural));
}

void NvxHarness::OnModalDialog(int templateId, std::function<void(HWND)> handler) {
    Service<Dialogs>().people[templateId] = std::move(handler);
}

void NvxHarness::SetDialogTemplate(int resource, std::optional<DialogTemplate> layout) {
    Service<Dialogs>().templates[resource] = std::move(layout);
}
