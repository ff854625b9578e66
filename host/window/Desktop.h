#pragma once

#include <NvxHost/window/Look.h>
#include <NvxHost/window/Window.h>

#include <map>
#include <vector>

#include "core/Services.h"

namespace NvxHost {

struct EditState {
    std::size_t anchor = 0;
    std::size_t caret = 0;
    std::size_t firstShown = 0;
    /// 0 for the default.
    std::size_t limit = 0;
    bool modified = false;
    std::optional<WindowPainter::EditControlProps> props;
};

struct Window : CREATESTRUCTW {
    bool IsTopLevel() const { return !parent || (style & WS_POPUP); }

    WNDCLASSW windowClass;
    CWnd* object = nullptr;
    /// In z-order, without the top-level windows that it owns.
    std::vector<HWND> children;
    WindowPainter::IMetrics metrics;
    HFONT font = nullptr;
    bool inputMethod = true;
    bool invalid = true;
    bool dying = false;
    std::shared_ptr<SkSurface> pixels;
    EditState edit;
};

struct Timer {
    std::int64_t due;
    int period;
};

struct Desktop {
    ~Desktop();

    std::map<HWND, Window> windows;
    HWND focus = nullptr;
    HWND capture = nullptr;
    HWND hovered = nullptr;
    POINT cursorPosition{-1, -1};
    NvxStringT cursor = IDC_ARROW;
    std::int64_t now = 0;
    std::map<std::pair<HWND, UINT>, Timer> timers;
    std::vector<LOGFONTW> fonts;
};

inline Desktop& TheDesktop() { return Service<Desktop>(); }

/// Null for a stale handle. Any message may destroy the window, so look it up again after sending one.
Window* FindWindow(HWND handle);
/// A copy, which may be walked while messages are sent.
std::vector<HWND> ChildrenOf(HWND handle);

LRESULT EditProc(HWND handle, const MSG& msg);
LRESULT StaticProc(HWND handle, const MSG& msg);
LRESULT ButtonProc(HWND handle, const MSG& msg);

}  // namespace NvxHost
