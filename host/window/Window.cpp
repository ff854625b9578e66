/*
 * Keeps a whole window system in memory: a window is an entry in the desktop's map under its
 * handle, and the calls here read or change that entry. SendMessageW delivers at once, to the
 * attached CWnd if there is one and otherwise to the procedure of the window's class. A handler
 * may therefore create or destroy windows in the middle of a call, which is why handles are looked
 * up anew and loops that send messages run over copied lists. An unknown handle is harmless and
 * reads as zero, null or empty.
 */
#include <NvxHost/window/Window.h>

#include <NvxHarness/Windows.h>

#include "core/Probes.h"
#include "window/Desktop.h"

using NvxHost::ChildrenOf;
using NvxHost::FindWindow;
using NvxHost::TheDesktop;
using NvxHost::Window;

// Lets the free functions write a CWnd's handle, the counterpart of Window::object. Both
// directions must change together.
struct WindowLink {
    static void Set(CWnd& object, HWND handle) { object.window_ = handle; }
};

namespace {

constexpr std::uint32_t kRedrawOnResize = CS_HREDRAW | CS_VREDRAW;

// Makes names that differ only in case the same key, so registering "EDIT" collides with "Edit".
struct IgnoringCase {
    bool operator()(const NvxStringT& a, const NvxStringT& b) const {
        return a.Compare(b, NvxPlatform::kIgnoreCase) < 0;
    }
};

std::map<NvxStringT, WNDCLASSW, IgnoringCase>& Classes() {
    static std::map<NvxStringT, WNDCLASSW, IgnoringCase> classes = {
        {L"", {L"", kRedrawOnResize, DefWindowProcW}},
        {L"Edit", {L"Edit", kRedrawOnResize, NvxHost::EditProc}},
        {L"Static", {L"Static", kRedrawOnResize, NvxHost::StaticProc}},
        {L"Button", {L"Button", kRedrawOnResize, NvxHost::ButtonProc}},
    };
    return classes;
}

// Returns a copy, so the result outlives the window, and a value-initialised T when the handle is
// unknown.
template <class T, class Owner>
T Read(HWND handle, T Owner::*member) {
    const Window* window = FindWindow(handle);
    return window ? window->*member : T();
}

template <class Predicate>
void DestroyWindowsIf(Predicate doomed) {
    // Destroying erases map entries and runs handlers, so the handles are gathered first. One that
    // a handler has destroyed meanwhile is ignored by DestroyWindow.
    std::vector<HWND> handles;
    for (const auto& [handle, window] : TheDesktop().windows) {
        if (doomed(window)) handles.push_back(handle);
    }
    for (HWND handle : handles) DestroyWindow(handle);
}

HWND MakeWindow(const CREATESTRUCTW& description, CWnd* object) {
    static std::uintptr_t lastHandle = 0;

    // The window keeps its own copy of the class, so unregistering the class or replacing one
    // window's procedure leaves the others' copies alone.
    const std::optional<WNDCLASSW> windowClass = GetClassInfoW(description.className);
    Window* parent = FindWindow(description.parent);
    // A dying parent is refused because a child made during its WM_NCDESTROY would miss the sweep
    // over its children and outlive it.
    if (!windowClass || (description.parent && (!parent || parent->dying)) || NvxHost::Fails("CreateWindow")) {
        return nullptr;
    }

    // Counting starts at 1, so no handle is null, and numbers are not reused, so a stale handle
    // cannot find a newer window.
    HWND handle = FromParam<HWND>(++lastHandle);
    Window& window = TheDesktop().windows[handle] = {description, *windowClass, object};
    if (parent) window.metrics = parent->metrics;
    // A top-level window may have a parent as its owner, but is not listed among that parent's
    // children.
    if (!window.IsTopLevel()) parent->children.push_back(handle);
    // The link must exist before the first message, or WM_NCCREATE and WM_CREATE would bypass the
    // object.
    if (object) WindowLink::Set(*object, handle);

    SendMessageW(handle, WM_NCCREATE);
    // After this the entry may be gone, so the reference above must not be used any more. WM_SIZE
    // to a destroyed handle does nothing, and the last line turns that case into null.
    if (SendMessageW(handle, WM_CREATE) == -1) DestroyWindow(handle);
    SendMessageW(handle, WM_SIZE);
    return IsWindow(handle) ? handle : nullptr;
}

// Drops what the desktop still holds about the handle. The entry itself goes last, since GetParent
// reads it.
void Forget(HWND handle) {
    NvxHost::Desktop& desktop = TheDesktop();
    if (Window* parent = FindWindow(GetParent(handle))) std::erase(parent->children, handle);
    for (HWND* role : {&desktop.focus, &desktop.capture, &desktop.hovered}) {
        if (*role == handle) *role = nullptr;
    }
    std::erase_if(desktop.timers, [&](const auto& timer) { return timer.first.first == handle; });
    desktop.windows.erase(handle);
}

/// Answers whether that changed the style.
bool SetStyleBit(HWND handle, std::uint32_t bit, bool on) {
    Window* window = FindWindow(handle);
    // Stopping when the bit already has the wanted state makes the toggle below correct and keeps
    // callers from sending a message without a change.
    if (!window || ((window->style & bit) != 0) == on) return false;
    window->style ^= bit;
    return true;
}

// Scales the edges rather than the size, so neighbours that share an edge still share it. From 96
// to 144, an edge at 100 moves to 150.
void Rescale(HWND handle, int from, int to) {
    const CRect rect = Read(handle, &Window::rect);
    const auto scale = [&](std::int32_t length) { return MulDiv(length, to, from); };
    SetWindowPos(handle, {scale(rect.left), scale(rect.top), scale(rect.right), scale(rect.bottom)});
}

}  // namespace

NvxHost::Desktop::~Desktop() {
    // Starting at the windows without a parent is enough, because DestroyWindow takes their
    // descendants along.
    DestroyWindowsIf([](const Window& window) { return !window.parent; });
}

// The pointer leads into the map and is valid until that window is erased. DestroyWindow holds it
// across messages, so the container must not move entries when others come or go.
Window* NvxHost::FindWindow(HWND handle) {
    if (!handle) return nullptr;
    const auto found = TheDesktop().windows.find(handle);
    return found == TheDesktop().windows.end() ? nullptr : &found->second;
}

std::vector<HWND> NvxHost::ChildrenOf(HWND handle) { return Read(handle, &Window::children); }

bool RegisterClassW(const WNDCLASSW& windowClass) {
    // A name that is taken is refused; the earlier class stays as it was.
    return !NvxHost::Fails("RegisterClass") && windowClass.procedure &&
           Classes().emplace(windowClass.name, windowClass).second;
}

void UnregisterClassW(std::wstring_view name) {
    // The class goes first, so that a handler run by the destruction below cannot create another
    // window of it.
    Classes().erase(NvxStringT(name));
    DestroyWindowsIf(
        [&](const Window& window) { return window.className.Compare(name, NvxPlatform::kIgnoreCase) == 0; });
}

std::optional<WNDCLASSW> GetClassInfoW(std::wstring_view name) {
    const auto found = Classes().find(NvxStringT(name));
    return found == Classes().end() ? std::nullopt : std::optional(found->second);
}

HWND CreateWindowExW(const CREATESTRUCTW& description) { return MakeWindow(description, nullptr); }

void DestroyWindow(HWND handle) {
    Window* window = FindWindow(handle);
    // The flag turns a nested call from one of the handlers below into a no-op.
    if (!window || std::exchange(window->dying, true)) return;
    SendMessageW(handle, WM_DESTROY);
    // Compares parents instead of using the list of children, so owned top-level windows go too.
    DestroyWindowsIf([&](const Window& each) { return each.parent == handle; });
    SendMessageW(handle, WM_NCDESTROY);

    // Read only after the messages, because a handler may have deleted the CWnd, whose destructor
    // clears this field.
    CWnd* object = window->object;
    Forget(handle);
    if (!object) return;
    // Entry and link are both gone before PostNcDestroy, so an object that deletes itself there
    // finds no window left to destroy.
    WindowLink::Set(*object, nullptr);
    object->PostNcDestroy();
}

bool IsWindow(HWND handle) { return FindWindow(handle) != nullptr; }

LRESULT SendMessageW(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    const Window* window = FindWindow(handle);
    if (!window) return 0;
    const MSG msg{message, wParam, lParam};
    return window->object ? window->object->WindowProc(msg) : window->windowClass.procedure(handle, msg);
}

LRESULT DefWindowProcW(HWND handle, const MSG& msg) {
    Window* window = FindWindow(handle);
    if (!window) return 0;
    switch (msg.message) {
        case WM_PAINT: CPaintDC{handle}; break;
        case WM_SETTEXT:
        // SetWindowTextW and EnableWindow have already stored the new state; the message only asks
        // for a repaint.
        case WM_ENABLE: window->invalid = true; break;
        case WM_SETFONT: window->font = FromParam<HFONT>(msg.wParam); break;
        case WM_GETFONT: return ToParam(window->font);
        case WM_SETCURSOR: Framework::SetCursor(window->windowClass.cursor, handle); break;
        case WM_RESCALE: Rescale(handle, static_cast<int>(msg.wParam), static_cast<int>(msg.lParam)); break;
        case WM_IME_CHAR: return window->inputMethod ? SendMessageW(handle, WM_CHAR, msg.wParam) : 0;
        // These climb from child to parent until a window answers otherwise or a top-level one is
        // reached. The owner of a top-level window is not asked.
        case WM_CTLCOLOREDIT:
        case WM_CONTEXTMENU:
        case WM_HELP: return window->IsTopLevel() ? 0 : SendMessageW(window->parent, msg);
        default: break;
    }
    return 0;
}

HWND GetParent(HWND handle) { return Read(handle, &Window::parent); }

// Handles count upwards, and the desktop keeps its windows in their order.
HWND GetLastActivePopup(HWND owner) {
    HWND last = owner;
    for (const auto& [handle, window] : NvxHost::TheDesktop().windows) {
        // Without the test for null, every unowned top-level window would match a null owner.
        if (owner && window.parent == owner && window.IsTopLevel()) last = handle;
    }
    return last;
}

HWND GetNextWindow(HWND handle) {
    const std::vector<HWND> siblings = ChildrenOf(GetParent(handle));
    auto found = std::find(siblings.begin(), siblings.end(), handle);
    // The increment runs only when the handle was found. Top-level windows are in no list and get
    // null.
    return found == siblings.end() || ++found == siblings.end() ? nullptr : *found;
}

HWND GetDlgItem(HWND parent, int id) {
    for (HWND child : ChildrenOf(parent)) {
        if (GetDlgCtrlID(child) == id) return child;
    }
    return nullptr;
}

int GetDlgCtrlID(HWND handle) { return Read(handle, &Window::id); }

NvxStringT GetClassNameW(HWND handle) { return Read(handle, &Window::windowClass).name; }

// The point is relative to the parent, as the children's rectangles are. Only direct children
// count, and where they overlap the one created first wins.
HWND ChildWindowFromPoint(HWND parent, POINT point) {
    if (!PtInRect(GetClientRect(parent), point)) return nullptr;
    for (HWND child : ChildrenOf(parent)) {
        const Window& window = *FindWindow(child);
        if ((window.style & WS_VISIBLE) && PtInRect(window.rect, point)) return child;
    }
    return parent;
}

NvxStringT GetWindowTextW(HWND handle) { return Read(handle, &Window::text); }

void SetWindowTextW(HWND handle, const NvxStringT& text) {
    if (Window* window = FindWindow(handle)) window->text = text;
    SendMessageW(handle, WM_SETTEXT);
}

WindowStyles GetWindowStyles(HWND handle) { return {Read(handle, &Window::style), Read(handle, &Window::exStyle)}; }

void SetWindowStyles(HWND handle, WindowStyles styles) {
    if (Window* window = FindWindow(handle)) {
        window->style = styles.style;
        window->exStyle = styles.exStyle;
    }
}

void ShowWindow(HWND handle, bool show) {
    if (SetStyleBit(handle, WS_VISIBLE, show)) SendMessageW(handle, WM_SHOWWINDOW, show);
}

bool IsWindowVisible(HWND handle) {
    const Window* window = FindWindow(handle);
    // Hidden ancestors hide a child, but a hidden owner does not hide its top-level window.
    return window && (window->style & WS_VISIBLE) && (window->IsTopLevel() || IsWindowVisible(window->parent));
}

void EnableWindow(HWND handle, bool enable) {
    if (SetStyleBit(handle, WS_DISABLED, !enable)) SendMessageW(handle, WM_ENABLE, enable);
}

// An unknown handle reads as style 0, which would pass for enabled without the first test.
bool IsWindowEnabled(HWND handle) { return IsWindow(handle) && !(GetWindowStyles(handle).style & WS_DISABLED); }

CRect GetClientRect(HWND handle) {
    const CRect rect = Read(handle, &Window::rect);
    // There is no frame, so the client area has the full size; a reversed rectangle counts as
    // empty.
    return {0, 0, std::max(rect.Width(), 0), std::max(rect.Height(), 0)};
}

CRect GetWindowRect(HWND handle) {
    const POINT origin = ClientToScreen(handle, {});
    return GetClientRect(handle).Offset(origin.x, origin.y);
}

void SetWindowPos(HWND handle, const CRect& rect) {
    Window* window = FindWindow(handle);
    if (!window) return;
    const CRect before = GetClientRect(handle);
    window->rect = rect;
    // Client rectangles start at (0, 0), so this compares sizes only: a mere move sends no message
    // and causes no repaint.
    if (GetClientRect(handle) == before) return;
    if (window->windowClass.style & kRedrawOnResize) window->invalid = true;
    SendMessageW(handle, WM_SIZE);
}

// Adds up the offsets to the top-level window. For a child at (10, 20) in a window at (100, 50),
// the point (0, 0) becomes (110, 70).
POINT ClientToScreen(HWND handle, POINT point) {
    const Window* window = FindWindow(handle);
    if (!window) return point;
    point = {point.x + window->rect.left, point.y + window->rect.top};
    return window->IsTopLevel() ? point : ClientToScreen(window->parent, point);
}

POINT ScreenToClient(HWND handle, POINT point) {
    const POINT origin = ClientToScreen(handle, {});
    return {point.x - origin.x, point.y - origin.y};
}

WindowPainter::IMetrics WindowPainter::Metrics(HWND handle) { return Read(handle, &Window::metrics); }

void NvxHarness::SetDpi(HWND handle, std::uint32_t dpi) {
    Window* window = FindWindow(handle);
    if (!window) return;
    // The metrics change before the message, so handlers already see the new value and get the old
    // one in wParam.
    const WindowPainter::IMetrics before = std::exchange(window->metrics, {dpi, dpi});
    window->invalid = true;
    SendMessageW(handle, WM_RESCALE, before.dpiX, dpi);
    for (HWND child : ChildrenOf(handle)) SetDpi(child, dpi);
}

CWnd::~CWnd() {
    // Unlinking first sends the last messages to the class procedure instead of a half-destroyed
    // object, and PostNcDestroy is not called.
    if (Window* window = FindWindow(window_)) window->object = nullptr;
    ::DestroyWindow(window_);
}

CWnd* CWnd::FromHandle(HWND handle) { return Read(handle, &Window::object); }

bool CWnd::Create(const CREATESTRUCTW& description) { return !window_ && MakeWindow(description, this); }

// The window keeps its procedure, so Default still reaches the control's own behaviour. Attach
// replaces it with DefWindowProcW and so cuts that off.
bool CWnd::SubclassWindow(HWND handle) {
    Window* window = FindWindow(handle);
    if (window_ || !window || window->object) return false;
    window->object = this;
    window_ = handle;
    return true;
}

bool CWnd::Attach(HWND handle) {
    if (!SubclassWindow(handle)) return false;
    FindWindow(handle)->windowClass.procedure = DefWindowProcW;
    return true;
}

void CWnd::DestroyWindow() { ::DestroyWindow(window_); }

LRESULT CWnd::Default(const MSG& msg) const {
    const Window* window = FindWindow(window_);
    return window ? window->windowClass.procedure(window_, msg) : 0;
}
