#pragma once

#include <Nvx/Metrics.h>
#include <Nvx/String.h>
#include <NvxHost/painter/WindowPainter.h>
#include <NvxHost/window/WindowMessages.h>

#include <optional>
#include <string_view>

// Windows without a screen. A handle is never used twice, and every function takes a null or stale one calmly: it
// does nothing and answers zero or empty. A window has no border, so its client area is all of it.

using WNDPROC = LRESULT (*)(HWND window, const MSG& msg);

inline constexpr std::uint32_t CS_VREDRAW = 0x1;
inline constexpr std::uint32_t CS_HREDRAW = 0x2;
inline constexpr std::uint32_t CS_PARENTDC = 0x80;
inline constexpr std::uint32_t CS_GLOBALCLASS = 0x4000;

inline constexpr const wchar_t* IDC_ARROW = L"arrow";

struct WNDCLASSW {
    NvxStringT name;
    std::uint32_t style = 0;
    WNDPROC procedure = nullptr;
    NvxStringT cursor = IDC_ARROW;
    WindowPainter::SchemeColor background = WindowPainter::SchemeColor::Face;
};

/// Classes last as long as the process, and their names ignore case. "EDIT", "STATIC" and "BUTTON" are built in.
/// False when the name is taken.
NVX_API bool RegisterClassW(const WNDCLASSW& windowClass);
/// Destroys the windows of the class too.
NVX_API void UnregisterClassW(std::wstring_view name);
NVX_API std::optional<WNDCLASSW> GetClassInfoW(std::wstring_view name);

/// A top-level window. Its parent is only its owner, with which it is destroyed.
inline constexpr std::uint32_t WS_POPUP = 0x80000000;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000;
inline constexpr std::uint32_t WS_DISABLED = 0x8000000;
inline constexpr std::uint32_t WS_CLIPCHILDREN = 0x2000000;
inline constexpr std::uint32_t WS_BORDER = 0x800000;
inline constexpr std::uint32_t WS_TABSTOP = 0x10000;
/// Without it an edit takes no more text than it can show.
inline constexpr std::uint32_t ES_AUTOHSCROLL = 0x80;
inline constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x1;
inline constexpr std::uint32_t BS_GROUPBOX = 0x2;

inline constexpr std::uint32_t WS_EX_CLIENTEDGE = 0x200;
inline constexpr std::uint32_t WS_EX_STATICEDGE = 0x20000;

struct CREATESTRUCTW {
    /// Empty for a plain window.
    NvxStringT className;
    NvxStringT text;
    std::uint32_t style = 0;
    /// In the parent's client area; on the screen for a top-level window.
    CRect rect;
    HWND parent = nullptr;
    int id = 0;
    std::uint32_t exStyle = 0;
};

/// Null for an unknown class or parent. A child comes after its siblings in z-order.
NVX_API HWND CreateWindowExW(const CREATESTRUCTW& description);
/// A window may be destroyed from inside any of its messages.
NVX_API void DestroyWindow(HWND handle);
NVX_API bool IsWindow(HWND handle);

NVX_API LRESULT SendMessageW(HWND handle, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
inline LRESULT SendMessageW(HWND handle, const MSG& msg) {
    return SendMessageW(handle, msg.message, msg.wParam, msg.lParam);
}
NVX_API LRESULT DefWindowProcW(HWND handle, const MSG& msg);

NVX_API HWND GetParent(HWND handle);
/// The newest of the top-level windows that `owner` owns; without any, `owner` itself.
NVX_API HWND GetLastActivePopup(HWND owner);
/// The sibling after it in z-order.
NVX_API HWND GetNextWindow(HWND handle);
NVX_API HWND GetDlgItem(HWND parent, int id);
NVX_API int GetDlgCtrlID(HWND handle);
NVX_API NvxStringT GetClassNameW(HWND handle);
/// The first visible child at a client point; the parent itself where there is none, and null outside it.
NVX_API HWND ChildWindowFromPoint(HWND parent, POINT point);

NVX_API NvxStringT GetWindowTextW(HWND handle);
NVX_API void SetWindowTextW(HWND handle, const NvxStringT& text);

struct WindowStyles {
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
};

NVX_API WindowStyles GetWindowStyles(HWND handle);
NVX_API void SetWindowStyles(HWND handle, WindowStyles styles);
NVX_API void ShowWindow(HWND handle, bool show);
/// True when the window and all its parents are shown.
NVX_API bool IsWindowVisible(HWND handle);
NVX_API void EnableWindow(HWND handle, bool enable);
NVX_API bool IsWindowEnabled(HWND handle);

NVX_API CRect GetClientRect(HWND handle);
/// On the screen.
NVX_API CRect GetWindowRect(HWND handle);
NVX_API void SetWindowPos(HWND handle, const CRect& rect);
NVX_API POINT ClientToScreen(HWND handle, POINT point);
NVX_API POINT ScreenToClient(HWND handle, POINT point);

/// GetFocus answers the new window already while the old one gets WM_KILLFOCUS.
NVX_API void SetFocus(HWND handle);
NVX_API HWND GetFocus();
NVX_API void SetCapture(HWND handle);
NVX_API void ReleaseCapture();
NVX_API HWND GetCapture();
/// On the screen.
NVX_API POINT UICUR_GetCursorPos();

/// Starts the timer, or starts it anew. It repeats until it is killed or its window goes.
NVX_API void SetTimer(HWND handle, UINT id, int milliseconds);
NVX_API void KillTimer(HWND handle, UINT id);

inline constexpr UINT RDW_INVALIDATE = 0x1;
inline constexpr UINT RDW_NOERASE = 0x20;
inline constexpr UINT RDW_ALLCHILDREN = 0x80;
/// The frame lies in the client area, so this invalidates the window as well.
inline constexpr UINT RDW_FRAME = 0x400;

NVX_API void RedrawWindow(HWND handle, UINT flags);
inline void InvalidateRect(HWND handle) { RedrawWindow(handle, RDW_INVALIDATE); }
/// Sends WM_PAINT when the window has been invalidated.
NVX_API void UpdateWindow(HWND handle);

using HFONT = struct HFONT__*;

struct LOGFONTW {
    /// Pixels at 96 dpi.
    int height = 0;
};

/// The font lasts until the host stops.
NVX_API HFONT CreateFontIndirectW(const LOGFONTW& description);
/// Nothing for what is not a font.
NVX_API std::optional<LOGFONTW> GetObjectW(HFONT font);

using HIMC = struct HIMC__*;

/// With null the window takes no characters from input methods.
NVX_API void ImmAssociateContext(HWND handle, HIMC context);

namespace WindowPainter {

/// Those of the display that the window is on.
NVX_API IMetrics Metrics(HWND handle);

}  // namespace WindowPainter

namespace Framework {

/// Shows the host's cursor of that name.
NVX_API void SetCursor(const NvxStringT& name, HWND handle);

}  // namespace Framework

/// The device context of one WM_PAINT, on the window's pixels erased to the class's background.
class NVX_API CPaintDC {
public:
    explicit CPaintDC(HWND handle);

    /// Null without a window.
    HDC GetSafeHdc() { return device_.surface ? &device_ : nullptr; }

private:
    HDC__ device_;
};

/// An object that receives the messages of a window. The window does not outlive it.
class NVX_API CWnd {
public:
    CWnd() = default;
    virtual ~CWnd();

    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    /// The object of that window, or null.
    static CWnd* FromHandle(HWND handle);
    /// Null before the window is made and after it has gone.
    HWND GetSafeHwnd() const { return window_; }

    /// Makes a window whose messages all come here. Like the next two, it fails when the object has a window.
    bool Create(const CREATESTRUCTW& description);
    /// Takes over a window that has no object, with its class's procedure as the default processing.
    bool SubclassWindow(HWND handle);
    /// The same in place of the class's procedure.
    bool Attach(HWND handle);
    virtual void DestroyWindow();

    virtual LRESULT WindowProc(const MSG& msg) { return OnMessage(msg); }
    /// The last call after the window has gone; the object may delete itself.
    virtual void PostNcDestroy() {}

protected:
    /// The message map. An override passes what it does not handle to its base class.
    virtual LRESULT OnMessage(const MSG& msg) { return Default(msg); }
    LRESULT Default(const MSG& msg) const;

private:
    friend struct WindowLink;

    HWND window_ = nullptr;
};

using CEdit = CWnd;
using CStatic = CWnd;
