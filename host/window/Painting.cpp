/*
 * Invalidates, paints and captures windows, each of which keeps its own pixels. RedrawWindow only
 * sets a flag, UpdateWindow turns that flag into WM_PAINT, and CPaintDC clears it and supplies a
 * fresh surface. Screenshot updates a window, then draws its visible children over it.
 */
#include <NvxHarness/Windows.h>
#include <NvxHost/raster/Rip.h>

#include <include/core/SkCanvas.h>
#include <include/core/SkSurface.h>

#include "window/Desktop.h"

using NvxHost::FindWindow;
using NvxHost::TheDesktop;
using NvxHost::Window;

namespace {

/// No window is painted further than this in either direction, so that its pixels are never more than an image may
/// have. What lies beyond is clipped.
constexpr int kLargestPaintedSide = 1 << 12;
// 4096 squared is 16,777,216; one side is widened first so that the product is computed in 64
// bits.
static_assert(std::int64_t{kLargestPaintedSide} * kLargestPaintedSide <= QlmRip::kMaxPixels);

int Painted(int length) { return std::min(length, kLargestPaintedSide); }

}  // namespace

void RedrawWindow(HWND handle, UINT flags) {
    Window* window = FindWindow(handle);
    if (!window) return;
    if (flags & (RDW_INVALIDATE | RDW_FRAME)) window->invalid = true;
    if (!(flags & RDW_ALLCHILDREN)) return;
    for (HWND child : window->children) RedrawWindow(child, flags);
}

void UpdateWindow(HWND handle) {
    const Window* window = FindWindow(handle);
    if (window && window->invalid) SendMessageW(handle, WM_PAINT);
}

CPaintDC::CPaintDC(HWND handle) {
    Window* window = FindWindow(handle);
    if (!window) return;
    // Cleared here and not by the sender, so a window that handles WM_PAINT without a paint DC
    // stays invalid.
    window->invalid = false;
    window->pixels = Nvx2D::MakeSurface(Painted(window->rect.Width()), Painted(window->rect.Height()));
    device_ = {window->pixels, window->metrics};
    if (!window->pixels) return;
    window->pixels->getCanvas()->clear(WindowPainter::Schemes().GetColor(window->windowClass.background).Packed());
}

HFONT CreateFontIndirectW(const LOGFONTW& description) {
    TheDesktop().fonts.push_back(description);
    // The handle is the position plus one: the first font gets 1, which leaves null to mean no
    // font.
    return FromParam<HFONT>(TheDesktop().fonts.size());
}

std::optional<LOGFONTW> GetObjectW(HFONT font) {
    // A null font wraps round to the largest index and so fails the range check below.
    const std::size_t index = static_cast<std::size_t>(ToParam(font)) - 1;
    return index < TheDesktop().fonts.size() ? std::optional(TheDesktop().fonts[index]) : std::nullopt;
}

NvxHarness::Picture NvxHarness::Screenshot(HWND handle) {
    UpdateWindow(handle);
    const CRect client = GetClientRect(handle);
    Picture picture(Painted(client.right), Painted(client.bottom), WindowPainter::Metrics(handle).dpiX, 0);
    // Looked up only now, because painting may have destroyed the window.
    if (const Window* window = FindWindow(handle); window && window->pixels) {
        window->pixels->draw(picture.Dc()->getSkCanvas(), 0, 0);
    }
    for (HWND child : NvxHost::ChildrenOf(handle)) {
        if (!(GetWindowStyles(child).style & WS_VISIBLE)) continue;
        picture.Draw(Screenshot(child), ScreenToClient(handle, ClientToScreen(child, {})));
    }
    return picture;
}
