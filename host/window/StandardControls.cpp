/*
 * Implements the edit, static and button controls as window procedures that pass what they don't
 * handle to DefWindowProcW. Typing and deleting in an edit go through Replace, which enforces the
 * limit, moves the caret and scrolls. Painting goes through ControlPainter, whose construction
 * opens the paint DC. Edits and buttons report to their parent with WM_COMMAND.
 */
#include <NvxHost/window/Keys.h>

#include <include/core/SkCanvas.h>

#include "drawing/Font.h"
#include "window/Desktop.h"

namespace NvxHost {
namespace {

using WindowPainter::SchemeColor;
using WindowPainter::Schemes;

constexpr int kDefaultFontHeight = 12;
constexpr int kTextMargin = 3;
constexpr std::size_t kDefaultTextLimit = 30000;

// A window without a font gets the default height, scaled like any other.
int FontSizeOf(const Window& window) {
    return window.metrics.ScaleY(GetObjectW(window.font).value_or(LOGFONTW{kDefaultFontHeight}).height);
}

int TextWidth(const Window& window, std::wstring_view text) { return NvxHost::TextWidth(text, FontSizeOf(window)); }

/// A record of the window's paint DC, or one that paints nowhere when the window has no pixels.
OQICDC PaintRecord(HWND handle) {
    // The paint DC ends with this function, so the caller gets a record of its own.
    CPaintDC paint(handle);
    HDC dc = paint.GetSafeHdc();
    return dc ? std::make_shared<__OQIDC>(*dc) : std::make_shared<__OQIDC>();
}

/// One WM_PAINT of a control that shows a line of text.
class ControlPainter : public WWindowPainter {
public:
    // The handle must be live. Constructing a painter already marks the window valid and replaces
    // its pixels, so make one per WM_PAINT.
    explicit ControlPainter(HWND handle)
        : WWindowPainter(WindowPainter::Metrics(handle)),
          window(*FindWindow(handle)),
          client(GetClientRect(handle)),
          dc(PaintRecord(handle)) {}

    /// Centred in the top `height` pixels.
    void Write(std::wstring_view text, int left, int height) const {
        constexpr double kCapitalHeight = 0.73;
        const int size = FontSizeOf(window);
        const SchemeColor color = window.style & WS_DISABLED ? SchemeColor::Border : SchemeColor::Text;
        // Centres the capitals rather than the whole font height. For height 22 and size 12 this
        // is (22 + 8.76) / 2 = 15.38, so the baseline is at 15.
        const int baseline = NvxMath::Round((height + size * kCapitalHeight) / 2);
        WriteText(*dc->getSkCanvas(), text, size, {left, baseline}, Schemes().GetColor(color).Packed());
    }

    void Frame() const {
        FrameRectangle(dc, client, window.metrics.ScaleX(1), Schemes().GetColor(SchemeColor::Border));
    }

    // Refers to the desktop's own record, so send no message that could destroy the window while
    // the painter is in use.
    const Window& window;
    const CRect client;
    const OQICDC dc;
};

/// A label without the mark of its mnemonic.
std::wstring LabelOf(const Window& window) {
    std::wstring text(window.text.GetView());
    std::erase(text, L'&');
    return text;
}

bool Fits(const Window& window, std::wstring_view text) {
    return TextWidth(window, text) <= window.rect.Width() - 2 * window.metrics.ScaleX(kTextMargin);
}

std::pair<std::size_t, std::size_t> SelectionOf(const Window& window) {
    return std::minmax(window.edit.anchor, window.edit.caret);
}

// Moves the first shown character back to the caret if it lies beyond it, then drops characters
// from the left until the text up to the caret fits. It stops at the caret at the latest, so
// firstShown never ends up past it.
void ScrollToCaret(Window& window) {
    EditState& edit = window.edit;
    edit.firstShown = std::min(edit.firstShown, edit.caret);
    while ((window.style & ES_AUTOHSCROLL) && edit.firstShown < edit.caret &&
           !Fits(window, window.text.GetView().substr(edit.firstShown, edit.caret - edit.firstShown))) {
        ++edit.firstShown;
    }
    window.invalid = true;
}

// Puts `typed` in place of the characters from `start` up to `end`. Replacing 1 to 3 of "1234"
// with "5" gives "154" with the caret at 2. `start` must not exceed the length, while an `end`
// beyond the text is cut off.
void Replace(Window& window, std::size_t start, std::size_t end, std::wstring_view typed) {
    EditState& edit = window.edit;
    const std::wstring text = std::wstring(window.text.GetView()).replace(start, end - start, typed);
    // Without ES_AUTOHSCROLL the text must also fit the width, since such an edit cannot scroll to
    // show the rest.
    const bool hasRoom = text.size() <= (edit.limit ? edit.limit : kDefaultTextLimit) &&
                         ((window.style & ES_AUTOHSCROLL) || Fits(window, text));
    // A deletion is refused only when it removes nothing, so text already over the limit can still
    // be shortened. Refused input leaves the modified flag alone.
    if (typed.empty() ? text.size() == window.text.GetLength() : !hasRoom) return;
    window.text = text;
    edit.anchor = edit.caret = start + typed.size();
    edit.modified = true;
    ScrollToCaret(window);
}

void PaintEdit(HWND handle) {
    // Asked before the painter exists, because the parent's handler may destroy the edit; hence
    // the check that follows.
    const auto background = static_cast<SkColor>(SendMessageW(GetParent(handle), WM_CTLCOLOREDIT, 0, ToParam(handle)));
    if (!IsWindow(handle)) return;
    const ControlPainter painter(handle);
    const Window& window = painter.window;
    painter.dc->getSkCanvas()->clear(background ? background : SK_ColorWHITE);

    const std::size_t first = window.edit.firstShown;
    const std::wstring_view shown = window.text.GetView().substr(first);
    const auto xOf = [&](std::size_t index) {
        // Positions scrolled off to the left are clamped to the first shown character, so a
        // selection that starts there is painted from the margin.
        return window.metrics.ScaleX(kTextMargin) + TextWidth(window, shown.substr(0, std::max(index, first) - first));
    };
    if (GetFocus() == handle) {
        const auto [start, end] = SelectionOf(window);
        const CRect selection{xOf(start), 0, xOf(end), painter.client.bottom};
        painter.FillSolidRect(painter.dc, selection.Deflated(0, window.metrics.ScaleY(2)),
                              Schemes().GetColor(SchemeColor::Highlight));
    }
    painter.Write(shown, xOf(first), painter.client.bottom);
    // An embedded edit is painted without a frame of its own.
    if (!window.edit.props || !window.edit.props->embedded) painter.Frame();
}

void PaintButton(HWND handle) {
    constexpr int kGroupTitleHeight = 18;
    const ControlPainter painter(handle);
    const Window& window = painter.window;
    const std::wstring label = LabelOf(window);
    if (window.style & BS_GROUPBOX) {
        painter.Frame();
        return painter.Write(label, window.metrics.ScaleX(kTextMargin), window.metrics.ScaleY(kGroupTitleHeight));
    }
    painter.DrawButton(painter.dc, painter.client, WWindowPainter::Button(Schemes().GetButtonImages()));
    painter.Write(label, (painter.client.right - TextWidth(window, label)) / 2, painter.client.bottom);
}

void NotifyParent(HWND handle, int code) {
    SendMessageW(GetParent(handle), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(handle), code), ToParam(handle));
}

}  // namespace

LRESULT EditProc(HWND handle, const MSG& msg) {
    Window& window = *FindWindow(handle);
    EditState& edit = window.edit;
    const std::size_t length = window.text.GetLength();
    // New text resets selection, scrolling and the modified flag, but keeps the limit and props.
    // This comes before the selection is read, and DefWindowProcW then handles the message.
    if (msg.message == WM_SETTEXT) edit = {.limit = edit.limit, .props = edit.props};
    const auto [start, end] = SelectionOf(window);

    switch (msg.message) {
        case WM_CHAR:
            if (msg.wParam == VK_BACK) {
                // Without a selection, Backspace takes the character before the caret: at 3 it
                // removes 2 to 3. At 0 the range is empty and Replace does nothing.
                Replace(window, start == end && start > 0 ? start - 1 : start, end, {});
            } else if (msg.wParam >= L' ') {
                Replace(window, start, end, std::wstring(1, static_cast<wchar_t>(msg.wParam)));
            }
            return 0;
        case WM_KEYDOWN:
            // Deletes the selection, or else the character after the caret. At the end of the text
            // the range reaches past it, and Replace finds nothing to remove.
            if (msg.wParam == VK_DELETE) Replace(window, start, std::max(end, start + 1), {});
            return 0;
        case EM_SETSEL:
            edit.anchor = std::min<std::size_t>(msg.wParam, length);
            // The conversion to unsigned turns -1 into a huge number, which is cut to the length;
            // so 0 and -1 select everything.
            edit.caret = std::min<std::size_t>(msg.lParam, length);
            window.invalid = true;
            return 0;
        case EM_GETSEL: return static_cast<LRESULT>(MAKEWPARAM(static_cast<int>(start), static_cast<int>(end)));
        case EM_SCROLLCARET: ScrollToCaret(window); return 0;
        case EM_GETMODIFY: return edit.modified;
        case EM_LIMITTEXT: edit.limit = msg.wParam; return 0;
        // Asks for characters but not for all keys, so PressKey still gives Tab, Return and Escape
        // to the dialog.
        case WM_GETDLGCODE: return DLGC_WANTCHARS;
        case WM_LBUTTONDOWN: SetFocus(handle); return 0;
        case WM_SETFOCUS: window.invalid = true; return 0;
        case WM_KILLFOCUS:
            // Set before the parent is told, since its handler may destroy this window and leave
            // the reference dangling.
            window.invalid = true;
            NotifyParent(handle, EN_KILLFOCUS);
            return 0;
        case WM_PAINT: PaintEdit(handle); return 0;
        default: return DefWindowProcW(handle, msg);
    }
}

LRESULT StaticProc(HWND handle, const MSG& msg) {
    if (msg.message != WM_PAINT) return DefWindowProcW(handle, msg);
    const ControlPainter painter(handle);
    painter.Write(LabelOf(painter.window), 0, painter.client.bottom);
    return 0;
}

LRESULT ButtonProc(HWND handle, const MSG& msg) {
    switch (msg.message) {
        case WM_LBUTTONDOWN: SetFocus(handle); return 0;
        // The click is reported on release. With code 0 the wParam equals the bare control id,
        // which is what CDialog compares with IDOK and IDCANCEL.
        case WM_LBUTTONUP: NotifyParent(handle, 0); return 0;
        case WM_PAINT: PaintButton(handle); return 0;
        default: return DefWindowProcW(handle, msg);
    }
}

}  // namespace NvxHost
