#pragma once

#include <NvxHarness/Keys.h>
#include <NvxHarness/Picture.h>
#include <NvxHost/window/Dialog.h>
#include <NvxHost/window/Menu.h>

#include <functional>
#include <optional>
#include <string_view>

// The person at the windows, the clock and the display. All of it lasts for one run of the host.

namespace NvxHarness {

/// Its messages go to the window that has the capture, or else to the one under the cursor.
class NVX_API Mouse {
public:
    /// Positions are in the client area of `window`. The mouse finds that window, its relatives and no others.
    explicit Mouse(HWND window) : window_(window) {}

    void MoveTo(POINT point);
    void Press(POINT point);
    void Release();
    void Click(POINT point);
    void RightClick(POINT point);

private:
    HWND Target() const;
    void Send(UINT message) const;

    HWND window_;
    std::optional<HeldKey> button_;
};

/// The name of the cursor that is shown.
NVX_API NvxStringT CurrentCursor();

/// Keys go to the window that has the focus.
NVX_API void KeyDown(int key, bool repeated = false);
NVX_API void KeyUp(int key);
/// Down, the key's character if it has one, and up.
NVX_API void PressKey(int key);
NVX_API void Type(std::wstring_view text);

/// Lets time pass, firing the timers in the order in which they fall due.
NVX_API void AdvanceClock(int milliseconds);

/// The window with its children as the display shows them. Only those that were invalidated are painted anew.
NVX_API Picture Screenshot(HWND handle);
/// Moves a top-level window to a display of that resolution.
NVX_API void SetDpi(HWND handle, std::uint32_t dpi);

struct Look {
    bool flat = false;
    bool themed = true;
    bool farEast = false;
};

NVX_API void SetLook(Look look);

/// The handler answers the command that the person chooses, or 0.
NVX_API void OnPopupMenu(std::function<int(const CMenu& menu, POINT at)> handler);
/// The handler works the open dialog. Returning without having ended it is like pressing Escape.
NVX_API void OnModalDialog(int templateId, std::function<void(HWND dialog)> handler);

/// Adds, replaces or removes a resource of the application.
NVX_API void SetMenuResource(int resource, std::optional<CMenu> menu);
NVX_API void SetDialogTemplate(int resource, std::optional<DialogTemplate> layout);

}  // namespace NvxHarness
