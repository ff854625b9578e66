#pragma once

#include <Nvx/Geometry.h>
#include <Nvx/Handles.h>

#include <cstdint>

struct MSG {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// The life of a window. WM_NCCREATE is its first message and WM_NCDESTROY its last.
inline constexpr UINT WM_NCCREATE = 0x81;
/// The answer -1 refuses the window.
inline constexpr UINT WM_CREATE = 0x01;
inline constexpr UINT WM_DESTROY = 0x02;
inline constexpr UINT WM_NCDESTROY = 0x82;

// Changes of its state. WM_ENABLE and WM_SHOWWINDOW carry the new state in wParam.
inline constexpr UINT WM_SIZE = 0x05;
inline constexpr UINT WM_SETFOCUS = 0x07;
inline constexpr UINT WM_KILLFOCUS = 0x08;
inline constexpr UINT WM_ENABLE = 0x0A;
inline constexpr UINT WM_SETTEXT = 0x0C;
inline constexpr UINT WM_PAINT = 0x0F;
inline constexpr UINT WM_SHOWWINDOW = 0x18;
inline constexpr UINT WM_SETFONT = 0x30;
inline constexpr UINT WM_GETFONT = 0x31;
/// An edit asks for the 0xAARRGGBB colour of its background; 0 leaves it white.
inline constexpr UINT WM_CTLCOLOREDIT = 0x133;
/// The resolution has changed from wParam to lParam dots per inch. By default the window scales its rectangle.
inline constexpr UINT WM_RESCALE = 0xB400;

// The keyboard. wParam is the key or the character.
inline constexpr UINT WM_KEYDOWN = 0x100;
inline constexpr UINT WM_KEYUP = 0x101;
inline constexpr UINT WM_CHAR = 0x102;
/// A character composed by an input method.
inline constexpr UINT WM_IME_CHAR = 0x286;
/// In the high word of a WM_KEYDOWN's lParam: the key was down already.
inline constexpr std::uint16_t KF_REPEAT = 0x4000;

// The mouse. wParam holds the MK_ flags and lParam the position in the client area.
inline constexpr UINT WM_MOUSEMOVE = 0x200;
inline constexpr UINT WM_LBUTTONDOWN = 0x201;
inline constexpr UINT WM_LBUTTONUP = 0x202;
inline constexpr UINT WM_LBUTTONDBLCLK = 0x203;
inline constexpr WPARAM MK_CONTROL = 0x8;

/// wParam is the window under the cursor. By default the class's cursor is set.
inline constexpr UINT WM_SETCURSOR = 0x20;
/// The cursor has come onto the window, or left it. Its parent hears of it by a WM_NOTIFY with the same code.
inline constexpr UINT WM_HOVERBEGIN = 0xB403;
inline constexpr UINT WM_HOVEREND = 0xB404;
/// wParam is the window, lParam the screen position or (-1, -1) for the keyboard. By default the parent gets it.
inline constexpr UINT WM_CONTEXTMENU = 0x7B;

/// wParam holds the command or the child's id, and above it the child's notification code; lParam is the child.
inline constexpr UINT WM_COMMAND = 0x111;
/// lParam points to an NMHDR.
inline constexpr UINT WM_NOTIFY = 0x4E;
/// wParam is the timer's id.
inline constexpr UINT WM_TIMER = 0x113;
/// lParam points to a HELPINFO. By default the parent gets it.
inline constexpr UINT WM_HELP = 0x53;
inline constexpr UINT WM_COMMANDHELP = 0x365;

// Dialogs.
inline constexpr UINT WM_INITDIALOG = 0x110;
/// Moves the focus to the next tab stop, or with a wParam to the one before.
inline constexpr UINT WM_NEXTDLGCTL = 0x28;
/// Answers the command of the default button in its low word; 0 without one.
inline constexpr UINT DM_GETDEFID = 0x400;
/// Asks a control which keys it wants. Tab, Enter and Escape are the dialog's unless it wants all.
inline constexpr UINT WM_GETDLGCODE = 0x87;
inline constexpr LRESULT DLGC_WANTALLKEYS = 0x4;
inline constexpr LRESULT DLGC_WANTCHARS = 0x80;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDHELP = 9;
/// The id of labels.
inline constexpr int IDC_STATIC = 0xFFFF;

// Edits.
/// Answers the start of the selection in its low word, and the end in its high word.
inline constexpr UINT EM_GETSEL = 0xB0;
/// From wParam to lParam; -1 is the end of the text.
inline constexpr UINT EM_SETSEL = 0xB1;
inline constexpr UINT EM_SCROLLCARET = 0xB7;
/// Whether the user has changed the text since it was last set.
inline constexpr UINT EM_GETMODIFY = 0xB8;
/// wParam is the most characters that the user may enter; 0 for the default.
inline constexpr UINT EM_LIMITTEXT = 0xC5;
inline constexpr int EN_KILLFOCUS = 0x200;

struct NMHDR {
    HWND hwndFrom = nullptr;
    UINT code = 0;
};

inline constexpr int HELPINFO_WINDOW = 1;

struct HELPINFO {
    UINT cbSize = 0;
    int iContextType = 0;
    int iCtrlId = 0;
    HWND hItemHandle = nullptr;
    std::uintptr_t dwContextId = 0;
    POINT MousePos;
};

constexpr std::uint16_t LOWORD(WPARAM value) { return static_cast<std::uint16_t>(value); }
constexpr std::uint16_t HIWORD(WPARAM value) { return static_cast<std::uint16_t>(value >> 16U); }
constexpr WPARAM MAKEWPARAM(int low, int high) { return LOWORD(low) | WPARAM{LOWORD(high)} << 16U; }

/// Positions travel as two signed 16-bit words.
constexpr LPARAM PackPoint(POINT point) { return static_cast<LPARAM>(MAKEWPARAM(point.x, point.y)); }
constexpr POINT UnpackPoint(LPARAM packed) {
    return {static_cast<std::int16_t>(LOWORD(packed)), static_cast<std::int16_t>(HIWORD(packed))};
}

/// A handle or a pointer as a message parameter, and back.
inline LPARAM ToParam(const void* pointer) { return reinterpret_cast<LPARAM>(pointer); }
template <class Pointer>
Pointer FromParam(WPARAM parameter) {
    return reinterpret_cast<Pointer>(parameter);
}
