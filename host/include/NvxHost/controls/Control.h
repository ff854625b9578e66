#pragma once

#include <NvxHost/controls/Binds.h>
#include <NvxHost/window/Window.h>

#include <functional>

namespace Framework {

/// What a layout needs to know of an item. Sizes are pixels at 96 dpi.
struct LayoutProperties {
    CSize minimum;
    CSize preferred;
    CSize maximum;
    bool fixedSize = false;
    bool stretches = false;
    std::uint32_t alignment = 0;
};

class NVX_API WLayoutItem {
public:
    virtual ~WLayoutItem() = default;

    virtual int GetWidthForSpecificHeight(int) const { return GetLayoutProperties().preferred.cx; }
    virtual LayoutProperties GetLayoutProperties() const = 0;
    /// `rect` is in the client area of the parent window.
    virtual void PerformLayoutInRect(const CRect& rect) { rect_ = rect; }
    const CRect& GetLayoutRect() const { return rect_; }

private:
    CRect rect_;
};

}  // namespace Framework

/// An item of a layout that has a window of its own.
class NVX_API WCmnUI_UIItem_Wnd : public Framework::WLayoutItem {
public:
    /// Brings the window up to date with the item's state.
    virtual void UpdateItem();
    /// An override makes the window and hands it to SetItemWindow first.
    virtual bool CreateItem(CWnd* parent);
    virtual void ShowItem(bool show) { ShowWindow(window_, show); }
    void PerformLayoutInRect(const CRect& rect) override;

    void EnableItem(bool enable);
    void SetItemVisibility(bool visible);
    void SetToolTipText(const NvxStringT& text) { toolTip_ = text; }
    const NvxStringT& GetToolTipText() const { return toolTip_; }
    void SetCommandID(int id) { commandId_ = id; }
    int GetCommandID() const { return commandId_; }
    HWND GetItemWindow() const { return window_; }

protected:
    void SetItemWindow(HWND window) { window_ = window; }

private:
    HWND window_ = nullptr;
    int commandId_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    NvxStringT toolTip_;
};

/// What a layout says of an item wherever it is used.
struct WCmnUI_GlobalItemProperties {
    int commandId = 0;
};

class ControlBinding;

/// A control whose properties are bound to data sources. All have "visible", "enabled" and "toolTip".
class NVX_API WCmnUI_Control {
public:
    using BindingVisitor = std::function<void(const ControlBinding&)>;

    explicit WCmnUI_Control(const WCmnUI_GlobalItemProperties& properties) : properties_(properties) {}
    virtual ~WCmnUI_Control() = default;

    static void IterateBindings(const BindingVisitor& visit);
    const WCmnUI_GlobalItemProperties& GetProperties() const { return properties_; }

    virtual WCmnUI_UIItem_Wnd& GetItem() = 0;
    /// With `force` the control takes even the values that have not changed.
    virtual void UpdateFromBindings(bool force);

protected:
    virtual void OnEnable(bool enable) = 0;
    virtual void OnShow(bool show) = 0;
    virtual void OnToolTip(const NvxStringT& text) = 0;
    bool IsBoundVisible() const { return visible_.GetValue() != 0; }

private:
    void OnVisibleChanged() { OnShow(IsBoundVisible()); }
    void OnEnabledChanged() { OnEnable(enabled_.GetValue() != 0); }
    void OnToolTipChanged() { OnToolTip(toolTip_.GetValue()); }

    WCmnUI_GlobalItemProperties properties_;
    INuvexBinding<int> visible_{{this, &WCmnUI_Control::OnVisibleChanged}, 1};
    INuvexBinding<int> enabled_{{this, &WCmnUI_Control::OnEnabledChanged}, 1};
    INuvexBinding<NvxStringT> toolTip_{{this, &WCmnUI_Control::OnToolTipChanged}};
};
