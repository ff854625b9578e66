#pragma once

#include <Nvx/MixinList.h>
#include <NvxHost/window/Window.h>

/// With the flat look a control shows its border only while it is hot or has the focus.
NVX_API bool IsFlatLookEnabled();
NVX_API bool IsBorderVisible(HWND handle);
NVX_API bool NvxIsThemeActive();
/// Whether labels give their mnemonic in parentheses after the text.
NVX_API bool NuvIsFarEastWindow();

namespace WindowPainter {

/// How the painter treats one edit.
struct NVX_API EditControlProps {
    /// The width of the buttons beside an edit, at 96 dpi.
    static constexpr int LogicalBaseButtonWidth = 15;

    static void CreateWindowProp(HWND edit);
    /// Null until CreateWindowProp.
    static EditControlProps* FromEditHandle(HWND edit);

    /// The edit is part of a larger control, which draws the frame.
    bool embedded = false;
};

/// A mixin that acts only before the window does.
class NVX_API LeadingMixin : public IMixin {
public:
    LRESULT AfterMessage(UINT, WPARAM, LPARAM, bool&) final { return 0; }
};

/// Gives the edits inside a control the colours of the scheme.
class NVX_API WControlColorsMixin final : public LeadingMixin {
public:
    LRESULT BeforeMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;
};

/// For a window that its parent lays out: a change of resolution does not scale it.
class NVX_API LegacyScalerOptOut final : public LeadingMixin {
public:
    LRESULT BeforeMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;
};

/// What a mixin knows of its window.
class CWndMixinHost {
public:
    explicit CWndMixinHost(CWnd& window) : window_(window) {}

    CWnd& GetWindow() const { return window_; }
    IMetrics GetMetrics() const { return Metrics(window_.GetSafeHwnd()); }

private:
    CWnd& window_;
};

/// The frame of a control, which lights up under the cursor.
class NVX_API WHotTrackedLikeThing final : public LeadingMixin {
public:
    explicit WHotTrackedLikeThing(const CWndMixinHost& host) : host_(host) {}

    const CRect& ThingGetRect() const { return rect_; }
    void ThingSetRect(const CRect& rect) { rect_ = rect; }
    void ThingSetHot(bool hot);
    void PaintControlFrame(const OQICDC& dc) const;

    LRESULT BeforeMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) override;

private:
    const CWndMixinHost& host_;
    CRect rect_;
    bool hot_ = false;
};

}  // namespace WindowPainter
